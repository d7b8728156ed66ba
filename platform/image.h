#pragma once
// Images and animation strips. An image keeps its decoded pixels; the drawing backend makes
// textures from them when first drawn (pictures load before the window exists) and again
// whenever the GL context is replaced.
#include <array>
#include <cstdint>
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
    // A picture cut into cells of cell_w x cell_h, left to right, top to bottom; cells that
    // would run past the right or bottom edge are not made. A cell size of 0 or less means
    // the whole picture. `first` and `count` pick the cells (count -1: all from `first`).
    // nullptr when no cell is left. The pixels are taken as they are (see MaskBlack).
    static std::shared_ptr<Image> FromPixmap(const Pixmap& source, int cell_w, int cell_h,
                                             int first, int count, int flags);
    // `frames` transparent cells of w x h; nullptr for a size or count below 1 or for more
    // than a gigabyte of pixels.
    static std::shared_ptr<Image> Create(int w, int h, int frames, int flags);

    int Width() const { return width_; }     // one cell
    int Height() const { return height_; }
    int Frames() const { return static_cast<int>(cells_.size()); }
    int Flags() const { return flags_; }

    // Handle (hot spot) in cell pixels, unscaled.
    float HandleX() const { return handle_x_; }
    float HandleY() const { return handle_y_; }
    void SetHandle(float x, float y) { handle_x_ = x; handle_y_ = y; }
    void MidHandle() { handle_x_ = width_ / 2.0f; handle_y_ = height_ / 2.0f; }

    // Cell pixels. Frames out of range are clamped into the strip; an empty image has none.
    const Pixmap& Cell(int frame) const;
    std::uint32_t ReadPixel(int x, int y, int frame = 0) const;
    void WritePixel(int x, int y, std::uint32_t argb, int frame = 0);
    // Replaces a cell's pixels (same size); the texture is remade on the next draw.
    void SetCell(int frame, const Pixmap& pixels);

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
    int width_ = 0;
    int height_ = 0;
    int flags_ = 0;
    float handle_x_ = 0;
    float handle_y_ = 0;
    std::vector<Pixmap> cells_;
    std::vector<std::array<float, 4>> tex_coords_;
    std::vector<std::uint64_t> cell_revisions_;
    std::uint64_t revision_ = 1;
    std::unique_ptr<TextureCache> cache_;
};

using ImagePtr = std::shared_ptr<Image>;

// The default load from any stream path: with MASKEDIMAGE a picture without transparency of
// its own gets pure black made transparent. nullptr when the file is missing or undecodable.
ImagePtr LoadImage(const std::string& path, int flags = MASKEDIMAGE | FILTEREDIMAGE);
// A strip of cell_w x cell_h cells; first and count pick the cells (count -1: all).
ImagePtr LoadAnimImage(const std::string& path, int cell_w, int cell_h, int first, int count,
                       int flags = MASKEDIMAGE | FILTEREDIMAGE);

// Images created after this get their handle at their centre (the automatic mid-handle).
void SetAutoMidHandle(bool on);
bool AutoMidHandle();

}  // namespace platform
