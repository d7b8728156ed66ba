/*
 * Finds out whether the picture stands still by folding the draws of a frame into one number and
 * comparing it with the previous frame's. Install puts a WatchingGraphics in place of the current
 * drawing layer; its draw methods hash the call with the drawing state, give the result to
 * FrameWatch::Note and then forward the call. Texts arrive by a second path, from the text
 * observer to NoteText, and do not touch the number themselves. Flip closes the frame through
 * EndFrame, which updates the counters and shown texts before it runs the installed callback.
 */
#include "app/frame_watch.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/graphics.h"

namespace {

// Empty until Install. Defined before layer, so at exit it is destroyed after the layer that holds
// a reference to it.
std::unique_ptr<FrameWatch> watch;

// FNV-1a, fed value by value: the frames are compared, never stored. A value goes in as one
// word, not byte by byte, since a page of text makes a thousand draws a frame; the shift lets
// its high bits reach the low ones.
class Hasher {
public:
    template <class T>
    Hasher& Add(const T& value) {
        static_assert(sizeof(T) <= sizeof(std::uint64_t), "one word at a time");
        // Starts at zero because a four-byte int or float fills only half the word; stray bytes in
        // the rest would make equal draws hash differently. Floats count by their bits, so 0.0f
        // and -0.0f differ.
        std::uint64_t word = 0;
        std::memcpy(&word, &value, sizeof(T));
        hash_ = (hash_ ^ word) * 1099511628211ULL;
        hash_ ^= hash_ >> 29;
        return *this;
    }
    // No length or end mark goes in, so two strings added in a row hash like their joined text.
    // DrawText adds just one.
    Hasher& Add(const std::string& text) {
        for (unsigned char b : text) hash_ = (hash_ ^ b) * 1099511628211ULL;
        return *this;
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

// Passes every call to the real layer, telling the watch what each draw was and with which
// state, and when a frame ends.
class WatchingGraphics : public platform::Graphics {
public:
    WatchingGraphics(platform::Graphics& inner, FrameWatch& frames) : inner_(inner), watch_(frames) {
        // Starts from the inner layer's present state, since colours or scales set before the
        // watch was installed never passed through the setters here.
        state_ = inner.State();
        logical_w_ = inner.LogicalWidth();
        logical_h_ = inner.LogicalHeight();
    }

    bool Open(const platform::WindowSettings& settings, std::string& error) override {
        const bool opened = inner_.Open(settings, error);
        // The logical size is read again after the inner call, as the one copied in the
        // constructor may predate the window.
        logical_w_ = inner_.LogicalWidth();
        logical_h_ = inner_.LogicalHeight();
        return opened;
    }
    void Close() override { inner_.Close(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    bool SetFullScreen(bool on) override { return inner_.SetFullScreen(on); }
    bool FullScreen() const override { return inner_.FullScreen(); }
    void SetVSync(bool on) override { inner_.SetVSync(on); }
    void SetTitle(const std::string& title) override { inner_.SetTitle(title); }
    void SetIcon(const platform::Pixmap& icon) override { inner_.SetIcon(icon); }
    bool HasFocus() const override { return inner_.HasFocus(); }
    void Minimise() override { inner_.Minimise(); }
    void WindowToLogical(int wx, int wy, int& lx, int& ly) const override { inner_.WindowToLogical(wx, wy, lx, ly); }
    void LogicalToWindow(int lx, int ly, int& wx, int& wy) const override { inner_.LogicalToWindow(lx, ly, wx, wy); }
    bool ClientPosition(int& x, int& y) const override { return inner_.ClientPosition(x, y); }
    int RefreshRate() const override { return inner_.RefreshRate(); }
    void Flip(int sync) override {
        // The inner flip comes first, so the callback run by EndFrame finds the frame already
        // shown.
        inner_.Flip(sync);
        watch_.EndFrame();
    }
    void Cls() override {
        Draw(1, nullptr, 0, {});
        inner_.Cls();
    }
    platform::Pixmap GrabBackBuffer(int x, int y, int w, int h) override { return inner_.GrabBackBuffer(x, y, w, h); }
    void Precache(platform::Image& image) override { inner_.Precache(image); }
    bool PrecacheWithin(platform::Image& image, std::uint64_t budget_ns) override {
        return inner_.PrecacheWithin(image, budget_ns);
    }
    void SetCovered(bool covered, std::uint64_t upload_budget_ns) override {
        Graphics::SetCovered(covered, upload_budget_ns);
        inner_.SetCovered(covered, upload_budget_ns);
    }
    std::size_t SkippedWhileCovered() const override { return inner_.SkippedWhileCovered(); }
    void KeepCoveredScene() override { inner_.KeepCoveredScene(); }
    bool CoveredScenePending() const override { return inner_.CoveredScenePending(); }
    void KeepSceneBelow() override { inner_.KeepSceneBelow(); }

    // This setter and those below update the base class's state as well as the inner layer's: Draw
    // hashes state_, not the inner layer's copy.
    void SetColor(int r, int g, int b) override {
        Graphics::SetColor(r, g, b);
        inner_.SetColor(r, g, b);
    }
    void SetAlpha(float a) override {
        Graphics::SetAlpha(a);
        inner_.SetAlpha(a);
    }
    void SetBlend(int mode) override {
        Graphics::SetBlend(mode);
        inner_.SetBlend(mode);
    }
    void SetScale(float sx, float sy) override {
        Graphics::SetScale(sx, sy);
        inner_.SetScale(sx, sy);
    }
    void SetRotation(float degrees) override {
        Graphics::SetRotation(degrees);
        inner_.SetRotation(degrees);
    }
    void SetOrigin(float x, float y) override {
        Graphics::SetOrigin(x, y);
        inner_.SetOrigin(x, y);
    }
    void SetHandle(float x, float y) override {
        Graphics::SetHandle(x, y);
        inner_.SetHandle(x, y);
    }
    void SetViewport(int x, int y, int w, int h) override {
        Graphics::SetViewport(x, y, w, h);
        inner_.SetViewport(x, y, w, h);
    }
    void SetClsColor(int r, int g, int b) override {
        Graphics::SetClsColor(r, g, b);
        inner_.SetClsColor(r, g, b);
    }
    void SetLineWidth(float w) override {
        Graphics::SetLineWidth(w);
        inner_.SetLineWidth(w);
    }

    void DrawImage(platform::Image& image, float x, float y, int frame) override {
        // The handle belongs to the image, not to the drawing state, so it is added here: moving
        // it shifts the picture although x and y stay the same.
        Draw(2, &image, frame, {x, y, image.HandleX(), image.HandleY()});
        inner_.DrawImage(image, x, y, frame);
    }
    void DrawImageRect(platform::Image& image, float x, float y, float w, float h, int frame) override {
        Draw(3, &image, frame, {x, y, w, h, image.HandleX(), image.HandleY()});
        inner_.DrawImageRect(image, x, y, w, h, frame);
    }
    void DrawSubImageRect(platform::Image& image, float x, float y, float w, float h, float sx, float sy, float sw,
                          float sh, float hx, float hy, int frame) override {
        Draw(4, &image, frame, {x, y, w, h, sx, sy, sw, sh, hx, hy});
        inner_.DrawSubImageRect(image, x, y, w, h, sx, sy, sw, sh, hx, hy, frame);
    }
    void DrawRect(float x, float y, float w, float h) override {
        Draw(5, nullptr, 0, {x, y, w, h});
        inner_.DrawRect(x, y, w, h);
    }
    void DrawLine(float x1, float y1, float x2, float y2) override {
        Draw(6, nullptr, 0, {x1, y1, x2, y2});
        inner_.DrawLine(x1, y1, x2, y2);
    }
    void DrawOval(float x, float y, float w, float h) override {
        Draw(7, nullptr, 0, {x, y, w, h});
        inner_.DrawOval(x, y, w, h);
    }
    void Plot(float x, float y) override {
        Draw(8, nullptr, 0, {x, y});
        inner_.Plot(x, y);
    }
    void DrawText(const std::string& text, float x, float y) override {
        Hasher h;
        h.Add(text);
        // The text's hash travels as a float argument. Its low 24 bits are at most 16777215, which
        // a float holds exactly, so the cast rounds nothing away.
        Draw(9, nullptr, 0, {x, y, static_cast<float>(h.Value() & 0xFFFFFF)});
        inner_.DrawText(text, x, y);
    }

private:
    // One draw: what it was, with which picture, where, and the state it was drawn with.
    void Draw(int op, const platform::Image* image, int frame, std::initializer_list<float> args) {
        Hasher h;
        // The op number keeps calls with equal arguments apart: a rectangle and an oval at 0, 0,
        // 10, 10 differ only by 5 and 7. The picture counts by its address.
        h.Add(op).Add(image).Add(frame);
        for (float a : args) h.Add(a);
        const platform::DrawState& s = state_;
        h.Add(s.red).Add(s.green).Add(s.blue).Add(s.alpha).Add(s.blend).Add(s.scale_x).Add(s.scale_y);
        h.Add(s.rotation).Add(s.origin_x).Add(s.origin_y).Add(s.handle_x).Add(s.handle_y);
        h.Add(s.viewport_x).Add(s.viewport_y).Add(s.viewport_w).Add(s.viewport_h);
        if (image) {
            for (float t : image->TexCoords(frame)) h.Add(t);
        }
        watch_.Note(h.Value());
    }

    platform::Graphics& inner_;
    FrameWatch& watch_;
};

// Owns the layer; platform::SetGraphics is given only the raw pointer.
std::unique_ptr<platform::Graphics> layer;

}  // namespace

std::unique_ptr<platform::Graphics> WatchDrawing(platform::Graphics& inner, FrameWatch& frames) {
    return std::make_unique<WatchingGraphics>(inner, frames);
}

void FrameWatch::Install(std::function<void()> frameEnd) {
    // A second call changes nothing, and its frameEnd is dropped.
    if (watch) return;
    watch = std::make_unique<FrameWatch>();
    watch->frame_end_ = std::move(frameEnd);
    // The current layer must be fetched before SetGraphics replaces it, or the watching layer
    // would forward to itself.
    layer = WatchDrawing(platform::GetGraphics(), *watch);
    platform::SetGraphics(layer.get());
    SetTextDrawObserver([](const TTextDrawn& text) { watch->NoteText(text); });
}

FrameWatch* FrameWatch::Get() { return watch.get(); }

// Depends on the order of the calls. The added 1 makes even a call of value 0 leave a trace: from
// 0 it gives 1, while a frame without draws stays 0.
void FrameWatch::Note(std::uint64_t call) { hash_ = (hash_ ^ call) * 1099511628211ULL + 1; }

void FrameWatch::NoteText(const TTextDrawn& text) { texts_.push_back(text); }

void FrameWatch::EndFrame() {
    ++frames_;
    // The first frame has no predecessor; without the check, an empty one would match the initial
    // last_hash_ of 0. Frames hashing A, A, A, B give 0, 1, 2, 0.
    still_frames_ = frames_ > 1 && hash_ == last_hash_ ? still_frames_ + 1 : 0;
    last_hash_ = hash_;
    hash_ = 0;
    shown_texts_ = std::move(texts_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // frame.
    texts_.clear();
    // Runs last, so the callback reads the finished frame's values, and anything it draws counts
    // towards the next frame.
    if (frame_end_) frame_end_();
}
