/*
 * Turns drawing, state and window calls into DrawCall entries on one list, and puts no pixels on a
 * screen. State setters update the base class first and record second, so the entry's copy of the
 * state already holds the new value. Picture draws go through RecordPicture, which adds the handle
 * and texture coordinates to what Record stored. Count, Last and Draws read the list back.
 * Switching recording off stops only the list: window settings, flip counts and precache progress
 * still change.
 */
#include "platform/fake/fake_graphics.h"

#include <algorithm>

namespace platform::fake {

// The returned reference points into calls_, so it holds only until the next recorded call, when
// the vector may grow and move its entries.
DrawCall& FakeGraphics::Record(const std::string& op, std::vector<float> args, const Image* image, int frame,
                               const std::string& text) {
    // With recording off, callers still get an entry they can write to. It is blanked on each
    // call, so nothing RecordPicture put in it shows up in a later one.
    static DrawCall unrecorded;
    if (!record_) return unrecorded = DrawCall{};
    DrawCall call;
    call.op = op;
    call.state = state_;
    call.image = image;
    call.frame = frame;
    call.args = std::move(args);
    call.text = text;
    calls_.push_back(std::move(call));
    return calls_.back();
}

void FakeGraphics::RecordPicture(const std::string& op, std::vector<float> args, const Image& image, int frame,
                                 float hx, float hy) {
    DrawCall& call = Record(op, std::move(args), &image, frame);
    call.handle_x = hx;
    call.handle_y = hy;
    call.tex = image.TexCoords(frame);
}

int FakeGraphics::Count(const std::string& op) const {
    int n = 0;
    for (const DrawCall& c : calls_) n += c.op == op ? 1 : 0;
    return n;
}

// Searches from the newest entry back. The pointer goes stale at the next recorded call or
// ClearCalls.
const DrawCall* FakeGraphics::Last(const std::string& op) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->op == op) return &*it;
    }
    return nullptr;
}

std::vector<DrawCall> FakeGraphics::Draws() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls_) {
        // rfind with position 0 can match only at the start, which makes it a prefix test:
        // "DrawImageRect" passes, "SetColor" does not.
        if (c.op.rfind("Draw", 0) == 0 || c.op == "Plot" || c.op == "Cls") out.push_back(c);
    }
    return out;
}

bool FakeGraphics::Open(const WindowSettings& settings, std::string& error) {
    // Recorded before the scripted failure is checked, so a refused Open appears in the list too.
    Record("Open", {float(settings.width), float(settings.height), settings.fullscreen ? 1.0f : 0.0f});
    if (!fail_reason_.empty()) {
        error = fail_reason_;
        // Clearing the reason makes the failure happen once. The settings and the open flag keep
        // their earlier values on this path.
        fail_reason_.clear();
        return false;
    }
    settings_ = settings;
    open_ = true;
    fullscreen_ = settings.fullscreen;
    vsync_ = settings.vsync;
    logical_w_ = settings.width;
    logical_h_ = settings.height;
    return true;
}

void FakeGraphics::Close() {
    Record("Close", {});
    // Only the flag drops; the settings and the recorded calls stay readable after closing.
    open_ = false;
}

bool FakeGraphics::SetFullScreen(bool on) {
    Record("SetFullScreen", {on ? 1.0f : 0.0f});
    fullscreen_ = on;
    settings_.fullscreen = on;
    return true;
}

void FakeGraphics::SetVSync(bool on) {
    Record("SetVSync", {on ? 1.0f : 0.0f});
    vsync_ = on;
    settings_.vsync = on;
}

void FakeGraphics::SetTitle(const std::string& title) {
    Record("SetTitle", {}, nullptr, 0, title);
    settings_.title = title;
}

void FakeGraphics::Minimise() { Record("Minimise", {}); }

void FakeGraphics::SetIcon(const Pixmap& icon) { Record("SetIcon", {float(icon.width), float(icon.height)}); }

void FakeGraphics::WindowToLogical(int wx, int wy, int& lx, int& ly) const {
    // The cast cuts towards zero: at scale 2, window x 101 becomes 50. The scale must not be 0.
    lx = static_cast<int>(wx / window_scale_);
    ly = static_cast<int>(wy / window_scale_);
}

bool FakeGraphics::ClientPosition(int& x, int& y) const {
    // The position is written even when the window is closed; only the result tells the two cases
    // apart.
    x = 0;
    y = 0;
    return open_;
}

void FakeGraphics::Flip(int sync) {
    ++flips_;
    last_sync_ = sync;
    Record("Flip", {float(sync)});
}

void FakeGraphics::Cls() { Record("Cls", {}); }

