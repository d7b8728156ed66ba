#include "app/run_hooks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/screen_report.h"
#include "app/startup.h"
#include "framework/shell/game.h"
#include "framework/shell/loading_screen.h"
#include "framework/shell/screen.h"
#include "game/hub/main_screen.h"
#include "game/screens/screens.h"
#include "platform/random.h"

namespace {

long frames_left = -1;
const char* first_frame_file = nullptr;
std::FILE* stage_file = nullptr;
std::FILE* frame_file = nullptr;
std::FILE* screen_file = nullptr;
bool start_at_hub = false;
const TScreen* last_screen = nullptr;
std::string last_state;

// Draws that follow from their order alone: a test can tell what a screen will draw.
class FixedSequence : public platform::RandomSource {
public:
    int Int(int lo, int hi) override {
        if (lo >= hi) return lo;
        const auto span = static_cast<unsigned long long>(static_cast<long long>(hi) - lo + 1);
        return static_cast<int>(lo + static_cast<long long>(draws_++ % span));
    }
    double Unit() override { return static_cast<double>(draws_++ % kUnitSteps) / kUnitSteps; }
    void Seed(std::uint32_t) override {}
    void Restart() { draws_ = 0; }

private:
    static constexpr unsigned kUnitSteps = 100;
    unsigned long long draws_ = 0;
};
std::unique_ptr<FixedSequence> fixed_random;

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The screen when it is first shown, then its state each time that changes (and is one a run
// can act on: nothing is said during a fade).
void WriteScreenReport(const TScreen& screen) {
    std::string text;
    if (&screen != last_screen) {
        last_screen = &screen;
        last_state.clear();
        text = DescribeScreen(screen);
    }
    const std::string state = Game->Fading() != 0 ? std::string() : DescribeScreenState(screen);
    if (state != last_state && !state.empty()) text += state;
    last_state = state;
    if (text.empty()) return;
    std::fputs(text.c_str(), screen_file);
    std::fflush(screen_file);
}

long long Nanoseconds(clockid_t clock) {
    timespec ts;
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

}  // namespace

void ReadRunHooks() {
    if (const char* n = std::getenv("QUILLMERE_QUIT_AFTER_FRAMES")) frames_left = std::atol(n);
    first_frame_file = std::getenv("QUILLMERE_FIRST_FRAME_FILE");
    if (const char* path = std::getenv("QUILLMERE_STAGE_FILE"); path && *path) {
        stage_file = std::fopen(path, "w");
    }
    if (const char* path = std::getenv("QUILLMERE_FRAME_FILE"); path && *path) {
        frame_file = std::fopen(path, "w");
    }
    if (const char* path = std::getenv("QUILLMERE_SCREEN_FILE"); path && *path) {
        screen_file = std::fopen(path, "w");
    }
    start_at_hub = Set("QUILLMERE_START_AT_HUB");
    if (Set("QUILLMERE_FIXED_RANDOM")) {
        fixed_random = std::make_unique<FixedSequence>();
        platform::SetRandomSource(fixed_random.get());
    }
}

void AfterLoading() {
    if (!Game) return;
    if (start_at_hub && Game->LoadingScreen) Game->LoadingScreen->Destination = MainScreen.Base();
    if (fixed_random) {
        Game->ScreenLoadUserFunction = [] {
            fixed_random->Restart();
            return 0;
        };
    }
}

void MarkStage(const char* stage) {
    if (!stage_file) return;
    // Wall-clock time, so a benchmark can set it against the moment it started the process.
    std::fprintf(stage_file, "%s %lld\n", stage, Nanoseconds(CLOCK_REALTIME));
    std::fflush(stage_file);
}

void AfterFrame() {
    if (frame_file) std::fprintf(frame_file, "%lld\n", Nanoseconds(CLOCK_REALTIME));
    if (screen_file && Game && Game->CurrentTScreen) WriteScreenReport(*Game->CurrentTScreen);
    static bool first_frame = true;
    if (first_frame) {
        first_frame = false;
        MarkStage("first-frame");
        if (first_frame_file && *first_frame_file) {
            if (FILE* f = std::fopen(first_frame_file, "w")) {
                std::fprintf(f, "%lld\n", Nanoseconds(CLOCK_MONOTONIC));
                std::fclose(f);
            }
        }
    }
    if (frames_left > 0 && --frames_left == 0) CleanExit();
}
