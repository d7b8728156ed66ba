#include "platform/sdl/gl_graphics.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cmath>
#include <thread>

#include "platform/default_font.h"
#include "platform/sdl/video_driver.h"
#include "platform/trace.h"

#if defined(QUILLMERE_HAVE_X11)
#include <SDL2/SDL_syswm.h>
#endif

namespace platform {

std::unique_ptr<Graphics> CreateGLGraphics() { return std::make_unique<sdl::GLGraphics>(); }

namespace sdl {

namespace {

constexpr float kPi = 3.14159265358979f;

// Textures belong to the context they were made in. An image's cache remembers that context's
// number, so a cache from a replaced (or destroyed) context is remade instead of used, and
// its destructor does not delete names that no longer mean anything.
int g_live_context = 0;
int g_context_counter = 0;
GLGraphics* g_live_backend = nullptr;

struct GLImageCache : TextureCache {
    int context = 0;
    std::vector<GLGraphics::TextureSlot> slots;
    std::vector<std::uint64_t> revisions;
    ~GLImageCache() override {
        if (context == 0 || context != g_live_context || !g_live_backend) return;
        // Draws recorded earlier in the frame may still name these textures.
        g_live_backend->ExecutePending();
        for (const GLGraphics::TextureSlot& slot : slots) {
            if (slot.texture == 0) continue;
            if (slot.page >= 0) g_live_backend->ReleaseAtlasSlot(slot.page);
            else glDeleteTextures(1, &slot.texture);
        }
    }
};

// Framebuffer objects are not in the GL 1.x entry points the system library exports.
struct FboFunctions {
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
    bool Load() {
        GenFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glGenFramebuffers"));
        DeleteFramebuffers = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glDeleteFramebuffers"));
        BindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        FramebufferTexture2D = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
        CheckFramebufferStatus = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
        BlitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
        return GenFramebuffers && DeleteFramebuffers && BindFramebuffer && FramebufferTexture2D &&
               CheckFramebufferStatus && BlitFramebuffer;
    }
};
FboFunctions g_fbo;

std::uint64_t NowNs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

GLuint MakeTexture(const Pixmap& pixels, bool filtered) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.rgba.data());
    return tex;
}

// True on an X server that no window manager looks after (a bare Xvfb): nobody would act on a
// full-screen request there, so the window is made to cover the screen by hand instead.
bool WithoutWindowManager(SDL_Window* window) {
#if defined(QUILLMERE_HAVE_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                    XA_WINDOW, &type, &format, &items, &after, &data);
    bool present = status == Success && data != nullptr && items > 0;
    if (data) XFree(data);
    return !present;
#else
    (void)window;
    return false;
#endif
}

}  // namespace

GLGraphics::GLGraphics() = default;

