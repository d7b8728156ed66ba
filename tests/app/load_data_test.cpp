// The start-up's loading on the real generated Data/ tree and the platform fakes: the 51 bar
// steps and what each shows, what the banks, cards and catalogues hold afterwards, the last
// player's profile, input made while loading, the finished screen and the title's profile
// manager.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/load_data.h"
#include "app/startup.h"
#include "framework/base/color.h"
#include "framework/base/date_time.h"
#include "framework/base/font.h"
#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/ini_file.h"
#include "framework/shell/input.h"
#include "framework/shell/profile.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/box.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/loading_bar.h"
#include "framework/toolkit/loading_screen.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/player_manager.h"
#include "framework/toolkit/sprite.h"
#include "game/minigames/memory_match/card.h"
#include "game/model/catalogues.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/model/profile_hooks.h"
#include "game/screens/title_player_manager.h"
#include "game/screens/title_screen.h"
#include "platform/embedded_store.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "platform/input.h"
#include "platform/keycodes.h"
#include "platform/pixmap.h"
#include "tests/support/game_on_fakes.h"
#include "tests/support/scoped_env.h"

namespace {

namespace fs = std::filesystem;
using platform::fake::DrawCall;

// Reads a task file by name only: each file gives its own tasks, so the copies can be told apart.
class NamedTaskFile : public TTSK_File {
public:
    // Every task handed out so far, by name. It shares ownership with the catalogues, so a test
    // can later check that a catalogue holds the same object and not an equal copy.
    std::map<std::string, std::shared_ptr<TTask>> made;
    // Puts two new tasks into basictaskmap whichever file task_addy names, so the loading itself
    // has to move each result to its own catalogue. No file is opened: only the text of the path
    // is used.
    int LoadTskFile() override {
        // A new map for each call, not the old one emptied: a catalogue that shares the earlier
        // map would otherwise change when the next file is read.
        basictaskmap = std::make_shared<TTaskMap>();
        // Keeps what follows the last slash. Without a slash rfind gives npos, and npos + 1 wraps
        // to 0, so the whole string is the name.
        const std::string file = task_addy.substr(task_addy.rfind('/') + 1);
        for (const char* suffix : {" one", " two"}) {
            auto task = std::make_shared<TTask>();
            task->name = file + suffix;
            // The same class for each task whatever its file, so a different class found after
            // loading must have been set by the loading.
            task->jobclass = 4;
            (*basictaskmap)[task->name] = task;
            made[task->name] = task;
        }
        return 0;
    }
};

// The fixture for the loading tests. SetUp stops before LoadData, so a test can first place files,
// input or a profile name. Tests with several cases call TearDown and SetUp themselves at the top
// of each, which means both must bear being run again within one test.
class LoadDataTest : public GameOnFakes {
protected:
    LoadDataTest() : GameOnFakes("load-test") {}
    // The start-up up to the window on the fakes, in a data folder of the test's own; each test
    // loads the data itself.
    void SetUp() override {
        StartOnFakes();
        // Read after the start-up and on each SetUp, so the path belongs to the Game now running
        // and not to one an earlier case used.
        folder = Game->SubPath;
    }

    // The calls of each frame shown, split at the flips.
    struct Frame {
        // The first argument of the Flip that ended the frame; 0 marks a frame shown without
        // waiting for the vertical blank.
        int sync = 0;
        std::vector<DrawCall> calls;
    };
    // Cuts the drawing log into frames. There is always one open frame at the back, which takes
    // each call until a Flip closes it and opens the next. The log A, Flip(0), B, Flip(1), C gives
    // {A} with sync 0 and {B} with sync 1.
    std::vector<Frame> Frames() const {
        std::vector<Frame> frames(1);
        for (const DrawCall& call : graphics.Calls()) {
            if (call.op == "Flip") {
                frames.back().sync = static_cast<int>(call.args[0]);
                frames.emplace_back();
            } else {
                frames.back().calls.push_back(call);
            }
        }
        // The last entry was never flipped, so it is dropped with whatever was drawn into it. The
        // vector starts with one entry and only grows until here, so there is always one to
        // remove.
        frames.pop_back();
        return frames;
    }
    // Compares addresses, not pixels: another image with the same content does not count as drawn.
    static bool Drew(const Frame& frame, const platform::Image* image) {
        for (const auto& call : frame.calls) {
            if (call.image == image) return true;
        }
        return false;
    }
    std::shared_ptr<TLoadingScreen> Loading() const { return GameLoadingScreen(); }
    // One logic tick of the main loop.
    int Tick() {
        // The delta is set by hand before the logic runs, one whole tick on each call.
        Game->FixedRateLogic->SetDelta(1.0f);
        return Game->LogicWrapper();
    }
    // A pointer without a picture gives an empty string, so a comparison fails with a readable
    // message where a null dereference would end the run.
    std::string PointerPicture() const { return Game->Mouse->Image ? Game->Mouse->Image->Path() : ""; }
    // The options file as the last run left it, remembering that profile.
    void WriteOptionsFileWithProfile(const std::string& name) const {
        // Truncating drops every other option in the file, and binary mode keeps the "\r\n" as
        // written. The stream is a temporary, so the file is flushed and closed by the end of the
        // statement, before a new Game can read it.
        std::ofstream(Game->Ini->FileName + ".ini", std::ios::binary | std::ios::trunc)
            << "PROFILE NAME=" << name << "\r\n";
    }

