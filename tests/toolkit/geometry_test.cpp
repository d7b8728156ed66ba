// Vectors, segments, circles and the small collision tests.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/shell/game_image.h"
#include "framework/toolkit/collision.h"
#include "framework/toolkit/geometry.h"
#include "framework/toolkit/vector.h"
#include "platform/fake/fake_graphics.h"

namespace {

// Tolerance for results that pass through trigonometry or a division by a length. Tests on small
// whole numbers and binary fractions compare exactly.
constexpr double kNear = 1e-9;

// The wall is given by its direction, and its length must not matter, which is why the cases use
// lengths 10, 5 and the root of 2. The part of (3, 4) along the wall is kept and the part across
// it is turned round: along (10, 0) that gives (3, -4).
TEST(VectorTest, ReboundReflectsOffTheWallsNormal) {
    const struct {
        const char* what;
        double wx, wy;
        double x, y;
    } cases[] = {
        {"horizontal wall", 10, 0, 3, -4},
        {"vertical wall", 0, 5, -3, 4},
        {"diagonal wall swaps the components", 1, 1, 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = TVector::Create(3, 4);
        const auto wall = TVector::Create(c.wx, c.wy);
        EXPECT_EQ(v->Rebound(*wall), 0);
        EXPECT_NEAR(v->x, c.x, kNear);
        EXPECT_NEAR(v->y, c.y, kNear);
        EXPECT_EQ(wall->x, c.wx) << "the wall is not changed";
        EXPECT_EQ(wall->y, c.wy);
    }
}

TEST(VectorTest, SubtractedVectorsRunFromTheFirstToTheSecond) {
    const auto a = TVector::Create(1, 1);
    const auto b = TVector::Create(4, 5);
    // The result is the second minus the first: (4 - 1, 5 - 1) = (3, 4), whose length is exactly
    // 5.
    const auto ab = TVector::CreateFromVectorsSubtracted(*a, *b);
    EXPECT_EQ(ab->x, 3);
    EXPECT_EQ(ab->y, 4);
    EXPECT_EQ(ab->CalcLength(), 5);
    EXPECT_EQ(a->x, 1) << "the arguments are not changed";
    EXPECT_EQ(b->y, 5);
    // The shortcut is a - b: the same vector the other way round.
    const auto shortcut = VectorsSubtracted(*a, *b);
    EXPECT_EQ(shortcut->x, -3);
    EXPECT_EQ(shortcut->y, -4);
}

TEST(VectorTest, ShortcutsEqualTheirClassTwins) {
    const auto a = TVector::Create(1.5, -2);
    const auto b = TVector::Create(4, 0.25);
    const auto added = VectorsAdded(*a, *b);
    const auto twin_added = TVector::CreateFromVectorsAdded(*a, *b);
    EXPECT_EQ(added->x, twin_added->x);
    EXPECT_EQ(added->y, twin_added->y);
    EXPECT_EQ(added->x, 5.5);
    // 2.5 has the same value as a float and as a double, so the two results can be compared
    // exactly. A factor such as 0.1 would differ between the types.
    const auto scaled = VectorScaled(*a, 2.5f);
    const auto twin_scaled = TVector::CreateFromVectorScaled(*a, 2.5);
    EXPECT_EQ(scaled->x, twin_scaled->x);
    EXPECT_EQ(scaled->y, twin_scaled->y);
    EXPECT_EQ(scaled->y, -5);
    EXPECT_EQ(a->x, 1.5) << "the shortcuts work on a copy";
}

// One variable is reused through the test, so the order of the steps matters within each block.
TEST(VectorTest, ArithmeticTable) {
    auto v = TVector::Create(1, 0);
    // The angle is in degrees. The cosine of a right angle does not come out as exactly 0 in
    // floating point, hence the tolerance.
    v->Rotate(90);
    EXPECT_NEAR(v->x, 0, kNear);
    EXPECT_NEAR(v->y, 1, kNear);

    v = TVector::CreateFromPoints(2, 3, 5, 7);
    EXPECT_EQ(v->x, 3);
    EXPECT_EQ(v->y, 4);
    // The normal of (x, y) is (-y, x), so (3, 4) gives (-4, 3) and the dot product is 3 * -4 + 4 *
    // 3 = 0. It has the vector's length and is not scaled to 1.
    const auto normal = v->CalcNormal();
    EXPECT_EQ(normal->x, -4);
    EXPECT_EQ(normal->y, 3);
    EXPECT_EQ(v->DotProduct(*normal), 0);
    EXPECT_EQ(v->CalcSlope(), 4.0 / 3.0);
    v->Normalise();
    EXPECT_NEAR(v->CalcLength(), 1, kNear);

    v = TVector::Create(2, -3);
    // Multiply and Scale cancel out: (2, -3) becomes (4, -6), then (2, -3) again, and Reverse
    // makes it (-2, 3).
    v->Multiply(2);
    v->Scale(0.5);
    v->Reverse();
    EXPECT_EQ(v->x, -2);
    EXPECT_EQ(v->y, 3);
    const auto copy = v->CreateCopy();
    copy->AddVector(*TVector::Create(1, 1));
    EXPECT_EQ(v->x, -2) << "a copy is its own vector";
    // The copy is (-1, 4) by now. Taking it over and subtracting (1, 1) brings v back to (-2, 3).
    v->CopyFrom(*copy);
    EXPECT_EQ(v->x, -1);
    v->SubtractVector(*TVector::Create(1, 1));
    EXPECT_EQ(v->x, -2);
    EXPECT_EQ(v->y, 3);

    // A zero vector has no direction and no caller normalises one.
    auto zero = TVector::Create(0, 0);
    // Dividing 0 by a length of 0 gives NaN, which would spread silently through later sums, so a
    // caller that may hold a zero vector has to check first.
    zero->Normalise();
    EXPECT_TRUE(std::isnan(zero->x));
}

// A rectangle covers x up to but not including x + w. The fixed one spans columns 0 to 9, so a
// neighbour starting at 10 only touches it while one starting at 9 shares a column.
TEST(GeometryTest, RectsOverlapOnlyWithSharedArea) {
    const struct {
        int x2, y2, w2, h2;
        int expected;
    } cases[] = {
        {10, 0, 5, 5, 0},   // right edges touch
        {9, 0, 5, 5, 1},    // one column shared
        {0, 10, 5, 5, 0},   // bottom edges touch
        {-5, -5, 5, 5, 0},  // corners touch
        {2, 2, 2, 2, 1},    // inside
        {-20, 0, 5, 5, 0},  // well apart
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectsOverlap(0, 0, 10, 10, c.x2, c.y2, c.w2, c.h2), c.expected) << c.x2 << "," << c.y2;
    }
}

// A distance equal to the radius counts as a hit. The segment is tested, not the endless line
// through it: the one from x 8 to 20 points straight at the centre but its nearest end is 8 away,
// beyond the radius of 5. A zero-length segment acts as a point.
TEST(GeometryTest, CircleLineCollideIsInclusive) {
    const auto circle = TCircle::Create(0, 0, 5, nullptr);
    const struct {
        const char* what;
        double sx, sy, ex, ey;
        int expected;
    } cases[] = {
        {"touching at x 5", 5, -10, 5, 10, 1},  {"just past at x 5.01", 5.01, -10, 5.01, 10, 0},
        {"crossing", -10, 0, 10, 0, 1},         {"ends 3 pixels before the circle", 8, 0, 20, 0, 0},
        {"ends on the circle", 5, 0, 20, 0, 1}, {"zero length inside", 1, 1, 1, 1, 1},
        {"zero length outside", 6, 0, 6, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CircleLineCollide(*circle, *TLine::Create(c.sx, c.sy, c.ex, c.ey)), c.expected) << c.what;
    }
}

// Unlike CircleLineCollide, a distance equal to the radius is a miss here. With radius 3 and a
// segment ending at x 10, the point at x 12 is 2 away and hits, while x 13 is exactly 3 away and
// misses. A zero-length segment is measured as a point, so no division by its length may spoil the
// result.
TEST(GeometryTest, PointNearSegmentIsStrict) {
    const struct {
        const char* what;
        double ax, ay, bx, by, px, py;
        int expected;
    } cases[] = {
        {"exactly the radius away", 0, 0, 10, 0, 5, 3, 0},           {"inside the radius", 0, 0, 10, 0, 5, 2.99, 1},
        {"beyond the end, measured from it", 0, 0, 10, 0, 12, 0, 1}, {"beyond the end, too far", 0, 0, 10, 0, 13, 0, 0},
        {"zero-length segment, near", 4, 4, 4, 4, 5, 5, 1},          {"zero-length segment, far", 4, 4, 4, 4, 8, 4, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointNearSegment(c.ax, c.ay, c.bx, c.by, c.px, c.py, 3), c.expected) << c.what;
    }
}

TEST(GeometryTest, SqrtDiffOfSquaresIsTheOtherLeg) {
    // The hypotenuse comes first: 25 - 9 = 16 gives 4. Swapped arguments take the root of -16 and
    // yield NaN.
    EXPECT_EQ(SqrtDiffOfSquares(5, 3), 4);
    EXPECT_TRUE(std::isnan(SqrtDiffOfSquares(3, 5)));
}

TEST(GeometryTest, LineAndCircleHoldTheirShape) {
    auto line = TLine::CreateFromVector(1, 2, *TVector::Create(3, 4));
    // length is a stored field, so it must be brought up to date with CalcLength before it is
    // read.
    EXPECT_EQ(line->length, 0) << "not measured until asked";
    line->CalcLength();
    EXPECT_EQ(line->length, 5);
    EXPECT_EQ(line->CalcSlope(), 4.0 / 3.0);
    const auto v = line->GetVector();
    EXPECT_EQ(v->x, 3);
    // The vector runs from the given start point: (10, 20) plus (-1, 0) ends at (9, 20).
    line->SetFromVector(*TVector::Create(-1, 0), 10, 20);
    EXPECT_EQ(line->ex, 9);
    EXPECT_EQ(line->ey, 20);

    TAccuratePoint point;
    point.Set(1.5f, 2.5f);
    EXPECT_EQ(point.Y, 2.5f);
}

TEST(GeometryTest, ColouredShapesDrawInTheirColourAndPutWhiteBack) {
    platform::fake::FakeGraphics gfx;
    platform::SetGraphics(&gfx);
    auto line = TLine::Create(0, 0, 10, 0);
    line->Color = TColor::Create(200, 10, 10, 0.5f);
    line->Draw(1);
    // The recorded call carries the drawing state of its own moment, so the line's colour can
    // still be checked after the state has gone back to white.
    const auto* drawn = gfx.Last("DrawLine");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->state.red, 200);
    EXPECT_EQ(drawn->state.alpha, 0.5f);
    EXPECT_EQ(gfx.State().red, 255);
    EXPECT_EQ(gfx.State().alpha, 1.0f);