GLGraphics::~GLGraphics() {
    if (g_live_backend == this) g_live_backend = nullptr;
    SDL_DelEventWatch(&GLGraphics::WatchEvents, this);
    commands_.clear();
    font_.reset();
    if (context_) {
        if (white_texture_) glDeleteTextures(1, &white_texture_);
        for (AtlasPage& page : pages_) glDeleteTextures(1, &page.texture);
        if (fbo_texture_) glDeleteTextures(1, &fbo_texture_);
        if (fbo_) g_fbo.DeleteFramebuffers(1, &fbo_);
        g_live_context = 0;
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// ---- window ----

bool GLGraphics::Open(const WindowSettings& settings, std::string& error) {
    logical_w_ = settings.width > 0 ? settings.width : 800;
    logical_h_ = settings.height > 0 ? settings.height : 600;
    if (!window_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("Cannot start the video system: ") + SDL_GetError();
            return false;
        }
        if (!VideoDriverShowsWindows(error)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
        window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, logical_w_, logical_h_, flags);
        if (!window_) {
            error = std::string("Cannot create the window: ") + SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        if (!CreateContext(error)) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        if (!pending_icon_.Empty()) SetIcon(pending_icon_);
    } else {
        SDL_SetWindowTitle(window_, settings.title.c_str());
    }
    SDL_ShowWindow(window_);
    SetFullScreen(settings.fullscreen);
    SetVSync(settings.vsync);
    open_ = true;
    exposed_ = true;
    last_present_ns_ = NowNs();
    return true;
}

bool GLGraphics::CreateContext(std::string& error) {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("Cannot create an OpenGL context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    g_live_context = ++g_context_counter;
    g_live_backend = this;
    SDL_AddEventWatch(&GLGraphics::WatchEvents, this);

    Pixmap white(1, 1);
    white.WritePixel(0, 0, 0xFFFFFFFFu);
    white_texture_ = MakeTexture(white, false);
    font_ = Image::FromPixmap(DefaultFontSheet(), 0, 0, 0, 1, 0);
    if (font_) font_->SetHandle(0, 0);

    offscreen_ = CreateOffscreen();
    auto text = [](GLenum name) {
        const auto* v = reinterpret_cast<const char*>(glGetString(name));
        return std::string(v ? v : "?");
    };
    Trace("graphics: OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER) +
          (offscreen_ ? ", drawing off screen" : ", drawing straight into the window"));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glAlphaFunc(GL_GREATER, 0.5f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    ApplyFrameState();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

bool GLGraphics::CreateOffscreen() {
    if (!g_fbo.Load()) return false;
    glGenTextures(1, &fbo_texture_);
    glBindTexture(GL_TEXTURE_2D, fbo_texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, logical_w_, logical_h_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    g_fbo.GenFramebuffers(1, &fbo_);
    g_fbo.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    g_fbo.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fbo_texture_, 0);
    if (g_fbo.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        g_fbo.BindFramebuffer(GL_FRAMEBUFFER, 0);
        g_fbo.DeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &fbo_texture_);
        fbo_ = 0;
        fbo_texture_ = 0;
        return false;
    }
    return true;
}

GLGraphics::Rect GLGraphics::Letterbox(int win_w, int win_h) const {
    Rect r;
    if (win_w <= 0 || win_h <= 0) return r;
    // The largest logical-shaped rectangle that fits, centred.
    if (static_cast<long long>(win_w) * logical_h_ <= static_cast<long long>(win_h) * logical_w_) {
        r.w = win_w;
        r.h = static_cast<int>(static_cast<long long>(win_w) * logical_h_ / logical_w_);
    } else {
        r.h = win_h;
        r.w = static_cast<int>(static_cast<long long>(win_h) * logical_w_ / logical_h_);
    }
    r.x = (win_w - r.w) / 2;
    r.y = (win_h - r.h) / 2;
    return r;
}

// Projection and viewport for drawing into the logical view.
void GLGraphics::ApplyFrameState() {
    if (offscreen_) {
        g_fbo.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
        target_ = {0, 0, logical_w_, logical_h_};
    } else {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        target_ = Letterbox(w, h);
    }
    glViewport(target_.x, target_.y, target_.w, target_.h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, logical_w_, logical_h_, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    applied_clip_ = {-1, -1, -1, -1};
    applied_blend_ = 0;
    applied_texture_ = 0;
    glBindTexture(GL_TEXTURE_2D, 0);
}

int GLGraphics::WatchEvents(void* self, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                static_cast<GLGraphics*>(self)->exposed_ = true;
                break;
            default:
                break;
        }
    }
    return 1;
}

void GLGraphics::Close() {
    ExecutePending();
    if (window_) SDL_HideWindow(window_);
    open_ = false;
}

bool GLGraphics::SetFullScreen(bool on) {
    if (!window_) {
        fullscreen_ = on;
        return true;
    }
    ExecutePending();
    exposed_ = true;
    if (WithoutWindowManager(window_)) {
        // A borderless window over the whole display is what desktop full screen looks like.
        Trace(on ? "graphics: no window manager; covering the display by hand"
                 : "graphics: no window manager; back to a window by hand");
        SDL_Rect bounds{0, 0, logical_w_, logical_h_};
        int display = SDL_GetWindowDisplayIndex(window_);
        if (on && SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        } else {
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, logical_w_, logical_h_);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    } else {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            return false;
        if (!on) SDL_SetWindowSize(window_, logical_w_, logical_h_);
    }
    fullscreen_ = on;
    if (!offscreen_) ApplyFrameState();
    return true;
}

void GLGraphics::SetVSync(bool on) { vsync_ = on; }

void GLGraphics::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void GLGraphics::SetIcon(const Pixmap& icon) {
    if (icon.Empty()) return;
    if (!window_) {
        pending_icon_ = icon;
        return;
    }
    // RGBA bytes in memory are ABGR8888 in SDL's packed-pixel naming on little-endian machines.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon.rgba.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void GLGraphics::Minimise() {
    if (window_) SDL_MinimizeWindow(window_);
}

bool GLGraphics::HasFocus() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void GLGraphics::WindowToLogical(int wx, int wy, int& lx, int& ly) const {
    int w = logical_w_, h = logical_h_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    Rect r = Letterbox(w, h);
    if (r.w <= 0 || r.h <= 0) {
        lx = wx;
        ly = wy;
        return;
    }
    lx = static_cast<int>(std::floor((wx - r.x) * static_cast<double>(logical_w_) / r.w));
    ly = static_cast<int>(std::floor((wy - r.y) * static_cast<double>(logical_h_) / r.h));
}

void GLGraphics::LogicalToWindow(int lx, int ly, int& wx, int& wy) const {
    int w = logical_w_, h = logical_h_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    Rect r = Letterbox(w, h);
    wx = r.x + static_cast<int>(std::lround((lx + 0.5) * r.w / logical_w_ - 0.5));
    wy = r.y + static_cast<int>(std::lround((ly + 0.5) * r.h / logical_h_ - 0.5));
}

bool GLGraphics::ClientPosition(int& x, int& y) const {
    if (!window_) return false;
    SDL_GetWindowPosition(window_, &x, &y);
    return true;
}

int GLGraphics::RefreshRate() const {
    if (!window_) return -1;
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return -1;
    return mode.refresh_rate;
}

// ---- frames ----

void GLGraphics::WaitFramePeriod() {
    int hz = RefreshRate();
    if (hz <= 0) hz = 60;
    std::uint64_t period = 1000000000ull / static_cast<std::uint64_t>(hz);
    std::uint64_t now = NowNs();
    std::uint64_t due = last_present_ns_ + period;
    // When the driver really waited for the blank this is already past; when it did not, the
    // flip sleeps here so that a still screen costs no more than drawing it once per period.
    if (now < due && due - now <= period) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(due - now));
        last_present_ns_ = due;
    } else {
        last_present_ns_ = now;
    }
}

bool GLGraphics::SameAsLastFrame() const {
    if (frame_changed_ || executed_ != 0 || exposed_) return false;
    if (commands_.size() != last_commands_.size() || vertices_.size() != last_vertices_.size() ||
        indices_ != last_indices_)
        return false;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& a = commands_[i];
        const Command& b = last_commands_[i];
        if (a.clear != b.clear || a.texture != b.texture || a.blend != b.blend ||
            a.clear_color != b.clear_color || a.first != b.first || a.count != b.count ||
            a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w ||
            a.clip.h != b.clip.h)
            return false;
    }
    return vertices_.empty() ||
           std::memcmp(vertices_.data(), last_vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0;
}

void GLGraphics::Flip(int sync) {
    if (!window_ || !context_) return;
    int interval = sync == 1 ? 1 : 0;
    if (interval != swap_interval_) {
        SDL_GL_SetSwapInterval(interval);
        swap_interval_ = interval;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w != drawable_w_ || h != drawable_h_) {
        drawable_w_ = w;
        drawable_h_ = h;
        exposed_ = true;
    }
    // A frame that repeats the last one exactly is already on screen: presenting it again
    // would only cost time (a lot of it with software rendering). Now and then it is presented
    // all the same, in case an uncovered window got no word of it.
    if (SameAsLastFrame() && frames_unchanged_ < kMaxUnchangedFrames) {
        ++frames_unchanged_;
        batches_last_frame_ = 0;
    } else {
        Execute();
        frames_unchanged_ = 0;
        exposed_ = false;
        if (offscreen_) {
            Rect r = Letterbox(w, h);
            glDisable(GL_SCISSOR_TEST);
            g_fbo.BindFramebuffer(GL_FRAMEBUFFER, 0);
            if (r.x > 0 || r.y > 0) {
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            g_fbo.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
            g_fbo.BlitFramebuffer(0, 0, logical_w_, logical_h_, r.x, r.y, r.x + r.w, r.y + r.h,
                                  GL_COLOR_BUFFER_BIT,
                                  (r.w == logical_w_ && r.h == logical_h_) ? GL_NEAREST : GL_LINEAR);
            g_fbo.BindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        SDL_GL_SwapWindow(window_);
        batches_last_frame_ = batches_;
        ApplyFrameState();
    }
    batches_ = 0;
    std::swap(commands_, last_commands_);
    std::swap(vertices_, last_vertices_);
    std::swap(indices_, last_indices_);
    indices_.clear();
    commands_.clear();
    vertices_.clear();
    executed_ = 0;
    frame_changed_ = false;
    if (sync != 0) WaitFramePeriod();
    else last_present_ns_ = NowNs();
}

void GLGraphics::Cls() {
    if (!context_) return;
    Command c;
    c.clear = true;
    c.clip = CurrentClip();
    c.clear_color = 0xFF000000u | (static_cast<std::uint32_t>(state_.cls_red) << 16) |
                    (static_cast<std::uint32_t>(state_.cls_green) << 8) |
                    static_cast<std::uint32_t>(state_.cls_blue);
    commands_.push_back(c);
}

Pixmap GLGraphics::GrabBackBuffer(int x, int y, int w, int h) {
    Pixmap out(w, h);
    if (!context_ || out.Empty()) return out;
    ExecutePending();
    // Only the part inside the logical screen is read; the rest stays black.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, logical_w_), y1 = std::min(y + h, logical_h_);
    for (int py = 0; py < out.height; ++py)
        for (int px = 0; px < out.width; ++px) out.WritePixel(px, py, 0xFF000000u);
    if (x0 >= x1 || y0 >= y1) return out;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (offscreen_) {
        int rw = x1 - x0, rh = y1 - y0;
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(rw) * rh * 4);
        glReadPixels(x0, logical_h_ - y1, rw, rh, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        for (int r = 0; r < rh; ++r) {
            const std::uint8_t* src = &rows[static_cast<std::size_t>(rh - 1 - r) * rw * 4];
            std::uint8_t* dst = &out.rgba[(static_cast<std::size_t>(y0 - y + r) * w + (x0 - x)) * 4];
            for (int c = 0; c < rw; ++c) {
                dst[c * 4 + 0] = src[c * 4 + 0];
                dst[c * 4 + 1] = src[c * 4 + 1];
                dst[c * 4 + 2] = src[c * 4 + 2];
                dst[c * 4 + 3] = 255;
            }
        }
    } else {
        // Drawn straight into a scaled window: sample the nearest window pixel.
        std::vector<std::uint8_t> all(static_cast<std::size_t>(target_.w) * target_.h * 4);
        glReadPixels(target_.x, target_.y, target_.w, target_.h, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
        for (int ly = y0; ly < y1; ++ly) {
            int sy = target_.h - 1 - ly * target_.h / logical_h_;
            for (int lx = x0; lx < x1; ++lx) {
                int sx = lx * target_.w / logical_w_;
                const std::uint8_t* s = &all[(static_cast<std::size_t>(sy) * target_.w + sx) * 4];
                out.WritePixel(lx - x, ly - y, 0xFF000000u | (s[0] << 16) | (s[1] << 8) | s[2]);
            }
        }
    }
    return out;
}

// ---- textures ----

const GLGraphics::TextureSlot* GLGraphics::TextureFor(Image& image, int frame) {
    if (!context_ || image.Frames() == 0) return nullptr;
    frame = std::clamp(frame, 0, image.Frames() - 1);
    auto* cache = dynamic_cast<GLImageCache*>(image.Cache().get());
    if (!cache || cache->context != g_live_context) {
        auto fresh = std::make_unique<GLImageCache>();
        fresh->context = g_live_context;
        fresh->slots.resize(static_cast<std::size_t>(image.Frames()));
        fresh->revisions.assign(static_cast<std::size_t>(image.Frames()), 0);
        cache = fresh.get();
        image.Cache() = std::move(fresh);
    }
    auto f = static_cast<std::size_t>(frame);
    TextureSlot& slot = cache->slots[f];
    if (slot.texture == 0 || cache->revisions[f] != image.CellRevision(frame)) {
        bool filtered = (image.Flags() & (FILTEREDIMAGE | MIPMAPPEDIMAGE)) != 0;
        Upload(image.Cell(frame), filtered, slot, slot.texture == 0);
        cache->revisions[f] = image.CellRevision(frame);
    }
    return slot.texture ? &slot : nullptr;
}

int GLGraphics::NewPage(bool filtered) {
    AtlasPage page;
    page.filtered = filtered;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only uploaded regions are ever sampled, so the page starts undefined but for the
    // top-left 4x4 texels: white, the spot that untextured shapes sample.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    int ignored_x, ignored_y;
    page.packer.Allocate(4, 4, ignored_x, ignored_y);
    pages_.push_back(std::move(page));
    glBindTexture(GL_TEXTURE_2D, applied_texture_);
    return static_cast<int>(pages_.size()) - 1;
}

bool GLGraphics::PlaceOnPage(int page, int w, int h, TextureSlot& slot) {
    int x, y;
    if (!pages_[static_cast<std::size_t>(page)].packer.Allocate(w, h, x, y)) return false;
    slot.texture = pages_[static_cast<std::size_t>(page)].texture;
    slot.page = page;
    slot.x = x;
    slot.y = y;
    ++pages_[static_cast<std::size_t>(page)].live;
    return true;
}

void GLGraphics::ReleaseAtlasSlot(int page) {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return;
    AtlasPage& p = pages_[static_cast<std::size_t>(page)];
    if (p.live > 0 && --p.live == 0) {
        p.packer.Reset();
        int x, y;
        p.packer.Allocate(4, 4, x, y);  // the white spot stays where it is
    }
}

void GLGraphics::Upload(const Pixmap& cell, bool filtered, TextureSlot& slot, bool fresh) {
    // Draws recorded before new pixels arrive must still show the old ones.
    ExecutePending();
    frame_changed_ = true;
    bool atlas = cell.width <= kAtlasMaxCell && cell.height <= kAtlasMaxCell;
    if (fresh && atlas) {
        int pw = cell.width + 2, ph = cell.height + 2;
        bool placed = false;
        for (int i = 0; i < static_cast<int>(pages_.size()) && !placed; ++i)
            if (pages_[static_cast<std::size_t>(i)].filtered == filtered) placed = PlaceOnPage(i, pw, ph, slot);
        if (!placed) placed = PlaceOnPage(NewPage(filtered), pw, ph, slot);
        if (!placed) atlas = false;
        const float s = static_cast<float>(kAtlasSize);
        slot.uv[0] = static_cast<float>(slot.x + 1) / s;
        slot.uv[1] = static_cast<float>(slot.y + 1) / s;
        slot.uv[2] = static_cast<float>(slot.x + 1 + cell.width) / s;
        slot.uv[3] = static_cast<float>(slot.y + 1 + cell.height) / s;
    }
    if (slot.page >= 0) {
        // The cell with a one-texel border copied from its own edges, so that filtering at
        // the edges never picks up a neighbour on the page.
        Pixmap padded = cell.Copy(-1, -1, cell.width + 2, cell.height + 2);
        for (int y = 0; y < padded.height; ++y)
            for (int x = 0; x < padded.width; ++x)
                if (x == 0 || y == 0 || x == padded.width - 1 || y == padded.height - 1)
                    padded.WritePixel(x, y, cell.ReadPixel(std::clamp(x - 1, 0, cell.width - 1),
                                                           std::clamp(y - 1, 0, cell.height - 1)));
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, padded.width, padded.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, padded.rgba.data());
    } else if (fresh) {
        slot.texture = MakeTexture(cell, filtered);
        slot.page = -1;
        slot.uv[0] = 0.0f;
        slot.uv[1] = 0.0f;
        slot.uv[2] = 1.0f;
        slot.uv[3] = 1.0f;
    } else {
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, cell.width, cell.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        cell.rgba.data());
    }
    glBindTexture(GL_TEXTURE_2D, applied_texture_);
}

void GLGraphics::WhiteSpot(GLuint& texture, float& u, float& v) const {
    if (!commands_.empty() && !commands_.back().clear) {
        for (const AtlasPage& page : pages_) {
            if (page.texture == commands_.back().texture) {
                texture = page.texture;
                u = v = 2.0f / static_cast<float>(kAtlasSize);
                return;
            }
        }
    }
    texture = white_texture_;
    u = v = 0.5f;
}

void GLGraphics::Precache(Image& image) {
    for (int f = 0; f < image.Frames(); ++f) TextureFor(image, f);
}

// ---- recording and sending ----

GLGraphics::Rect GLGraphics::CurrentClip() const {
    if (state_.viewport_w > 0 && state_.viewport_h > 0)
        return {state_.viewport_x, state_.viewport_y, state_.viewport_w, state_.viewport_h};
    return {0, 0, logical_w_, logical_h_};
}

// Makes the last recorded command ready to take triangles with this texture under the current
// blend and viewport; a new command starts only when one of the three changes.
void GLGraphics::Use(GLuint texture) {
    Rect clip = CurrentClip();
    if (!commands_.empty()) {
        const Command& c = commands_.back();
        if (!c.clear && c.texture == texture && c.blend == state_.blend && c.clip.x == clip.x &&
            c.clip.y == clip.y && c.clip.w == clip.w && c.clip.h == clip.h &&
            commands_.size() > executed_)
            return;
    }
    Command c;
    c.texture = texture;
    c.blend = state_.blend;
    c.clip = clip;
    c.first = indices_.size();
    commands_.push_back(c);
}

void GLGraphics::ApplyClip(const Rect& clip) {
    if (clip.x == applied_clip_.x && clip.y == applied_clip_.y && clip.w == applied_clip_.w &&
        clip.h == applied_clip_.h)
        return;
    applied_clip_ = clip;
    if (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= logical_w_ && clip.y + clip.h >= logical_h_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Logical rectangle (top-left origin) to GL pixels (bottom-left origin).
    double sx = static_cast<double>(target_.w) / logical_w_;
    double sy = static_cast<double>(target_.h) / logical_h_;
    int gx = target_.x + static_cast<int>(std::lround(clip.x * sx));
    int gy = target_.y + static_cast<int>(std::lround((logical_h_ - clip.y - clip.h) * sy));
    glEnable(GL_SCISSOR_TEST);
    glScissor(gx, gy, static_cast<int>(std::lround(clip.w * sx)), static_cast<int>(std::lround(clip.h * sy)));
}

void GLGraphics::ApplyBlend(int blend) {
    if (blend == applied_blend_) return;
    switch (blend) {
        case MASKBLEND:
            glDisable(GL_BLEND);
            glEnable(GL_ALPHA_TEST);
            break;
        case SOLIDBLEND:
            glDisable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            break;
        case LIGHTBLEND:
            glEnable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case SHADEBLEND:
            glEnable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        default:
            glEnable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
    applied_blend_ = blend;
}

// Sends the commands recorded since the last send to GL.
void GLGraphics::Execute() {
    if (!context_ || executed_ >= commands_.size()) return;
    if (!vertices_.empty()) {
        const char* base = reinterpret_cast<const char*>(vertices_.data());
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), base);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), base + 2 * sizeof(float));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base + 4 * sizeof(float));
    }
    for (std::size_t i = executed_; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        ApplyClip(c.clip);
        if (c.clear) {
            glClearColor(((c.clear_color >> 16) & 255) / 255.0f, ((c.clear_color >> 8) & 255) / 255.0f,
                         (c.clear_color & 255) / 255.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        if (c.count == 0) continue;
        ApplyBlend(c.blend);
        if (c.texture != applied_texture_) {
            glBindTexture(GL_TEXTURE_2D, c.texture);
            applied_texture_ = c.texture;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.count), GL_UNSIGNED_INT, indices_.data() + c.first);
        ++batches_;
    }
    executed_ = commands_.size();
}

