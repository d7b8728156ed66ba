// What the screen file tells a run driven by real input, checked against what the running program
// then does with that input: the real start-up and loading on the fakes, the game's own pages,
// the real main loop.
#include "app/screen_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_hooks.h"
#include "framework/toolkit/dialog_text_input.h"
#include "game/hub/main_screen.h"
#include "game/minigames/craft/craft_game_screen.h"
#include "game/minigames/word_game/writing_game_screen.h"
#include "game/model/dif_file.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/scenes/opening_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "game/screens/screens.h"
#include "game/screens/title_screen.h"
#include "tests/support/story_run.h"

namespace {

// Plays the running program with faked keys and clicks and checks that the text describing a
// screen matches what the program then does. Parse splits such a text into a head line and boxes,
// Named looks one box up, and the tests click its centre, so a box reported in the wrong place
// shows as a screen that does not react. Reports are snapshots: after a click or key the tests
// describe the screen again before they judge it. The last test reads the file written by the run
// hooks instead, calling AfterFrame itself.
struct Box {
    std::string kind;  // "choice" or "button"
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    // Halves are whole numbers: x 10 with w 5 gives 12, still inside the box. A box without width
    // gives its left edge.
    int CentreX() const { return x + w / 2; }
    int CentreY() const { return y + h / 2; }
};

// The first line, and the boxes listed under it.
struct Report {
    std::string head;
    // In the order of the text; the choice test relies on boxes[1] being the page's second choice.
    std::vector<Box> boxes;
};

// The first line becomes the head whatever it holds, and an empty text gives an empty head and no
// boxes. A later line "button OK 100 200 40 20" becomes a box with its centre at (120, 210).
Report Parse(const std::string& text) {
    Report report;
    std::istringstream lines(text);
    std::getline(lines, report.head);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Box box;
        // Fields are split at white space, so names must be single words. A short line still makes
        // a box, with zeros for the numbers it lacks, and a tile line would make one named after
        // its number; Tiles reads those instead.
        words >> box.kind >> box.name >> box.x >> box.y >> box.w >> box.h;
        report.boxes.push_back(box);
    }
    return report;
}

class ScreenReport : public StoryRun {
protected:
    // The text for what the screen is waiting for now. Where it lists no buttons, as in "title
    // none", the tests take them from DescribeScreen.
    std::string State(const TScreen& screen) { return DescribeScreenState(screen); }
    // Cuts the extension by its length without checking it: "opening01.dif" gives "opening01".
    // CurrentDif must be set.
    static std::string Page() {
        std::string name = PageFileName(CurrentDif->dif_addy);
        return name.substr(0, name.size() - std::string(".dif").size());
    }
    // Asks for the page at the time of the call, so after a link is taken it names the new page,
    // as in "page opening01 typing".
    std::string PageHead(const std::string& state) { return "page " + Page() + " " + state; }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void EnterOpening() {
        Game->FadeToScreen(OpeningScreen, 1);
        ASSERT_TRUE(FramesUntilCurrent(OpeningScreen));
    }
};

TEST_F(ScreenReport, APageReportsItsTypingThenChoicesThatAClickAtTheirCentrePicks) {
    EnterOpening();
    ASSERT_TRUE(CurrentDif);
    EXPECT_EQ(Page(), "opening01");
    EXPECT_EQ(State(*OpeningScreen), PageHead("typing") + "\n");

    // Space ends the typing, and only then does the report list the choices.
    Key(platform::KEY_SPACE);
    const Report choosing = Parse(State(*OpeningScreen));
    EXPECT_EQ(choosing.head, PageHead("choose"));
    ASSERT_EQ(choosing.boxes.size(), 2u) << "the first page offers two choices";
    for (const Box& box : choosing.boxes) {
        EXPECT_EQ(box.kind, "choice");
        EXPECT_GT(box.w, 0);
        // The pointer is moved without a click and one frame is run, so the page itself says which
        // choice lies under it.
        Post(platform::EventKind::MouseMove, 0, box.CentreX(), box.CentreY());
        Frame();
        EXPECT_EQ(std::to_string(OpeningScreen->Selection_Over()), box.name)
            << "over the centre of choice " << box.name;
    }

    // A click where the second choice is reported takes its link.
    const Box& second = choosing.boxes[1];
    // Read before the click, because taking the choice replaces CurrentDif. Selection counts from
    // 0, so 1 is the second choice, and its element 2 names the page it leads to.
    const std::string link = PageFileName(CurrentDif->Selection(1)[2]);
    Click(second.CentreX(), second.CentreY());
    ASSERT_EQ(PageFileName(CurrentDif->dif_addy), link);
    EXPECT_EQ(State(*OpeningScreen), PageHead("typing") + "\n");
}

