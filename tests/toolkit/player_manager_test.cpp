// The profile manager on a temporary profiles folder: which files it lists, the limit, creating
// with the name prompt, deleting with the question, choosing by button, double click and keys,
// and cancelling after the current player was deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/base/color.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_image.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/box.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/player_manager.h"
#include "framework/toolkit/text_input.h"
#include "platform/fake/fake_audio.h"
#include "platform/keycodes.h"
#include "widget_test_support.h"

namespace {

namespace fs = std::filesystem;

// Counts the options writes instead of writing an options file.
class CountingGame : public TGame {
public:
    // Stays 0 until the manager saves a choice of player, so the tests read it to tell whether a
    // choice was recorded.
    int ini_updates = 0;
    int IniUpdate(int) override {
        ++ini_updates;
        return 0;
    }
};

// Each test first writes profile files with Players, may set a current one with CurrentPlayer,
// then calls Open. The manager is driven one tick at a time through the Click helpers, Answer and
// Tick, and what it asked for is read from the lists that Open's hooks fill.
class PlayerManagerTest : public widgets_test::WidgetTest {
protected:
    // The base SetUp must run first: it makes the Game whose paths are copied here and the
    // temporary folder that the profiles folder goes into.
    void SetUp() override {
        WidgetTest::SetUp();
        auto game = std::make_shared<CountingGame>();
        game->FixedRateLogic->CalcMS();
        // The paths are copied before Game is replaced by the counting game, because the old
        // object may be gone after the assignment.
        game->MenuPath = Game->MenuPath;
        game->ImagePath = Game->ImagePath;
        game->SoundPath = Game->SoundPath;
        Game = game;
        counting = game.get();
        platform::SetAudio(&audio);
        for (const char* name : {"Create", "Delete"}) Menu(name, 100, 40);
        Graphic("panel", 550, 400);
        profiles = folder_ / "profiles";
        fs::create_directories(profiles);
        Game->ProfilePath = profiles.string() + "/";
        // The hook is a global, so it is cleared before a test as well as after it; one left set
        // would run in tests that never asked for it.
        ProfileCreatedUserFunction = nullptr;
    }
    // The hook goes first, as a test may have let it capture its own local variables. The fake
    // audio is a member of this fixture, so it has to be unregistered before the fixture is
    // destroyed, but it stays in place while the base class tears down.
    void TearDown() override {
        ProfileCreatedUserFunction = nullptr;
        WidgetTest::TearDown();
        platform::SetAudio(nullptr);
    }

    // Profile files, each a saved profile whose score tells them apart.
    void Players(const std::vector<std::string>& names) {
        // Scores count from 1 in the order the names are passed, not in list order: {"Ann", "Bob",
        // "Cleo"} saves 1, 2 and 3. Tests that check a loaded Score rely on this.
        int score = 0;
        for (const auto& name : names) {
            TProfile profile;
            profile.Init(name);
            profile.Score = ++score;
            profile.Save();
        }
    }
    // Sets the player in memory and saves nothing, so a current player may have no file.
    // CancelWithNobodyLeftKeepsTheCurrentProfile depends on that.
    void CurrentPlayer(const std::string& name) {
        Game->CurrentProfile = std::make_shared<TProfile>();
        Game->CurrentProfile->Init(name);
        Game->ProfileName = name;
    }

    // Builds a started manager whose hooks log each call and then return a real dialog, so the
    // sub-dialogs are operated like the manager itself. The hooks capture the fixture, so the
    // manager must not outlive the test. A limit of 0 means no limit.
    std::shared_ptr<TPlayerManager> Open(int limit = 7) {
        auto panel = TGameImage::Create(Game->ImagePath + "panel.png", -1, 0);
        auto manager = TPlayerManager::Create("Choose Player", panel, 0, 0, 0, limit);
        // The box is started before it is returned; the manager then keeps it in DialogOK and runs
        // it from its own Manage.
        manager->ErrorDialogFunc = [this](const std::string& text) {
            errors.push_back(text);
            auto box = TDialogOK::Create(text, nullptr, 0, 0, 0);
            box->Start();
            return box;
        };
        manager->DialogYesNoFunc = [this](const std::string& question) {
            questions.push_back(question);
            auto box = TDialogYesNo::Create(question, nullptr, 0, 0, 0, 1);
            box->Start();
            return box;
        };
        // Unlike the two boxes above, the prompt is returned without a Start call here. The flag
        // the manager passes goes on to MenuCreate unchanged.
        manager->EnterNamePromptFunc = [this](int flag) {
            ++prompts;
            auto prompt = TDialogTextInput::Create("Name?", "", 10, nullptr, 400, 0, 0, 0);
            prompt->MenuCreate(flag, 50);
            prompt->SetupText(nullptr, TColor::Create(255, 255, 255, 1), nullptr, 0, nullptr);
            return prompt;
        };
        // As the game does it: the named profile becomes current and is saved.
        manager->CreateProfileFunc = [this](const std::string& name) {
            // The name is logged just as the manager passes it, so a test can see that typed "bob"
            // had already become "Bob" by this point.
            created.push_back(name);
            Game->ProfileName = name;
            Game->CurrentProfile = TProfile::Create(name);
            Game->CurrentProfile->Save();
            return 0;
        };
        // Start comes after every hook is in place; a test that wants another hook replaces it on
        // the returned manager.
        manager->Start();
        return manager;
    }

