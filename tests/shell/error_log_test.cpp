/*
 * Checks what an error report does in each stage of the program: in the game it shows a box and
 * writes ErrorLog.txt, before the game it goes to the system notifier and throws. `ErrorsInGame`
 * picks between the two, and the second argument of ErrorLog says whether the program ends. Fake
 * graphics, input and system backends stand behind the reports, and the fake input presses the key
 * that the box waits for. Reports that end the program run as death tests in a child process. The
 * last tests check the text built from exceptions and from a given time.
 */
#include "framework/base/error_log.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "framework/shell/game.h"
#include "framework/shell/game_sound.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "platform/keycodes.h"
#include "tests/support/files.h"
#include "tests/support/framework_globals.h"
#include "tests/support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

// Input that answers the report box without a player; the box waits for a key, so with plain fake
// input the tests would hang.
class KeyOnPoll : public platform::fake::FakeInput {
public:
    void PollSystem() override {
        // Every second poll, so each box draws one frame before its key arrives.
        if (Polls() % 2 == 1) ScriptKeyPress(platform::KEY_RETURN);
        FakeInput::PollSystem();
    }
};

// "9" stands for any digit and "M" for any letter; everything else must match as it is.
bool MatchesPattern(const std::string& text, const std::string& pattern) {
    // Equal length is needed before `pattern[i]` may be read, and it also catches a missing or
    // extra line in the log.
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character tests are undefined for negative values, which a plain char can hold for
        // bytes above 127.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (pattern[i] == '9') {
            if (!std::isdigit(c)) return false;
        } else if (pattern[i] == 'M') {
            if (!std::isalpha(c)) return false;
        } else if (text[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

// Gives each test a folder of its own, known globals and three fake backends. The platform holds
// plain pointers to the fakes, which are members here, so TearDown must clear them before the
// fixture is destroyed.
class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Made here, before any death test forks: its child finds the same folder.
        folder = scratch.Path();
        // Comes before the assignments below, which it would otherwise undo.
        RestoreFrameworkGlobals();
        ErrorLogFolder = folder.string() + "/";
        // 1 selects the box and the log file; tests of the time before the game set it to 0.
        ErrorsInGame = 1;
        ErrorLogEnabled = 1;
        platform::SetGraphics(&gfx);
        platform::SetInput(&input);
        platform::SetSystem(&sys);
    }
    void TearDown() override {
        platform::SetGraphics(nullptr);
        platform::SetInput(nullptr);
        platform::SetSystem(nullptr);
        RestoreFrameworkGlobals();
        fs::remove_all(folder);
    }
    void OpenWindow() {
        std::string error;
        // A failed assertion leaves only this helper, so the calling test would still run on.
        ASSERT_TRUE(gfx.Open(platform::WindowSettings{}, error));
    }
    std::string LogText() const { return ReadWhole(folder / "ErrorLog.txt"); }

    TempDir scratch{"errorlog"};

    fs::path folder;
    platform::fake::FakeGraphics gfx;
    KeyOnPoll input;
    platform::fake::FakeSystem sys;
};

TEST_F(ErrorLogTest, InGameReportShowsTheBoxWritesThreeLinesAndGoesOn) {
    OpenWindow();
    // With 0 as the second argument the report returns to its caller; with 1 the program would end
    // here.
    EXPECT_EQ(ErrorLog("Error loading bitmap incbin::Data/graphics/x.png", 0), 0);
    const std::string text = LogText();
    EXPECT_TRUE(MatchesPattern(text,
                               "Date: 99 MMM 9999\r\n"
                               "Time: 99:99:99\r\n"
                               "Error loading bitmap incbin::Data/graphics/x.png\r\n"))
        << text;
    // The month begins at offset 9: six characters for "Date: " and three for the day and its
    // space. The pattern accepts three letters of any kind, so the name is checked here.
    const std::string month = text.substr(9, 3);
    EXPECT_NE(std::string("JanFebMarAprMayJunJulAugSepOctNovDec").find(month), std::string::npos) << month;
    const auto* prompt = gfx.Last("DrawText");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text, "<press any key>");
    // The game goes on, so its own input must work again.
    EXPECT_FALSE(input.PolledInputEnabled());
    // In the game the box does the showing, so the system notifier must stay unused.
    EXPECT_TRUE(sys.Notifications().empty());
}

TEST_F(ErrorLogTest, TheGameGoesOnWithoutABurstOfTicks) {
    OpenWindow();
    Game = std::make_shared<TGame>();  // its constructor hands the report the timer's restart
    // Stands for ticks that piled up while the box was open.
    Game->FixedRateLogic->NumTicks = 7;
    ErrorLog("still shown", 0);
    EXPECT_EQ(Game->FixedRateLogic->NumTicks, 0) << "the time the box stood must not come back as ticks";
    Game.reset();
}

