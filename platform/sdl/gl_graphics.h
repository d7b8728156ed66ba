#pragma once
// The OpenGL drawing backend over an SDL2 window.
//
// The backend is one class over four files, one per job: gl_window.cpp (window, context,
// letterbox, off-screen frame), gl_textures.cpp (atlas pages and texture cache), gl_frames.cpp
// (recording, batching, blend and clip state, presenting) and gl_graphics.cpp (the drawing
// interface); gl_shared.h holds what they share.
//
// One GL context lives for the whole run. Everything is drawn into an 800x600 off-screen
// frame (a framebuffer object) that the flip scales into the window with black bars, so the
// logical back buffer keeps its contents between frames and can be grabbed at its own size;
// without framebuffer objects the view is drawn straight into the letterboxed window instead.
// A frame is recorded as a list of commands over one vertex array: quads that share texture,
// blend mode and clipping rectangle form one command, sent as one GL draw. The list is sent at
// the flip; a frame that repeats the previous one exactly is not sent again, since the screen
// already shows it (this is what keeps a still screen cheap under software rendering), and what
// a clear of the whole screen (or an opaque rectangle over all of it) hides is never sent. A
// scene under a see-through rectangle over the whole screen (a fade between screens) is kept
// in a second off-screen frame, so that each frame of the fade costs one layer. Under
// software rendering every pixel costs, so a big picture drawn 1:1 goes in tiles that leave out
// what changes nothing and skip blending where it is opaque (picture_tiles.h), and a filtered
// picture drawn texel for pixel is sampled without filtering: the same frame, drawn for less.
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/frame_record.h"
#include "platform/sdl/picture_tiles.h"
#include "platform/sdl/shelf_packer.h"
#include "platform/sdl/texture_ledger.h"
#include "platform/texture_memory.h"

namespace platform::sdl {

struct GLImageCache;

class GLGraphics : public Graphics, public TextureMemory {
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
    void Minimise() override;
    void WindowToLogical(int wx, int wy, int& lx, int& ly) const override;
    void LogicalToWindow(int lx, int ly, int& wx, int& wy) const override;
    bool ClientPosition(int& x, int& y) const override;
    int RefreshRate() const override;

    void Flip(int sync) override;
    void Cls() override;
    Pixmap GrabBackBuffer(int x, int y, int w, int h) override;
    void Precache(Image& image) override;
    bool PrecacheWithin(Image& image, std::uint64_t budget_ns) override;
    void KeepCoveredScene() override { keep_covered_scene_ = true; }
    bool CoveredScenePending() const override { return covered_scene_pending_; }
    void KeepSceneBelow() override;

    std::size_t TextureBytes() const override;
    void SetTextureBudget(std::size_t bytes) override { texture_budget_ = bytes; }
    std::size_t TextureBudget() const override { return texture_budget_; }
    void NewScreen() override { ledger_.NextScreen(); }
    void TrimTextures() override;
    bool Lost(Image& image) const override;

    void DrawImage(Image& image, float x, float y, int frame = 0) override;
    void DrawImageRect(Image& image, float x, float y, float w, float h, int frame = 0) override;
    void DrawSubImageRect(Image& image, float x, float y, float w, float h, float sx, float sy, float sw, float sh,
                          float hx, float hy, int frame = 0) override;
    void DrawRect(float x, float y, float w, float h) override;
    void DrawLine(float x1, float y1, float x2, float y2) override;
    void DrawOval(float x, float y, float w, float h) override;
    void Plot(float x, float y) override;
    void DrawText(const std::string& text, float x, float y) override;

    // Texture coordinates of a rectangle: left, top, right, bottom.
    using TexRect = std::array<float, 4>;

    // Where one cell's pixels live: a region of a shared atlas page, or a texture of its own
    // for cells too big for a page.
    struct TextureSlot {
        GLuint texture = 0;
        int page = -1;
        int x = 0, y = 0;  // the padded region's corner on its page
        int w = 0, h = 0;  // the cell's size
        bool filtered = false;
        float uv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
        std::uint32_t generation = 0;  // of its page: a page let go and made again is another
        std::uint64_t serial = 0;      // a texture of its own: which one
        PictureTiles tiles;            // of a big cell, for drawing it 1:1 in pieces
    };
    // The slot's texture is still there (its page or own texture was not let go since).
    bool Holds(const TextureSlot& slot) const;
    // A cell on its page is no longer used; a page with none left is reused from scratch.
    void ReleaseAtlasSlot(const TextureSlot& slot);
    // A texture of its own is no longer used: it is kept for the next cell of its size.
    void ReleaseOwnTexture(const TextureSlot& slot);
    // The textures of a picture let go. Their room is given back two flips later, once the
    // last frame cannot name it, and not while a fade draws from the kept scene: nothing drawn
    // in it meanwhile can pass for what those frames showed, and the frames that compare
    // themselves with them need not be drawn whole.
    void ReleaseLater(const std::vector<TextureSlot>& slots);