    // One tick without a mouse press. The answer is 0 while the manager stays open, or one of its
    // RESULT values when it closes.
    int Tick(TPlayerManager& manager) {
        NewTick();
        return manager.Manage();
    }
    // Aims at the middle of the button. It returns void because a fatal ASSERT can only be used in
    // such a function; a missing button ends this helper, while its caller carries on.
    void PressButton(const std::shared_ptr<TMenu>& menu, const std::string& name) {
        auto button = menu->FindButton(name);
        ASSERT_TRUE(button) << name;
        Press(static_cast<int>(button->x) + button->w / 2, static_cast<int>(button->y) + button->h / 2);
    }
    // Presses a button and runs the tick that reads it.
    int ClickButton(TPlayerManager& manager, const std::string& name) {
        // The press has to fall between NewTick and Manage to belong to the tick being run. The
        // release after Manage keeps the button from counting as held in the next one.
        NewTick();
        PressButton(manager.Menu, name);
        const int result = manager.Manage();
        Release();
        return result;
    }
    // Rows count from 0 at the top of the visible list. The height of half a line is added to hit
    // the middle of the row: with lines of 20 pixels, row 1 is pressed 30 pixels below the top of
    // the box.
    int ClickRow(TPlayerManager& manager, int row) {
        const auto& box = *manager.ListBox->Box;
        NewTick();
        Press(static_cast<int>(box.X) + 10,
              static_cast<int>(box.Y) + row * manager.ListBox->LineHeight + manager.ListBox->LineHeight / 2);
        const int result = manager.Manage();
        Release();
        return result;
    }
    // Answers the open yes/no question.
    int Answer(TPlayerManager& manager, const std::string& button) {
        // The button is looked up in the question's own menu, but the tick goes to the manager,
        // which passes it on and acts on the answer. The question must be open before the call,
        // and the manager may have let it go afterwards.
        NewTick();
        PressButton(manager.DialogYesNo->Menu, button);
        const int result = manager.Manage();
        Release();
        return result;
    }
    // Counts the click cues in the audio log so far. The log is never cleared here, so callers
    // compare with an earlier count instead of expecting a fixed number.
    int ClickSounds() const {
        int n = 0;
        // A reverse search limited to position 0 can match at the start alone, so this is a
        // "begins with" test. Each comparison adds 0 or 1 to the sum.
        for (const auto& line : audio.log)
            n += line.rfind("cue ", 0) == 0 && line.find("buttonclick") != std::string::npos;
        return n;
    }

