#include "app/run_hooks.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/startup.h"

namespace {

long frames_left = -1;
const char* first_frame_file = nullptr;
std::FILE* stage_file = nullptr;
std::FILE* frame_file = nullptr;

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
}

void MarkStage(const char* stage) {
    if (!stage_file) return;
    // Wall-clock time, so a benchmark can set it against the moment it started the process.
    std::fprintf(stage_file, "%s %lld\n", stage, Nanoseconds(CLOCK_REALTIME));
    std::fflush(stage_file);
}

void AfterFrame() {
    if (frame_file) std::fprintf(frame_file, "%lld\n", Nanoseconds(CLOCK_REALTIME));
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
