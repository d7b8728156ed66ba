// Every text of a screen state inside the box it belongs to, and every picture on the screen:
// the real screens drawn on the fakes, reached as a player reaches them, each checked on a
// frame once it rests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/screen_report.h"
#include "framework/shell/loading_screen.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/player_manager.h"
#include "game/minigames/craft/craft_game_screen.h"
#include "game/minigames/memory_match/card.h"
#include "game/minigames/memory_match/memory_match_screen.h"
#include "game/minigames/word_game/writing_game_screen.h"
#include "game/minigames/word_game/writing_game_topic_screen.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/scenes/closing_screen.h"
#include "game/screens/splash_screen.h"
#include "game/screens/title_screen.h"
#include "platform/image.h"
#include "tests/e2e/market_day.h"
#include "tests/gallery/frame_boxes.h"
#include "tests/support/story_run.h"

namespace {

using gallery::BuildFrame;
using gallery::Faults;
using gallery::Frame;

// The button of that name in the screen file's lines, as "x y" of its centre.
bool ButtonCentre(const std::string& lines, const std::string& name, int& x, int& y) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, button;
        int bx = 0, by = 0, bw = 0, bh = 0;
        if (words >> kind >> button >> bx >> by >> bw >> bh && kind == "button" && button == name) {
            x = bx + bw / 2;
            y = by + bh / 2;
            return true;
        }
    }
    return false;
}

// What the screens place across an edge on purpose, each with its reason: a fault line holding
// the words given is not counted.
struct Allowed {
    const char* words;
    const char* reason;
};
constexpr Allowed kAllowed[] = {
    {"\"Morning\" ink (33,560)-(96,577) outside its box (7,455)-(103,565)",
     "the part of the day is written under the clock button, its top inside the button's picture"},
    {"\"Afternoon\" ink", "the part of the day is written under the clock button (see Morning)"},
    {"\"Night\" ink", "the part of the day is written under the clock button (see Morning)"},
    {"a picture 130x600 at (672,0)-(802,600) leaves the screen",
     "the hub's right curtain hangs 2 px past the edge; only its hem is cut"},
    {"itinerary: a picture 800x600 at (-10,0)-(790,600) leaves the screen",
     "the town backdrop is drawn 10 px to the left; the day overlay covers the strip it leaves"},
    {"a picture 190x440 at (615,",
     "the heroine's mood picture on the work and application results is centred at x 710, so its 190 px "
     "reach 5 px past the right edge"},
};

bool IsAllowed(const std::string& fault) {
    for (const Allowed& a : kAllowed) {
        if (fault.find(a.words) != std::string::npos) return true;
    }
    return false;
}