TEST_F(ScreenReport, TheExitQuestionAndAPageLeftSayWhatTheyAre) {
    EnterOpening();
    Key(platform::KEY_ESCAPE);
    EXPECT_EQ(Parse(State(*OpeningScreen)).head, PageHead("question"));
    // Repeats the key for as long as the question stays open; the limit of 100 turns a stuck
    // dialog into a failed check below instead of an endless loop.
    for (int i = 0; i < 100 && OpeningScreen->DialogYesNO; ++i) Key('N');
    EXPECT_EQ(State(*OpeningScreen), PageHead("typing") + "\n") << "declined, the page goes on";
    // A page that is being left waits for nothing.
    Key(platform::KEY_ESCAPE);
    for (int i = 0; i < 100 && OpeningScreen->DialogYesNO; ++i) Key('Y');
    // Compared with the empty text, not merely a head without boxes: no line at all may be
    // reported here.
    EXPECT_EQ(State(*OpeningScreen), "");
}

TEST_F(ScreenReport, TheHubSaysItsPhoneRingsWithTheButtonThatAnswers) {
    Player->seenopening = 1;
    GameTime->turn = -1;  // a call is due
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    Frame();
    const Report ringing = Parse(State(*MainScreen));
    // The whole head is compared, so day and part must come from GameTime too: day 1 with onturn 0
    // reads "hub phone day 1 part 0".
    ASSERT_EQ(ringing.head,
              "hub phone day " + std::to_string(GameTime->day) + " part " + std::to_string(GameTime->onturn));
    const Box* answer = nullptr;
    for (const Box& box : ringing.boxes) {
        if (box.name == "OK") answer = &box;
    }
    ASSERT_NE(answer, nullptr) << "the answer button is listed";
    Click(answer->CentreX(), answer->CentreY());
    ASSERT_TRUE(FramesUntilCurrent(PhoneCallScreen));
    // rfind with position 0 can match only at the very start, so a result of 0 means the head
    // begins with "page ". The other prefix checks work the same way.
    EXPECT_EQ(Parse(State(*PhoneCallScreen)).head.rfind("page ", 0), 0u);
}

// The centre of the named box of a report; fails the test when it is not listed.
const Box* Named(const Report& report, const std::string& name) {
    // The pointer leads into the report's own vector, so callers keep the Report in a variable
    // while they use the box. Of several boxes with one name the first is returned.
    for (const Box& box : report.boxes) {
        if (box.name == name) return &box;
    }
    // This marks the test as failed but lets it run on, so callers check for null before they use
    // the box.
    ADD_FAILURE() << "no " << name << " listed under \"" << report.head << "\"";
    return nullptr;
}

TEST_F(ScreenReport, TheHubSaysAMessageBoxOrItsExitQuestionIsOpenWithTheButtonsThatClose) {
    Player->seenopening = 1;
    Game->FadeToScreen(MainScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(MainScreen));
    // Opens the message directly, so the test need not play the hub into the situation that raises
    // it.
    MainScreen->LoadNightErrorMessage();
    Frame();
    const Report night = Parse(State(*MainScreen));
    EXPECT_EQ(night.head.rfind("hub message day ", 0), 0u) << night.head;
    const Box* ok = Named(night, "OK");
    ASSERT_NE(ok, nullptr);
    Click(ok->CentreX(), ok->CentreY());
    EXPECT_EQ(Parse(State(*MainScreen)).head.rfind("hub none ", 0), 0u);

    Key(platform::KEY_ESCAPE);
    const Report exit = Parse(State(*MainScreen));
    EXPECT_EQ(exit.head.rfind("hub question day ", 0), 0u) << exit.head;
    const Box* no = Named(exit, "NO");
    ASSERT_NE(no, nullptr);
    Click(no->CentreX(), no->CentreY());
    EXPECT_EQ(Parse(State(*MainScreen)).head.rfind("hub none ", 0), 0u);
}