    fs::path folder;
};

TEST_F(LoadDataTest, TheBarStepsFiftyOneTimesEachStepShown) {
    LoadData();
    auto loading = Loading();
    ASSERT_TRUE(loading);
    const TLoadingBar& bar = *loading->LoadingBar;
    EXPECT_EQ(bar.x, 100);
    EXPECT_EQ(bar.y, 515);
    // 600 pixels over 51 steps is about 11.765 pixels a step, which no float holds exactly. The
    // position reached after 51 steps is therefore compared with a tolerance.
    EXPECT_FLOAT_EQ(bar.StepSize, 600.0f / 51.0f);
    EXPECT_NEAR(bar.Position, 600.0f, 0.001f);
    EXPECT_EQ(bar.CurrentStep, 51);
    EXPECT_EQ(loading->Finished, 1);

    // Two plain frames (the screen cleared at the start and before the last step) and the 51
    // steps, which are shown without waiting for the vertical blank.
    std::vector<Frame> steps;
    for (const Frame& frame : Frames()) {
        if (frame.sync == 0) steps.push_back(frame);
    }
    // An assertion that ends the test, because the code below indexes the steps up to 49 and takes
    // the last one.
    ASSERT_EQ(steps.size(), 51u);
    const platform::Image* notice = loading->LoadingTextImage.get();
    const platform::Image* bar_picture = bar.Image.get();
    // Stops at 50 because the 51st step already shows the finished screen, without bar or notice,
    // and is checked on its own below. Step n is at index n - 1.
    for (int step = 1; step <= 50; ++step) {
        const Frame& frame = steps[static_cast<std::size_t>(step - 1)];
        const DrawCall* part = nullptr;
        for (const auto& call : frame.calls) {
            // Without a break the last match wins, so the bar part checked is the one left on top
            // if the picture is drawn more than once in a frame.
            if (call.image == bar_picture) part = &call;
        }
        ASSERT_TRUE(part) << "step " << step;
        EXPECT_EQ(part->args[0], 100) << "step " << step;
        EXPECT_EQ(part->args[1], 515);
        // The third argument is the width of the part shown: about 11.76 at step 1, 294.12 at step
        // 25 and 588.24 at step 50.
        EXPECT_NEAR(part->args[2], step * 600.0f / 51.0f, 0.001f) << "step " << step;
        EXPECT_TRUE(Drew(frame, notice)) << "step " << step;
        // After the first, a step redraws only the bar's rectangle over the frame before.
        if (step > 1) {
            // The state recorded with the call itself, so this is the viewport in force while the
            // bar was drawn, whatever was set later in the frame.
            const auto& clip = part->state;
            EXPECT_EQ(std::vector<int>({clip.viewport_x, clip.viewport_y, clip.viewport_w, clip.viewport_h}),
                      std::vector<int>({100, 515, 600, 31}))
                << "step " << step;
        }
    }
    EXPECT_EQ(graphics.State().viewport_w, 0) << "the whole screen again after loading";
    const Frame& last = steps.back();
    EXPECT_FALSE(Drew(last, bar_picture));
    EXPECT_FALSE(Drew(last, notice));
    // A loading screen without a background picture passes too; the check applies only when there
    // is one.
    EXPECT_TRUE(Drew(last, loading->Image.get()) || !loading->Image) << "the background";
    EXPECT_TRUE(Drew(last, loading->ClickHereButton->image->image.get()));
    EXPECT_EQ(notice->HandleX(), notice->Width() / 2.0f);
    // Loading ends with the loading screen still current. The title is only noted as the
    // destination, and the move there waits for the player.
    EXPECT_EQ(Game->CurrentTScreen, Game->LoadingScreen);
    EXPECT_EQ(loading->Destination, TitleScreen.Base());
    EXPECT_EQ(TitleScreen->name, "title") << "the title screen was loaded";
}

TEST_F(LoadDataTest, BanksHoldEveryPictureRegisteredButNotDecoded) {
    LoadData();
    // These counts are of what LoadData registers, so they must be changed together with the set
    // of registered pictures and sounds.
    EXPECT_EQ(ImageBank->Entries.size(), 642u);
    EXPECT_EQ(SoundBank->Entries.size(), 2u);
    EXPECT_EQ(SpeechBank->Entries.size(), 32u);
    EXPECT_EQ(SoundBank->Ext, ".wav");
    EXPECT_EQ(SpeechBank->Ext, ".ogg");
    int decoded = 0;
    for (const auto& [name, entry] : ImageBank->Entries) {
        ASSERT_TRUE(entry && entry->image) << name;
        // Decoded() adds one for each picture already decoded, so a single total covers the whole
        // bank.
        decoded += entry->image->Decoded();
    }
    EXPECT_EQ(decoded, 0) << "no picture is decoded until it is shown";

    // Sizes are of one frame, and -1 leaves the size unchecked. The numbers in a name are no sure
    // guide: write_counter_32x180x6 has frames 180 wide and 32 high, and the Hartley strip, 3 x
    // 750 = 2250 wide, counts as one frame.
    const struct {
        const char* name;
        int w, h, frames;
        bool centred;
    } pictures[] = {
        {"write_counter_32x180x6", 180, 32, 6, true},
        {"letters_44x54x28", 44, 54, 28, true},
        {"emotes_tic01_320x100x1", 320, 100, 1, true},
        {"Hartley_blink01_750x210x3", 2250, 210, 1, true},  // named like a strip, loaded whole
        {"tutorial_tasks", -1, -1, 1, false},
        {"Phone_Hartley01", -1, -1, 1, false},
        {"statbar_bar", -1, -1, 1, true},
        {"board01_02", -1, -1, 1, true},
    };
    for (const auto& p : pictures) {
        auto entry = ImageBank->Find(p.name);
        const auto& image = *entry->image;
        if (p.w > 0) {
            EXPECT_EQ(image.Width(), p.w) << p.name;
            EXPECT_EQ(image.Height(), p.h) << p.name;
        }
        EXPECT_EQ(image.Frames(), p.frames) << p.name;
        // A centred picture has its handle at half a frame's width, 90 for a frame of 180; the
        // others keep it at 0.
        EXPECT_EQ(image.HandleX(), p.centred ? image.Width() / 2.0f : 0.0f) << p.name;
    }
}

TEST_F(LoadDataTest, CardFacesAndFiguresAreCutFromTheirStrips) {
    LoadData();
    for (int face = 1; face <= 15; ++face) {
        // One run of face numbers over two arrays: faces 1 to 10 are CardFaces[0] to [9], and 11
        // to 15 are LevelCardFaces[0] to [4].
        const auto& card = face <= 10 ? CardFaces[static_cast<std::size_t>(face - 1)]
                                      : LevelCardFaces[static_cast<std::size_t>(face - 11)];
        ASSERT_TRUE(card && card->sp && card->sp->image) << face;
        char name[32];
        // Two digits with a leading zero, so face 3 is mm03_96x130x13 and face 11 is
        // mm11_96x130x13.
        std::snprintf(name, sizeof name, "mm%02d_96x130x13", face);
        EXPECT_EQ(card->name, name);
        EXPECT_EQ(card->allframes, 13);
        EXPECT_EQ(card->sp->UseAlpha, 0);
        const auto& image = *card->sp->image->image;
        EXPECT_EQ(image.Frames(), 13);
        EXPECT_EQ(image.Width(), 96);
        EXPECT_EQ(image.Height(), 130);
        EXPECT_EQ(image.HandleX(), 0.0f);
    }
    // The thirteenth frame of face 15 is cell 12 of its strip.
    platform::Pixmap strip;
    ASSERT_TRUE(platform::LoadPixmap("incbin::Data/graphics/mm15_96x130x13.png", strip));
    // Cell 12 begins at x = 12 * 96 = 1152 in the strip. Comparing the last cell of the last face
    // shows an offset error that the first cell, at x = 0, would hide.
    EXPECT_EQ(LevelCardFaces[4]->sp->image->image->Cell(12).rgba, strip.Copy(12 * 96, 0, 96, 130).rgba);

    // Each figure takes a run of cells from a shared strip, starting at first_cell: the girl's 5
    // cells are split 3, 1 and 1, and the book's 18 into three runs of 6.
    const struct {
        const std::shared_ptr<TSprite>& sprite;
        int frames;
        int first_cell;
        const char* file;
    } figures[] = {
        {MemoryGirl1, 3, 0, "mm_girl_300x430x5"},  {MemoryGirl2, 1, 3, "mm_girl_300x430x5"},
        {MemoryGirl3, 1, 4, "mm_girl_300x430x5"},  {MemoryBook1, 6, 0, "mm_book_300x430x18"},
        {MemoryBook2, 6, 6, "mm_book_300x430x18"}, {MemoryBook3, 6, 12, "mm_book_300x430x18"},
    };
    for (const auto& f : figures) {
        ASSERT_TRUE(f.sprite);
        EXPECT_EQ(f.sprite->x, 500.0f);
        EXPECT_EQ(f.sprite->y, 145.0f);
        const auto& image = *f.sprite->image->image;
        EXPECT_EQ(image.Frames(), f.frames) << f.file;
        platform::Pixmap whole;
        ASSERT_TRUE(platform::LoadPixmap(std::string("incbin::Data/graphics/") + f.file + ".png", whole));
        // Only the first cell of each figure is compared, which is enough to pin where its run
        // starts: MemoryBook3 starts at x = 12 * 300 = 3600.
        EXPECT_EQ(image.Cell(0).rgba, whole.Copy(f.first_cell * 300, 0, 300, 430).rgba) << f.file;
    }
}

TEST_F(LoadDataTest, TheLastPlayersProfile) {
    const struct {
        const char* label;
        const char* name;
        bool file_before;
        bool current;
    } cases[] = {
        {"no name", "", false, false},
        {"a name whose file is missing", "Ann", false, true},
        {"a name with its file", "Ann", true, true},
        {"a name that is no file name", "../Ann", false, false},
    };
    // Each case needs a fresh game and folder: the last one expects an empty profiles folder,
    // although the case before it leaves Ann.dat behind.
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        if (c.file_before) {
            TProfile earlier;
            earlier.Init(c.name);
            // A score that a new profile does not have (it starts at 0), so the check below can
            // tell a file that was read from one that was made anew.
            earlier.Score = 33;
            earlier.Save();
        }
        Game->ProfileName = c.name;
        const auto heroine_before = Player;
        LoadData();
        EXPECT_EQ(Game->CurrentProfile != nullptr, c.current) << c.label;
        if (!c.current) {
            EXPECT_EQ(PointerPicture(), "incbin::Data/graphics/pointer01.png") << c.label;
            // A refused name must leave nothing on disk. The folder itself has to exist, since
            // is_empty throws on a missing path.
            EXPECT_TRUE(fs::is_empty(folder / "profiles")) << c.label;
            continue;
        }
        // The pointer the loaded game chose.
        EXPECT_EQ(PointerPicture(), "incbin::Data/graphics/" + PointerPictureName(GameTime->me) + ".png");
        EXPECT_EQ(Game->CurrentProfile->Name, c.name);
        EXPECT_TRUE(Game->CurrentProfile->SaveUserFunction && Game->CurrentProfile->LoadUserFunction);
        EXPECT_TRUE(fs::exists(folder / "profiles" / (std::string(c.name) + ".dat"))) << c.label;
        EXPECT_EQ(Game->CurrentProfile->Score, c.file_before ? 33 : 0) << c.label;
        EXPECT_NE(Player, heroine_before) << c.label << ": a heroine made for the profile";
        // The options file records the name, and the changed-options marker is left.
        EXPECT_EQ(ReadIniValue(Game->Ini->FileName + ".ini", "profile name"), c.name) << c.label;
        EXPECT_TRUE(fs::exists(folder / "inichanged.dat")) << c.label;
    }
}