void GLGraphics::ExecutePending() {
    if (executed_ < commands_.size()) {
        Execute();
        frame_changed_ = true;
    }
}

std::uint32_t GLGraphics::VertexColor() const {
    auto a = static_cast<std::uint32_t>(std::lround(state_.alpha * 255.0f));
    // Bytes in memory R, G, B, A.
    return static_cast<std::uint32_t>(state_.red) | (static_cast<std::uint32_t>(state_.green) << 8) |
           (static_cast<std::uint32_t>(state_.blue) << 16) | (a << 24);
}

void GLGraphics::Quad(GLuint texture, float x, float y, float hx, float hy, float x0, float y0,
                      float x1, float y1, float u0, float v0, float u1, float v1) {
    Use(texture);
    float px = x + state_.origin_x, py = y + state_.origin_y;
    float lx[4] = {(x0 - hx) * state_.scale_x, (x1 - hx) * state_.scale_x,
                   (x1 - hx) * state_.scale_x, (x0 - hx) * state_.scale_x};
    float ly[4] = {(y0 - hy) * state_.scale_y, (y0 - hy) * state_.scale_y,
                   (y1 - hy) * state_.scale_y, (y1 - hy) * state_.scale_y};
    float sx[4], sy[4];
    if (state_.rotation != 0.0f) {
        // With y growing downwards this turns clockwise on screen.
        float rad = state_.rotation * kPi / 180.0f;
        float c = std::cos(rad), s = std::sin(rad);
        for (int i = 0; i < 4; ++i) {
            sx[i] = px + lx[i] * c - ly[i] * s;
            sy[i] = py + lx[i] * s + ly[i] * c;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            sx[i] = px + lx[i];
            sy[i] = py + ly[i];
        }
    }
    std::uint32_t col = VertexColor();
    Vertex v[4] = {{sx[0], sy[0], u0, v0, col}, {sx[1], sy[1], u1, v0, col},
                   {sx[2], sy[2], u1, v1, col}, {sx[3], sy[3], u0, v1, col}};
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[3]});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    commands_.back().count += 6;
}