    SDL_Window* Window() const { return window_; }
    // Sends what has been recorded of the frame so far to GL (before textures change or go).
    void ExecutePending();
    // Number of times the vertex batch was sent since the last flip (for the benchmark).
    int BatchesLastFrame() const { return batches_last_frame_; }
    // The rectangle the last flip drew again: the whole screen, a part of it, or nothing when
    // it repeated the frame before.
    FrameRect DrawnLastFrame() const { return drawn_last_frame_; }
    // Textures changed under the last frame (as the benchmark has it): the next is drawn whole.
    void TexturesReleased() { frame_changed_ = true; }
    // The rectangle of the kept scene under a fade that the last flip drew again (nothing when
    // the flip did not use it, or used it as it was).
    FrameRect SceneDrawnLastFrame() const { return scene_drawn_last_frame_; }

private:
    using Vertex = FrameVertex;
    using Rect = FrameRect;
    using Command = FrameCommand;
    // A still frame is presented again after this many (5 s at 60 Hz), in case the window was
    // uncovered without an event saying so; the events that do say so present it at once.
    static constexpr int kMaxUnchangedFrames = 300;
    static int WatchEvents(void* self, SDL_Event* event);

    bool CreateContext(std::string& error);

    bool CreateOffscreen();
    // A texture of the logical screen's size and a framebuffer drawing into it.
    bool CreateFrameTarget(GLint filter, GLuint& fbo, GLuint& texture);
    void ApplyFrameState();
    Rect Letterbox(int win_w, int win_h) const;
    struct AtlasPage {
        GLuint texture = 0;
        bool filtered = false;
        ShelfPacker packer{kAtlasSize, kAtlasSize};
        int live = 0;
        std::uint32_t generation = 0;  // counts the times it was let go
    };
    static constexpr int kAtlasSize = 1024;
    static constexpr int kAtlasMaxCell = 512;

    // Whether a picture's textures may be made in a covered drawing (counting those skipped).
    bool UploadWhileCovered(const Image& image);
    const TextureSlot* TextureFor(Image& image, int frame);
    GLImageCache* CacheFor(Image& image);
    // Textures for the image's stale frames, stopping once `until_ns` (monotonic, 0: never) has
    // passed with one made; true when none is left stale.
    bool MakeTextures(Image& image, GLImageCache& cache, std::uint64_t until_ns);
    void Upload(const Pixmap& cell, bool filtered, TextureSlot& slot, bool fresh);
    bool PlaceOnPage(int page, int w, int h, TextureSlot& slot);
    int NewPage(bool filtered);
    // Page ids in the ledger are their indices; textures of their own count from here.
    static constexpr std::uint64_t kFirstOwnSerial = std::uint64_t{1} << 32;
    void EvictPage(int page);
    void EvictOwnTexture(std::uint64_t serial);
    // A white texel to draw untextured shapes with, on the page in use when there is one so
    // that shapes and pictures share a batch.
    void WhiteSpot(GLuint& texture, float& u, float& v) const;
    Rect CurrentClip() const;
    // Makes the last command ready to take triangles with this texture under the blend mode
    // (the drawing state's when negative), sampled texel for pixel (`exact` 1) or filtered as
    // the texture is (0); shapes, which sample one white spot, take either (-1).
    void Use(GLuint texture, int blend = -1, int exact = -1);
    void ApplyClip(const Rect& clip);
    void ApplyBlend(int blend);
    // Sends the commands not sent yet, drawing only inside `area` (the whole screen when empty).
    void Execute(const Rect& area = {});
    // Sends the commands from `first` up to `last` (not included), only inside `area` when set.
    void Send(std::size_t first, std::size_t last, const Rect& area);
    // Leaves out what a clear of the whole screen hides.
    void DropCovered();
    // Draws a frame that fades a scene (see FindVeil) from the kept scene, brought up to date
    // first; false when the frame is not one.
    bool DrawOverKeptScene(const Rect& area);
    // The kept scene mixed with the colour at its alpha (bytes R, G, B, A), as one quad.
    void PutKeptScene(std::uint32_t color, const Rect& area);
    // The off-screen frame as the last flip left it, copied to be the kept scene.
    void TakeLastFrameAsScene();
    // A rectangle over the whole screen becomes a clear when opaque, a command of its own when
    // not; false when it does not cover the screen.
    bool CoverScreen(const Vertex (&corners)[4]);
    // Where this frame differs from the last: the whole screen when it cannot be told.
    Rect ChangedSinceLastFrame() const;
    std::uint32_t VertexColor() const;
    // One quad from four local corners (before handle, scale and rotation) around (x, y).
    void Quad(GLuint texture, float x, float y, float hx, float hy, float x0, float y0, float x1, float y1,
              const TexRect& uv, int blend = -1, const TextureSlot* slot = nullptr);
    // Adds a quad's corners, in their order around it, to the last command.
    void AddQuad(const Vertex (&corners)[4]);
    // Draws a big picture's whole cell 1:1 at whole pixels tile by tile (see picture_tiles.h);
    // false when it is not drawn that way and must be drawn whole.
    bool DrawInPieces(Image& image, const TextureSlot& slot, int frame, float x, float y);
    void Triangle(float ax, float ay, float bx, float by, float cx, float cy, float u, float v);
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
    // The scene under a fade as last drawn into scene_fbo_, and whether it still holds that.
    GLuint scene_fbo_ = 0;
    GLuint scene_texture_ = 0;
    std::vector<Vertex> scene_vertices_;
    std::vector<std::uint32_t> scene_indices_;
    std::vector<Command> scene_commands_;
    bool scene_kept_ = false;
    Rect scene_missing_;  // of the kept scene, still to be drawn into it
    bool keep_covered_scene_ = false;
    bool covered_scene_pending_ = false;
    // Commands of this frame that are the scene under a box (none when 0).
    std::size_t scene_below_ = 0;
    // Draws the commands before `end` into the kept scene, a band at a time within a budget,
    // starting where it is missing or changed; true when some of it is still to be drawn.
    bool DrawSceneAhead(std::size_t end);
    bool CanDrawAhead(std::size_t end) const;
    // These commands of this frame (its first ones) are what the kept scene holds, or will.
    void KeepScene(std::span<const Command> scene);
    // The scene under this frame's cover, for the fade-in that follows.
    void DrawCoveredScene(std::size_t end);
    bool scene_used_ = false;             // by the frame being drawn
    bool scene_used_last_frame_ = false;  // by the frame shown last
    Rect scene_drawn_last_frame_;
    // Textures of pictures let go, with the flips done when they went (see ReleaseLater).
    struct LetGo {
        TextureSlot slot;
        std::uint64_t flips = 0;
    };
    std::vector<LetGo> let_go_;
    std::uint64_t flips_ = 0;
    void ReleaseDue();
    // The commands draw from that texture (a page's or a texture of its own).
    static bool DrawsFrom(const std::vector<Command>& commands, GLuint texture);
    Rect target_;  // where the logical view lies in the framebuffer being drawn to (GL pixels)

