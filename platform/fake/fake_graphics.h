#pragma once
// A drawing backend for tests: it draws nothing and records every draw call and state change,
// each with the drawing state that was in force, so tests can assert on what a frame did.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace platform::fake {

struct DrawCall {
    // The Graphics method's name: "DrawImage", "DrawRect", "SetColor", "Flip", "Cls", ...
    std::string op;
    // The state after the call (for draws: the state they were drawn with).
    DrawState state;
    const Image* image = nullptr;
    int frame = 0;
    // For pictures: the handle the quad was placed by (the image's own in cell pixels, or the
    // one DrawSubImageRect was given in target pixels) and the frame's texture coordinates at
    // the time, so a test can tell where a picture landed and which part of it was shown.
    float handle_x = 0, handle_y = 0;
    std::array<float, 4> tex{0.0f, 0.0f, 1.0f, 1.0f};
    // The call's numeric arguments in the order of the method's parameters (after the image).
    std::vector<float> args;
    std::string text;
};

class FakeGraphics : public Graphics {
public:
    explicit FakeGraphics(bool record = true) : record_(record) {}

    // ---- what tests look at ----
    const std::vector<DrawCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    void SetRecording(bool on) { record_ = on; }
    int Count(const std::string& op) const;
    // The last call of that name, or nullptr.
    const DrawCall* Last(const std::string& op) const;
    // Only the draws (names starting with "Draw" and "Plot", "Cls").
    std::vector<DrawCall> Draws() const;
    int Flips() const { return flips_; }
    int LastFlipSync() const { return last_sync_; }
    const WindowSettings& Settings() const { return settings_; }
    // The next Open fails with this reason (once).
    void FailNextOpen(const std::string& reason) { fail_reason_ = reason; }
    // Window pixels per logical pixel for WindowToLogical (1 = no scaling).
    void SetWindowScale(float s) { window_scale_ = s; }
    void SetFocus(bool on) { focus_ = on; }

    // ---- Graphics ----
    bool Open(const WindowSettings& settings, std::string& error) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    bool SetFullScreen(bool on) override;
    bool FullScreen() const override { return fullscreen_; }
    void SetVSync(bool on) override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const Pixmap& icon) override;
    bool HasFocus() const override { return focus_; }
    void Minimise() override;
    void WindowToLogical(int wx, int wy, int& lx, int& ly) const override;
    bool ClientPosition(int& x, int& y) const override;
    int RefreshRate() const override { return 60; }
    void Flip(int sync) override;
    void Cls() override;
    // Filled with the clear colour, opaque.
    Pixmap GrabBackBuffer(int x, int y, int w, int h) override;
    void Precache(Image& image) override;
    // Recorded as a Precache with the budget in ms; makes `frames` of the picture's frames a
    // call when set by PrecacheFramesPerCall (all of them otherwise).
    bool PrecacheWithin(Image& image, std::uint64_t budget_ns) override;
    void PrecacheFramesPerCall(int frames) { precache_frames_ = frames; }
    // Recorded; the scene under the cover is pending for as many of these as CoveredSceneFrames
    // says (none by default).
    void KeepCoveredScene() override;
    bool CoveredScenePending() const override { return covered_scene_frames_ > 0; }
    void CoveredSceneFrames(int frames) { covered_scene_frames_ = frames; }
    void KeepSceneBelow() override { Record("KeepSceneBelow", {}); }

    void SetColor(int r, int g, int b) override;
    void SetAlpha(float a) override;
    void SetBlend(int mode) override;
    void SetScale(float sx, float sy) override;
    void SetRotation(float degrees) override;
    void SetOrigin(float x, float y) override;
    void SetHandle(float x, float y) override;
    void SetViewport(int x, int y, int w, int h) override;
    void SetClsColor(int r, int g, int b) override;
    void SetLineWidth(float w) override;
    void SetCovered(bool covered, std::uint64_t upload_budget_ns = 0) override;

    void DrawImage(Image& image, float x, float y, int frame = 0) override;
    void DrawImageRect(Image& image, float x, float y, float w, float h, int frame = 0) override;
    void DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx, float sy, float sw, float sh,
                          float hx, float hy, int frame = 0) override;
    void DrawRect(float x, float y, float w, float h) override;
    void DrawLine(float x1, float y1, float x2, float y2) override;
    void DrawOval(float x, float y, float w, float h) override;
    void Plot(float x, float y) override;
    void DrawText(const std::string& text, float x, float y) override;

private:
    DrawCall& Record(const std::string& op, std::vector<float> args, const Image* image = nullptr, int frame = 0,
                     const std::string& text = {});
    // Records a picture's draw with its handle and texture coordinates.
    void RecordPicture(const std::string& op, std::vector<float> args, const Image& image, int frame, float hx,
                       float hy);

    bool record_;
    std::vector<DrawCall> calls_;
    bool open_ = false;
    bool fullscreen_ = false;
    bool vsync_ = true;
    bool focus_ = true;
    int flips_ = 0;
    int last_sync_ = 0;
    float window_scale_ = 1.0f;
    WindowSettings settings_;
    std::string fail_reason_;
    int precache_frames_ = 0;
    int covered_scene_frames_ = 0;
    std::map<const Image*, int> precached_frames_;
};

}  // namespace platform::fake