// A remembered name whose file can be neither read nor made must not stop every start: one
// report, no profile, the name gone from the options, and the start goes on.
TEST_F(LoadDataTest, ARememberedProfileWhoseFileCannotBeMadeIsNoProfile) {
    // The number of reports differs by case: the over-long name is dropped without one, while the
    // two names that could be files each give exactly one.
    const struct {
        const char* label;
        std::string name;
        bool folder_named_like_it;
        bool refused;
        int reports;
    } cases[] = {
        {"a folder where its file should be", "Ann", true, false, 1},
        {"a disk that refuses the file", "Ann", false, true, 1},
        {"a name too long for a file", std::string(10000, 'A'), false, false, 0},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // A directory at the profile's own path, so the name is valid but no file can be opened or
        // created there.
        if (c.folder_named_like_it) fs::create_directories(folder / "profiles" / (c.name + ".dat"));
        // Remembered in the options file, as the next start finds it.
        WriteOptionsFileWithProfile(c.name);
        Game.reset();
        SetUpGame();
        ErrorsInGame = 0;
        std::optional<platform::fake::ScopedRefusedWrites> refusal;
        // Set up only now because the path comes from the Game just made. The optional lets one
        // case refuse writes while the others run without, and it is reset after loading, before
        // the results are read.
        if (c.refused) refusal.emplace(Game->ProfilePath, platform::WriteFailure::Create);
        // The check uses the difference, so notifications already there from the start-up do not
        // count.
        const std::size_t reports_before = system.Notifications().size();
        ErrorsInGame = 1;  // reports the game goes on from (on the notifier: no window here)
        LoadData();
        ErrorsInGame = 0;
        refusal.reset();
        EXPECT_EQ(static_cast<int>(system.Notifications().size() - reports_before), c.reports) << c.label;
        if (c.reports > 0) {
            EXPECT_EQ(system.Notifications().back().text,
                      "Could not create file '" + Game->ProfilePath + c.name + ".dat'");
        }
        EXPECT_FALSE(Game->CurrentProfile) << c.label;
        EXPECT_EQ(Game->ProfileName, "") << c.label;
        EXPECT_EQ(PointerPicture(), "incbin::Data/graphics/pointer01.png") << c.label;
        EXPECT_EQ(ReadIniValue(Game->Ini->FileName + ".ini", "profile name"), "") << c.label;
        // The cut to 200 characters keeps the path short enough to ask about: with 10000 the query
        // itself would throw. A test for a regular file, not for existence, because the first case
        // has a folder of that name.
        EXPECT_FALSE(fs::is_regular_file(folder / "profiles" / (c.name.substr(0, 200) + ".dat"))) << c.label;
    }
}