    const auto circle = TCircle::Create(50, 40, 10, TColor::Create(0, 0, 255, 1));
    circle->Draw();
    const auto* oval = gfx.Last("DrawOval");
    ASSERT_NE(oval, nullptr);
    // The oval is given by its bounding box: centre (50, 40) less radius 10 is (40, 30), and both
    // sides are 20.
    EXPECT_EQ(oval->args, (std::vector<float>{40, 30, 20, 20}));
    EXPECT_EQ(oval->state.blue, 255);
    EXPECT_EQ(oval->state.red, 0);
    platform::SetGraphics(nullptr);
}

// A 10 x 10 picture whose top-left 5 x 5 corner is transparent.
std::shared_ptr<TGameImage> CornerPicture() {
    auto image = platform::Image::Create(10, 10, 1, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (x >= 5 || y >= 5) image->WritePixel(x, y, 0xFF00FF00u);
    // The final 0 leaves the handle at the top left, so a picture placed at (100, 100) spans 100
    // to 109 both ways.
    return TGameImage::CreateFromImage(image, "CORNER", 0);
}

// Placed at (100, 100), the transparent corner covers 100 to 104. A 2-pixel rectangle from 104
// reaches column 105, the first opaque one. The empty rectangle lies on opaque pixels and still
// misses, since it has no area.
TEST(GeometryTest, ImageRectCollideSeesOnlyOpaquePixels) {
    const auto picture = CornerPicture();
    const struct {
        const char* what;
        int rx, ry, rw, rh;
        int expected;
    } cases[] = {
        {"inside the transparent corner", 100, 100, 5, 5, 0},
        {"one pixel into the opaque part", 104, 100, 2, 2, 1},
        {"below the corner", 100, 105, 1, 1, 1},
        {"beside the picture", 110, 100, 5, 10, 0},
        {"covering everything", 90, 90, 40, 40, 1},
        {"empty rectangle", 105, 105, 0, 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageRectCollide(*picture, 100, 100, 0, c.rx, c.ry, c.rw, c.rh), c.expected) << c.what;
    }
    // The picture's handle applies: mid-handled, the picture spans 95..104.
    picture->MidHandle(1);
    EXPECT_EQ(ImageRectCollide(*picture, 100, 100, 0, 95, 95, 5, 5), 0);
    EXPECT_EQ(ImageRectCollide(*picture, 100, 100, 0, 100, 95, 1, 1), 1);
}

// The two masks after the position and frame, or the size, name the layers to test and the layers
// to write; 0 means none. Hits are returned as the id pointers given when writing, here addresses
// of locals. The layers are shared state, so they are reset before and after.
TEST(CollisionTest, RectangleTestWritesNothingUnlessAsked) {
    ResetCollisions();
    const auto picture = CornerPicture();
    int id = 0;
    CollideImage(picture->image, 0, 0, 0, 0, 1u, &id);
    const auto hits = CollideRect(6, 6, 1, 1, 1u, 0, nullptr);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], &id);
    // Nothing was written by the test, so a picture tested against layer 1 meets only itself.
    const auto again = CollideImage(picture->image, 0, 0, 0, 1u, 0, nullptr);
    EXPECT_EQ(again.size(), 1u);
    // A rectangle written into layer 2 is a fully opaque block there.
    int block = 0;
    CollideRect(0, 0, 3, 3, 0, 2u, &block);
    // At -4 the transparent corner ends at 0, so opaque pixels cover 1 and 2 of the block, which
    // spans 0 to 2. At -2 the corner spans -2 to 2 and hides the whole block.
    const auto seen = CollideImage(picture->image, -4, -4, 0, 2u, 0, nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], &block);
    EXPECT_TRUE(CollideImage(picture->image, -2, -2, 0, 2u, 0, nullptr).empty())
        << "only the transparent corner lies over the block";
    ResetCollisions();
}

}  // namespace
