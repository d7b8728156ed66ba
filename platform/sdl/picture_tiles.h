#pragma once
// Big pictures split into square tiles by what their pixels are, so that drawing one 1:1 can
// leave out the tiles that would not change the frame and draw the fully opaque ones without
// blending. Software rendering pays for every blended pixel: a full-screen layer that is mostly
// clear, or a background with no transparency at all, costs several times what it needs to.
#include <cstdint>
#include <vector>

#include "platform/pixmap.h"

namespace platform::sdl {

constexpr int kTileSize = 32;
// Smaller pictures are drawn as one quad: the split would only cut up their batches.
constexpr int kLeastTiledArea = 256 * 256;

// What every pixel of a tile has in common (any, several or none of these).
enum TileTraits : std::uint8_t {
    kTileClear = 1,   // alpha 0
    kTileOpaque = 2,  // alpha 255
    kTileWhite = 4,   // red, green and blue 255
};

// A rectangle of the picture (in its pixels) drawn under a blend mode.
struct TilePiece {
    int x = 0, y = 0, w = 0, h = 0;
    int blend = 0;
};

struct PictureTiles {
    int width = 0, height = 0;  // of the cell
    int columns = 0, rows = 0;
    std::vector<std::uint8_t> traits;  // row by row
    bool Empty() const { return traits.empty(); }
    // PiecesOf these tiles, kept for the last blend and colour asked: a picture is drawn the same
    // way frame after frame.
    const std::vector<TilePiece>& Pieces(int blend, std::uint32_t colour) const;

private:
    mutable bool kept_ = false;
    mutable int kept_blend_ = 0;
    mutable std::uint32_t kept_colour_ = 0;
    mutable std::vector<TilePiece> kept_pieces_;
};

// The tiles of a cell big enough to be worth it (none for a smaller one).
PictureTiles TilesOf(const Pixmap& cell);

// The pieces that draw the picture under `blend` (a Graphics blend mode) with the given vertex
// colour (bytes R, G, B, A from the low end) and give the same frame as drawing it whole: tiles
// that change nothing left out, opaque ones drawn without blending, neighbouring tiles drawn
// alike joined. Empty when everything is left out.
std::vector<TilePiece> PiecesOf(const PictureTiles& tiles, int blend, std::uint32_t colour);

}  // namespace platform::sdl
