#pragma once
// The OpenGL drawing backend over an SDL2 window.
//
// One GL context lives for the whole run. Everything is drawn into an 800x600 off-screen
// frame (a framebuffer object) that the flip scales into the window with black bars, so the
// logical back buffer keeps its contents between frames and can be grabbed at its own size;
// without framebuffer objects the view is drawn straight into the letterboxed window instead.
// Quads from all draw calls go into one vertex batch that is only sent when the texture, the
// blend mode or the clipping rectangle changes.
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics.h"

namespace platform::sdl {

class GLGraphics : public Graphics {
public:
    GLGraphics();
    ~GLGraphics() override;
    GLGraphics(const GLGraphics&) = delete;
    GLGraphics& operator=(const GLGraphics&) = delete;

    bool Open(const WindowSettings& settings, std::string& error) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    bool SetFullScreen(bool on) override;
    bool FullScreen() const override { return fullscreen_; }
    void SetVSync(bool on) override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const Pixmap& icon) override;
    bool HasFocus() const override;
    void WindowToLogical(int wx, int wy, int& lx, int& ly) const override;
    void LogicalToWindow(int lx, int ly, int& wx, int& wy) const override;
    bool ClientPosition(int& x, int& y) const override;
    int RefreshRate() const override;

    void Flip(int sync) override;
    void Cls() override;
    Pixmap GrabBackBuffer(int x, int y, int w, int h) override;
    void Precache(Image& image) override;

    void SetBlend(int mode) override;
    void SetViewport(int x, int y, int w, int h) override;

    void DrawImage(Image& image, float x, float y, int frame = 0) override;
    void DrawImageRect(Image& image, float x, float y, float w, float h, int frame = 0) override;
    void DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx, float sy,
                          float sw, float sh, float hx, float hy, int frame = 0) override;
    void DrawRect(float x, float y, float w, float h) override;
    void DrawLine(float x1, float y1, float x2, float y2) override;
    void DrawOval(float x, float y, float w, float h) override;
    void Plot(float x, float y) override;
    void DrawText(const std::string& text, float x, float y) override;

    SDL_Window* Window() const { return window_; }
    // Number of times the vertex batch was sent since the last flip (for the benchmark).
    int BatchesLastFrame() const { return batches_last_frame_; }

private:
    struct Vertex {
        float x, y, u, v;
        std::uint32_t color;
    };
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    bool CreateContext(std::string& error);
    bool CreateOffscreen();
    void ApplyFrameState();
    Rect Letterbox(int win_w, int win_h) const;
    GLuint TextureFor(Image& image, int frame);
    void Use(GLuint texture);
    void Flush();
    std::uint32_t VertexColor() const;
    // One quad from four local corners (before handle, scale and rotation) around (x, y).
    void Quad(GLuint texture, float x, float y, float hx, float hy, float x0, float y0, float x1,
              float y1, float u0, float v0, float u1, float v1);
    void Triangle(float ax, float ay, float bx, float by, float cx, float cy);
    void WaitFramePeriod();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool open_ = false;
    bool fullscreen_ = false;
    bool vsync_ = true;
    int swap_interval_ = -2;  // what the driver was last asked for
    Pixmap pending_icon_;

    bool offscreen_ = false;
    GLuint fbo_ = 0;
    GLuint fbo_texture_ = 0;
    Rect target_;  // where the logical view lies in the framebuffer being drawn to (GL pixels)

    std::vector<Vertex> batch_;
    GLuint batch_texture_ = 0;
    int applied_blend_ = 0;
    Rect applied_clip_;
    bool clip_dirty_ = true;
    GLuint white_texture_ = 0;
    std::shared_ptr<Image> font_;
    int batches_ = 0;
    int batches_last_frame_ = 0;

    std::uint64_t last_present_ns_ = 0;
};

}  // namespace platform::sdl