// Closing the window or a terminate signal while the box waits ends the box as a key would,
// and the request reaches the game afterwards, so the program ends as it would without the box.
TEST_F(ErrorLogTest, ACloseRequestEndsTheBoxAndReachesTheGame) {
    // Sends a terminate request at the second poll in place of a key. The key at poll 50 is a way
    // out if the box ignores the request: the test then fails on the poll count and does not hang.
    class CloseOnPoll : public platform::fake::FakeInput {
    public:
        void PollSystem() override {
            FakeInput::PollSystem();
            if (Polls() == 2) Post({platform::EventKind::AppTerminate, 0, 0, 0});
            if (Polls() == 50)
                Post({platform::EventKind::KeyDown, platform::KEY_RETURN, 0, 0});  // never waits for ever
        }
    } closing;
    platform::SetInput(&closing);
    OpenWindow();
    Game = std::make_shared<TGame>();  // its constructor hands the box where a request goes
    EXPECT_EQ(ErrorLog("a report while the player closes the window", 0), 0);
    EXPECT_LT(closing.Polls(), 50) << "the box waited for a key after the close request";
    EXPECT_EQ(Game->TerminatedEvent, 1) << "the game ends at its next tick, whatever drops the event";
    // The box must leave the request in the queue, so that the game's own loop can still read it
    // after the report.
    platform::Event event;
    ASSERT_TRUE(closing.PopEvent(event));
    EXPECT_EQ(event.kind, platform::EventKind::AppTerminate);
    Game.reset();
}

TEST_F(ErrorLogTest, SecondReportReplacesTheFirst) {
    OpenWindow();
    ErrorLog("first report", 0);
    ErrorLog("second report", 0);
    const std::string text = LogText();
    EXPECT_EQ(text.find("first report"), std::string::npos);
    EXPECT_NE(text.find("second report\r\n"), std::string::npos);
}

TEST_F(ErrorLogTest, BeforeTheGameTheNotifierShowsItAndItThrowsWithoutAFile) {
    // In this stage the report throws even though the end flag is 1, so the test can catch it in
    // its own process.
    ErrorsInGame = 0;
    try {
        ErrorLog("Cannot create shared data folder /x/", 1);
        ADD_FAILURE() << "no runtime error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot create shared data folder /x/");
    }
    ASSERT_EQ(sys.Notifications().size(), 1u);
    EXPECT_EQ(sys.Notifications()[0].text, "Cannot create shared data folder /x/");
    EXPECT_FALSE(sys.Notifications()[0].serious);
    EXPECT_FALSE(fs::exists(folder / "ErrorLog.txt"));
}

TEST_F(ErrorLogTest, AnUnwritableFolderOnlySkipsTheFile) {
    OpenWindow();
    // This folder is not created, so the log file cannot be opened there. The report must still
    // show its box and return 0.
    ErrorLogFolder = (folder / "missing").string() + "/";
    EXPECT_EQ(ErrorLog("still shown", 0), 0);
    EXPECT_EQ(gfx.Last("DrawText")->text, "<press any key>");
}

TEST_F(ErrorLogTest, WithoutAFolderNothingIsWrittenWhereTheProgramRuns) {
    OpenWindow();
    TempDir work("errorlog-cwd");
    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process. It is moved to an empty folder, where a
    // stray log would be seen, and moved back before the checks.
    fs::current_path(work.Path());
    ErrorLogFolder.clear();
    EXPECT_EQ(ErrorLog("a report before the data folder is known", 0), 0);
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(work.Path()));
    EXPECT_EQ(gfx.Last("DrawText")->text, "<press any key>") << "the report is still shown";
}