// A damaged profile that cannot be written anew at the start: its copy is kept aside, the new
// game it starts plays unsaved, and the damaged file stays for the next start.
TEST_F(LoadDataTest, ADamagedProfileTheDiskWillNotRewritePlaysUnsaved) {
    const fs::path file = folder / "profiles" / "Ann.dat";
    // Five bytes, far less than a profile header. The temporary stream is closed at the end of the
    // statement, so the file is complete before the loading reads it.
    std::ofstream(file, std::ios::binary) << "short";
    Game->ProfileName = "Ann";
    {
        // Writes to this one file fail, while its .bad copy has another path and can still be
        // made. The block ends the refusal before the files are compared.
        platform::fake::ScopedRefusedWrites full_disk(file.string(), platform::WriteFailure::Write);
        ErrorsInGame = 1;  // the report the game goes on from
        LoadData();
        ErrorsInGame = 0;
    }
    EXPECT_EQ(LastErrorReport(Game->SubPath), "Could not create file '" + file.string() + "'");
    ASSERT_TRUE(Game->CurrentProfile);
    EXPECT_EQ(Game->CurrentProfile->Name, "Ann");
    EXPECT_EQ(Player->money, TPlayer().money) << "a new game";
    std::ifstream bad(file.string() + ".bad", std::ios::binary);
    // Reads the whole file byte by byte up to the default end iterator. A missing file gives an
    // empty string and so fails the comparison.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), "short");
    std::ifstream kept(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "short");
}

