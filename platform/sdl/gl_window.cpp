// The window and its GL context: opening, full screen, letterboxing the logical view into the
// window, the framebuffer object it is drawn into, and reading it back.
#include <algorithm>
#include <cmath>

#include "platform/default_font.h"
#include "platform/sdl/gl_shared.h"
#include "platform/sdl/video_driver.h"
#include "platform/trace.h"

#if defined(QUILLMERE_HAVE_X11)
#include <SDL2/SDL_syswm.h>
#endif

namespace platform {

// Construction opens nothing: the window and the GL context are made by the first successful Open.
std::unique_ptr<Graphics> CreateGLGraphics() { return std::make_unique<sdl::GLGraphics>(); }

namespace sdl {

// Number of the live GL context, 0 when there is none. CreateContext takes it from
// g_context_counter, which the destructor does not wind back, so after context 1 is destroyed the
// next one is 2 and the two can be told apart.
int g_live_context = 0;
int g_context_counter = 0;
GLGraphics* g_live_backend = nullptr;
FboFunctions g_fbo;

// Framebuffer objects are not part of core OpenGL 2.1, so their functions are looked up at run
// time, with the context already current. One missing function fails the whole set;
// CreateOffscreen then returns false and drawing goes straight into the window.
bool FboFunctions::Load() {
    GenFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glGenFramebuffers"));
    DeleteFramebuffers = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glDeleteFramebuffers"));
    BindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
    FramebufferTexture2D =
        reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    CheckFramebufferStatus =
        reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
    BlitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
    return GenFramebuffers && DeleteFramebuffers && BindFramebuffer && FramebufferTexture2D && CheckFramebufferStatus &&
           BlitFramebuffer;
}

namespace {

// True on an X server that no window manager looks after (a bare Xvfb): nobody would act on a
// full-screen request there, so the window is made to cover the screen by hand instead.
bool WithoutWindowManager(SDL_Window* window) {
#if defined(QUILLMERE_HAVE_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo checks this version to know the layout of the structure, so it must be
    // filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    // False makes the server create the atom if nobody has yet, so the query below gets a valid
    // atom even on a bare server.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                    &items, &after, &data);
    // Asking for a property that does not exist still returns Success, with zero items, so the
    // status alone would not show that a window manager is there.
    bool present = status == Success && data != nullptr && items > 0;
    if (data) XFree(data);
    return !present;
#else
    (void)window;
    return false;
#endif
}

}  // namespace

GLGraphics::GLGraphics() { SetTextureMemory(this); }

// Teardown order matters. Queued commands and the font go first, while the context still exists;
// then the GL objects, which need that context to be deleted; then the context, the window, and
// last SDL's video system.
GLGraphics::~GLGraphics() {
    // Another backend may have registered itself since, so the globals are cleared just when they
    // still point here.
    if (GetTextureMemory() == this) SetTextureMemory(nullptr);
    if (g_live_backend == this) g_live_backend = nullptr;
    // The watch holds a raw pointer to this object, so it has to go before the object does. SDL
    // ignores the call if no watch was added.
    SDL_DelEventWatch(&GLGraphics::WatchEvents, this);
    commands_.clear();
    font_.reset();
    if (context_) {
        if (white_texture_) glDeleteTextures(1, &white_texture_);
        for (AtlasPage& page : pages_) glDeleteTextures(1, &page.texture);
        for (const SpareTexture& spare : spare_textures_) glDeleteTextures(1, &spare.texture);
        if (fbo_texture_) glDeleteTextures(1, &fbo_texture_);
        if (fbo_) g_fbo.DeleteFramebuffers(1, &fbo_);
        if (scene_texture_) glDeleteTextures(1, &scene_texture_);
        if (scene_fbo_) g_fbo.DeleteFramebuffers(1, &scene_fbo_);
        g_live_context = 0;
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    // The pointers are tested for having been set, not used. This pairs with the one
    // SDL_InitSubSystem kept by a successful Open; its failure paths quit the subsystem themselves
    // and leave both pointers null, so the count stays even.
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The first call builds the window and context. Since Close merely hides the window, a later call
// finds window_ set, changes the title and shows it again. On failure, error holds the reason and
// a new attempt can start from the beginning.
bool GLGraphics::Open(const WindowSettings& settings, std::string& error) {
    // Sizes of zero or less are replaced, which also keeps the divisions by logical_w_ and
    // logical_h_ in the coordinate conversions from dividing by zero.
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
        // SDL reads these attributes when it creates the window and context, so setting them later
        // would have no effect. Version 2.1 still has the matrix stack and client arrays used
        // below.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        // Hidden until the context is ready and its first clear has been done.
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
        window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, logical_w_,
                                   logical_h_, flags);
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
        // An icon given before there was a window was kept in pending_icon_; now that window_ is
        // set, SetIcon passes it to SDL.
        if (!pending_icon_.Empty()) SetIcon(pending_icon_);
    } else {
        SDL_SetWindowTitle(window_, settings.title.c_str());
    }
    SDL_ShowWindow(window_);
    // This has to follow the window's creation: without a window SetFullScreen just records the
    // wish.
    SetFullScreen(settings.fullscreen);
    SetVSync(settings.vsync);
    open_ = true;
    exposed_ = true;
    redraw_all_ = true;
    last_present_ns_ = NowNs();
    return true;
}

// Runs once per window, from Open. It creates the context and makes it current before anything
// else, as texture creation, the function lookup and the state calls below act on the current
// context.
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