class TextsInBoxes : public StoryRun {
protected:
    // The faults of one frame drawn after the screen had frames enough to settle.
    std::vector<std::string> Check(const std::string& state, int settle = 90) {
        for (int i = 0; i < settle; ++i) Frame();
        return CheckDrawn(state, [this] { Frame(); });
    }
    // The faults of the frame `draw` draws. A frame without a picture would pass unseen: that
    // is a fault too.
    std::vector<std::string> CheckDrawn(const std::string& state, const std::function<void()>& draw) {
        std::vector<Frame::Text> texts;
        graphics.ClearCalls();
        SetTextDrawObserver([&](const TTextDrawn& t) { texts.push_back({t, graphics.Calls().size()}); });
        draw();
        SetTextDrawObserver(nullptr);
        const gallery::Frame frame = BuildFrame(graphics.Calls(), texts);
        if (frame.pictures.empty()) return {state + ": nothing was drawn"};
        return Faults(frame, state);
    }
    void Press(const TScreen& screen, const std::string& name) {
        int x = 0, y = 0;
        const std::string lines = DescribeScreen(screen) + DescribeScreenState(screen);
        ASSERT_TRUE(ButtonCentre(lines, name, x, y)) << "no " << name << " in\n" << lines;
        Click(x, y);
    }
    void PressInState(const TScreen& screen, const std::string& name) {
        int x = 0, y = 0;
        const std::string lines = DescribeScreenState(screen);
        ASSERT_TRUE(ButtonCentre(lines, name, x, y)) << "no " << name << " in\n" << lines;
        Click(x, y);
    }
    std::vector<std::string> faults;
    void Keep(const std::vector<std::string>& found) {
        for (const std::string& f : found) {
            if (!IsAllowed(f)) faults.push_back(f);
        }
    }
    // Presses a hub button until its box opens and lists the button given: the hub takes no
    // input while its status display shows.
    void OpenBox(const std::string& button, const std::string& shown) {
        int x = 0, y = 0;
        for (int tries = 0; tries < 5 && !ButtonCentre(DescribeScreenState(*MainScreen), shown, x, y); ++tries) {
            Press(*MainScreen, button);
            UntilListed(shown, 60);
        }
    }
    // Presses the box's close button until the hub has nothing open.
    void CloseBox(const std::string& close) {
        int x = 0, y = 0;
        for (int tries = 0; tries < 5; ++tries) {
            const std::string state = DescribeScreenState(*MainScreen);
            if (state.rfind("hub none", 0) == 0) return;
            if (ButtonCentre(state, close, x, y)) Click(x, y);
            for (int i = 0; i < 60; ++i) Frame();
        }
    }
    // Frames until the hub's open box lists the button.
    void UntilListed(const std::string& name, int frames = 200) {
        int x = 0, y = 0;
        for (int i = 0; i < frames && !ButtonCentre(DescribeScreenState(*MainScreen), name, x, y); ++i) Frame();
    }
    std::string Listed() const {
        std::string all;
        for (const auto& f : faults) all += f + "\n";
        return all;
    }
    // Frames until the screen's state begins with the head given and lists the button (when
    // one is named) and no longer lists `gone` (when one is named).
    bool UntilState(const TScreen& screen, const std::string& head, const char* button = nullptr,
                    const char* gone = nullptr, int frames = 2000) {
        const auto reached = [&] {
            const std::string state = DescribeScreenState(screen);
            int x = 0, y = 0;
            return state.rfind(head, 0) == 0 && (!button || ButtonCentre(state, button, x, y)) &&
                   (!gone || !ButtonCentre(state, gone, x, y));
        };
        for (int i = 0; i < frames && !reached(); ++i) Frame();
        return reached();
    }
    // One move of a walk through a screen's states: a button of its state pressed, a key or a
    // click at a place; then the state waited for, and checked when it is named.
    struct Step {
        const char* press;  // a button of the screen's state, or null
        int key;            // else a key, or 0
        int x, y;           // else a click there
        const char* head;   // the state's first words once it has come
        const char* shown;  // a button it lists then, or null
        const char* gone;   // a button it lists no more, or null
        const char* state;  // the gallery state checked there, or null
    };
    void Walk(const TScreen& screen, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            // A box still sliding in takes no clicks: the move is made again until it is taken.
            for (int tries = 0; tries < 5 && (tries == 0 || !UntilState(screen, step.head, step.shown, step.gone, 60));
                 ++tries) {
                int x = 0, y = 0;
                if (step.press) {
                    if (tries > 0 &&
                        !ButtonCentre(DescribeScreen(screen) + DescribeScreenState(screen), step.press, x, y)) {
                        continue;
                    }
                    Press(screen, step.press);
                } else if (step.key) {
                    Key(step.key);
                } else if (step.x || step.y) {
                    Click(step.x, step.y);
                }
            }
            ASSERT_TRUE(UntilState(screen, step.head, step.shown, step.gone))
                << "after " << (step.press ? step.press : "a key or click") << ", not \"" << step.head << "\" "
                << (step.shown ? step.shown : "") << " in\n"
                << DescribeScreenState(screen);
            if (step.state) Keep(Check(step.state, 30));
        }
    }
};