void GLGraphics::Triangle(float ax, float ay, float bx, float by, float cx, float cy, float u,
                          float v) {
    std::uint32_t col = VertexColor();
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {Vertex{ax, ay, u, v, col}, Vertex{bx, by, u, v, col},
                                       Vertex{cx, cy, u, v, col}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
    commands_.back().count += 3;
}

// ---- drawing ----

namespace {
// A frame's own texture coordinates (0..1 across the cell) mapped into its slot.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Where a local point of a shape lands on screen under the state's handle, scale and rotation,
// with the shape placed at (x, y) from the origin.
class Placement {
public:
    Placement(const DrawState& state, float x, float y) : state_(state), x_(x), y_(y) {
        if (state.rotation != 0.0f) {
            float rad = state.rotation * kPi / 180.0f;
            c_ = std::cos(rad);
            s_ = std::sin(rad);
        }
    }
    void operator()(float px, float py, float& ox, float& oy) const {
        float lx = (px - state_.handle_x) * state_.scale_x;
        float ly = (py - state_.handle_y) * state_.scale_y;
        ox = x_ + state_.origin_x + lx * c_ - ly * s_;
        oy = y_ + state_.origin_y + lx * s_ + ly * c_;
    }

private:
    const DrawState& state_;
    float x_, y_;
    float c_ = 1.0f, s_ = 0.0f;
};
}  // namespace

void GLGraphics::DrawImage(Image& image, float x, float y, int frame) {
    const TextureSlot* slot = TextureFor(image, frame);
    if (!slot) return;
    const auto& tc = image.TexCoords(frame);
    const float* uv = slot->uv;
    Quad(slot->texture, x, y, image.HandleX(), image.HandleY(), 0, 0,
         static_cast<float>(image.Width()), static_cast<float>(image.Height()),
         Lerp(uv[0], uv[2], tc[0]), Lerp(uv[1], uv[3], tc[1]), Lerp(uv[0], uv[2], tc[2]),
         Lerp(uv[1], uv[3], tc[3]));
}

void GLGraphics::DrawImageRect(Image& image, float x, float y, float w, float h, int frame) {
    const TextureSlot* slot = TextureFor(image, frame);
    if (!slot) return;
    const auto& tc = image.TexCoords(frame);
    const float* uv = slot->uv;
    float hx = image.HandleX() * w / static_cast<float>(image.Width());
    float hy = image.HandleY() * h / static_cast<float>(image.Height());
    Quad(slot->texture, x, y, hx, hy, 0, 0, w, h, Lerp(uv[0], uv[2], tc[0]),
         Lerp(uv[1], uv[3], tc[1]), Lerp(uv[0], uv[2], tc[2]), Lerp(uv[1], uv[3], tc[3]));
}

void GLGraphics::DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx,
                                  float sy, float sw, float sh, float hx, float hy, int frame) {
    const TextureSlot* slot = TextureFor(image, frame);
    if (!slot) return;
    const auto& tc = image.TexCoords(frame);
    const float* uv = slot->uv;
    float iw = static_cast<float>(image.Width()), ih = static_cast<float>(image.Height());
    float u0 = Lerp(tc[0], tc[2], sx / iw), u1 = Lerp(tc[0], tc[2], (sx + sw) / iw);
    float v0 = Lerp(tc[1], tc[3], sy / ih), v1 = Lerp(tc[1], tc[3], (sy + sh) / ih);
    Quad(slot->texture, x, y, hx, hy, 0, 0, w, h, Lerp(uv[0], uv[2], u0), Lerp(uv[1], uv[3], v0),
         Lerp(uv[0], uv[2], u1), Lerp(uv[1], uv[3], v1));
}

