#pragma once
// Images and animation strips. The drawing backend makes textures from an image's pixels when
// it is first drawn (pictures load before the window exists) and again whenever the GL context
// is replaced.
//
// A picture loaded from an embedded file is cheap until it is shown: loading reads only its
// header (size, cells), and the pixels are decoded from the embedded bytes, which live as long
// as the program, on first use. Once the backend holds its textures it may let the decoded
// pixels go; they are decoded again whenever they are needed. A picture whose pixels the game
// reads or writes keeps them.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap.h"

namespace platform {

enum ImageFlags : int {
    MASKEDIMAGE = 1,     // no alpha channel: pure black becomes transparent
    FILTEREDIMAGE = 2,   // linear filtering when scaled
    MIPMAPPEDIMAGE = 4,  // accepted, treated as filtered
    DYNAMICIMAGE = 8,    // pixels change often
};

// Backend-owned texture data; an image keeps whatever the backend hands it.
struct TextureCache {
    virtual ~TextureCache() = default;
};

class Image {
public:
    Image() = default;
    // Waits for a decode started ahead, which reads the picture's bytes.
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // A picture cut into cells of cell_w x cell_h, left to right, top to bottom; cells that
    // would run past the right or bottom edge are not made. A cell size of 0 or less means
    // the whole picture. `first` and `count` pick the cells (count -1: all from `first`).
    // nullptr when no cell is left. The pixels are taken as they are (see MaskBlack).
    static std::shared_ptr<Image> FromPixmap(const Pixmap& source, int cell_w, int cell_h, int first, int count,
                                             int flags);
    // `frames` transparent cells of w x h; nullptr for a size or count below 1 or for more
    // than a gigabyte of pixels.
    static std::shared_ptr<Image> Create(int w, int h, int frames, int flags);
    // A picture or strip registered from encoded bytes (PNG or JPEG) that stay valid for the
    // life of the image, decoded on first use; cells as for FromPixmap. nullptr when the
    // header cannot be read or no cell is left. `path` names it in a decoding failure.
    static std::shared_ptr<Image> FromEncoded(const unsigned char* data, std::size_t size, const std::string& path,
                                              int cell_w, int cell_h, int first, int count, int flags);

    int Width() const { return width_; }  // one cell
    int Height() const { return height_; }
    int Frames() const { return frames_; }
    int Flags() const { return flags_; }

    // Handle (hot spot) in cell pixels, unscaled.
    float HandleX() const { return handle_x_; }
    float HandleY() const { return handle_y_; }
    void SetHandle(float x, float y) {
        handle_x_ = x;
        handle_y_ = y;
    }
    void MidHandle() {
        handle_x_ = width_ / 2.0f;
        handle_y_ = height_ / 2.0f;
    }

    // Cell pixels, decoded when they are not. Frames out of range are clamped into the strip;
    // an empty image has none. Reading or writing pixels this way keeps them from then on.
    const Pixmap& Cell(int frame) const;
    std::uint32_t ReadPixel(int x, int y, int frame = 0) const;
    void WritePixel(int x, int y, std::uint32_t argb, int frame = 0);
    // Replaces a cell's pixels (same size); the texture is remade on the next draw.
    void SetCell(int frame, const Pixmap& pixels);

    // Starts decoding a picture that was never decoded on a worker thread, so that its first
    // use finds the pixels ready or waits only for the rest of the work. Does nothing for one
    // decoded before (its textures exist; decoding it again is left to whoever needs it).
    void Prefetch() const;
    // Prefetch for each; the parts of one strip among them (the same file loaded cell range by
    // cell range) share one decode of the whole picture, however soon a worker gets to them.
    static void PrefetchTogether(const std::vector<const Image*>& images);
    // Making its textures now would not wait for a worker: its pixels are there, or it was
    // decoded before (its textures exist), or its decode ahead has finished.
    bool ReadyForTexture() const;
    // Its pixels are in memory or its decode ahead has finished: making a texture from them
    // would neither decode here nor wait.
    bool PixelsReady() const;

    // ---- for drawing backends ----
    // Cell pixels for a texture upload: decoded when needed, without keeping them.
    const Pixmap& CellForTexture(int frame) const;
    // Frees the decoded pixels of a picture that can decode them again and whose pixels
    // nobody reads or wrote; true when they went.
    bool DropPixels();
    // The pixels are in memory now (always so for images made from pixels).
    bool Decoded() const { return decoded_; }
    // A picture registered from encoded bytes.
    bool Reloadable() const { return source_ != nullptr; }
    // The path it was registered from; "" for an image made from pixels.
    std::string Path() const { return source_ ? source_->path : std::string(); }

