#pragma once
// The window and the 2D drawing state machine.
//
// The game sees an 800x600 logical screen whatever the window's real size; full screen is the
// desktop's own mode with the logical view scaled and letterboxed. Drawing state (colour, alpha,
// blend, scale, rotation, origin, handle, viewport) persists until changed, as the game's
// drawing code expects. Two backends: the real OpenGL one over SDL2 and the recording fake for
// tests (platform/fake/fake_graphics.h).
//
// How a picture is placed: the frame's pixel (px, py) lands at
//     (x, y) + origin + R(rotation) * ((px, py) - image handle) * scale
// where R turns clockwise on screen (y grows downwards). Rectangles, ovals, lines, plots and
// text use the drawing state's handle in place of the image handle.
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"

namespace platform {

enum BlendMode : int {
    MASKBLEND = 1,   // alpha test: each pixel opaque or nothing
    SOLIDBLEND = 2,  // no blending: alpha ignored
    ALPHABLEND = 3,  // src * a + dst * (1 - a)
    LIGHTBLEND = 4,  // additive: dst + src * a
    SHADEBLEND = 5,  // multiply: dst * src
};

struct GraphicsMode {
    int width = 0;
    int height = 0;
    int depth = 0;
    int hertz = 0;
};

struct DrawState {
    int red = 255, green = 255, blue = 255;
    float alpha = 1.0f;
    int blend = MASKBLEND;
    float scale_x = 1.0f, scale_y = 1.0f;
    float rotation = 0.0f;  // degrees, clockwise on screen
    float origin_x = 0.0f, origin_y = 0.0f;
    float handle_x = 0.0f, handle_y = 0.0f;  // for rects, ovals, text, lines and plots
    // Drawing outside this logical rectangle is clipped; w or h of 0 means the whole screen.
    int viewport_x = 0, viewport_y = 0, viewport_w = 0, viewport_h = 0;
    int cls_red = 0, cls_green = 0, cls_blue = 0;
    float line_width = 1.0f;
};

struct WindowSettings {
    int width = 800;  // the logical size
    int height = 600;
    bool fullscreen = false;
    int depth = 32;  // informative: the desktop's own depth is used
    int hertz = 60;  // informative: the desktop's own rate is used
    bool vsync = true;
    std::string title;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // ---- window ----
    // Opens the window, or applies new settings to the open one (keeping the GL context and
    // so every texture). False with a reason in `error` when no window can be made.
    virtual bool Open(const WindowSettings& settings, std::string& error) = 0;
    // Hides the window; textures stay valid for the next Open.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Desktop full screen with the logical view letterboxed, or a window; keeps every texture.
    virtual bool SetFullScreen(bool on) = 0;
    virtual bool FullScreen() const = 0;
    // Records the vertical-sync setting of the window settings. What each frame does is
    // decided by the sync argument of Flip, which the game derives from the same setting.
    virtual void SetVSync(bool on) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetIcon(const Pixmap& icon) = 0;
    virtual bool HasFocus() const = 0;
    // Shrinks the window to the task bar; the window system decides whether it does.
    virtual void Minimise() = 0;
    // Window pixels to logical pixels (letterbox and scale undone); may lie outside 0..799.
    virtual void WindowToLogical(int wx, int wy, int& lx, int& ly) const = 0;
    // The other way (for warping the pointer); the identity unless the backend scales.
    virtual void LogicalToWindow(int lx, int ly, int& wx, int& wy) const {
        wx = lx;
        wy = ly;
    }
    // Screen position of the window's client area; false when unknown.
    virtual bool ClientPosition(int& x, int& y) const {
        (void)x;
        (void)y;
        return false;
    }
    // Refresh rate of the window's display in Hz; -1 when unknown.
    virtual int RefreshRate() const { return -1; }
    // Logical size of the screen (800x600 once open).
    int LogicalWidth() const { return logical_w_; }
    int LogicalHeight() const { return logical_h_; }