TEST(PointerPictures, ASavedChoiceOutsideTheNineShowsTheFirst) {
    // This test has no fixture and starts no game, so it makes the names table itself before
    // looking anything up. Indexes count from 0 and pictures from 1: index 4 is pointer05, and 9,
    // one past the end, falls back to pointer01.
    CreatePointerNames();
    const struct {
        int index;
        const char* picture;
    } cases[] = {{0, "pointer01"}, {4, "pointer05"},  {8, "pointer09"},
                 {9, "pointer01"}, {-1, "pointer01"}, {65535, "pointer01"}};
    for (const auto& c : cases) EXPECT_EQ(PointerPictureName(c.index), c.picture) << c.index;
}

TEST_F(LoadDataTest, TaskCataloguesTakeTheirCopies) {
    auto tasks = std::make_shared<NamedTaskFile>();
    // Must be in place before LoadData reads the task files. The local pointer stays behind so
    // that the tasks made can be compared afterwards.
    TskFile = tasks;
    LoadData();
    auto names = [](const std::shared_ptr<TTaskMap>& map) {
        std::vector<std::string> out;
        for (const auto& [name, task] : *map) out.push_back(name);
        return out;
    };
    EXPECT_EQ(names(basictaskmap),
              (std::vector<std::string>{"QuillmereBasicTasks.tsk one", "QuillmereBasicTasks.tsk two"}));
    EXPECT_EQ(names(premiumtaskmap),
              (std::vector<std::string>{"QuillmerePremiumTasks.tsk one", "QuillmerePremiumTasks.tsk two"}));
    EXPECT_EQ(names(protaskmap),
              (std::vector<std::string>{"QuillmereProfessionalTasks.tsk one", "QuillmereProfessionalTasks.tsk two"}));
    EXPECT_EQ(names(personaltaskmap),
              (std::vector<std::string>{"QuillmerePersonalTasks.tsk one", "QuillmerePersonalTasks.tsk two"}));
    for (const auto& map : {basictaskmap, premiumtaskmap, protaskmap, personaltaskmap}) {
        // Looking up an unknown name in made would insert a null task, which differs from the
        // catalogue's, so a foreign task fails here as well.
        for (const auto& [name, task] : *map) EXPECT_EQ(task, tasks->made[name]) << name << ": the very task read";
    }
    // The tasks were made with class 4, so the 3 was set while loading. The next line shows that
    // the change stayed with the personal tasks and did not reach the basic ones.
    for (const auto& [name, task] : *personaltaskmap) EXPECT_EQ(task->jobclass, 3) << name;
    for (const auto& [name, task] : *basictaskmap) EXPECT_EQ(task->jobclass, 4) << name;
}