    // Texture coordinates per frame (u0, v0, u1, v1), 0..1 across the cell itself (no
    // power-of-two padding); writable, so a caller may draw part of a frame and set them back.
    // Defaults are (0, 0, 1, 1). Frames out of range are clamped like Cell.
    std::array<float, 4>& TexCoords(int frame);
    const std::array<float, 4>& TexCoords(int frame) const;
    void ResetTexCoords(int frame);

    // Changes whenever any pixel changes, so backends know to upload again; CellRevision tells
    // which cell changed.
    std::uint64_t Revision() const { return revision_; }
    std::uint64_t CellRevision(int frame) const;
    std::unique_ptr<TextureCache>& Cache() { return cache_; }

    std::size_t MemoryBytes() const;

private:
    // Where the pixels of a picture registered from encoded bytes come from.
    struct Source {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        std::string path;
        int cell_w = 0, cell_h = 0, first = 0;
        bool mask_black = false;
        bool strip = false;  // loaded with a cell size
    };
    // The cells of a picture decoded from its bytes; `ok` false when the bytes do not hold the
    // picture the header promised. Touches nothing but its arguments, so it runs on a worker.
    struct DecodedCells {
        bool ok = false;
        std::vector<Pixmap> cells;
    };
    struct WholeDecode;
    static bool DecodeWhole(const Source& source, Pixmap& whole);
    // With `shared`, the cells are cut from that one decode of the whole picture.
    static DecodedCells DecodeSource(const Source& source, int frames, int width, int height,
                                     const std::shared_ptr<WholeDecode>& shared);
    // An image of that cell size and number of frames with no pixels yet.
    static std::shared_ptr<Image> Blank(int w, int h, int frames, int flags);
    // Cuts the cells out of a whole picture (FromPixmap's rules); 0 when none is left.
    static int CountCells(int width, int height, int& cell_w, int& cell_h, int& first, int count);
    static std::vector<Pixmap> CutCells(const Pixmap& source, int cell_w, int cell_h, int first, int frames);
    void Decode() const;

    int width_ = 0;
    int height_ = 0;
    int frames_ = 0;
    int flags_ = 0;
    float handle_x_ = 0;
    float handle_y_ = 0;
    std::unique_ptr<Source> source_;
    mutable bool decoded_ = true;
    mutable int decodes_ = 0;
    // A decode started ahead: whichever of a worker and the first use comes first runs it.
    struct PendingDecode;
    mutable std::shared_ptr<PendingDecode> pending_;
    mutable bool keep_pixels_ = false;
    mutable std::vector<Pixmap> cells_;
    std::vector<std::array<float, 4>> tex_coords_;
    std::vector<std::uint64_t> cell_revisions_;
    std::uint64_t revision_ = 1;
    std::unique_ptr<TextureCache> cache_;
};

using ImagePtr = std::shared_ptr<Image>;

// The default load from any stream path: with MASKEDIMAGE a picture without transparency of
// its own gets pure black made transparent. An embedded file is registered from its bytes and
// decoded on first use (nullptr when it is missing or its header unreadable); a disk file is
// decoded at once (nullptr when it is missing or undecodable).
ImagePtr LoadImage(const std::string& path, int flags = MASKEDIMAGE | FILTEREDIMAGE);
// A strip of cell_w x cell_h cells; first and count pick the cells (count -1: all).
ImagePtr LoadAnimImage(const std::string& path, int cell_w, int cell_h, int first, int count,
                       int flags = MASKEDIMAGE | FILTEREDIMAGE);

// What a load of an embedded picture asked for.
struct ImageRequest {
    std::string path;
    int cell_w = 0, cell_h = 0, first = 0, count = 1, flags = 0;
    bool operator==(const ImageRequest& o) const {
        return path == o.path && cell_w == o.cell_w && cell_h == o.cell_h && first == o.first && count == o.count &&
               flags == o.flags;
    }
};
// A step every load of an embedded picture goes through: it may hand back a picture made ahead
// for the same request, or load it (`load`) and take note of it. None by default.
using ImageLoadStep = std::function<ImagePtr(const ImageRequest& request, const std::function<ImagePtr()>& load)>;
void SetImageLoadStep(ImageLoadStep step);

// Called when a picture registered from encoded bytes cannot be decoded after all, with its
// path and whether it was loaded as a strip; the picture then shows transparent cells of its
// size. The game reports it as the failed load it is.
void SetImageDecodeFailureHandler(std::function<void(const std::string& path, bool strip)> handler);

// How many times encoded picture bytes have been decoded in this process.
std::uint64_t PictureDecodes();

// Images created after this get their handle at their centre (the automatic mid-handle).
void SetAutoMidHandle(bool on);
bool AutoMidHandle();

}  // namespace platform