    // The frame being recorded and the one before it, to spot a frame that repeats.
    std::vector<Vertex> vertices_, last_vertices_;
    std::vector<std::uint32_t> indices_, last_indices_;  // triangles; a command is a range
    std::vector<Command> commands_, last_commands_;
    std::size_t executed_ = 0;   // commands already sent this frame
    bool frame_changed_ = true;  // textures changed or work was sent early
    bool exposed_ = true;        // the window needs its picture again
    bool redraw_all_ = true;     // what the off-screen frame holds cannot be drawn over
    Rect drawn_last_frame_;
    int frames_unchanged_ = 0;
    int drawable_w_ = 0, drawable_h_ = 0;
    GLuint applied_texture_ = 0;
    int applied_blend_ = 0;
    Rect applied_clip_;
    GLuint white_texture_ = 0;
    // Filtered textures switched to unfiltered sampling for a draw that is texel for pixel (the
    // same picture at a fraction of the cost under software rendering); switched back when a
    // draw needs the filtering.
    std::vector<GLuint> unfiltered_now_;
    void SetFiltering(const Command& c);
    void ForgetFiltering(GLuint texture);
    std::vector<AtlasPage> pages_;
    // Textures of their own that were let go, kept to take the next cell of the same size:
    // making a texture anew touches fresh memory, which costs far more than filling one (a
    // screen's background replaces the last screen's).
    struct SpareTexture {
        GLuint texture = 0;
        int w = 0, h = 0;
        bool filtered = false;
    };
    static constexpr std::size_t kMostSpareTextures = 3;
    std::vector<SpareTexture> spare_textures_;
    std::size_t own_texture_bytes_ = 0;  // textures of their own, spares included
    // Textures of their own in use, by serial.
    struct OwnTexture {
        GLuint texture = 0;
        int w = 0, h = 0;
    };
    std::unordered_map<std::uint64_t, OwnTexture> own_textures_;
    std::uint64_t next_serial_ = kFirstOwnSerial;
    TextureLedger ledger_;
    std::size_t texture_budget_ = 0;
    std::shared_ptr<Image> font_;
    int batches_ = 0;
    int batches_last_frame_ = 0;

    std::uint64_t last_present_ns_ = 0;
};

}  // namespace platform::sdl