Pixmap FakeGraphics::GrabBackBuffer(int x, int y, int w, int h) {
    Record("GrabBackBuffer", {float(x), float(y), float(w), float(h)});
    Pixmap p(w, h);
    // Packs alpha, red, green and blue from the high byte down: a clear colour of 255, 128, 0
    // gives 0xFFFF8000.
    std::uint32_t argb = 0xFF000000u | (std::uint32_t(state_.cls_red) << 16) | (std::uint32_t(state_.cls_green) << 8) |
                         std::uint32_t(state_.cls_blue);
    for (int py = 0; py < p.height; ++py)
        for (int px = 0; px < p.width; ++px) p.WritePixel(px, py, argb);
    return p;
}

void FakeGraphics::Precache(Image& image) { Record("Precache", {}, &image); }

void FakeGraphics::KeepCoveredScene() {
    Record("KeepCoveredScene", {});
    // Counts down to 0 and stops there: after CoveredSceneFrames(2), CoveredScenePending turns
    // false with the second call.
    if (covered_scene_frames_ > 0) --covered_scene_frames_;
}

bool FakeGraphics::PrecacheWithin(Image& image, std::uint64_t budget_ns) {
    // Shares its name with Precache, so Count("Precache") adds up both; only this one carries an
    // argument, 4000000 ns being stored as 4.
    Record("Precache", {static_cast<float>(budget_ns) / 1e6f}, &image);
    if (precache_frames_ <= 0) return true;
    // A picture not seen before starts at 0 here. With 5 frames and 2 a call, the count goes 2, 4,
    // 5, and the third call returns true.
    int& made = precached_frames_[&image];
    made = std::min(made + precache_frames_, image.Frames());
    if (made < image.Frames()) return false;
    // Forgetting the finished picture lets a later round start from 0 again. The reference `made`
    // is dead after this.
    precached_frames_.erase(&image);
    return true;
}

void FakeGraphics::SetColor(int r, int g, int b) {
    Graphics::SetColor(r, g, b);
    Record("SetColor", {float(r), float(g), float(b)});
}
void FakeGraphics::SetAlpha(float a) {
    Graphics::SetAlpha(a);
    Record("SetAlpha", {a});
}
void FakeGraphics::SetBlend(int mode) {
    Graphics::SetBlend(mode);
    Record("SetBlend", {float(mode)});
}
void FakeGraphics::SetScale(float sx, float sy) {
    Graphics::SetScale(sx, sy);
    Record("SetScale", {sx, sy});
}
void FakeGraphics::SetRotation(float degrees) {
    Graphics::SetRotation(degrees);
    Record("SetRotation", {degrees});
}
void FakeGraphics::SetOrigin(float x, float y) {
    Graphics::SetOrigin(x, y);
    Record("SetOrigin", {x, y});
}
void FakeGraphics::SetHandle(float x, float y) {
    Graphics::SetHandle(x, y);
    Record("SetHandle", {x, y});
}
void FakeGraphics::SetViewport(int x, int y, int w, int h) {
    Graphics::SetViewport(x, y, w, h);
    Record("SetViewport", {float(x), float(y), float(w), float(h)});
}
void FakeGraphics::SetClsColor(int r, int g, int b) {
    Graphics::SetClsColor(r, g, b);
    Record("SetClsColor", {float(r), float(g), float(b)});
}
void FakeGraphics::SetCovered(bool covered, std::uint64_t upload_budget_ns) {
    Graphics::SetCovered(covered, upload_budget_ns);
    Record("SetCovered", {covered ? 1.0f : 0.0f, static_cast<float>(upload_budget_ns) / 1e6f});
}
void FakeGraphics::SetLineWidth(float w) {
    Graphics::SetLineWidth(w);
    Record("SetLineWidth", {w});
}

void FakeGraphics::DrawImage(Image& image, float x, float y, int frame) {
    RecordPicture("DrawImage", {x, y}, image, frame, image.HandleX(), image.HandleY());
}
void FakeGraphics::DrawImageRect(Image& image, float x, float y, float w, float h, int frame) {
    RecordPicture("DrawImageRect", {x, y, w, h}, image, frame, image.HandleX(), image.HandleY());
}
void FakeGraphics::DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx, float sy, float sw,
                                    float sh, float hx, float hy, int frame) {
    // The given handle is stored twice, as the last two arguments and as the entry's handle; the
    // image's own handle plays no part.
    RecordPicture("DrawSubImageRect", {x, y, w, h, sx, sy, sw, sh, hx, hy}, image, frame, hx, hy);
}
void FakeGraphics::DrawRect(float x, float y, float w, float h) { Record("DrawRect", {x, y, w, h}); }
void FakeGraphics::DrawLine(float x1, float y1, float x2, float y2) { Record("DrawLine", {x1, y1, x2, y2}); }
void FakeGraphics::DrawOval(float x, float y, float w, float h) { Record("DrawOval", {x, y, w, h}); }
void FakeGraphics::Plot(float x, float y) { Record("Plot", {x, y}); }
void FakeGraphics::DrawText(const std::string& text, float x, float y) { Record("DrawText", {x, y}, nullptr, 0, text); }

}  // namespace platform::fake