TEST_F(TextsInBoxes, TheTitleItsPromptsAndTheScreensItOpens) {
    Game->FadeToScreen(TitleScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(TitleScreen));
    for (int i = 0; i < 200 && !(TitleScreen->EnterName && TitleScreen->EnterName->Active); ++i) Frame();
    Keep(Check("title-name-prompt"));
    input.ScriptText("Mira\r");
    for (int i = 0; i < 100 && TitleScreen->EnterName; ++i) Frame();
    Keep(Check("title"));
    Press(*TitleScreen, "CHANGEPLAYER");
    Keep(Check("manager-one-player"));
    Walk(*TitleScreen, {
                           {"DELETE", 0, 0, 0, "title players message", "OK", nullptr, "manager-last-player-message"},
                           {"OK", 0, 0, 0, "title players", "CREATE", nullptr, nullptr},
                           {"CREATE", 0, 0, 0, "title players name", "OK", nullptr, "manager-new-player-name"},
                       });
    for (int tries = 0; tries < 5 && DescribeScreenState(*TitleScreen).rfind("title none", 0) != 0; ++tries) {
        Key(platform::KEY_ESCAPE);
        UntilState(*TitleScreen, "title none", nullptr, nullptr, 100);
    }
    Walk(*TitleScreen,
         {
             {nullptr, platform::KEY_ESCAPE, 0, 0, "title question", "YES", nullptr, "title-quit-question"},
             {"NO", 0, 0, 0, "title none", nullptr, nullptr, nullptr},
             {"PLAYGAME", 0, 0, 0, "title heroine", nullptr, nullptr, "title-heroine-prompt"},
         });
    for (int tries = 0; tries < 5 && DescribeScreenState(*TitleScreen).rfind("title none", 0) != 0; ++tries) {
        Key(platform::KEY_ESCAPE);
        UntilState(*TitleScreen, "title none", nullptr, nullptr, 100);
    }
    for (const auto& [screen, state] : {std::pair{OptionsScreen.Base(), "options"},
                                        {CreditsScreen.Base(), "credits"},
                                        {GalleryScreen.Base(), "gallery"}}) {
        Game->FadeToScreen(screen, 1);
        ASSERT_TRUE(FramesUntilCurrent(screen));
        Keep(Check(state));
    }
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, TheHubItsBoxesAndTheScreensItLeadsTo) {
    Player->seenopening = 1;
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    Keep(Check("hub"));
    struct Box {
        const char* button;  // the hub's button that opens it
        const char* shown;   // a button listed once it is open
        const char* close;
        const char* state;
    };
    const Box boxes[] = {{"MAIN_CLOCK", "CLOSE_DIALOG", "CLOSE_DIALOG", "hub-rest-menu"},
                         {"MAIN_PUZZLE", "PLAY_MEMMATCH", "CLOSE_DIALOG", "hub-minigame-menu"},
                         {"MAIN_SHOES", "BUTTON_EXIT", "BUTTON_EXIT", "hub-outing-box"},
                         {"MAIN_GEAR", "LOOK_FOR_JOBS", "CLOSE_DIALOG", "hub-task-menu"}};
    for (const Box& box : boxes) {
        OpenBox(box.button, box.shown);
        Keep(Check(box.state, 30));
        CloseBox(box.close);
    }
    OpenBox("MAIN_GEAR", "LOOK_FOR_JOBS");
    PressInState(*MainScreen, "LOOK_FOR_JOBS");
    UntilListed("JOB_OFFER_OK");
    Keep(Check("job-board-basic", 30));
    Click(581, 43);
    UntilListed("BUY_PREMIUM_OK");
    Keep(Check("job-board-premium-offer", 30));
    for (const auto& [screen, state] :
         {std::pair{InventoryScreen.Base(), "inventory"}, {ItineraryScreen.Base(), "itinerary"}}) {
        Game->FadeToScreen(screen, 1);
        ASSERT_TRUE(FramesUntilCurrent(screen));
        Keep(Check(state));
    }
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, TheHubsOtherBoxesAndTheJobBoardsPagesAndTabs) {
    Player->seenopening = 1;
    Player->money = 6000;  // enough for the premium membership, not for the pro one
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    ASSERT_TRUE(SettleHub());
    OpenBox("MAIN_GEAR", "LOOK_FOR_JOBS");
    Walk(*MainScreen,
         {
             {"WORK_ON_JOB", 0, 0, 0, "hub menu", "TASK_OK", nullptr, "hub-task-list-empty"},
             {"TASK_OK", 0, 0, 0, "hub menu", "LOOK_FOR_JOBS", nullptr, nullptr},
             {"CHECK_PERSONAL_PROJECTS", 0, 0, 0, "hub menu", "CLOSE_DIALOG", "LOOK_FOR_JOBS", "hub-projects"},
             {"CLOSE_DIALOG", 0, 0, 0, "hub menu", "LOOK_FOR_JOBS", nullptr, nullptr},
             {"LOOK_FOR_JOBS", 0, 0, 0, "hub menu", "JOB_OFFER_OK", nullptr, nullptr},
             {nullptr, 0, 581, 43, "hub menu", "BUY_PREMIUM_OK", nullptr, nullptr},
             {"BUY_PREMIUM_OK", 0, 0, 0, "hub menu", "CONFIRM_BUY_PREMIUM_OK", nullptr, "job-board-premium-confirm"},
             {"CONFIRM_BUY_PREMIUM_OK", 0, 0, 0, "hub menu", "BUY_COMPLETE_OK", nullptr, "job-board-purchase-complete"},
             {"BUY_COMPLETE_OK", 0, 0, 0, "hub menu", "LOOK_FOR_JOBS", nullptr, nullptr},
             {"LOOK_FOR_JOBS", 0, 0, 0, "hub menu", "JOB_OFFER_OK", nullptr, nullptr},
             {nullptr, 0, 581, 43, "hub menu", "JOB_OFFER_OK", nullptr, "job-board-premium"},
             {nullptr, 0, 714, 43, "hub menu", "BUY_PRO_OK", nullptr, "job-board-pro-offer"},
             {"BUY_PRO_OK", 0, 0, 0, "hub menu", "CONFIRM_BUY_PRO_OK", nullptr, "job-board-pro-confirm"},
             {"CONFIRM_BUY_PRO_OK", 0, 0, 0, "hub menu", "BUY_ERROR_OK", nullptr, "job-board-purchase-error"},
         });
    CloseBox("BUY_ERROR_OK");
    CloseBox("CLOSE_DIALOG");
    Walk(*MainScreen, {{nullptr, platform::KEY_ESCAPE, 0, 0, "hub question", "YES", nullptr, "hub-quit-question"}});
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, TheMiniGamesBoardsAndTheirQuestions) {
    Player->seenopening = 1;
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    ASSERT_TRUE(SettleHub());
    struct MiniGame {
        const char* play;
        ScreenPtr screen;
        std::vector<Step> steps;
        std::function<void()> to_end;  // plays the board to its end, when it is checked there
        const char* finish;
    };
    // The craft puzzle lists each tile out of place with where it belongs: swapping the two.
    const auto swap_tiles = [this] {
        for (int swaps = 0; swaps < 40 && !UntilState(*CraftGameScreen, "game results", nullptr, nullptr, 1); ++swaps) {
            std::istringstream in(DescribeScreenState(*CraftGameScreen));
            std::string line;
            while (std::getline(in, line) && line.rfind("tile ", 0) != 0) {}
            std::istringstream words(line);
            std::string kind;
            int n = 0, x = 0, y = 0, hx = 0, hy = 0;
            if (!(words >> kind >> n >> x >> y >> hx >> hy)) break;
            Click(x, y);
            Click(hx, hy);
            for (int i = 0; i < 200; ++i) Frame();
        }
    };
    // The memory board's cards turned pair by pair, each card's twin found by its face.
    const auto match_cards = [this] {
        const auto& cards = MemoryMatchScreen->card;
        const auto turn = [this](std::size_t slot) {
            Click(42 + 90 * static_cast<int>(slot % 5) + 40, 50 + 125 * static_cast<int>(slot / 5) + 60);
        };
        const auto settled = [&cards] {
            for (const auto& card : cards) {
                if (card && (card->flipstate == TCard::TURNING_UP || card->flipstate == TCard::TURNING_DOWN)) {
                    return false;
                }
            }
            return MemoryMatchScreen->runfade == 0;
        };
        for (std::size_t a = 0; a < cards.size(); ++a) {
            for (std::size_t b = a + 1; b < cards.size(); ++b) {
                if (!cards[a] || !cards[b] || cards[a]->flipstate != TCard::FACE_DOWN ||
                    cards[b]->flipstate != TCard::FACE_DOWN || cards[a]->name != cards[b]->name) {
                    continue;
                }
                turn(a);
                turn(b);
                for (int i = 0; i < 400 && !settled(); ++i) Frame();
                break;
            }
        }
    };
    const MiniGame games[] = {
        {"PLAY_MEMMATCH",
         MemoryMatchScreen.Base(),
         {{nullptr, 0, 0, 0, "game board", nullptr, nullptr, "memory-board"},
          {nullptr, 0, 542, 39, "game pause", nullptr, nullptr, "memory-pause"},
          {"BUTTON_QUIT", 0, 0, 0, "game question", nullptr, nullptr, "memory-quit-question"},
          {"BUTTON_NO", 0, 0, 0, "game pause", nullptr, nullptr, nullptr},
          {"BUTTON_RESUME", 0, 0, 0, "game board", nullptr, nullptr, nullptr},
          {nullptr, platform::KEY_ESCAPE, 0, 0, "game exit", nullptr, nullptr, "memory-exit-question"},
          {"NO", 0, 0, 0, "game board", nullptr, nullptr, nullptr}},
         match_cards,
         "memory-finish"},
        {"PLAY_TILESWAP",
         CraftGameScreen.Base(),
         {{nullptr, 0, 0, 0, "game board", nullptr, nullptr, "craft-board"},
          {nullptr, platform::KEY_ESCAPE, 0, 0, "game exit", nullptr, nullptr, "craft-exit-question"},
          {"NO", 0, 0, 0, "game board", nullptr, nullptr, nullptr},
          {"QUITBUTTON", 0, 0, 0, "game question", nullptr, nullptr, "craft-quit-question"},
          {"NO", 0, 0, 0, "game board", nullptr, nullptr, nullptr}},
         swap_tiles,
         "craft-finish"},
        {"PLAY_WORDGAME",
         WritingGameTopicScreen.Base(),
         {{nullptr, 0, 0, 0, "", nullptr, nullptr, "words-topics"}},
         nullptr,
         nullptr},
    };
    for (const MiniGame& game : games) {
        if (Game->CurrentTScreen != MainScreen.Base()) {
            Game->FadeToScreen(MainScreen, 1);
            ASSERT_TRUE(FramesUntilCurrent(MainScreen));
            ASSERT_TRUE(SettleHub());
        }
        if (GameTime->onturn == 2) {
            // Two games have taken the day: at night the puzzle button answers with a message.
            Walk(*MainScreen, {{nullptr, 0, 0, 0, "hub none", nullptr, nullptr, "hub-night"}});
            OpenBox("MAIN_PUZZLE", "OK");
            Walk(*MainScreen, {{nullptr, 0, 0, 0, "hub message", "OK", nullptr, "hub-night-box"}});
            CloseBox("OK");
            GameTime->onturn = 0;
            Game->FadeToScreen(ItineraryScreen, 1);
            ASSERT_TRUE(FramesUntilCurrent(ItineraryScreen));
            Game->FadeToScreen(MainScreen, 1);
            ASSERT_TRUE(FramesUntilCurrent(MainScreen));
            ASSERT_TRUE(SettleHub());
        }
        OpenBox("MAIN_PUZZLE", game.play);
        int x = 0, y = 0;
        for (int tries = 0; tries < 5 && ButtonCentre(DescribeScreenState(*MainScreen), game.play, x, y); ++tries) {
            PressInState(*MainScreen, game.play);
            for (int i = 0; i < 60 && Game->CurrentTScreen != game.screen; ++i) Frame();
        }
        ASSERT_TRUE(FramesUntilCurrent(game.screen)) << game.play;
        Walk(*game.screen, game.steps);
        if (game.to_end) {
            game.to_end();
            Walk(*game.screen, {{nullptr, 0, 0, 0, "game results", nullptr, nullptr, game.finish}});
        }
    }
    // The word game's board comes after its topic is picked, on a screen of its own.
    Press(*WritingGameTopicScreen, "TECHNICAL");
    ASSERT_TRUE(FramesUntilCurrent(WritingGameScreen));
    Walk(*WritingGameScreen,
         {{nullptr, 0, 0, 0, "game board", nullptr, nullptr, "words-board"},
          {nullptr, platform::KEY_ESCAPE, 0, 0, "game exit", nullptr, nullptr, "words-exit-question"},
          {"NO", 0, 0, 0, "game board", nullptr, nullptr, nullptr},
          {"BUTTON_QUIT", 0, 0, 0, "game question", nullptr, nullptr, "words-quit-question"}});
    // Back to the board by the question's last button, then every letter pressed until the results.
    {
        const std::string question = DescribeScreenState(*WritingGameScreen);
        std::istringstream words(question.substr(question.rfind("button ")));
        std::string kind, back;
        words >> kind >> back;
        Walk(*WritingGameScreen, {{back.c_str(), 0, 0, 0, "game board", nullptr, nullptr, nullptr}});
    }
    int x = 0, y = 0;
    for (char letter = 'A'; letter <= 'Z' && !UntilState(*WritingGameScreen, "game results", nullptr, nullptr, 1);
         ++letter) {
        const std::string name(1, letter);
        if (ButtonCentre(DescribeScreen(*WritingGameScreen) + DescribeScreenState(*WritingGameScreen), name, x, y)) {
            Click(x, y);
            for (int i = 0; i < 60; ++i) Frame();
        }
    }
    Walk(*WritingGameScreen, {{nullptr, 0, 0, 0, "game results", nullptr, nullptr, "words-results"}});
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, TheOpeningAndAPageOfEachPlace) {
    bool first = true;
    ASSERT_TRUE(PlayOpeningToHub([&](const ShownPage& page) {
        if (first && !page.clickanywhere) {
            first = false;
            Keep(Check("story-opening", 30));
        }
        return FirstChoice(page);
    }));
    for (const auto& [venue, state] : {std::pair{TItineraryScreen::Venue::Library, "story-library"},
                                       {TItineraryScreen::Venue::Museum, "story-museum"},
                                       {TItineraryScreen::Venue::Park, "story-park"}}) {
        if (Game->CurrentTScreen != MainScreen.Base()) {
            Game->FadeToScreen(MainScreen, 1);
            ASSERT_TRUE(FramesUntilCurrent(MainScreen));
        }
        TDialogScreen* scene = GoOut(venue);
        ASSERT_NE(scene, nullptr) << state;
        Key(platform::KEY_SPACE);
        Keep(Check(state, 120));
        if (venue == TItineraryScreen::Venue::Library) {
            Walk(*scene, {{nullptr, platform::KEY_ESCAPE, 0, 0, "page", "YES", nullptr, "story-exit-question"}});
        }
    }
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, AWorkersTurnsTheirResultsAndHerSleep) {
    Player->seenopening = 1;
    for (const auto& [name, job] : Player->tasks) {
        if (job && job->jobclass == TTask::BASIC) {
            job->Activate(TTask::CURRENT);
            break;
        }
    }
    Player->TallyTasks();
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    struct Turn {
        const char* open;   // the hub's button that opens the box
        const char* shown;  // listed once it is open
        std::vector<Step> steps;
        const char* go;  // the box's button that spends the turn
        ScreenPtr result;
        const char* state;
    };
    const Turn turns[] = {
        {"MAIN_GEAR",
         "LOOK_FOR_JOBS",
         {{"WORK_ON_JOB", 0, 0, 0, "hub menu", "TASK_OK", nullptr, "hub-task-list"}},
         "TASK_OK",
         WorkResultsScreen.Base(),
         "work-result"},
        {"MAIN_GEAR",
         "LOOK_FOR_JOBS",
         {{"LOOK_FOR_JOBS", 0, 0, 0, "hub menu", "JOB_OFFER_OK", nullptr, nullptr}},
         "JOB_OFFER_OK",
         JobListingResultScreen.Base(),
         "job-application-result"},
        {"MAIN_CLOCK", "BUTTON_SLEEP", {}, "BUTTON_SLEEP", SleepScreen.Base(), "sleep-result"},
    };
    for (const Turn& turn : turns) {
        ASSERT_TRUE(SettleHub()) << turn.state;
        OpenBox(turn.open, turn.shown);
        Walk(*MainScreen, turn.steps);
        int x = 0, y = 0;
        for (int tries = 0; tries < 5 && ButtonCentre(DescribeScreenState(*MainScreen), turn.go, x, y); ++tries) {
            PressInState(*MainScreen, turn.go);
            for (int i = 0; i < 60 && Game->CurrentTScreen != turn.result; ++i) Frame();
        }
        ASSERT_TRUE(FramesUntilCurrent(turn.result))
            << turn.state << "\n"
            << DescribeScreen(*Game->CurrentTScreen) << DescribeScreenState(*Game->CurrentTScreen);
        Keep(Check(turn.state));
        // Each result is left by a click, or leaves by itself, for the hub.
        for (int tries = 0; tries < 20 && Game->CurrentTScreen != MainScreen.Base(); ++tries) {
            Click(400, 300);
            for (int i = 0; i < 60 && Game->CurrentTScreen != MainScreen.Base(); ++i) Frame();
        }
        ASSERT_TRUE(FramesUntilCurrent(MainScreen)) << turn.state;
    }
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, TooSickToGoOut) {
    Player->seenopening = 1;
    Player->Health = 20;
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    ASSERT_TRUE(SettleHub());
    OpenBox("MAIN_SHOES", "OK");
    Walk(*MainScreen, {{nullptr, 0, 0, 0, "hub message", "OK", nullptr, "hub-sick-box"}});
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, TheWinAsSheComesHome) {
    Player->seenopening = 1;
    Player->money = TPlayer::WINNING_AMOUNT;
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    Walk(*MainScreen, {{nullptr, 0, 0, 0, "hub win", nullptr, nullptr, "hub-win"}});
    // The ending follows once the spoken cheer is over.
    for (int i = 0; i < 3000 && Game->CurrentTScreen != ClosingScreen.Base(); ++i) {
        audio.FinishAll();
        Frame();
    }
    ASSERT_TRUE(FramesUntilCurrent(ClosingScreen));
    bool first = true;
    const ScreenPtr after = PlayScene(*ClosingScreen, [&](const ShownPage& page) {
        if (first) {
            first = false;
            Keep(Check("story-ending", 30));
        }
        return FirstChoice(page);
    });
    ASSERT_EQ(after, EndSaveOptionScreen.Base());
    ASSERT_TRUE(FramesUntilCurrent(EndSaveOptionScreen));
    Keep(Check("end-of-game-choice"));
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, AMorningsMailItsPhoneAndTheCall) {
    Player->seenopening = 1;
    // A reply to an application and a call, both due on this arrival.
    for (const auto& [name, job] : Player->tasks) {
        const auto application = Player->jobapplications.find(name);
        if (!job || job->jobclass != TTask::BASIC || application == Player->jobapplications.end() ||
            !application->second) {
            continue;
        }
        application->second->Activate(TTask::PENDING);
        application->second->responsearrivetime = 1;
        application->second->responsewait = 1;
        ++Player->totaljobapplications;
        break;
    }
    GameTime->onturn = TGameTime::MORNING;
    GameTime->turn = -1;
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    bool mail = false, phone = false;
    for (int i = 0; i < 3000 && !phone; ++i) {
        Frame();
        const std::string state = DescribeScreenState(*MainScreen);
        const std::size_t last = state.rfind("button ");
        if (state.rfind("hub mail", 0) == 0 && last != std::string::npos) {
            if (!mail) Keep(Check("hub-mail", 30));
            mail = true;
            std::istringstream words(state.substr(last));
            std::string kind, name;
            words >> kind >> name;
            PressInState(*MainScreen, name);
        } else if (state.rfind("hub phone", 0) == 0) {
            Keep(Check("hub-phone", 30));
            phone = true;
        }
    }
    EXPECT_TRUE(mail) << DescribeScreenState(*MainScreen);
    ASSERT_TRUE(phone) << DescribeScreenState(*MainScreen);
    ASSERT_TRUE(AnswerPhone());
    Key(platform::KEY_SPACE);
    Keep(Check("story-phone-call", 120));
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, TheTutorialQuestionOfANewPlayer) {
    Player->seenopening = 0;
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    Walk(*MainScreen, {{nullptr, 0, 0, 0, "hub question", "NO", nullptr, "hub-tutorial-question"}});
    EXPECT_TRUE(faults.empty()) << Listed();
}