TEST_F(LoadDataTest, PressesMadeWhileLoadingDoNotSkipTheFinishedScreen) {
    // Enter goes down here and no KeyUp follows, so the test also covers a key still held when
    // loading ends.
    input.Post({platform::EventKind::KeyDown, platform::KEY_ENTER, 0, 0});
    input.Post({platform::EventKind::KeyChar, 13, 0, 0});
    input.Post({platform::EventKind::MouseDown, 1, 0, 0});
    input.Post({platform::EventKind::MouseUp, 1, 0, 0});
    LoadData();
    EXPECT_EQ(input.QueueSize(), 0u);
    // The fade and the current screen are checked after a few ticks, because a press that had
    // survived the loading would act only once the logic runs.
    for (int tick = 0; tick < 3; ++tick) Tick();
    EXPECT_EQ(Game->GameFade->Active, 0);
    EXPECT_EQ(Game->CurrentTScreen, Game->LoadingScreen);
}

TEST_F(LoadDataTest, TheFinishedScreenLeadsToTheTitle) {
    const struct {
        const char* how;
        std::vector<platform::Event> events;
    } cases[] = {
        {"a click anywhere", {{platform::EventKind::MouseDown, 1, 0, 0}, {platform::EventKind::MouseUp, 1, 0, 0}}},
        {"Enter",
         {{platform::EventKind::KeyDown, platform::KEY_ENTER, 0, 0},
          {platform::EventKind::KeyUp, platform::KEY_ENTER, 0, 0}}},
        {"Space",
         {{platform::EventKind::KeyDown, platform::KEY_SPACE, 0, 0},
          {platform::EventKind::KeyUp, platform::KEY_SPACE, 0, 0}}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        LoadData();
        // One tick with no input first, so that the finished screen has run once before the events
        // arrive. Press and release are then both handled in a single tick.
        Tick();
        for (const auto& event : c.events) input.Post(event);
        Tick();
        EXPECT_EQ(Game->GameFade->Active, 1) << c.how;
        EXPECT_EQ(Game->DestinationTScreen, TitleScreen.Base()) << c.how;
        // Runs the fade until the title is current. The limit of 120 ticks makes a fade that never
        // ends fail the check below and not hang the test.
        for (int tick = 0; tick < 120 && Game->CurrentTScreen != TitleScreen.Base(); ++tick) Tick();
        EXPECT_EQ(Game->CurrentTScreen, TitleScreen.Base()) << c.how;
        EXPECT_FALSE(Loading()->ClickHereButton) << c.how << ": the loading screen was left";
        EXPECT_TRUE(Loading()->LoadingTextImage) << c.how;
    }
}

TEST_F(LoadDataTest, AWindowWithoutFocusStartsSuspended) {
    for (const bool focus : {true, false}) {
        TearDown();
        SetUp();
        // Set after the window is up but before LoadData, so the loading finds the focus already
        // lost or held.
        graphics.SetFocus(focus);
        LoadData();
        EXPECT_EQ(Game->SuspendedEvent, focus ? 0 : 1);
    }
}

TEST_F(LoadDataTest, TheTitlesProfileManager) {
    // This test does not call LoadData, so the fonts the manager uses are made here. Ann is saved
    // before the manager is built, so that its list has a player to show.
    CreateFonts();
    TProfile ann;
    ann.Init("Ann");
    ann.Save();
    auto manager = MakeTitlePlayerManager();
    EXPECT_EQ(manager->Caption->Text, "Choose Player");
    EXPECT_EQ(manager->Limit, 7);
    EXPECT_EQ(manager->w, 550) << "sized by metal550.jpg";
    EXPECT_EQ(manager->MessageConfirmDelete, "Delete this player? Are you sure?");
    EXPECT_EQ(manager->ListBox->Strings, std::vector<std::string>{"Ann"});
    EXPECT_EQ(manager->ListBox->Font->BitmapFont, FontMenu30);
    EXPECT_EQ(manager->ListBox->Centred, 1);
    EXPECT_EQ(manager->ListBox->HighlightUnder, 0);
    EXPECT_EQ(manager->ListBox->HighlightCol->B, 150);
    EXPECT_FLOAT_EQ(manager->ListBox->HighlightCol->Alpha, 0.2f);
    EXPECT_EQ(manager->ListBox->Box->Color->R, 100);
    EXPECT_FLOAT_EQ(manager->ListBox->Box->Color->Alpha, 0.5f);
    EXPECT_FLOAT_EQ(manager->Shadow->Alpha, 0.4f);
    EXPECT_TRUE(manager->ErrorDialogFunc && manager->DialogYesNoFunc && manager->EnterNamePromptFunc &&
                manager->CreateProfileFunc);
    // The positions are compared only after Start: the list box must lie below the caption and end
    // above the menu.
    manager->Start();
    EXPECT_GT(manager->ListBox->Box->Y, manager->Caption->Y);
    EXPECT_LT(manager->ListBox->Box->Y + manager->ListBox->Box->H, manager->Menu->y);
}

// The manager's "Create" writes the whole saved game behind the profile header, and choosing
// the player again brings her and her calendar back from that file.
TEST_F(LoadDataTest, ANewPlayerHoldsAWholeSavedGame) {
    // Header and saved game add up to 440 + 2823 = 3263 bytes. A field added to or removed from
    // either part changes the file's size and must be matched here.
    constexpr std::uintmax_t kHeader = 440;
    constexpr std::uintmax_t kSavedGame = 2823;
    LoadData();
    auto manager = MakeTitlePlayerManager();
    manager->CreateProfileFunc("Bob");
    const fs::path file = folder / "profiles" / "Bob.dat";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), kHeader + kSavedGame);

    // Changed after the profile was created and then saved through CurrentProfile, which shows
    // that creating Bob also made him the current player.
    Player->money = 1234;
    GameTime->day = 5;
    Game->CurrentProfile->Save();
    const auto before = Player;
    auto chosen = TProfile::Create("Bob");
    // The profile made here is a second object for the same file. Both functions are set before
    // Load, because the part behind the header is read through them.
    chosen->SaveUserFunction = SaveProfileExtra;
    chosen->LoadUserFunction = LoadProfileExtra;
    chosen->Load();
    // A different Player object, so the 1234 checked next was read from the file and is not the
    // value left in memory.
    EXPECT_NE(Player, before);
    EXPECT_EQ(Player->money, 1234);
    EXPECT_EQ(GameTime->day, 5);
}

}  // namespace
