/*
 * Checks that rectangles packed onto a page of fixed size stay inside it and apart from each
 * other, and that a reset empties the page.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/shelf_packer.h"

using platform::sdl::ShelfPacker;

namespace {

struct Placed {
    int x, y, w, h;
};

bool Overlap(const Placed& a, const Placed& b) {
    // The comparisons are strict, so shared edges are no overlap: with a at x 0 and 34 wide, b at
    // x 34 fails 34 < 34.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ShelfPacker, PlacementsStayOnThePageAndNeverOverlap) {
    ShelfPacker packer(256, 256);
    std::vector<Placed> placed;
    const int sizes[][2] = {{34, 34}, {66, 18}, {10, 10}, {100, 40}, {34, 34}, {3, 90}, {200, 20}};
    for (int round = 0; round < 20; ++round) {
        for (const auto& s : sizes) {
            int x, y;
            // Refusals are expected: a round asks for 11870 pixels, so twenty rounds far exceed
            // the page's 65536.
            if (!packer.Allocate(s[0], s[1], x, y)) continue;
            Placed p{x, y, s[0], s[1]};
            EXPECT_GE(x, 0);
            EXPECT_GE(y, 0);
            EXPECT_LE(x + p.w, 256);
            EXPECT_LE(y + p.h, 256);
            for (const Placed& q : placed) ASSERT_FALSE(Overlap(p, q));
            placed.push_back(p);
        }
    }
    // A packer that refused everything would pass the loop unnoticed.
    EXPECT_GT(placed.size(), 10u);
}

TEST(ShelfPacker, RefusesWhatCannotFitAndStartsOverAfterReset) {
    ShelfPacker packer(64, 64);
    int x, y;
    EXPECT_FALSE(packer.Allocate(65, 1, x, y));
    EXPECT_FALSE(packer.Allocate(0, 5, x, y));
    EXPECT_TRUE(packer.Allocate(64, 64, x, y));
    EXPECT_FALSE(packer.Allocate(1, 1, x, y));
    packer.Reset();
    EXPECT_TRUE(packer.Allocate(8, 8, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

}  // namespace