void GLGraphics::DrawRect(float x, float y, float w, float h) {
    if (!context_) return;
    GLuint tex;
    float u, v;
    WhiteSpot(tex, u, v);
    Quad(tex, x, y, state_.handle_x, state_.handle_y, 0, 0, w, h, u, v, u, v);
}

void GLGraphics::DrawLine(float x1, float y1, float x2, float y2) {
    if (!context_) return;
    GLuint tex;
    float u, v;
    WhiteSpot(tex, u, v);
    Use(tex);
    // Both ends through the drawing transform, then a band line_width wide between the pixel
    // centres, reaching half a pixel past each end so both end pixels are covered.
    const Placement transform(state_, 0.0f, 0.0f);
    auto place = [&](float px, float py, float& ox, float& oy) {
        transform(px, py, ox, oy);
        ox += 0.5f;
        oy += 0.5f;
    };
    float ax, ay, bx, by;
    place(x1, y1, ax, ay);
    place(x2, y2, bx, by);
    float dx = bx - ax, dy = by - ay;
    float len = std::sqrt(dx * dx + dy * dy);
    float ux = 1.0f, uy = 0.0f;
    if (len > 0.0f) {
        ux = dx / len;
        uy = dy / len;
    }
    float half = state_.line_width * 0.5f;
    float ex = ux * 0.5f, ey = uy * 0.5f;  // half a pixel past each end
    float nx = -uy * half, ny = ux * half;
    float p0x = ax - ex + nx, p0y = ay - ey + ny;
    float p1x = bx + ex + nx, p1y = by + ey + ny;
    float p2x = bx + ex - nx, p2y = by + ey - ny;
    float p3x = ax - ex - nx, p3y = ay - ey - ny;
    Triangle(p0x, p0y, p1x, p1y, p2x, p2y, u, v);
    Triangle(p0x, p0y, p2x, p2y, p3x, p3y, u, v);
}