    // A single white texel leaves the vertex colour unchanged under GL_MODULATE, so plain coloured
    // shapes can be drawn with texturing left on.
    Pixmap white(1, 1);
    white.WritePixel(0, 0, 0xFFFFFFFFu);
    white_texture_ = MakeTexture(white, false);
    font_ = Image::FromPixmap(DefaultFontSheet(), 0, 0, 0, 1, 0);
    if (font_) font_->SetHandle(0, 0);

    // Must come before ApplyFrameState, which chooses its framebuffer and viewport by offscreen_.
    offscreen_ = CreateOffscreen();
    redraw_all_ = true;
    auto text = [](GLenum name) {
        // glGetString can return null, and building a std::string from null is undefined, hence
        // the question mark.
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
    // With the alpha test on, a pixel passes when its alpha is above one half: of the 8-bit
    // values, 128 (0.502) passes and 127 (0.498) does not. The test itself is not enabled here.
    glAlphaFunc(GL_GREATER, 0.5f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    ApplyFrameState();
    // The clear goes to the framebuffer ApplyFrameState has just bound. An offscreen texture
    // starts with undefined contents, so without this the first frame could show garbage.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

// The order of the test matters: CreateFrameTarget calls through the pointers that Load fills in.
// The second target is optional; if it fails, scene_fbo_ and scene_texture_ stay 0 and the
// function still succeeds.
bool GLGraphics::CreateOffscreen() {
    if (!g_fbo.Load() || !CreateFrameTarget(GL_LINEAR, fbo_, fbo_texture_)) return false;
    // The scene under a fade is put back texel for pixel. Without it fades are drawn whole.
    CreateFrameTarget(GL_NEAREST, scene_fbo_, scene_texture_);
    // Creating the scene target left its framebuffer bound, or framebuffer 0 if it failed, so the
    // main one is bound again.
    g_fbo.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return true;
}

// Makes a texture of the logical size and a framebuffer that draws into it. On success the new
// framebuffer stays bound; on failure both names are deleted and set to 0, which is what the
// destructor tests.
bool GLGraphics::CreateFrameTarget(GLint filter, GLuint& fbo, GLuint& texture) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps. There are none here, so without this setting
    // the texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The null pointer reserves storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, logical_w_, logical_h_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    g_fbo.GenFramebuffers(1, &fbo);
    g_fbo.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    g_fbo.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (g_fbo.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        g_fbo.BindFramebuffer(GL_FRAMEBUFFER, 0);
        g_fbo.DeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &texture);
        fbo = 0;
        texture = 0;
        return false;
    }
    return true;
}

// Compares the two shapes by cross-multiplying, in 64 bits so that large sizes do not overflow.
// For an 800x600 view in a 1920x1080 window, 1920*600 is more than 1080*800, so the height limits:
// h = 1080, w = 1080*800/600 = 1440, x = (1920-1440)/2 = 240, y = 0.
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
    // Halving rounds down, so of an odd remainder the spare pixel goes to the far side: 5 left
    // over gives 2 before and 3 after.
    r.x = (win_w - r.w) / 2;
    r.y = (win_h - r.h) / 2;
    return r;
}

// Projection and viewport for drawing into the logical view.
void GLGraphics::ApplyFrameState() {
    // Off screen the target is the logical view at 1:1 whatever the window's size. Drawing
    // straight into the window needs the letterbox in drawable pixels, which on high-density
    // displays can differ from the window size that mouse positions use.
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
    // Bottom is logical_h_ and top is 0, so y grows downwards as in the logical view, against GL's
    // own direction.
    glOrtho(0, logical_w_, logical_h_, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // These fields remember what GL was last set to. No real clip has a size of -1, so the old
    // clip cannot be taken as still in force, and texture 0 agrees with the unbinding below.
    applied_clip_ = {-1, -1, -1, -1};
    applied_blend_ = 0;
    applied_texture_ = 0;
    glBindTexture(GL_TEXTURE_2D, 0);
}

// SDL calls this as an event is added to its queue, before anyone polls for it. It just notes that
// the window's contents may need showing again, and the event still reaches the input code; SDL
// ignores the return value of a watch.
int GLGraphics::WatchEvents(void* self, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: static_cast<GLGraphics*>(self)->exposed_ = true; break;
            default: break;
        }
    }
    return 1;
}