TEST_F(TextsInBoxes, TheFinishedLoadingScreenAndTheStudioLogo) {
    // Loading the data leaves its screen current and finished, waiting for a click.
    ASSERT_TRUE(Game->LoadingScreen);
    ASSERT_EQ(Game->CurrentTScreen.get(), Game->LoadingScreen.get());
    Keep(Check("loading"));
    // The logo is drawn by a loop of its own before the main loop exists: here held in full.
    TSplashScreen splash;
    splash.Load(0);
    splash.onphase = TSplashScreen::HOLDING;
    splash.blackalpha = 1.0f;
    Keep(CheckDrawn("splash", [&splash] { splash.Draw(); }));
    EXPECT_TRUE(faults.empty()) << Listed();
}

// The player list's delete question with two players, and the list full with seven, the others
// written as copies of the first player's saved game. The list is never shown empty: a first
// start asks a name before the title, and the list refuses to delete its last player (the
// refusal, manager-last-player-message, is checked with the title).
TEST_F(TextsInBoxes, ThePlayerListsDeleteQuestionAndTheListFull) {
    Game->FadeToScreen(TitleScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(TitleScreen));
    for (int i = 0; i < 200 && !(TitleScreen->EnterName && TitleScreen->EnterName->Active); ++i) Frame();
    input.ScriptText("Mira\r");
    for (int i = 0; i < 100 && TitleScreen->EnterName; ++i) Frame();
    ASSERT_TRUE(std::filesystem::exists(ProfileFilePath("Mira")));
    const auto another = [](const char* name) {
        std::filesystem::copy_file(ProfileFilePath("Mira"), ProfileFilePath(name));
    };
    another("Ines");
    Walk(*TitleScreen, {
                           {"CHANGEPLAYER", 0, 0, 0, "title players", "DELETE", nullptr, nullptr},
                           {"DELETE", 0, 0, 0, "title players question", "YES", nullptr, "manager-delete-question"},
                           {"NO", 0, 0, 0, "title players", "CANCEL", nullptr, nullptr},
                           {"CANCEL", 0, 0, 0, "title none", nullptr, nullptr, nullptr},
                       });
    for (const char* name : {"Xena", "Yara", "Yves", "Zara", "Zoe"}) another(name);
    Walk(*TitleScreen, {{"CHANGEPLAYER", 0, 0, 0, "title players", "DELETE", nullptr, "manager-seven-players"}});
    ASSERT_TRUE(TitleScreen->PlayerManager);
    EXPECT_EQ(TitleScreen->PlayerManager->ListBox->Count(), 7);
    EXPECT_TRUE(faults.empty()) << Listed();
}