void GLGraphics::DrawOval(float x, float y, float w, float h) {
    if (!context_) return;
    GLuint tex;
    float u, v;
    WhiteSpot(tex, u, v);
    Use(tex);
    const Placement place(state_, x, y);
    float rx = w * 0.5f, ry = h * 0.5f;
    float extent = std::max(std::fabs(rx * state_.scale_x), std::fabs(ry * state_.scale_y));
    int segments = std::clamp(static_cast<int>(extent * 1.5f), 12, 128);
    float cx, cy;
    place(rx, ry, cx, cy);
    float prevx, prevy;
    place(rx + rx, ry, prevx, prevy);
    for (int i = 1; i <= segments; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float nx, ny;
        place(rx + rx * std::cos(a), ry + ry * std::sin(a), nx, ny);
        Triangle(cx, cy, prevx, prevy, nx, ny, u, v);
        prevx = nx;
        prevy = ny;
    }
}

void GLGraphics::Plot(float x, float y) {
    if (!context_) return;
    GLuint tex;
    float u, v;
    WhiteSpot(tex, u, v);
    Use(tex);
    float px = std::floor(x + state_.origin_x), py = std::floor(y + state_.origin_y);
    Triangle(px, py, px + 1, py, px + 1, py + 1, u, v);
    Triangle(px, py, px + 1, py + 1, px, py + 1, u, v);
}