// Queued drawing is finished first. The window, context and textures are kept, so Open can bring
// them back without building them anew.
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
    // Drawing queued so far was meant for the present window and viewport, so it is carried out
    // before either changes.
    ExecutePending();
    exposed_ = true;
    redraw_all_ = true;
    if (WithoutWindowManager(window_)) {
        // A borderless window over the whole display is what desktop full screen looks like.
        Trace(on ? "graphics: no window manager; covering the display by hand"
                 : "graphics: no window manager; back to a window by hand");
        SDL_Rect bounds{0, 0, logical_w_, logical_h_};
        int display = SDL_GetWindowDisplayIndex(window_);
        // SDL gives a negative index on error, and the first display is used then.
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
        // If SDL refuses, fullscreen_ keeps its old value. SDL's desktop full screen keeps the
        // display's own mode, and the picture is scaled to fit.
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
        if (!on) SDL_SetWindowSize(window_, logical_w_, logical_h_);
    }
    fullscreen_ = on;
    // The letterbox depends on the window's size, so it is worked out again when drawing straight
    // into the window. An offscreen target does not change with the window.
    if (!offscreen_) ApplyFrameState();
    return true;
}

// Just stores the wish; no swap interval is set here.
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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    // The surface borrows the icon's pixels and SDL makes its own copy for the window, so the
    // surface can be freed at once. Freeing it leaves the icon's data alone.
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void GLGraphics::Minimise() {
    if (window_) SDL_MinimizeWindow(window_);
}

bool GLGraphics::HasFocus() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0; }

// Undoes the letterbox for mouse positions. With the 1440-wide picture at x = 240 in a 1920-wide
// window, 240 gives 0 and 1679 gives floor(1439*800/1440) = 799. Points on the bars come out below
// 0 or past the far edge and are not clamped.
void GLGraphics::WindowToLogical(int wx, int wy, int& lx, int& ly) const {
    int w = logical_w_, h = logical_h_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    Rect r = Letterbox(w, h);
    if (r.w <= 0 || r.h <= 0) {
        lx = wx;
        ly = wy;
        return;
    }
    // Floor, not a plain cast: window x 239 gives -0.56, which must become -1. A cast would round
    // it to 0 and put it inside the view.
    lx = static_cast<int>(std::floor((wx - r.x) * static_cast<double>(logical_w_) / r.w));
    ly = static_cast<int>(std::floor((wy - r.y) * static_cast<double>(logical_h_) / r.h));
}

void GLGraphics::LogicalToWindow(int lx, int ly, int& wx, int& wy) const {
    int w = logical_w_, h = logical_h_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    Rect r = Letterbox(w, h);
    // Maps the centre of the logical pixel and rounds to the nearest window pixel. In the same
    // example logical 799 gives 799.5*1.8-0.5 = 1438.6, so 1439, plus 240 is 1679, which
    // WindowToLogical turns back into 799.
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
    // SDL reports a rate of 0 when it does not know it, so that too becomes -1.
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return -1;
    return mode.refresh_rate;
}

Pixmap GLGraphics::GrabBackBuffer(int x, int y, int w, int h) {
    Pixmap out(w, h);
    if (!context_ || out.Empty()) return out;
    // Without this the picture would lack drawing that is still queued.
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
        // GL counts rows from the bottom. In a 600-high view, rows 10 to 19 are read starting at
        // 600-20 = 580, and arrive lowest first, so the loop takes them in reverse.
        glReadPixels(x0, logical_h_ - y1, rw, rh, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        for (int r = 0; r < rh; ++r) {
            const std::uint8_t* src = &rows[static_cast<std::size_t>(rh - 1 - r) * rw * 4];
            // If the request starts outside the view, the copy is shifted: with x = -5, x0 is 0
            // and pixels land from column 5 on.
            std::uint8_t* dst = &out.rgba[(static_cast<std::size_t>(y0 - y + r) * w + (x0 - x)) * 4];
            for (int c = 0; c < rw; ++c) {
                dst[c * 4 + 0] = src[c * 4 + 0];
                dst[c * 4 + 1] = src[c * 4 + 1];
                dst[c * 4 + 2] = src[c * 4 + 2];
                // The caller gets an opaque picture whatever alpha blending left in the
                // framebuffer.
                dst[c * 4 + 3] = 255;
            }
        }
    } else {
        // Drawn straight into a scaled window: sample the nearest window pixel.
        std::vector<std::uint8_t> all(static_cast<std::size_t>(target_.w) * target_.h * 4);
        glReadPixels(target_.x, target_.y, target_.w, target_.h, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
        for (int ly = y0; ly < y1; ++ly) {
            // Scales the row to the target and flips it. With a target 1080 high and a view of
            // 600, logical row 0 reads row 1079 and row 599 reads 1079-1078 = 1.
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

}  // namespace sdl
}  // namespace platform