    // Presents the frame. sync 1: wait for the vertical blank; where the driver does not
    // honour that (as under Xvfb) the flip itself sleeps out the rest of the display's frame
    // period, so a still screen costs next to nothing. 0: at once. -1: timed to the display
    // rate by the flip itself. The logical back buffer keeps its contents after a flip.
    virtual void Flip(int sync) = 0;
    // Fills the viewport with the clear colour.
    virtual void Cls() = 0;
    // Back buffer pixels in logical coordinates (clipped to the screen; outside is black).
    virtual Pixmap GrabBackBuffer(int x, int y, int w, int h) = 0;
    // Makes the image's textures now rather than at first draw.
    virtual void Precache(Image& image) = 0;
    // As Precache, for as many of its frames as `budget_ns` allows (one at least, however long
    // it takes); true when every frame has its texture. The rest are made by a later call.
    virtual bool PrecacheWithin(Image& image, std::uint64_t budget_ns) {
        (void)budget_ns;
        Precache(image);
        return true;
    }
    // What is drawn while this is on will be covered before the frame is shown (the screen is
    // faded to black): a picture still to be decoded is not waited for but skipped, its decode
    // started on a worker, and textures are made only while `upload_budget_ns` lasts (a picture
    // past it is skipped too).
    virtual void SetCovered(bool covered, std::uint64_t upload_budget_ns = 0);
    bool Covered() const { return covered_; }
    // What this frame draws under its cover is the scene the next frames fade in: it may be
    // drawn ahead, a part a frame, so that the fade's first frame has less to draw.
    virtual void KeepCoveredScene() {}
    // Some of the scene kept under the last frame's cover is still to be drawn.
    virtual bool CoveredScenePending() const { return false; }
    // What this frame drew so far is a scene that a box now lies over (behind a veil of its
    // own) and that shows again when the box goes: while the screen rests it may be drawn
    // ahead, so that the frame the box goes in (often the first of a fade) need not draw it.
    virtual void KeepSceneBelow() {}
    // Pictures skipped since the covered drawing began: they still need their textures.
    virtual std::size_t SkippedWhileCovered() const { return skipped_; }

    // ---- state ----
    virtual void SetColor(int r, int g, int b);  // each clamped to 0..255
    virtual void SetAlpha(float a);              // clamped to 0..1
    virtual void SetBlend(int mode);             // values outside 1..5 are ignored
    virtual void SetScale(float sx, float sy);
    virtual void SetRotation(float degrees);
    virtual void SetOrigin(float x, float y);
    virtual void SetHandle(float x, float y);
    virtual void SetViewport(int x, int y, int w, int h);
    virtual void SetClsColor(int r, int g, int b);
    virtual void SetLineWidth(float w);
    const DrawState& State() const { return state_; }

    // ---- drawing ----
    // Frames out of range are clamped into the strip; a null or empty image draws nothing.
    virtual void DrawImage(Image& image, float x, float y, int frame = 0) = 0;
    // The frame stretched to w x h (before scale), handle scaled with it.
    virtual void DrawImageRect(Image& image, float x, float y, float w, float h, int frame = 0) = 0;
    // Part (sx, sy, sw, sh) of a frame, in cell pixels, drawn to w x h with its own handle
    // (hx, hy) in target pixels.
    virtual void DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx, float sy, float sw,
                                  float sh, float hx, float hy, int frame = 0) = 0;
    // Filled.
    virtual void DrawRect(float x, float y, float w, float h) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2) = 0;
    // Filled, inside the w x h box.
    virtual void DrawOval(float x, float y, float w, float h) = 0;
    virtual void Plot(float x, float y) = 0;
    // The built-in default image font (8 x 16 cells), top-left of the text at (x, y).
    virtual void DrawText(const std::string& text, float x, float y) = 0;
    static int TextWidth(const std::string& text);
    static int TextHeight(const std::string& text);

protected:
    DrawState state_;
    bool covered_ = false;
    std::uint64_t covered_budget_ns_ = 0;  // left for textures while covered
    std::size_t skipped_ = 0;
    int logical_w_ = 800;
    int logical_h_ = 600;
};

// The backend in use. Before one is installed this is a fake that draws nothing.
Graphics& GetGraphics();
// The caller keeps ownership; nullptr restores the built-in fake.
void SetGraphics(Graphics* graphics);

// The real OpenGL backend (one per process).
std::unique_ptr<Graphics> CreateGLGraphics();

}  // namespace platform
