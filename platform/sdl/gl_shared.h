#pragma once
// What the files of the OpenGL backend share, and nothing else includes: the live context's
// number, the framebuffer entry points, the textures of an image and small GL helpers.
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstdint>
#include <vector>

#include "platform/pixmap.h"
#include "platform/sdl/gl_graphics.h"

namespace platform::sdl {

constexpr float kPi = 3.14159265358979f;

// Textures belong to the context they were made in. An image's cache remembers that context's
// number, so a cache from a replaced (or destroyed) context is remade instead of used, and
// its destructor does not delete names that no longer mean anything.
extern int g_live_context;
extern int g_context_counter;
extern GLGraphics* g_live_backend;

// An image's textures in the context that made them (see g_live_context).
struct GLImageCache : TextureCache {
    int context = 0;
    std::vector<GLGraphics::TextureSlot> slots;
    std::vector<std::uint64_t> revisions;
    ~GLImageCache() override;
    // Some of its textures were let go.
    bool Lost() const;
};

// Framebuffer objects are not in the GL 1.x entry points the system library exports.
struct FboFunctions {
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
    bool Load();
};
extern FboFunctions g_fbo;

// The monotonic clock, for pacing the flips.
std::uint64_t NowNs();
// A texture of its own holding the pixels, clamped at the edges.
GLuint MakeTexture(const Pixmap& pixels, bool filtered);

}  // namespace platform::sdl