// The log names the player's folders: private, also when an older log was not.
TEST_F(ErrorLogTest, TheLogIsPrivateToTheUser) {
    OpenWindow();
    std::ofstream(folder / "ErrorLog.txt") << "an older report";
    // Set explicitly, as the mode of a new file depends on the umask of the process. The report
    // must narrow 0644 to 0600 on a file that already exists.
    fs::permissions(folder / "ErrorLog.txt", fs::perms(0644));
    ErrorLog("a report", 0);
    EXPECT_EQ(fs::status(folder / "ErrorLog.txt").permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_NE(LogText().find("a report\r\n"), std::string::npos);
}

TEST_F(ErrorLogTest, EndEndsTheProgramAfterWritingTheFile) {
    // In this style the child is forked on the spot and goes on with the open window and the
    // folder of this test.
    GTEST_FLAG_SET(death_test_style, "fast");
    OpenWindow();
    // The pattern is looked for in what the child writes to standard error, so the report must
    // appear there too.
    EXPECT_EXIT(ErrorLog("fatal", 1), ::testing::ExitedWithCode(255), "fatal");
    // The child wrote this file; the parent can read it because both use the same folder.
    EXPECT_NE(LogText().find("fatal\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "GoodExit.dat"));
}

TEST_F(ErrorLogTest, EveryLoaderEndsTheProgramOnAFailure) {
    GTEST_FLAG_SET(death_test_style, "fast");
    OpenWindow();
    // Each loader ends its process, so the loop below gives each a child of its own.
    const std::function<void()> loads[] = {
        [] { LoadImageOrDie("none.png"); },
        [] { LoadAnimImageOrDie("none.png", 8, 8, 0, 2); },
        [] { ReadFileOrDie("/no/such/file"); },
        [] { LoadSoundOrDie("none.wav", 0); },
    };
    for (const auto& load : loads) EXPECT_EXIT(load(), ::testing::ExitedWithCode(255), "Error loading");
}

TEST_F(ErrorLogTest, LoadersNameThePathInTheirReports) {
    ErrorsInGame = 0;  // the report throws, so the test sees its message
    const struct {
        std::function<void()> load;
        std::string message;
    } cases[] = {
        {[] { LoadImageOrDie("incbin::Data/graphics/none.png"); },
         "Error loading bitmap incbin::Data/graphics/none.png"},
        {[] { LoadAnimImageOrDie("none.png", 8, 8, 0, 2); }, "Error loading anim bitmap none.png"},
        {[] { ReadFileOrDie("/no/such/file"); }, "Error loading file /no/such/file"},
        {[] { LoadSoundOrDie("incbin::Data/sound/none.wav", 0); }, "Error loading sample incbin::Data/sound/none.wav"},
    };
    for (const auto& c : cases) {
        try {
            c.load();
            ADD_FAILURE() << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Neither a standard exception nor a string, so no text can be taken from it and the report falls
// back to "Unknown error".
struct NotAnError {};

// The checkpoint goes in front when it is not 0 and the exception is a standard one. That includes
// out_of_range, which derives from logic_error; a thrown string keeps its bare text even at
// checkpoint 139.
TEST(ReportException, CheckpointPrefixOnlyForRuntimeErrors) {
    const struct {
        std::exception_ptr caught;
        int checkpoint;
        std::string expected;
    } cases[] = {
        {std::make_exception_ptr(std::runtime_error("text")), 139, "(139) text"},
        {std::make_exception_ptr(std::out_of_range("index")), 5, "(5) index"},
        {std::make_exception_ptr(std::runtime_error("text")), 0, "text"},
        {std::make_exception_ptr(std::string("plain")), 139, "plain"},
        {std::make_exception_ptr(NotAnError{}), 139, "Unknown error"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExceptionReportText(c.caught, c.checkpoint), c.expected);
}

TEST(ReportException, ClosesTheWindowAndUsesTheNotifier) {
    platform::fake::FakeGraphics gfx;
    platform::fake::FakeInput input;
    platform::fake::FakeSystem sys;
    platform::SetGraphics(&gfx);
    platform::SetInput(&input);
    platform::SetSystem(&sys);
    std::string error;
    gfx.Open(platform::WindowSettings{}, error);
    // Hidden first, so that the check below proves that the report brings the pointer back.
    input.ShowSystemPointer(false);
    InitCheckpoint = 139;
    ReportException(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_FALSE(gfx.IsOpen());
    EXPECT_TRUE(input.PointerShown());
    ASSERT_EQ(sys.Notifications().size(), 1u);
    EXPECT_EQ(sys.Notifications()[0].text, "(139) boom");
    // The checkpoint is a global and would otherwise put its number in front of later reports.
    InitCheckpoint = 0;
    platform::SetGraphics(nullptr);
    platform::SetInput(nullptr);
    platform::SetSystem(nullptr);
}

TEST(ErrorLogText, ExactLinesFromATime) {
    std::tm t{};
    // Small numbers on purpose: day, hour, minute and second must each be filled up to two digits.
    // Months count from 0, so 2 is March, and years count from 1900.
    t.tm_mday = 5;
    t.tm_mon = 2;
    t.tm_year = 2026 - 1900;
    t.tm_hour = 4;
    t.tm_min = 7;
    t.tm_sec = 9;
    EXPECT_EQ(ErrorLogFileText("msg", t), "Date: 05 Mar 2026\r\nTime: 04:07:09\r\nmsg\r\n");
}

// Builds a German locale in a temporary folder, so the test does not depend on the machine's
// installed locales.
bool UseGermanLocale(const fs::path& where) {
    fs::create_directories(where);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (where / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // localedef may return an error code for mere warnings and still write the locale, so the
    // attempt fails only if the folder is missing as well.
    if (std::system(command.c_str()) != 0 && !fs::exists(where / "de_DE.UTF-8")) return false;
    // Must come before setlocale, which searches this folder for the locale.
    setenv("LOCPATH", where.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(ErrorLogText, MonthsStayEnglishInAnotherLocale) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path where = fs::temp_directory_path() / ("locale_" + std::to_string(::getpid()));
    if (!UseGermanLocale(where)) {
        fs::remove_all(where);
        GTEST_SKIP() << "no German locale can be built here";
    }
    std::tm t{};
    t.tm_mday = 1;
    t.tm_mon = 2;  // "Mär" in German
    t.tm_year = 2026 - 1900;
    char localised[32];
    // strftime follows the locale, so this sample shows what a month name taken from the locale
    // would look like.
    std::strftime(localised, sizeof localised, "%b", &t);
    const std::string text = ErrorLogFileText("m", t);
    // Both texts are made by now, so the locale can be reset before the checks. 17 is the length
    // of "Date: 01 Mar 2026".
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    fs::remove_all(where);
    EXPECT_NE(std::string(localised), "Mar");  // the locale really was in force
    EXPECT_EQ(text.substr(0, 17), "Date: 01 Mar 2026");
}

}  // namespace