void GLGraphics::DrawText(const std::string& text, float x, float y) {
    if (!font_ || text.empty()) return;
    const TextureSlot* slot = TextureFor(*font_, 0);
    if (!slot) return;
    const float* uv = slot->uv;
    const float sheet_w = static_cast<float>(font_->Width());
    const float sheet_h = static_cast<float>(font_->Height());
    float pen = 0.0f;
    for (unsigned char ch : text) {
        int g = DefaultFontGlyph(ch);
        float gx = static_cast<float>((g % kDefaultFontSheetColumns) * kDefaultFontCellW);
        float gy = static_cast<float>((g / kDefaultFontSheetColumns) * kDefaultFontCellH);
        if (ch > ' ') {
            Quad(slot->texture, x, y, state_.handle_x, state_.handle_y, pen, 0,
                 pen + kDefaultFontCellW, kDefaultFontCellH, Lerp(uv[0], uv[2], gx / sheet_w),
                 Lerp(uv[1], uv[3], gy / sheet_h), Lerp(uv[0], uv[2], (gx + kDefaultFontCellW) / sheet_w),
                 Lerp(uv[1], uv[3], (gy + kDefaultFontCellH) / sheet_h));
        }
        pen += kDefaultFontCellW;
    }
}

}  // namespace sdl
}  // namespace platform