TEST_F(ScreenReport, TheTitleSaysItsPlayerListOrQuitQuestionIsOpenWithTheirButtons) {
    Game->FadeToScreen(TitleScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(TitleScreen));
    // A first start: the name prompt with its OK, and a name closes it.
    for (int i = 0; i < 100 && !(TitleScreen->EnterName && TitleScreen->EnterName->Active); ++i) Frame();
    ASSERT_TRUE(TitleScreen->EnterName);
    const Report prompt = Parse(State(*TitleScreen));
    EXPECT_EQ(prompt.head, "title name");
    EXPECT_NE(Named(prompt, "OK"), nullptr);
    // The carriage return at the end submits the name, so the prompt's OK is only looked up and
    // never clicked.
    input.ScriptText("Mira\r");
    for (int i = 0; i < 100 && TitleScreen->EnterName; ++i) Frame();
    ASSERT_FALSE(TitleScreen->EnterName);
    EXPECT_EQ(State(*TitleScreen), "title none\n");
    // The state is "title none" and carries no boxes, so the button comes from the full
    // description of the screen.
    const Report title = Parse(DescribeScreen(*TitleScreen));
    const Box* change = Named(title, "CHANGEPLAYER");
    ASSERT_NE(change, nullptr);
    Click(change->CentreX(), change->CentreY());
    const Report players = Parse(State(*TitleScreen));
    EXPECT_EQ(players.head, "title players");
    const Box* cancel = Named(players, "CANCEL");
    ASSERT_NE(cancel, nullptr);
    Click(cancel->CentreX(), cancel->CentreY());
    EXPECT_EQ(State(*TitleScreen), "title none\n");

    Key(platform::KEY_ESCAPE);
    const Report question = Parse(State(*TitleScreen));
    EXPECT_EQ(question.head, "title question");
    const Box* no = Named(question, "NO");
    ASSERT_NE(no, nullptr);
    Click(no->CentreX(), no->CentreY());
    EXPECT_EQ(State(*TitleScreen), "title none\n");
}

TEST_F(ScreenReport, TheWordGameReportsItsResultsWithTheOKThatLeaves) {
    Player->seenopening = 1;
    Game->FadeToScreen(WritingGameScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(WritingGameScreen));
    EXPECT_EQ(State(*WritingGameScreen), "game board\n") << "only the board while the letters are guessed";
    // Letters in turn, as a player clicks them, until the game ends.
    const Report letters = Parse(DescribeScreen(*WritingGameScreen));
    // Tries at most 26 letters in alphabetical order and stops once the results dialog exists, so
    // the test need not know the word. The button places are read once, before the first click.
    for (char letter = 'A'; letter <= 'Z' && !WritingGameScreen->ResultsDialog; ++letter) {
        if (const Box* button = Named(letters, std::string(1, letter))) Click(button->CentreX(), button->CentreY());
    }
    const Report results = Parse(State(*WritingGameScreen));
    EXPECT_EQ(results.head, "game results");
    const Box* ok = Named(results, "OK");
    ASSERT_NE(ok, nullptr);
    Click(ok->CentreX(), ok->CentreY());
    EXPECT_TRUE(FramesUntilCurrent(MainScreen));
}

// The craft puzzle's tiles as the report lists them: "tile <k> x y hx hy r".
struct Tile {
    // A click at (x, y) followed by one at (hx, hy) brings the tile home; turn takes the last
    // number of the line.
    int k = 0, x = 0, y = 0, hx = 0, hy = 0, turn = 0;
};
std::vector<Tile> Tiles(const std::string& text) {
    std::vector<Tile> tiles;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        Tile tile;
        // All six numbers must be read before the kind is looked at. "game board" fails at
        // "board", which is no number, and a box line fails at its name or for want of a sixth
        // number.
        if (words >> kind >> tile.k >> tile.x >> tile.y >> tile.hx >> tile.hy >> tile.turn && kind == "tile")
            tiles.push_back(tile);
    }
    return tiles;
}

