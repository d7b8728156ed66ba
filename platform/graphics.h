#pragma once
// The window and the 2D drawing state machine.
//
// The game sees an 800x600 logical screen. Drawing state (colour, alpha, blend, scale, rotation,
// origin, handle, viewport) persists until changed, as the game's drawing code expects.
// Rotation is in degrees, turning clockwise on screen. Two backends: the real OpenGL one and
// the recording fake for tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"

namespace platform {

enum BlendMode : int {
    MASKBLEND = 1,   // alpha test: opaque or nothing
    SOLIDBLEND = 2,  // no blending
    ALPHABLEND = 3,  // src * a + dst * (1 - a)
    LIGHTBLEND = 4,  // additive
    SHADEBLEND = 5,  // multiply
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
    float rotation = 0.0f;
    float origin_x = 0.0f, origin_y = 0.0f;
    float handle_x = 0.0f, handle_y = 0.0f;  // for rects, ovals, text and lines
    int viewport_x = 0, viewport_y = 0, viewport_w = 0, viewport_h = 0;
    int cls_red = 0, cls_green = 0, cls_blue = 0;
    float line_width = 1.0f;
};

struct WindowSettings {
    int width = 800;
    int height = 600;
    bool fullscreen = false;
    int depth = 32;
    int hertz = 60;
    bool vsync = true;
    std::string title;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // ---- window ----
    // False with a reason in `error` when no window can be made.
    virtual bool Open(const WindowSettings& settings, std::string& error) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Desktop full screen with the logical view letterboxed, or a window; keeps every texture.
    virtual bool SetFullScreen(bool on) = 0;
    virtual bool FullScreen() const = 0;
    virtual void SetVSync(bool on) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetIcon(const Pixmap& icon) = 0;
    virtual bool HasFocus() const = 0;
    // Window pixels to logical pixels (letterbox and scale undone).
    virtual void WindowToLogical(int wx, int wy, int& lx, int& ly) const = 0;
    // Logical size of the screen (800x600 once open).
    int LogicalWidth() const { return logical_w_; }
    int LogicalHeight() const { return logical_h_; }

    // sync 1: wait for vertical blank; 0: at once; -1: timed to the display rate.
    virtual void Flip(int sync) = 0;
    virtual void Cls() = 0;
    // Back buffer pixels in logical coordinates.
    virtual Pixmap GrabBackBuffer(int x, int y, int w, int h) = 0;
    // Makes the image's textures now rather than at first draw.
    virtual void Precache(Image& image) = 0;

    // ---- state ----
    virtual void SetColor(int r, int g, int b);
    virtual void SetAlpha(float a);
    virtual void SetBlend(int mode);
    virtual void SetScale(float sx, float sy);
    virtual void SetRotation(float degrees);
    virtual void SetOrigin(float x, float y);
    virtual void SetHandle(float x, float y);
    virtual void SetViewport(int x, int y, int w, int h);
    virtual void SetClsColor(int r, int g, int b);
    virtual void SetLineWidth(float w);
    const DrawState& State() const { return state_; }

    // ---- drawing ----
    virtual void DrawImage(Image& image, float x, float y, int frame = 0) = 0;
    // The frame stretched to w x h (before scale), handle scaled with it.
    virtual void DrawImageRect(Image& image, float x, float y, float w, float h, int frame = 0) = 0;
    // Part (sx, sy, sw, sh) of a frame drawn to w x h with its own handle (hx, hy).
    virtual void DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx,
                                  float sy, float sw, float sh, float hx, float hy,
                                  int frame = 0) = 0;
    virtual void DrawRect(float x, float y, float w, float h) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2) = 0;
    virtual void DrawOval(float x, float y, float w, float h) = 0;
    virtual void Plot(float x, float y) = 0;
    // The built-in default image font.
    virtual void DrawText(const std::string& text, float x, float y) = 0;
    static int TextWidth(const std::string& text);
    static int TextHeight(const std::string& text);

protected:
    DrawState state_;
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
