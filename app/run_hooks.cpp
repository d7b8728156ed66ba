#include "app/run_hooks.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/frame_watch.h"
#include "app/screen_report.h"
#include "app/startup.h"
#include "framework/shell/game.h"
#include "framework/shell/loading_screen.h"
#include "framework/shell/screen.h"
#include "game/screens/screens.h"
#include "platform/random.h"
#include "platform/texture_memory.h"
#include "platform/work_meter.h"

namespace {

long frames_left = -1;
// What the frame file needs from one frame to the next.
int seen_switches = 0;
std::array<std::uint64_t, platform::kWorkKinds> work_before{};
long long frame_begun = 0;
bool loading_confirmed = false;
bool title_interactive = false;
const char* first_frame_file = nullptr;
std::FILE* stage_file = nullptr;
std::FILE* frame_file = nullptr;
std::FILE* screen_file = nullptr;
bool start_at_hub = false;
const TScreen* last_screen = nullptr;
std::string last_state;
bool main_loop = false;
bool at_rest = false;
bool splash_named = false;
// Frames drawn alike before a screen counts as at rest: long enough for every step of a slide
// or a fade to show a change, short enough not to slow a run down.
constexpr int kStillFrames = 12;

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

std::string RestReport(ScreenMotion motion);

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
    // A new screen or state is followed by its own rest.
    if (!text.empty()) at_rest = false;
    last_state = state;
    text += RestReport(Game->Fading() != 0 ? ScreenMotion::Moving : ScreenSettled(screen));
    if (text.empty()) return;
    std::fputs(text.c_str(), screen_file);
    std::fflush(screen_file);
}

// "rest" with the frame's texts when the screen has just come to rest, "moving" when it has just
// left it, else nothing.
std::string RestReport(ScreenMotion motion) {
    const FrameWatch* watch = FrameWatch::Get();
    if (!watch) return {};
    const bool still =
        motion == ScreenMotion::Pulsing || (motion == ScreenMotion::Settled && watch->StillFrames() >= kStillFrames);
    if (still == at_rest) return {};
    at_rest = still;
    const std::string frame = std::to_string(watch->Frames());
    return still ? "rest " + frame + "\n" + DescribeTexts(watch->Texts()) : "moving " + frame + "\n";
}

// The studio logo is shown before the main loop, in a loop of its own.
void SplashFrame() {
    if (main_loop || !screen_file) return;
    std::string text;
    if (!splash_named) {
        splash_named = true;
        text = "screen splash\n";
    }
    text += RestReport(ScreenMotion::Settled);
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
        if (screen_file) FrameWatch::Install(SplashFrame);
    }
    start_at_hub = Set("QUILLMERE_START_AT_HUB");
    if (Set("QUILLMERE_FIXED_RANDOM")) {
        fixed_random = std::make_unique<FixedSequence>();
        platform::SetRandomSource(fixed_random.get());
    }
}

void AfterLoading() {
    frame_begun = Nanoseconds(CLOCK_REALTIME);
    for (int k = 0; k < platform::kWorkKinds; ++k) {
        work_before[static_cast<std::size_t>(k)] = platform::WorkNs(static_cast<platform::Work>(k));
    }
    if (!Game) return;
    if (start_at_hub && Game->LoadingScreen) Game->LoadingScreen->Destination = MainScreen.Base();
    if (fixed_random) {
        Game->ScreenLoadUserFunction = [] {
            fixed_random->Restart();
            return 0;
        };
    }
}

namespace {

void MarkStageAt(const char* stage, long long wall_ns) {
    if (!stage_file) return;
    std::fprintf(stage_file, "%s %lld\n", stage, wall_ns);
    std::fflush(stage_file);
}

// The start-up's last steps happen in the main loop: the click that leaves the finished loading
// screen (timed from the start of the frame that took it) and the end of the title's fade-in.
void MarkLoopStages(long long now) {
    if (!stage_file || !Game || !Game->CurrentTScreen) return;
    const TScreen* current = Game->CurrentTScreen.get();
    if (!loading_confirmed && current == Game->LoadingScreen.get() && Game->Fading() != 0) {
        loading_confirmed = true;
        MarkStageAt("loading-confirmed", frame_begun);
    }
    if (loading_confirmed && !title_interactive && current == TitleScreen.Base().get() && Game->Fading() == 0) {
        title_interactive = true;
        MarkStageAt("title-interactive", now);
    }
}

const char* FadeName() {
    if (!Game->Fading()) return "-";
    return Game->GameFade->Out == 1 ? "out" : "in";
}

// One line a frame: "frame <wall ns> <process CPU ns> <fade: out, in or -> <screen name>", and
// after a screen switch a line of where that frame's time went, in microseconds: "switch <Kill>
// <Load> <Start> <textures for what the Load asked for> <draw> <present> <picture decode>
// <waiting for a decoding worker> <texture upload> <sound decode> <screen name>" (the last four
// wherever they fell in the frame). Flushed at once, so a reader is never behind.
void WriteFrame(long long wall_ns) {
    const std::string screen = Game && Game->CurrentTScreen ? Game->CurrentTScreen->name : "";
    std::fprintf(frame_file, "frame %lld %lld %s %s\n", wall_ns, Nanoseconds(CLOCK_PROCESS_CPUTIME_ID),
                 Game ? FadeName() : "-", screen.c_str());
    std::array<std::uint64_t, platform::kWorkKinds> work{};
    for (int k = 0; k < platform::kWorkKinds; ++k) {
        work[static_cast<std::size_t>(k)] = platform::WorkNs(static_cast<platform::Work>(k));
    }
    if (Game && Game->Switches != seen_switches) {
        seen_switches = Game->Switches;
        const auto us = [](std::uint64_t ns) { return static_cast<unsigned long long>(ns / 1000); };
        const auto spent = [&](platform::Work kind) {
            const auto k = static_cast<std::size_t>(kind);
            return us(work[k] - work_before[k]);
        };
        const TGame::TSwitchTimes& t = Game->SwitchTimes;
        std::fprintf(frame_file, "switch %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %s\n", us(t.kill),
                     us(t.load), us(t.start), us(t.settle), us(Game->DrawNs), us(Game->PresentNs),
                     spent(platform::Work::PictureDecode), spent(platform::Work::PictureWait),
                     spent(platform::Work::TextureUpload), spent(platform::Work::SoundDecode), screen.c_str());
        if (const platform::TextureMemory* textures = platform::GetTextureMemory()) {
            std::fprintf(frame_file, "textures %zu %s\n", textures->TextureBytes(), screen.c_str());
        }
    }
    work_before = work;
    std::fflush(frame_file);
}

}  // namespace

void MarkStage(const char* stage) {
    // Wall-clock time, so a benchmark can set it against the moment it started the process.
    MarkStageAt(stage, Nanoseconds(CLOCK_REALTIME));
}

void AfterFrame() {
    main_loop = true;
    const long long now = Nanoseconds(CLOCK_REALTIME);
    if (frame_file) WriteFrame(now);
    MarkLoopStages(now);
    frame_begun = now;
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