    fs::path profiles;
    // Does not own the game; it points at the object held by Game and is valid as long as Game is
    // not replaced again.
    CountingGame* counting = nullptr;
    platform::fake::FakeAudio audio;
    // These logs grow for the whole test, so tests that loop over cases clear the ones they check
    // before each case.
    std::vector<std::string> errors, questions, created;
    int prompts = 0;
};

// In byte order capitals come before small letters, so "Zed" stands before "bea", where an
// alphabetical order would put it last.
TEST_F(PlayerManagerTest, ListsProfileFilesOnlyInByteOrder) {
    Players({"Zed", "Ann", "bea"});
    // Each name misses the pattern in its own way: a capital extension, no name before the dot,
    // something after the extension, another extension, and no dot at all.
    for (const char* other : {"Bob.DAT", ".dat", "a.dat.tmp", "c.dat.bad", "notes.txt", "dat"}) {
        std::ofstream(profiles / other) << "x";
    }
    // The ending is right here, but this is a folder, so it must not be listed either.
    fs::create_directories(profiles / "Dir.dat");
    auto manager = Open();
    EXPECT_EQ(manager->ListBox->Strings, (std::vector<std::string>{"Ann", "Zed", "bea"}));
    EXPECT_EQ(manager->ListBox->Limit, 7);
}

// The expected index is a place in the list Ann, Bob. "bob" differs by case, Cleo has no file and
// the last case has no current profile; all three give -1, meaning no highlight.
TEST_F(PlayerManagerTest, HighlightsTheCurrentPlayerByExactName) {
    const struct {
        const char* current;
        int index;
    } cases[] = {{"Bob", 1}, {"bob", -1}, {"Cleo", -1}, {nullptr, -1}};
    Players({"Ann", "Bob"});
    for (const auto& c : cases) {
        // Without this the last case would still see the profile set by the case before it.
        Game->CurrentProfile = nullptr;
        if (c.current) CurrentPlayer(c.current);
        EXPECT_EQ(Open()->ListBox->Index, c.index) << (c.current ? c.current : "none");
    }
}

// Seven players at a limit of 7 are refused and six are not, so the limit is the largest count
// allowed. Twelve players with limit 0 still get the prompt.
TEST_F(PlayerManagerTest, CreateStopsAtTheLimit) {
    const struct {
        int players;
        int limit;
        bool prompt;
    } cases[] = {{7, 7, false}, {6, 7, true}, {12, 0, true}};
    for (const auto& c : cases) {
        fs::remove_all(profiles);
        fs::create_directories(profiles);
        std::vector<std::string> names;
        // Starting at 10 keeps the numbers at two digits, so P10 to P21 are listed in the order
        // they were made.
        for (int i = 0; i < c.players; ++i) names.push_back("P" + std::to_string(10 + i));
        Players(names);
        errors.clear();
        prompts = 0;
        auto manager = Open(c.limit);
        EXPECT_EQ(ClickButton(*manager, "Create"), 0);
        EXPECT_EQ(prompts, c.prompt ? 1 : 0) << c.players;
        // Exactly one of the two has to happen: an error when the limit is reached, the prompt
        // otherwise.
        EXPECT_EQ(errors.empty(), c.prompt) << c.players;
        if (!c.prompt) {
            EXPECT_EQ(errors.front(), "You cannot create any more players!");
        }
    }
}

// The new player is created, added to the list, made current and recorded in the same tick that
// ends the prompt, without a press on OK.
TEST_F(PlayerManagerTest, ANewNameGetsACapitalAndIsChosenAtOnce) {
    Players({"Ann"});
    auto manager = Open();
    ClickButton(*manager, "Create");
    ASSERT_TRUE(manager->EnterName);
    EXPECT_FALSE(manager->EnterName->TextInput->BannedChars.empty()) << "file-name-safe";
    Type("bob\r");  // one typed character a tick
    int result = 0;
    // Four ticks for the three letters and Enter. Only the last answer is kept, so the choice has
    // to be reported on the tick that reads Enter.
    for (int tick = 0; tick < 4; ++tick) result = Tick(*manager);
    EXPECT_EQ(result, TPlayerManager::RESULT_CHOSEN);
    EXPECT_EQ(created, (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(Game->ProfileName, "Bob");
    EXPECT_EQ(Game->CurrentProfile->Name, "Bob");
    EXPECT_TRUE(fs::exists(profiles / "Bob.dat"));
    EXPECT_EQ(manager->ListBox->Strings, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(counting->ini_updates, 1);
}

// The create hook reports success but leaves no file behind, so the new name cannot be chosen. The
// manager has to drop the prompt, keep Ann and go on working.
TEST_F(PlayerManagerTest, ANewNameThatCannotBeChosenLeavesTheManagerOpen) {
    Players({"Ann"});
    CurrentPlayer("Ann");
    auto manager = Open();
    // Set after Open, so it replaces the fixture's hook.
    manager->CreateProfileFunc = [](const std::string&) { return 0; };  // makes nothing (a full disk)
    ClickButton(*manager, "Create");
    Type("bob\r");
    for (int tick = 0; tick < 4; ++tick) EXPECT_EQ(Tick(*manager), 0);
    EXPECT_FALSE(manager->EnterName) << "the closed prompt is let go";
    EXPECT_EQ(Game->CurrentProfile->Name, "Ann") << "nobody is chosen in the new player's place";
    EXPECT_EQ(counting->ini_updates, 0);
    EXPECT_EQ(ClickButton(*manager, "Cancel"), TPlayerManager::RESULT_CANCELLED);
}

// With one entry the manager shows an error and never gets as far as the question, so the file
// stays.
TEST_F(PlayerManagerTest, TheLastPlayerCannotBeDeleted) {
    Players({"Ann"});
    CurrentPlayer("Ann");
    auto manager = Open();
    ClickButton(*manager, "Delete");
    EXPECT_EQ(errors, (std::vector<std::string>{"The list must contain at least one player!"}));
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fs::exists(profiles / "Ann.dat"));
}

// The highlight keeps its index unless that is now past the end. Deleting Cleo at index 2 leaves
// two entries, so it moves to 1; deleting Bob at 1 leaves it at 1, which is now Cleo.
TEST_F(PlayerManagerTest, DeletingKeepsTheHighlightInPlace) {
    const struct {
        const char* label;
        const char* highlighted;
        const char* answer;
        std::vector<std::string> left;
        int index;
    } cases[] = {
        {"last entry", "Cleo", "Yes", {"Ann", "Bob"}, 1},
        {"middle entry", "Bob", "Yes", {"Ann", "Cleo"}, 1},
        {"first entry", "Ann", "Yes", {"Bob", "Cleo"}, 0},
        {"answered no", "Bob", "No", {"Ann", "Bob", "Cleo"}, 1},
    };
    for (const auto& c : cases) {
        fs::remove_all(profiles);
        fs::create_directories(profiles);
        Players({"Ann", "Bob", "Cleo"});
        // Saves killed half-way: each goes with its player.
        for (const char* name : {"Ann", "Bob", "Cleo"})
            std::ofstream(profiles / (std::string(name) + ".dat.tmp")) << "x";
        questions.clear();
        CurrentPlayer(c.highlighted);
        auto manager = Open();
        ClickButton(*manager, "Delete");
        // Fatal, because Answer goes through DialogYesNo, which is there only if the question was
        // asked.
        ASSERT_EQ(questions, (std::vector<std::string>{"Are you sure you want to delete this player?"}));
        Tick(*manager);  // the question's first tick
        EXPECT_EQ(Answer(*manager, c.answer), 0) << c.label;
        EXPECT_FALSE(manager->DialogYesNo) << c.label;
        EXPECT_EQ(manager->ListBox->Strings, c.left) << c.label;
        EXPECT_EQ(manager->ListBox->Index, c.index) << c.label;
        for (const char* name : {"Ann", "Bob", "Cleo"}) {
            // The files must match the list: a player's .dat and .dat.tmp both exist while the
            // name is listed, and both are gone once it is not.
            const bool listed = std::find(c.left.begin(), c.left.end(), name) != c.left.end();
            EXPECT_EQ(fs::exists(profiles / (std::string(name) + ".dat")), listed) << c.label << " " << name;
            EXPECT_EQ(fs::exists(profiles / (std::string(name) + ".dat.tmp")), listed) << c.label << " " << name;
        }
    }
}

// Bob is current when his file is deleted, so a plain cancel would leave a current player without
// a profile. The manager switches to Ann, the first entry, yet still answers that it was
// cancelled.
TEST_F(PlayerManagerTest, CancelAfterDeletingTheCurrentPlayerChoosesTheFirstListed) {
    Players({"Ann", "Bob", "Cleo"});
    CurrentPlayer("Bob");
    auto manager = Open();
    ClickButton(*manager, "Delete");
    Tick(*manager);
    Answer(*manager, "Yes");
    EXPECT_EQ(ClickButton(*manager, "Cancel"), TPlayerManager::RESULT_CANCELLED);
    EXPECT_EQ(Game->ProfileName, "Ann");
    EXPECT_EQ(Game->CurrentProfile->Name, "Ann");
    // Ann was saved first and so has score 1; a profile merely renamed to Ann would not show it.
    EXPECT_EQ(Game->CurrentProfile->Score, 1) << "Ann's file was loaded";
    EXPECT_EQ(counting->ini_updates, 1);
}

// The list is empty, so there is no first entry to fall back on. Cancel must then keep the profile
// in memory and write neither a profile nor the options.
TEST_F(PlayerManagerTest, CancelWithNobodyLeftKeepsTheCurrentProfile) {
    CurrentPlayer("Gone");
    auto manager = Open();
    EXPECT_TRUE(manager->ListBox->Strings.empty());
    EXPECT_EQ(ClickButton(*manager, "Cancel"), TPlayerManager::RESULT_CANCELLED);
    EXPECT_EQ(Game->CurrentProfile->Name, "Gone");
    EXPECT_EQ(Game->ProfileName, "Gone");
    EXPECT_TRUE(fs::is_empty(profiles)) << "no nameless profile written";
    EXPECT_EQ(counting->ini_updates, 0);
}

TEST_F(PlayerManagerTest, ChoosingLoadsTheProfileAndRecordsIt) {
    Players({"Ann", "Bob"});
    CurrentPlayer("Ann");
    auto manager = Open();
    ClickRow(*manager, 1);
    EXPECT_EQ(manager->ListBox->Value, "Bob");
    // Holds on to the object to show that choosing loads Bob into the existing profile instead of
    // replacing it, so other holders of the pointer see the new player too.
    auto same_object = Game->CurrentProfile;
    EXPECT_EQ(ClickButton(*manager, "OK"), TPlayerManager::RESULT_CHOSEN);
    EXPECT_EQ(Game->CurrentProfile, same_object) << "the current profile takes the new name";
    EXPECT_EQ(Game->CurrentProfile->Name, "Bob");
    EXPECT_EQ(Game->CurrentProfile->Score, 2);
    EXPECT_EQ(Game->ProfileName, "Bob");
    EXPECT_EQ(counting->ini_updates, 1);
}

// No profile is current, so the manager has to make one before it can load Ann, and the creation
// hook has to run once for it.
TEST_F(PlayerManagerTest, ChoosingWithoutACurrentProfileMakesOne) {
    Players({"Ann"});
    int made = 0;
    // Captures a local by reference, which is why TearDown clears the hook.
    ProfileCreatedUserFunction = [&](TProfile&) { return ++made; };
    auto manager = Open();
    ClickRow(*manager, 0);
    EXPECT_EQ(ClickButton(*manager, "OK"), TPlayerManager::RESULT_CHOSEN);
    ASSERT_TRUE(Game->CurrentProfile);
    EXPECT_EQ(Game->CurrentProfile->Name, "Ann");
    EXPECT_EQ(made, 1);
}

// Without a current player nothing is highlighted, and OK has no name to choose. The manager stays
// active and writes no options.
TEST_F(PlayerManagerTest, OKWithNothingHighlightedDoesNothing) {
    Players({"Ann"});
    auto manager = Open();
    EXPECT_EQ(manager->ListBox->Index, -1);
    EXPECT_EQ(ClickButton(*manager, "OK"), 0);
    EXPECT_EQ(manager->Active, 1);
    EXPECT_EQ(counting->ini_updates, 0);
}

TEST_F(PlayerManagerTest, DoubleClickChoosesAndEscapeCancelsWithTheOKSound) {
    Players({"Ann", "Bob"});
    auto manager = Open();
    const int before = ClickSounds();
    ClickRow(*manager, 1);
    // The second click on the same row in the very next tick makes the double click; the first one
    // just highlighted the row.
    EXPECT_EQ(ClickRow(*manager, 1), TPlayerManager::RESULT_CHOSEN);
    EXPECT_EQ(Game->ProfileName, "Bob");
    // Two row clicks add one sound between them, the one for the choice.
    EXPECT_EQ(ClickSounds(), before + 1);

    auto again = Open();
    // The key is set before Tick starts its new tick, whereas the mouse helpers press after
    // NewTick.
    KeyHit(platform::KEY_ESCAPE);
    EXPECT_EQ(Tick(*again), TPlayerManager::RESULT_CANCELLED);
    EXPECT_EQ(ClickSounds(), before + 2);
}

// While the message is up the manager passes its ticks to it and ignores its own buttons. Enter
// closes the message alone: the answer is 0, so the same key press does not choose or cancel in
// the manager as well.
TEST_F(PlayerManagerTest, ASubDialogHoldsTheButtonsUntilItCloses) {
    Players({"Ann"});
    CurrentPlayer("Ann");
    auto manager = Open();
    ClickButton(*manager, "Delete");
    ASSERT_TRUE(manager->DialogOK);
    // The manager's own Cancel does nothing while the message is up.
    EXPECT_EQ(ClickButton(*manager, "Cancel"), 0);
    EXPECT_EQ(manager->Active, 1);
    KeyHit(platform::KEY_ENTER);
    EXPECT_EQ(Tick(*manager), 0);
    EXPECT_FALSE(manager->DialogOK);
    // Closing the message must not reset this flag, because the manager beneath it is still open.
    EXPECT_EQ(Game->IgnoreEscapeKey, 1) << "the manager keeps Escape";
    EXPECT_EQ(ClickButton(*manager, "Cancel"), TPlayerManager::RESULT_CANCELLED);
}

}  // namespace
