// Big pictures drawn tile by tile: which tiles are left out, which lose their blending, and that
// the pieces still cover exactly what drawing the picture whole would change.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/picture_tiles.h"

using namespace platform;
using namespace platform::sdl;

namespace {

// 9 x 8 tiles, the last row half a tile tall.
constexpr int kW = 9 * kTileSize, kH = 7 * kTileSize + kTileSize / 2;

enum Fill { kClear, kOpaque, kWhite, kMixed, kHalf };

Pixmap Picture(const std::vector<Fill>& by_column) {
    Pixmap p(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            std::uint32_t argb = 0;
            switch (by_column[static_cast<std::size_t>(x / kTileSize)]) {
                case kClear: argb = 0x00808080u; break;
                case kOpaque: argb = 0xFF204060u; break;
                case kWhite: argb = 0x80FFFFFFu; break;
                // One pixel of the tile differs from the rest.
                case kMixed: argb = (x % kTileSize == 5 && y % kTileSize == 7) ? 0x80204060u : 0xFF204060u; break;
                case kHalf: argb = 0x80204060u; break;
            }
            p.WritePixel(x, y, argb);
        }
    }
    return p;
}

const std::vector<Fill> kColumns = {kClear, kClear, kOpaque, kOpaque, kMixed, kWhite, kHalf, kClear, kOpaque};

// The blend each pixel of the picture is drawn with (-1: not drawn), and whether a pixel is
// drawn twice.
struct Coverage {
    std::vector<int> blend = std::vector<int>(static_cast<std::size_t>(kW * kH), -1);
    bool overlap = false;
};
Coverage Cover(const std::vector<TilePiece>& pieces) {
    Coverage c;
    for (const TilePiece& p : pieces) {
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.x + p.w, kW);
        EXPECT_LE(p.y + p.h, kH);
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) {
                int& b = c.blend[static_cast<std::size_t>(y * kW + x)];
                if (b != -1) c.overlap = true;
                b = p.blend;
            }
    }
    return c;
}

}  // namespace

TEST(PictureTiles, SmallPicturesAreNotTiled) {
    EXPECT_TRUE(TilesOf(Pixmap(255, 256)).Empty());
    EXPECT_TRUE(TilesOf(Pixmap()).Empty());
    EXPECT_FALSE(TilesOf(Pixmap(256, 256)).Empty());
}

TEST(PictureTiles, TraitsOfEachTile) {
    const PictureTiles tiles = TilesOf(Picture(kColumns));
    ASSERT_EQ(tiles.columns, 9);
    ASSERT_EQ(tiles.rows, 8);
    const std::uint8_t expected[9] = {kTileClear, kTileClear, kTileOpaque, kTileOpaque, 0,
                                      kTileWhite, 0,          kTileClear,  kTileOpaque};
    for (int r = 0; r < tiles.rows; ++r)
        for (int c = 0; c < tiles.columns; ++c)
            EXPECT_EQ(tiles.traits[static_cast<std::size_t>(r * tiles.columns + c)], expected[c])
                << "tile " << c << ", " << r;
}

