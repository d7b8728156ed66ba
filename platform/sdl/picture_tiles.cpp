/*
 * Sorts a picture's 32-pixel tiles by what their pixels share, then turns them into as few
 * rectangles as a simple joining pass finds for a given blend mode and vertex colour. TilesOf
 * reads the pixels once; PiecesOf works from the stored traits alone, so a change of blend or
 * colour does not touch the pixels again. PictureTiles::Pieces keeps the latest result for
 * repeated drawing.
 */
#include "platform/sdl/picture_tiles.h"

#include <algorithm>

#include "platform/graphics.h"

namespace platform::sdl {

PictureTiles TilesOf(const Pixmap& cell) {
    PictureTiles tiles;
    if (cell.Empty() || cell.width * cell.height < kLeastTiledArea) return tiles;
    tiles.width = cell.width;
    tiles.height = cell.height;
    // Rounds up so a partial tile at the edge counts: 800x600 gives 25 columns and 19 rows, the
    // last row 24 pixels high.
    tiles.columns = (cell.width + kTileSize - 1) / kTileSize;
    tiles.rows = (cell.height + kTileSize - 1) / kTileSize;
    // A tile starts with every trait, and one pixel that disagrees takes a trait away for good.
    tiles.traits.assign(static_cast<std::size_t>(tiles.columns) * static_cast<std::size_t>(tiles.rows),
                        kTileClear | kTileOpaque | kTileWhite);
    for (int y = 0; y < cell.height; ++y) {
        const std::uint8_t* p = &cell.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(cell.width) * 4];
        std::uint8_t* row =
            &tiles.traits[static_cast<std::size_t>(y / kTileSize) * static_cast<std::size_t>(tiles.columns)];
        for (int x = 0; x < cell.width; ++x, p += 4) {
            std::uint8_t& t = row[x / kTileSize];
            if (p[3] != 0) t &= static_cast<std::uint8_t>(~kTileClear);
            if (p[3] != 255) t &= static_cast<std::uint8_t>(~kTileOpaque);
            // The AND of the three is 255 just when each of them is 255.
            if ((p[0] & p[1] & p[2]) != 255) t &= static_cast<std::uint8_t>(~kTileWhite);
        }
    }
    return tiles;
}

namespace {

constexpr int kSkip = -1;

// How one tile is drawn under the blend mode: left out, or under which mode.
int TileBlend(std::uint8_t traits, int blend, std::uint32_t colour) {
    // A half-transparent vertex colour makes even opaque pixels blend, so SOLIDBLEND needs full
    // alpha here as well as in the tile.
    const bool full_alpha = (colour >> 24) == 255;
    const bool white = (colour & 0xFFFFFFu) == 0xFFFFFFu;
    switch (blend) {
        case ALPHABLEND:
        case MASKBLEND:
            if (traits & kTileClear) return kSkip;
            if ((traits & kTileOpaque) && full_alpha) return SOLIDBLEND;
            return blend;
        case LIGHTBLEND: return (traits & kTileClear) ? kSkip : blend;
        // Multiplying by white keeps what is there.
        case SHADEBLEND: return ((traits & kTileWhite) && white) ? kSkip : blend;
        default: return blend;
    }
}

}  // namespace

std::vector<TilePiece> PiecesOf(const PictureTiles& tiles, int blend, std::uint32_t colour) {
    std::vector<TilePiece> pieces;
    const int w = tiles.width, h = tiles.height;
    for (int r = 0; r < tiles.rows; ++r) {
        const int y = r * kTileSize;
        const int th = std::min(kTileSize, h - y);
        for (int c = 0; c < tiles.columns;) {
            const auto at = [&](int column) {
                return TileBlend(tiles.traits[static_cast<std::size_t>(r * tiles.columns + column)], blend, colour);
            };
            const int mode = at(c);
            int end = c + 1;
            while (end < tiles.columns && at(end) == mode) ++end;
            const int x = c * kTileSize;
            const int tw = std::min(end * kTileSize, w) - x;
            c = end;
            if (mode == kSkip) continue;
            // A run as wide as one ending just above it, and drawn alike, makes that one taller.
            const auto above = std::find_if(pieces.begin(), pieces.end(), [&](const TilePiece& p) {
                // For an opaque 800x600 picture the first row gives one 800x32 piece and the next
                // 18 rows lengthen it, ending with a single 800x600 piece.
                return p.y + p.h == y && p.x == x && p.w == tw && p.blend == mode;
            });
            if (above != pieces.end()) {
                above->h += th;
            } else {
                pieces.push_back({x, y, tw, th, mode});
            }
        }
    }
    return pieces;
}

const std::vector<TilePiece>& PictureTiles::Pieces(int blend, std::uint32_t colour) const {
    // Traits are not compared, so they must not change once this has been called. The returned
    // reference shows new contents after a call with another blend or colour.
    if (!kept_ || kept_blend_ != blend || kept_colour_ != colour) {
        kept_pieces_ = PiecesOf(*this, blend, colour);
        kept_blend_ = blend;
        kept_colour_ = colour;
        kept_ = true;
    }
    return kept_pieces_;
}

}  // namespace platform::sdl
