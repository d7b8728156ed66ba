// Figures for the platform layer's real OpenGL backend (run it under a display, e.g. through
// bench/run.sh, which starts its own Xvfb):
//   platform_bench quads            CPU per frame for 2,000 turned, alpha-blended quads
//                                   from 50 images
//   platform_bench startup PROGRAM  time from process start to the first presented frame
//   platform_bench still PROGRAM    CPU used over 10 s by PROGRAM showing a still screen
//   platform_bench uploads          CPU to make the textures of a screenful picture and of
//                                   cells placed on the shared atlas pages
//   platform_bench fades            CPU per frame of a screen of four layers under a black
//                                   rectangle over the whole screen (a fade), half see-through
//                                   and opaque
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/sdl/gl_graphics.h"

using namespace platform;

namespace {

// Only the difference of two readings means anything. The process and thread clocks give CPU time
// used, the monotonic clock gives time elapsed.
double Seconds(clockid_t clock) {
    timespec ts;
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Kept in whole nanoseconds because Startup subtracts this reading from a number the launched
// program writes to a file. That works only when both come from the same clock.
long long MonotonicNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

std::vector<ImagePtr> MakeImages(int count) {
    std::vector<ImagePtr> images;
    for (int i = 0; i < count; ++i) {
        Pixmap p(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Alpha grows along the diagonal, from 40 in the top left corner by 4 a step, and
                // stays at 255 from x + y = 54 on. The images therefore need real blending.
                std::uint32_t a = static_cast<std::uint32_t>(std::min(255, 40 + (x + y) * 4));
                std::uint32_t r = static_cast<std::uint32_t>((i * 53) % 256);
                std::uint32_t g = static_cast<std::uint32_t>((i * 97 + x * 4) % 256);
                std::uint32_t b = static_cast<std::uint32_t>((i * 31 + y * 4) % 256);
                p.WritePixel(x, y, (a << 24) | (r << 16) | (g << 8) | b);
            }
        auto img = Image::FromPixmap(p, 0, 0, 0, 1, FILTEREDIMAGE);
        img->MidHandle();
        images.push_back(img);
    }
    return images;
}

// The benchmark's window, without vertical sync; false, with the reason printed, when none opens.
bool OpenWindow(sdl::GLGraphics& g) {
    // With vertical sync on, a flip could wait for the display, and the wall times would show its
    // refresh rate instead of the work done.
    WindowSettings settings;
    settings.title = "Quillmere benchmark";
    settings.vsync = false;
    std::string error;
    if (g.Open(settings, error)) return true;
    std::fprintf(stderr, "cannot open the window: %s\n", error.c_str());
    return false;
}

// Makes every texture before the first frame, so that no upload falls into a timed one. It
// measures empty frames first, then the same 2,000 quads in two orders. The first 30 frames of
// each series are run but not counted.
int Quads() {
    sdl::GLGraphics g;
    if (!OpenWindow(g)) return 1;
    auto images = MakeImages(50);
    for (auto& img : images) g.Precache(*img);
    constexpr int kQuads = 2000, kWarm = 30, kFrames = 300;

    // What a frame costs with nothing on it but the clear: the flip's own share.
    {
        std::vector<double> frame_cpu, process_cpu;
        for (int f = 0; f < kWarm + kFrames; ++f) {
            // The process clock is read first here and last below, so its span encloses that of
            // the thread clock. What it shows beyond the main thread's figure is mostly work on
            // other threads, such as a software rasteriser's.
            double p0 = Seconds(CLOCK_PROCESS_CPUTIME_ID), t0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
            g.SetClsColor(10, 10, 20 + f % 2);  // a different frame each time: always presented
            g.Cls();
            g.Flip(0);
            double t1 = Seconds(CLOCK_THREAD_CPUTIME_ID), p1 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            if (f >= kWarm) {
                frame_cpu.push_back((t1 - t0) * 1000.0);
                process_cpu.push_back((p1 - p0) * 1000.0);
            }
        }
        std::printf("empty frame (clear and flip only): main thread %.3f ms, all threads %.3f ms\n", Median(frame_cpu),
                    Median(process_cpu));
    }

    struct Order {
        const char* name;
        bool grouped;
    };
    for (Order order : {Order{"grouped by image (40 quads per image in a row)", true},
                        Order{"interleaved (a different image for every quad)", false}}) {
        std::vector<double> draw_cpu, frame_cpu, process_cpu, wall;
        int batches = 0;
        for (int f = 0; f < kWarm + kFrames; ++f) {
            double p0 = Seconds(CLOCK_PROCESS_CPUTIME_ID), w0 = Seconds(CLOCK_MONOTONIC);
            double t0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
            g.SetClsColor(10, 10, 20);
            g.Cls();
            g.SetBlend(ALPHABLEND);
            for (int q = 0; q < kQuads; ++q) {
                // Grouped, quads 0 to 39 use image 0 and quads 40 to 79 image 1, as 2000 / 50 is
                // 40. Interleaved, quads 0, 1 and 2 use images 0, 1 and 2, so the image changes at
                // every quad.
                int image = order.grouped ? q / (kQuads / 50) : q % 50;
                // Adding the frame number turns each quad one degree further every frame, so no
                // frame repeats the corners of the one before.
                g.SetRotation(static_cast<float>((q * 7 + f) % 360));
                // Even quads are drawn at alpha 0.5 and odd ones at 1, and the colour changes with
                // every quad too, so the cost of these state changes is part of the figure.
                g.SetAlpha(0.5f + 0.5f * static_cast<float>(q % 2));
                g.SetColor(255, 255 - q % 100, 255);
                g.DrawImage(*images[static_cast<std::size_t>(image)], static_cast<float>(20 + (q * 37) % 760),
                            static_cast<float>(20 + (q * 53) % 560));
            }
            g.SetRotation(0);
            g.SetAlpha(1);
            // This reading splits the frame: up to here is the drawing figure, while the
            // whole-frame figure runs from t0 to t2 and so contains it.
            double t1 = Seconds(CLOCK_THREAD_CPUTIME_ID);
            g.Flip(0);
            double t2 = Seconds(CLOCK_THREAD_CPUTIME_ID);
            double p1 = Seconds(CLOCK_PROCESS_CPUTIME_ID), w1 = Seconds(CLOCK_MONOTONIC);
            if (f >= kWarm) {
                draw_cpu.push_back((t1 - t0) * 1000.0);
                frame_cpu.push_back((t2 - t0) * 1000.0);
                process_cpu.push_back((p1 - p0) * 1000.0);
                wall.push_back((w1 - w0) * 1000.0);
                // Read after the flip and overwritten each time, so the printed count is that of
                // the last frame, not a median.
                batches = g.BatchesLastFrame();
            }
        }
        std::printf("2,000 quads from 50 images, %s:\n", order.name);
        std::printf("  draw calls (transform and batching), main thread CPU: %.3f ms/frame (median)\n",
                    Median(draw_cpu));
        std::printf("  whole frame incl. flip, main thread CPU:              %.3f ms/frame\n", Median(frame_cpu));
        std::printf("  whole frame, all threads (incl. software rasteriser): %.3f ms/frame\n", Median(process_cpu));
        std::printf("  wall time:                                            %.3f ms/frame\n", Median(wall));
        std::printf("  vertex batches sent per frame:                        %d\n", batches);
    }
    return 0;
}

// Starts the program as a child with the given variables added to the environment it inherits.
// putenv keeps the pointer it is given, which is enough here because exec follows at once and
// copies the strings. If exec fails, the child ends with 127 through _exit, which does not flush
// output buffers inherited from the parent.
pid_t Launch(const std::string& program, const std::vector<std::string>& env) {
    pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Runs the program five times, one after the other. Each run is told to write the time of its
// first frame to a file and to quit after one frame; the file is read only once the process has
// ended. A single failed run ends the whole measurement.
int Startup(const std::string& program) {
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        std::string file = "/tmp/quillmere-first-frame-" + std::to_string(getpid());
        // A file left from an earlier run would pass for this run's answer. With it gone, a
        // program that writes nothing leaves `shown` at 0, which counts as a failure below.
        std::remove(file.c_str());
        std::string env1 = "QUILLMERE_FIRST_FRAME_FILE=" + file;
        std::string env2 = "QUILLMERE_QUIT_AFTER_FRAMES=1";
        // Taken before the fork, so creating the process and loading the program count as start-up
        // time.
        long long start = MonotonicNs();
        pid_t pid = Launch(program, {env1, env2});
        int status = 0;
        waitpid(pid, &status, 0);
        std::ifstream in(file);
        long long shown = 0;
        in >> shown;
        std::remove(file.c_str());
        if (shown <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "run %d: no first frame reported (status %d)\n", run, status);
            return 1;
        }
        ms.push_back(static_cast<double>(shown - start) / 1e6);
    }
    std::printf("process start to first presented frame: %.1f ms (median of 5; min %.1f, max %.1f)\n", Median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
    return 0;
}

// Adds the user and system time the process has used, from its stat file under /proc. Returns -1
// when that file cannot be read.
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The second field is the program's name in brackets, and it may itself hold spaces or
    // brackets. Searching from the end finds the bracket that closes it, and the fields after that
    // can be split at spaces.
    auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
    double utime = 0, stime = 0;
    fields >> utime >> stime;
    // The kernel counts these times in clock ticks: at 100 ticks a second, 250 ticks are 2.5 s.
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Reads the child's CPU time twice, about ten seconds apart, and reports the difference. The child
// is ended and waited for before the readings are checked, so the error path leaves no process
// behind.
int Still(const std::string& program) {
    pid_t pid = Launch(program, {});
    sleep(2);  // start-up and the first frames are not part of the still screen
    double c0 = ProcessCpuSeconds(pid), w0 = Seconds(CLOCK_MONOTONIC);
    sleep(10);
    double c1 = ProcessCpuSeconds(pid), w1 = Seconds(CLOCK_MONOTONIC);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (c0 < 0 || c1 < 0) {
        std::fprintf(stderr, "could not read the program's CPU time\n");
        return 1;
    }
    // Divides by the measured time because sleep may last a little longer than asked: 0.5 s of CPU
    // over 10.0 s gives 5.0 %.
    std::printf("still screen with vsync on: %.2f s CPU over %.1f s = %.1f %% of one core\n", c1 - c0, w1 - w0,
                100.0 * (c1 - c0) / (w1 - w0));
    return 0;
}

}  // namespace

// Pictures of w x h with opaque, varied pixels.
std::vector<ImagePtr> Pictures(int count, int w, int h) {
    std::vector<ImagePtr> images;
    for (int i = 0; i < count; ++i) {
        // The term with i shifts the pattern, so no two pictures of a set are alike.
        Pixmap p(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p.WritePixel(x, y, 0xFF000000u | static_cast<std::uint32_t>((x * 7 + y * 13 + i * 101) & 0xFFFFFF));
        images.push_back(Image::FromPixmap(p, 0, 0, 0, 1, FILTEREDIMAGE));
    }
    return images;
}

int Uploads() {
    sdl::GLGraphics g;
    if (!OpenWindow(g)) return 1;
    // One empty frame goes first, so that what the first frame sets up does not count towards the
    // first upload.
    g.Cls();
    g.Flip(0);
    const struct {
        const char* what;
        int w, h, count;
    } kinds[] = {{"800 x 600 picture (a texture of its own)", 800, 600, 8},
                 {"300 x 430 portrait (on an atlas page)", 300, 430, 8},
                 {"96 x 110 button (on an atlas page)", 96, 110, 16}};
    for (const auto& kind : kinds) {
        // All pictures of a kind are built before the clock runs and stay alive until the kind is
        // done, so each sample covers one Precache call and nothing else.
        auto images = Pictures(kind.count, kind.w, kind.h);
        std::vector<double> ms;
        for (auto& img : images) {
            const double c0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            g.Precache(*img);
            ms.push_back((Seconds(CLOCK_PROCESS_CPUTIME_ID) - c0) * 1000.0);
        }
        std::printf("texture upload, %s: %.2f ms CPU median (min %.2f, max %.2f)\n", kind.what, Median(ms),
                    *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
    }
    // A screen's background replacing the last screen's: the texture it lets go is filled again.
    std::vector<double> ms;
    ImagePtr shown;
    for (int i = 0; i < 8; ++i) {
        ImagePtr img = Pictures(1, 800, 600).front();
        // The last picture is let go after the new one is built and before the clock starts, so
        // neither step is timed. The first round has no earlier picture of this loop to replace.
        shown.reset();
        const double c0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        g.Precache(*img);
        ms.push_back((Seconds(CLOCK_PROCESS_CPUTIME_ID) - c0) * 1000.0);
        shown = img;
    }
    std::printf("texture upload, 800 x 600 picture replacing the last: %.2f ms CPU median (min %.2f, max %.2f)\n",
                Median(ms), *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
    return 0;
}

// A screen's frames during a fade between screens: four layers (an opaque background, a half
// see-through picture over all of it, three panels and thirty lines of text), a black rectangle
// over the whole screen, the pointer. Each frame differs from the last, as in a real fade.
int Fades() {
    sdl::GLGraphics g;
    if (!OpenWindow(g)) return 1;
    ImagePtr background = Pictures(1, 800, 600).front();
    // The colour part reaches at most 799 * 300 + 599 = 240299, which fits in the lower 24 bits,
    // so alpha stays at 0x80 in every pixel.
    Pixmap haze(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) haze.WritePixel(x, y, 0x80000000u | static_cast<std::uint32_t>(x * 300 + y));
    ImagePtr over = Image::FromPixmap(haze, 0, 0, 0, 1, FILTEREDIMAGE);
    std::vector<ImagePtr> panels = MakeImages(3);
    ImagePtr pointer = MakeImages(1).front();
    // Draws the layers from back to front and sets colour, alpha and blend itself. `sprite_x`
    // moves only the lines of text, which is enough to make a frame differ from the last.
    const auto scene = [&](int sprite_x) {
        g.SetClsColor(0, 0, 0);
        g.Cls();
        g.SetAlpha(1);
        g.SetColor(255, 255, 255);
        g.SetBlend(SOLIDBLEND);
        g.DrawImage(*background, 0, 0);
        g.SetBlend(ALPHABLEND);
        g.DrawImage(*over, 0, 0);
        // Stretches the 32 x 32 panels to 352 x 384. Their centres lie 260 apart, so neighbours
        // overlap. The scale goes back to 1 before the text, which would otherwise be stretched
        // too.
        g.SetScale(11, 12);
        for (int i = 0; i < 3; ++i) g.DrawImage(*panels[static_cast<std::size_t>(i)], 140.0f + 260 * i, 300);
        g.SetScale(1, 1);
        for (int line = 0; line < 30; ++line)
            g.DrawText("The tide comes in over the road twice a day.", static_cast<float>(40 + sprite_x),
                       static_cast<float>(40 + 18 * line));
    };
    // Darkens what the scene has drawn. Alpha and white are restored before the pointer, which
    // would otherwise be drawn black and as faint as the rectangle.
    const auto fade = [&](float alpha) {
        g.SetBlend(ALPHABLEND);
        g.SetAlpha(alpha);
        g.SetColor(0, 0, 0);
        g.DrawRect(0, 0, 800, 600);
        g.SetAlpha(1);
        g.SetColor(255, 255, 255);
        g.DrawImage(*pointer, 400, 300);
    };
    // An alpha of 0 means that neither the rectangle nor the pointer is drawn, which leaves the
    // cost of the scene alone to compare with.
    struct Case {
        const char* what;
        float alpha;
        bool moving;          // the scene under the rectangle changes every frame
        bool textures_again;  // textures changed before every frame, as on the frame that switches screens
    };
    const Case cases[] = {
        {"still scene at alpha 0.5", 0.5f, false, false},
        {"changing scene at alpha 0.5", 0.5f, true, false},
        {"scene drawn anew at alpha 0.5 (textures changed)", 0.5f, false, true},
        {"alpha 1, textures changed (the switch frame)", 1.0f, false, true},
        {"the scene alone, textures changed (a whole screen)", 0.0f, false, true},
    };
    constexpr int kWarm = 20, kFrames = 200;
    for (const Case& c : cases) {
        std::vector<double> ms;
        // In the cases at 0.5, alpha alternates between 0.5 and about 0.504, one step of 255, so
        // even a still scene gives a changed frame. At alpha 1 there is no step, as it would pass
        // 1.
        for (int f = 0; f < kWarm + kFrames; ++f) {
            // Called before the clock is read, so the sample holds what the notice causes in
            // drawing and flipping, not the call itself.
            if (c.textures_again) g.TexturesReleased();
            const double c0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            scene(c.moving ? f % 20 : 0);
            // One step of alpha up or down every frame, as the fade moves on.
            if (c.alpha > 0.0f) fade(c.alpha < 1.0f ? c.alpha + static_cast<float>(f % 2) / 255.0f : c.alpha);
            g.Flip(0);
            if (f >= kWarm) ms.push_back((Seconds(CLOCK_PROCESS_CPUTIME_ID) - c0) * 1000.0);
        }
        std::printf("fade frame, %s: %.2f ms CPU median (min %.2f, max %.2f)\n", c.what, Median(ms),
                    *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
    }
    return 0;
}

// A mode that needs PROGRAM but comes without it falls through to the usage text, as an unknown or
// absent mode does. That ends with status 2, while a measurement that fails returns 1.
int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "fades") return Fades();
    if (mode == "uploads") return Uploads();
    if (mode == "quads") return Quads();
    if (mode == "startup" && argc > 2) return Startup(argv[2]);
    if (mode == "still" && argc > 2) return Still(argv[2]);
    std::fprintf(stderr, "usage: platform_bench quads | uploads | fades | startup PROGRAM | still PROGRAM\n");
    return 2;
}
