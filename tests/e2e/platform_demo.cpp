// The platform layer on its own: opens the 800x600 window and shows what the layer can do
// (a picture made in code, one from the embedded files, a turned and scaled strip frame, text
// in the built-in font) and answers the keyboard and the mouse. The end-to-end test and the
// benchmark drive it; it was the first runnable program before the real start-up existed.
//
// Keys: Left/Right pick the strip frame, F2 toggles full screen, F3 toggles vertical sync,
// typing writes on the text line (Backspace deletes), Escape or closing the window ends.
// Mouse: a marker follows the pointer; a left click inside the grey box turns it green;
// the wheel scales the strip frame.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/embedded_store.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keycodes.h"
#include "platform/system.h"

namespace {

using namespace platform;

constexpr std::uint32_t kRed = 0xFFDC2828u, kGreen = 0xFF28C83Cu, kBlue = 0xFF2850DCu, kYellow = 0xFFE6D228u;

// Four solid quadrants: easy to find again in a screenshot.
ImagePtr MakeTestPicture() {
    Pixmap p(200, 150);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            bool right = x >= 100, bottom = y >= 75;
            p.WritePixel(x, y, bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed));
        }
    return Image::FromPixmap(p, 0, 0, 0, 1, 0);
}

// Four 64x64 cells, each a square of its own colour with a white bar along its top edge
// (so the turn shows) on a transparent ground.
ImagePtr MakeStrip() {
    const std::uint32_t colours[4] = {kRed, kGreen, kBlue, kYellow};
    Pixmap p(256, 64);
    for (int f = 0; f < 4; ++f)
        for (int y = 8; y < 56; ++y)
            for (int x = 8; x < 56; ++x) p.WritePixel(f * 64 + x, y, y < 16 ? 0xFFFFFFFFu : colours[f]);
    auto strip = Image::FromPixmap(p, 64, 64, 0, -1, FILTEREDIMAGE);
    if (strip) strip->MidHandle();
    return strip;
}

long long MonotonicNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Test hooks for the benchmark: the time of the first presented frame is written to a file,
// and the program can end itself after a number of frames.
void ReportFirstFrame() {
    const char* path = std::getenv("QUILLMERE_FIRST_FRAME_FILE");
    if (!path || !*path) return;
    if (FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%lld\n", MonotonicNs());
        std::fclose(f);
    }
}

}  // namespace

int main() {
    auto system = CreateSDLSystem();
    SetSystem(system.get());
    auto graphics = CreateGLGraphics();
    SetGraphics(graphics.get());
    auto input = CreateSDLInput();
    SetInput(input.get());

    WindowSettings settings;
    settings.title = "Quillmere platform demo";
    std::string error;
    if (!graphics->Open(settings, error)) {
        GetSystem().Notify("Quillmere platform demo", error, true);
        SetInput(nullptr);
        SetGraphics(nullptr);
        SetSystem(nullptr);
        return 1;
    }

    RegisterEmbeddedData();
    ImagePtr picture = MakeTestPicture();
    ImagePtr strip = MakeStrip();
    // The game's first picture (the studio splash) from the embedded tree, when the build has
    // one, through the real loaders: the start-up figure includes loading it.
    ImagePtr card = LoadImage("incbin::Data/graphics/BFS.jpg");
    if (!card) std::fprintf(stderr, "no embedded test card\n");
    int frame = 0;
    float strip_scale = 1.5f;
    bool box_clicked = false;
    bool vsync = true;
    std::string typed;
    long frames_left = -1;
    if (const char* n = std::getenv("QUILLMERE_QUIT_AFTER_FRAMES")) frames_left = std::atol(n);

    bool running = true;
    bool first = true;
    while (running) {
        Input& in = GetInput();
        in.PollSystem();
        Event e;
        while (in.PopEvent(e)) {
            switch (e.kind) {
                case EventKind::AppTerminate: running = false; break;
                case EventKind::KeyDown:
                    if (e.data == KEY_ESCAPE)
                        running = false;
                    else if (e.data == KEY_RIGHT)
                        frame = (frame + 1) % strip->Frames();
                    else if (e.data == KEY_LEFT)
                        frame = (frame + strip->Frames() - 1) % strip->Frames();
                    else if (e.data == KEY_F1 + 1)
                        graphics->SetFullScreen(!graphics->FullScreen());  // F2
                    else if (e.data == KEY_F1 + 2) {
                        vsync = !vsync;
                        graphics->SetVSync(vsync);
                    }  // F3
                    break;
                case EventKind::KeyChar:
                    if (e.data == 8) {
                        if (!typed.empty()) typed.pop_back();
                    } else if (e.data >= 32 && typed.size() < 40) {
                        typed.push_back(static_cast<char>(e.data));
                    }
                    break;
                case EventKind::MouseDown:
                    if (e.data == 1 && e.x >= 500 && e.x < 700 && e.y >= 400 && e.y < 500) box_clicked = !box_clicked;
                    break;
                case EventKind::MouseWheel:
                    strip_scale += 0.25f * static_cast<float>(e.data);
                    if (strip_scale < 0.5f) strip_scale = 0.5f;
                    if (strip_scale > 3.0f) strip_scale = 3.0f;
                    break;
                default: break;
            }
        }
        if (!running) break;

        Graphics& g = GetGraphics();
        g.SetClsColor(20, 30, 60);
        g.Cls();
        g.SetBlend(SOLIDBLEND);
        g.SetColor(255, 255, 255);
        g.SetAlpha(1.0f);
        g.DrawImage(*picture, 40, 40);

        if (card) g.DrawImageRect(*card, 600, 40, 128, 128);

        g.SetBlend(ALPHABLEND);
        g.SetRotation(30.0f);
        g.SetScale(strip_scale, strip_scale);
        g.DrawImage(*strip, 400, 150, frame);
        g.SetRotation(0.0f);
        g.SetScale(1.0f, 1.0f);

        g.SetColor(255, 255, 255);
        g.DrawText("Quillmere platform test", 40, 220);
        g.SetColor(255, 230, 120);
        g.DrawText("> " + typed, 40, 260);

        g.SetBlend(SOLIDBLEND);
        if (box_clicked)
            g.SetColor(40, 200, 60);
        else
            g.SetColor(128, 128, 128);
        g.DrawRect(500, 400, 200, 100);
        g.SetColor(255, 255, 255);
        g.DrawLine(40, 300, 240, 300);
        g.DrawOval(260, 320, 80, 50);

        // The pointer marker: white, red while the left button is held.
        if (in.MouseDown(1)) g.SetColor(255, 0, 0);
        g.DrawRect(static_cast<float>(in.MouseX()) - 4, static_cast<float>(in.MouseY()) - 4, 9, 9);
        g.SetColor(255, 255, 255);

        g.Flip(vsync ? 1 : 0);
        if (first) {
            ReportFirstFrame();
            first = false;
        }
        if (frames_left > 0 && --frames_left == 0) running = false;
    }

    input.reset();
    SetInput(nullptr);
    picture.reset();
    strip.reset();
    SetGraphics(nullptr);
    graphics.reset();
    SetSystem(nullptr);
    system.reset();
    return 0;
}
