// The game's record of the pictures each screen's Load asks for (app/screen_pictures_table.h),
// against what each Load asks for now: entered as the shell enters it, on the fakes, from a new
// game in the morning of its first day. Set QUILLMERE_WRITE_SCREEN_PICTURES to the table's path
// to write the table anew from what the Loads ask for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/screen_pictures.h"
#include "app/screen_pictures_table.h"
#include "framework/shell/picture_preparer.h"
#include "game/model/catalogues.h"
#include "game/model/jobs.h"
#include "game/model/task.h"
#include "game/screens/work_results_screen.h"
#include "tests/screens/screen_fixture.h"

namespace {

// Draws that go round their range in turn, as the game's fixed generator for test runs does:
// a screen that deals cards gets every card.
class RoundRandom : public platform::RandomSource {
public:
    int Int(int lo, int hi) override {
        if (lo >= hi) return lo;
        return lo + static_cast<int>(draws_++ % static_cast<unsigned long long>(hi - lo + 1));
    }
    double Unit() override { return static_cast<double>(draws_++ % 100) / 100.0; }
    void Seed(std::uint32_t) override {}

private:
    unsigned long long draws_ = 0;
};

class ScreenPictures : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::SetRandomSource(&round);
    }
    RoundRandom round;
};

// The screens the record covers, in the order they are entered.
// (The title last: shown first from the loading screen, it was loaded with the data; its
// Load loads it when it is come back to.)
const char* const kScreens[] = {
    "opening",      "hub",          "itinerary",    "park",       "library",
    "museum",       "phone call",   "tutorial",     "inventory",  "job application result",
    "work result",  "sleep result", "memory match", "craft game", "writing topic",
    "writing game", "options",      "gallery",      "credits",    "title",
};

std::string Row(const std::string& screen, const TPictureRequest& r) {
    std::ostringstream out;
    out << "    {\"" << screen << "\", " << (r.bank ? "true" : "false") << ", " << (r.shared ? "true" : "false")
        << ", \"" << (r.bank ? r.name : r.file.path) << "\", ";
    if (r.bank) {
        out << "0, 0, 0, 0, 0},";
    } else {
        out << r.file.cell_w << ", " << r.file.cell_h << ", " << r.file.first << ", " << r.file.count << ", "
            << r.file.flags << "},";
    }
    return out.str();
}

TEST_F(ScreenPictures, EachListIsWhatTheScreensLoadAsksFor) {
    std::vector<std::string> asked, recorded;
    for (const char* name : kScreens) {
        const ScreenPtr screen = ScreenNamed(name);
        ASSERT_TRUE(screen) << name;
        SCOPED_TRACE(name);
        if (std::string(name) == "work result") {
            // A turn of work on a plain job, as the hub sets it up.
            task = CopyTask(basictaskmap->begin()->second);
            WorkResultsScreen->bgname = "results_task.jpg";
        }
        Game->Pictures->BeginLoad(screen.get());
        Enter(screen);
        Game->Pictures->EndLoad();
        Game->CurrentTScreen = screen;
        EXPECT_EQ(screen->name, name) << "the screen names itself";
        for (const TPictureRequest& request : Game->Pictures->LastLoad()) asked.push_back(Row(name, request));
        for (const TRecordedPicture& row : kRecordedPictures) {
            if (std::string(row.screen) != name) continue;
            TPictureRequest request;
            request.bank = row.bank;
            request.shared = row.shared;
            if (row.bank) {
                request.name = row.name;
            } else {
                request.file = {row.name, row.cell_w, row.cell_h, row.first, row.count, row.flags};
            }
            recorded.push_back(Row(name, request));
        }
    }
    if (const char* path = std::getenv("QUILLMERE_WRITE_SCREEN_PICTURES"); path && *path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string old = text.str();
        const std::string head = old.substr(0, old.find("inline constexpr"));
        std::ofstream out(path);
        out << head << "inline constexpr TRecordedPicture kRecordedPictures[] = {\n";
        for (const std::string& row : asked) out << row << "\n";
        out << "};\n";
        return;
    }
    EXPECT_EQ(recorded, asked) << "the screens' Loads ask for other pictures than the record says: run this test "
                                  "with QUILLMERE_WRITE_SCREEN_PICTURES=app/screen_pictures_table.h";
}

}  // namespace