// The receipt comes only after a sale in a story scene: a Saturday at the park, where she takes
// the corner of the stall Wanda offers her and sells, then goes home.
TEST_F(TextsInBoxes, AMarketDaysReceiptAtHome) {
    Player->seenopening = 1;
    ASSERT_TRUE(market_day::Prepare(*Player, *GameTime));
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    TDialogScreen* park = GoOut(TItineraryScreen::Venue::Park);
    ASSERT_NE(park, nullptr);
    std::vector<std::string> seen;
    ASSERT_EQ(PlayScene(*park, FirstChoice, &seen), MainScreen.Base());
    ASSERT_NE(std::find(seen.begin(), seen.end(), "park_m1_03.dif"), seen.end()) << "no sale on the way";
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    // The status bars with the day's gains wait for the receipt to close: the hub is still.
    for (int i = 0; i < 600 && ScreenSettled(*MainScreen) != ScreenMotion::Settled; ++i) Frame();
    ASSERT_EQ(ScreenSettled(*MainScreen), ScreenMotion::Settled);
    Walk(*MainScreen, {{nullptr, 0, 0, 0, "hub receipt", "CLOSE_DIALOG", nullptr, "hub-receipt"}});
    EXPECT_TRUE(faults.empty()) << Listed();
}

// The rules themselves, on a frame made by hand: a caption that runs past the right edge of its
// panel, and a panel pushed off the screen.
TEST(FrameBoxes, ATextPastItsPanelAndAPanelOffTheScreenAreNamedWithBothRectangles) {
    auto panel = platform::Image::Create(200, 100, 1, 0);
    platform::fake::DrawCall background;
    background.op = "DrawImage";
    auto screen = platform::Image::Create(800, 600, 1, 0);
    background.image = screen.get();
    background.args = {0, 0};
    platform::fake::DrawCall box;
    box.op = "DrawImage";
    box.image = panel.get();
    box.args = {100, 100};
    platform::fake::DrawCall offscreen = box;
    offscreen.args = {700, 550};

    TTextDrawn inside, past;
    inside.text = "Fits";
    inside.anchor_x = 110;
    inside.anchor_y = 110;
    inside.x0 = 110, inside.y0 = 110, inside.x1 = 180, inside.y1 = 130;
    past = inside;
    past.text = "Runs on past the panel";
    past.x1 = 320;

    const std::vector<platform::fake::DrawCall> calls = {background, box};
    EXPECT_TRUE(Faults(BuildFrame(calls, {{inside, 2}}), "fixture").empty());
    const auto found = Faults(BuildFrame(calls, {{past, 2}}), "fixture");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0],
              "fixture: \"Runs on past the panel\" ink (110,110)-(320,130) outside its box (100,100)-(300,200)");

    // A narrow strip under the panel, hidden by it, is not the caption's box: the panel is.
    auto strip = platform::Image::Create(40, 600, 1, 0);
    platform::fake::DrawCall under = box;
    under.image = strip.get();
    under.args = {260, 0};
    TTextDrawn onStrip = inside;
    onStrip.text = "Past the panel";
    onStrip.anchor_x = 270;
    onStrip.x0 = 270, onStrip.x1 = 298;
    onStrip.y1 = 230;
    const auto hidden = Faults(BuildFrame({background, under, box}, {{onStrip, 3}}), "fixture");
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], "fixture: \"Past the panel\" ink (270,110)-(298,230) outside its box (100,100)-(300,200)");

    platform::fake::DrawCall parked = box;
    parked.args = {820, 100};  // wholly past the right edge: not seen
    const auto off = Faults(BuildFrame({background, offscreen, parked}, {}), "fixture");
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0], "fixture: a picture 200x100 at (700,550)-(900,650) leaves the screen");
}

}  // namespace
