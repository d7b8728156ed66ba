// The layer the screen file watches the frames through stands between the game and the real
// drawing layer: what the game asks of drawing must reach the real layer as it would without it.
#include "app/frame_watch.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/fake/fake_graphics.h"
#include "platform/image.h"

namespace {

// A drawing layer that passes over every picture drawn while covered, as the real one passes
// over a picture still decoding.
class SkippingGraphics : public platform::fake::FakeGraphics {
public:
    void DrawImage(platform::Image& image, float x, float y, int frame) override {
        if (Covered()) {
            ++skipped_;
            return;
        }
        FakeGraphics::DrawImage(image, x, y, frame);
    }
};

class FrameWatchLayer : public ::testing::Test {
protected:
    SkippingGraphics inner;
    FrameWatch frames;
    std::unique_ptr<platform::Graphics> layer = WatchDrawing(inner, frames);
    platform::ImagePtr picture = platform::Image::FromPixmap(platform::Pixmap(12, 4), 4, 4, 0, 3, 0);
};

TEST_F(FrameWatchLayer, CoveredDrawingReachesTheRealLayerWithItsBudget) {
    layer->SetCovered(true, 3'000'000);
    ASSERT_NE(inner.Last("SetCovered"), nullptr);
    EXPECT_EQ(inner.Last("SetCovered")->args, (std::vector<float>{1.0f, 3.0f}));
    EXPECT_TRUE(inner.Covered());
    layer->DrawImage(*picture, 0, 0);
    layer->DrawImage(*picture, 5, 0);
    EXPECT_EQ(layer->SkippedWhileCovered(), 2u) << "what the real layer passed over";
    layer->SetCovered(false);
    EXPECT_FALSE(inner.Covered());
    layer->DrawImage(*picture, 0, 0);
    EXPECT_EQ(inner.Count("DrawImage"), 1);
}

TEST_F(FrameWatchLayer, PicturesMadeAFewFramesAtATimeSayWhenTheyAreDone) {
    inner.PrecacheFramesPerCall(2);
    EXPECT_FALSE(layer->PrecacheWithin(*picture, 1'000'000));
    EXPECT_TRUE(layer->PrecacheWithin(*picture, 1'000'000)) << "three frames, two a call";
    EXPECT_EQ(inner.Count("Precache"), 2);
}

// Scenes the game asks to have drawn ahead: under the black before a fade-in, under a box.
TEST_F(FrameWatchLayer, ScenesToDrawAheadReachTheRealLayer) {
    layer->KeepCoveredScene();
    layer->KeepSceneBelow();
    EXPECT_EQ(inner.Count("KeepCoveredScene"), 1);
    EXPECT_EQ(inner.Count("KeepSceneBelow"), 1);
    inner.CoveredSceneFrames(2);
    EXPECT_TRUE(layer->CoveredScenePending());
}

TEST_F(FrameWatchLayer, AFrameDrawnAsTheOneBeforeItCountsAsStill) {
    for (int frame = 0; frame < 3; ++frame) {
        layer->Cls();
        layer->DrawImage(*picture, 10, 10);
        layer->Flip(1);
    }
    EXPECT_EQ(frames.StillFrames(), 2);
    layer->DrawImage(*picture, 11, 10);
    layer->Flip(1);
    EXPECT_EQ(frames.StillFrames(), 0);
    EXPECT_EQ(inner.Flips(), 4);
}

}  // namespace