TEST_F(ScreenReport, TheCraftPuzzleListsItsTilesSoThatSwapsByThemFinishTheBoard) {
    Player->seenopening = 1;
    Game->FadeToScreen(CraftGameScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(CraftGameScreen));
    std::string state = State(*CraftGameScreen);
    ASSERT_EQ(state.rfind("game board\n", 0), 0u) << state;
    EXPECT_EQ(Tiles(state).size(), 15u) << "every tile but the first starts away from home";
    // Each listed tile swapped onto its home, as a player clicks them, until none is left.
    for (int swaps = 0; swaps < 20; ++swaps) {
        // Read afresh for each swap, because a swap moves two tiles and an older list would give
        // wrong places. Each swap brings at least one tile home and the last brings two, so 15
        // tiles need at most 14 of the 20 rounds.
        const std::vector<Tile> tiles = Tiles(State(*CraftGameScreen));
        if (tiles.empty()) break;
        // The clicks below only exchange places, so a turned tile could not be finished by them.
        EXPECT_EQ(tiles.front().turn, 0);
        Click(tiles.front().x, tiles.front().y);
        Click(tiles.front().hx, tiles.front().hy);
    }
    // The results need not follow the last swap at once, so frames run until the head changes,
    // 1000 at most.
    for (int i = 0; i < 1000 && State(*CraftGameScreen).rfind("game results", 0) != 0; ++i) Frame();
    const Report finished = Parse(State(*CraftGameScreen));
    EXPECT_EQ(finished.head, "game results");
    // This dialog's button is listed as BUTTON_OK, not as OK like those of the hub and the word
    // game.
    const Box* ok = Named(finished, "BUTTON_OK");
    ASSERT_NE(ok, nullptr);
    Click(ok->CentreX(), ok->CentreY());
    EXPECT_TRUE(FramesUntilCurrent(MainScreen));
}

TEST_F(ScreenReport, TheCraftPuzzleReportsItsQuitQuestionWithTheYesThatLeaves) {
    Player->seenopening = 1;
    Game->FadeToScreen(CraftGameScreen, 1);
    ASSERT_TRUE(FramesUntilCurrent(CraftGameScreen));
    const Report board = Parse(DescribeScreen(*CraftGameScreen));
    const Box* quit = Named(board, "QUITBUTTON");
    ASSERT_NE(quit, nullptr);
    Click(quit->CentreX(), quit->CentreY());
    const Report question = Parse(State(*CraftGameScreen));
    EXPECT_EQ(question.head, "game question");
    const Box* yes = Named(question, "YES");
    ASSERT_NE(yes, nullptr);
    EXPECT_NE(Named(question, "NO"), nullptr);
    Click(yes->CentreX(), yes->CentreY());
    EXPECT_TRUE(FramesUntilCurrent(MainScreen));
}

TEST_F(ScreenReport, TheScreenFileHasEachStateOnceAndNothingDuringFades) {
    TempDir folder{"screen-file"};
    const std::string path = folder.Path() + "/screens";
    {
        // The variable is set only while ReadRunHooks runs; the file is still written after this
        // block has restored the environment.
        ScopedEnv file{"QUILLMERE_SCREEN_FILE", path.c_str()};
        ReadRunHooks();
    }
    Game->FadeToScreen(OpeningScreen, 1);
    // Waits for the screen and for the end of its fade. AfterFrame follows each frame, those of
    // the fade included, so a state written too early would reach the file and be caught below.
    for (int i = 0; i < 600 && (Game->CurrentTScreen != OpeningScreen.Base() || Game->Fading()); ++i) {
        Frame();
        AfterFrame();
    }
    // Five more frames in an unchanged state, which must not write the typing line again.
    for (int i = 0; i < 5; ++i) {
        Frame();
        AfterFrame();
    }
    Key(platform::KEY_SPACE);
    AfterFrame();
    Frame();
    AfterFrame();

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Box lines and other heads are left out, so only the sequence of screens and page states
        // is compared.
        if (line.rfind("page ", 0) == 0 || line.rfind("screen ", 0) == 0) lines.push_back(line);
    }
    // From the opening on (the screen shown before it is named first).
    const auto opening = std::find(lines.begin(), lines.end(), "screen opening");
    ASSERT_NE(opening, lines.end());
    const std::string page = Page();
    const std::vector<std::string> expected{"screen opening", "page " + page + " typing", "page " + page + " choose"};
    // The whole rest of the list is compared, so a repeated state or an extra one makes it too
    // long and fails.
    EXPECT_EQ(std::vector<std::string>(opening, lines.end()), expected);
}

}  // namespace