// Per column of tiles, the blend it is drawn with (-1: left out), for each blend and colour.
TEST(PictureTiles, PiecesByBlendAndColour) {
    const PictureTiles tiles = TilesOf(Picture(kColumns));
    constexpr std::uint32_t kWhiteInk = 0xFFFFFFFFu, kFaint = 0x80FFFFFFu, kRed = 0xFF0000FFu;
    struct Case {
        const char* name;
        int blend;
        std::uint32_t colour;
        std::vector<int> columns;
    };
    const int A = ALPHABLEND, S = SOLIDBLEND, M = MASKBLEND, L = LIGHTBLEND, H = SHADEBLEND;
    const Case cases[] = {
        {"alpha, full ink", A, kWhiteInk, {-1, -1, S, S, A, A, A, -1, S}},
        {"alpha, tinted but opaque ink", A, kRed, {-1, -1, S, S, A, A, A, -1, S}},
        {"alpha, faint ink: nothing is opaque", A, kFaint, {-1, -1, A, A, A, A, A, -1, A}},
        {"mask", M, kWhiteInk, {-1, -1, S, S, M, M, M, -1, S}},
        {"mask, faint ink", M, kFaint, {-1, -1, M, M, M, M, M, -1, M}},
        {"light", L, kWhiteInk, {-1, -1, L, L, L, L, L, -1, L}},
        {"shade: white keeps what is there", H, kWhiteInk, {H, H, H, H, H, -1, H, H, H}},
        {"shade, tinted ink", H, kRed, {H, H, H, H, H, H, H, H, H}},
        {"solid", S, kWhiteInk, {S, S, S, S, S, S, S, S, S}},
    };
    for (const Case& c : cases) {
        const Coverage cover = Cover(PiecesOf(tiles, c.blend, c.colour));
        EXPECT_FALSE(cover.overlap) << c.name;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(cover.blend[static_cast<std::size_t>(y * kW + x)],
                          c.columns[static_cast<std::size_t>(x / kTileSize)])
                    << c.name << " at " << x << ", " << y;
    }
}

TEST(PictureTiles, NeighboursDrawnAlikeAreJoined) {
    // The whole picture opaque: one piece without blending, as big as the picture.
    const std::vector<TilePiece> one =
        PiecesOf(TilesOf(Picture(std::vector<Fill>(9, kOpaque))), ALPHABLEND, 0xFFFFFFFFu);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].w, kW);
    EXPECT_EQ(one[0].h, kH);
    EXPECT_EQ(one[0].blend, SOLIDBLEND);
    // Columns: two opaque runs and the blended ones between, each a full-height piece.
    EXPECT_EQ(PiecesOf(TilesOf(Picture(kColumns)), ALPHABLEND, 0xFFFFFFFFu).size(), 3u);
    // Everything clear: nothing to draw.
    EXPECT_TRUE(PiecesOf(TilesOf(Picture(std::vector<Fill>(9, kClear))), ALPHABLEND, 0xFFFFFFFFu).empty());
}

TEST(PictureTiles, PiecesEndAtThePicturesEdge) {
    Pixmap p(300, 250);  // neither side a whole number of tiles
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.WritePixel(x, y, 0xFF102030u);
    const std::vector<TilePiece> pieces = PiecesOf(TilesOf(p), ALPHABLEND, 0xFFFFFFFFu);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].w, 300);
    EXPECT_EQ(pieces[0].h, 250);
}

// The pieces kept for a picture follow the blend and the colour it is drawn with.
TEST(PictureTiles, KeptPiecesFollowTheBlendAndTheColour) {
    const PictureTiles tiles = TilesOf(Picture(kColumns));
    const struct {
        int blend;
        std::uint32_t colour;
    } draws[] = {{ALPHABLEND, 0xFFFFFFFFu},
                 {ALPHABLEND, 0xFFFFFFFFu},
                 {ALPHABLEND, 0x80FFFFFFu},
                 {SHADEBLEND, 0xFFFFFFFFu},
                 {ALPHABLEND, 0xFFFFFFFFu}};
    for (const auto& d : draws) {
        SCOPED_TRACE(testing::Message() << d.blend << " " << std::hex << d.colour);
        const std::vector<TilePiece> fresh = PiecesOf(tiles, d.blend, d.colour);
        const std::vector<TilePiece>& kept = tiles.Pieces(d.blend, d.colour);
        ASSERT_EQ(kept.size(), fresh.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].x, fresh[i].x);
            EXPECT_EQ(kept[i].y, fresh[i].y);
            EXPECT_EQ(kept[i].w, fresh[i].w);
            EXPECT_EQ(kept[i].h, fresh[i].h);
            EXPECT_EQ(kept[i].blend, fresh[i].blend);
        }
    }
}
