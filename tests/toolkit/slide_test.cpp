// Slides, slide shows and moving text lines: effect timing, fades to and from black, the
// cross-fade, letter-box bars, masks and the paths of slide lines.
#include <gtest/gtest.h>

#include "framework/shell/game_image.h"
#include "framework/toolkit/slide.h"
#include "framework/toolkit/slide_line.h"
#include "framework/toolkit/slide_show.h"
#include "widget_test_support.h"

namespace {

using Effect = TTransitionEffect;

// Effect lengths are given in milliseconds and counted in ticks of 5 ms, so 1000 ms are 200 ticks.
// The screen is 800 by 600, which puts a centred slide at (400, 300).
class SlideTest : public widgets_test::WidgetTest {
protected:
    // Made in memory, so tests that are not about loading need no graphic file.
    static std::shared_ptr<TGameImage> Picture(int w = 80, int h = 60) {
        return TGameImage::CreateFromImage(platform::Image::Create(w, h, 1, 0), "PIC", 1);
    }
    // A centred slide with an in-memory picture.
    static std::shared_ptr<TSlide> Slide(const std::shared_ptr<Effect>& in, const std::shared_ptr<Effect>& hold,
                                         const std::shared_ptr<Effect>& out) {
        auto slide = TSlide::Create("", 0, 1, in, hold, out);
        slide->Image = Picture();
        // Called again by hand because the picture is set after Create.
        slide->CentreCoords();
        return slide;
    }
    // The alpha of the black veil drawn in the last frame; -1 when there was none.
    float VeilAlpha() const {
        // Searches backwards for the newest black rectangle that covers the whole screen;
        // letter-box bars are smaller and do not match. The -1 cannot be a real alpha, so a
        // missing veil differs from a veil drawn with alpha 0.
        for (auto it = graphics_.Calls().rbegin(); it != graphics_.Calls().rend(); ++it) {
            if (it->op == "DrawRect" && it->args == std::vector<float>{0, 0, 800, 600} && it->state.red == 0)
                return it->state.alpha;
        }
        return -1.0f;
    }
    // The calls are cleared first, otherwise a veil from an earlier frame could be found.
    float FrameVeil(TSlide& slide) {
        graphics_.ClearCalls();
        slide.Draw();
        return VeilAlpha();
    }
};

// 2000 ms / 5 ms = 400 ticks. Manage answers 0 while the slide runs and 1 on the very tick that
// ends it.
TEST_F(SlideTest, HoldOf2000MsEndsOnTick400) {
    auto slide = Slide(nullptr, Effect::Create(Effect::kPlain, 2000), nullptr);
    for (int tick = 1; tick < 400; ++tick) ASSERT_EQ(slide->Manage(), 0) << tick;
    EXPECT_EQ(slide->Manage(), 1);
}

// With a Delta of 1.5, two calls count 3 ticks against a length of 2, so hold starts at 1. The
// third call makes 2.5 and carries 0.5 into out, and the fourth reaches 2 there and ends the
// slide.
TEST_F(SlideTest, EffectsRunInOrderAndCarryTheOvershoot) {
    auto in = Effect::Create(Effect::kPlain, 10);  // 2 ticks
    auto hold = Effect::Create(Effect::kPlain, 10);
    auto out = Effect::Create(Effect::kPlain, 10);
    auto slide = Slide(in, hold, out);
    EXPECT_EQ(slide->CurrentEffect, in);
    Delta = 1.5f;
    slide->Manage();
    slide->Manage();
    EXPECT_EQ(slide->CurrentEffect, hold);
    EXPECT_FLOAT_EQ(slide->Counter, 1.0f) << "3 ticks in an effect of 2: one carries on";
    EXPECT_EQ(slide->Manage(), 0);
    EXPECT_EQ(slide->CurrentEffect, out);
    EXPECT_EQ(slide->Manage(), 1);

    // Missing effects are skipped; one effect object may stand in two places.
    auto shared = Slide(in, in, nullptr);
    // Two plays of the same 2-tick effect take four ticks. The slide must go on to the second
    // place although the effect object is the same, so the pointer alone does not tell where it
    // is.
    Delta = 1.0f;
    shared->Manage();
    shared->Manage();
    EXPECT_EQ(shared->Manage(), 0);
    EXPECT_EQ(shared->Manage(), 1);
    // With no first and second effect the slide starts in the third.
    EXPECT_EQ(Slide(nullptr, nullptr, out)->CurrentEffect, out);
}

// A length of 0 counts as finished, with a ratio of 1, so the first frame already shows the end of
// the fade and the first Manage ends the slide.
TEST_F(SlideTest, EffectOfNoLengthEndsAtOnce) {
    auto slide = Slide(Effect::Create(Effect::kFromBlack, 0), nullptr, nullptr);
    EXPECT_EQ(slide->Ratio(), 1.0f);
    EXPECT_EQ(FrameVeil(*slide), 0.0f) << "no division by zero: the picture is clear";
    EXPECT_EQ(slide->Manage(), 1);
}

// The veil's alpha is 1 minus the ratio for a fade from black and the ratio itself for a fade to
// black, so both are at 0.5 after 100 of 200 ticks.
TEST_F(SlideTest, FromBlackClearsOver200TicksAndToBlackDarkens) {
    const struct {
        int type;
        float start, middle;
    } cases[] = {{Effect::kFromBlack, 1.0f, 0.5f}, {Effect::kToBlack, 0.0f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto slide = Slide(Effect::Create(c.type, 1000), Effect::Create(Effect::kPlain, 1000), nullptr);
        EXPECT_EQ(FrameVeil(*slide), c.start);
        for (int i = 0; i < 100; ++i) slide->Manage();
        EXPECT_NEAR(FrameVeil(*slide), c.middle, 1e-5f);
        for (int i = 0; i < 100; ++i) slide->Manage();
        EXPECT_EQ(FrameVeil(*slide), -1.0f) << "the plain hold has no veil";
    }
}

// Half way the mask's scale is 1 + (3 - 1) * 0.5 = 2, drawn at the middle of the screen. The veil
// that normally belongs to the fade is left out unless MaskAndFade is set.
TEST_F(SlideTest, MaskGrowsOverTheEffectAndMayFadeToo) {
    auto effect = Effect::Create(Effect::kToBlack, 1000);
    effect->MaskImage = Picture(20, 20);
    effect->MaskStartSize = 1;
    effect->MaskEndSize = 3;
    auto slide = Slide(effect, nullptr, nullptr);
    for (int i = 0; i < 100; ++i) slide->Manage();
    graphics_.ClearCalls();
    slide->Draw();
    const auto draws = graphics_.Draws();
    ASSERT_EQ(draws.size(), 2u) << "the picture and the mask; no veil without MaskAndFade";
    EXPECT_EQ(draws[1].image, effect->MaskImage->image.get());
    EXPECT_FLOAT_EQ(draws[1].state.scale_x, 2.0f);
    EXPECT_EQ(draws[1].args, (std::vector<float>{400, 300}));
    effect->MaskAndFade = 1;
    EXPECT_NEAR(FrameVeil(*slide), 0.5f, 1e-5f);
    // A plain effect shows its mask at the end size.
    auto plain = Effect::Create(Effect::kPlain, 1000);
    plain->MaskImage = effect->MaskImage;
    plain->MaskEndSize = 1.5f;
    auto still = Slide(nullptr, plain, nullptr);
    graphics_.ClearCalls();
    still->Draw();
    EXPECT_FLOAT_EQ(graphics_.Draws().back().state.scale_x, 1.5f);
    // The mask's scale must not leak into whatever is drawn next.
    EXPECT_EQ(graphics_.State().scale_x, 1.0f);
}

// A positive scroll speed moves the picture left: 400 - 200 * 0.5 = 300. The zoom is added each
// tick, so the scale grows from 1 to 1 + 200 * 0.01 = 3.
TEST_F(SlideTest, ScrollOfHalfAPixelMoves100PixelsIn200Ticks) {
    auto hold = Effect::Create(Effect::kPlain, 2000);
    hold->ScrollSpeedX = 0.5f;
    hold->ZoomSpeed = 0.01f;
    auto slide = Slide(nullptr, hold, nullptr);
    for (int i = 0; i < 200; ++i) slide->Manage();
    EXPECT_FLOAT_EQ(slide->x, 300.0f);
    EXPECT_NEAR(slide->scale, 3.0f, 1e-4f);
    // A user hook answering 0 holds the scroll and zoom, not the clock.
    slide->UserManage = [](TSlide*) { return 0; };
    slide->Manage();
    EXPECT_FLOAT_EQ(slide->x, 300.0f);
    // The counter still moves from 200 to 201, so a hook that answers 0 cannot keep a slide from
    // ending.
    EXPECT_FLOAT_EQ(slide->Counter, 201.0f);
}

// When the show moves on, it hands the finished slide to the next one as LastSlide. During a
// cross-fade that slide is still managed and drawn underneath, so its scroll does not stop with a
// jerk.
TEST_F(SlideTest, CrossFadeDrawsThePreviousSlideAndKeepsItScrolling) {
    auto show = TSlideShow::Create();
    auto first_hold = Effect::Create(Effect::kPlain, 10);
    first_hold->ScrollSpeedX = 1;
    show->Items.push_back(Slide(nullptr, first_hold, nullptr));
    show->Items.push_back(Slide(Effect::Create(Effect::kCrossFade, 1000), nullptr, nullptr));
    const auto first = show->Items[0];
    const auto second = show->Items[1];
    EXPECT_EQ(show->Manage(), TSlideShow::kPlaying);
    EXPECT_EQ(show->Manage(), TSlideShow::kNextSlide);
    EXPECT_EQ(second->LastSlide, first);
    // Taken after the change of slide, since the first slide has already scrolled during its own
    // two ticks.
    const float x = first->x;
    for (int i = 0; i < 50; ++i) show->Manage();
    EXPECT_FLOAT_EQ(first->x, x - 50) << "the first slide scrolls on by its own last effect";

    graphics_.ClearCalls();
    show->Draw();
    const auto draws = graphics_.Draws();
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[0].image, first->Image->image.get());
    // The old slide is drawn solid and the new one blended over it, so the order of the two draws
    // matters. After 50 of 200 ticks the new one has alpha 0.25.
    EXPECT_EQ(draws[0].state.blend, platform::SOLIDBLEND);
    EXPECT_EQ(draws[1].image, second->Image->image.get());
    EXPECT_EQ(draws[1].state.blend, platform::ALPHABLEND);
    EXPECT_FLOAT_EQ(draws[1].state.alpha, 0.25f);

    // Without a previous slide a cross-fade draws as a plain effect.
    auto alone = Slide(Effect::Create(Effect::kCrossFade, 1000), nullptr, nullptr);
    graphics_.ClearCalls();
    alone->Draw();
    ASSERT_EQ(graphics_.Draws().size(), 1u);
    EXPECT_EQ(graphics_.Draws()[0].state.blend, platform::SOLIDBLEND);
}

// Each slide lasts 5 ms, a single tick. The answer is 2 for each move to a next slide, 1 on the
// tick that ends the last one and 0 from then on.
TEST_F(SlideTest, ShowOfThreeSlidesMovesOnTwiceThenEndsAndDrawsNothing) {
    auto show = TSlideShow::Create();
    for (int i = 0; i < 3; ++i) show->Items.push_back(Slide(nullptr, Effect::Create(0, 5), nullptr));
    std::vector<int> results;
    for (int i = 0; i < 4; ++i) results.push_back(show->Manage());
    EXPECT_EQ(results, (std::vector<int>{2, 2, 1, 0}));
    EXPECT_EQ(show->Finished, 1);
    // The last slide stays the current one after the end, so it is the finished state that stops
    // the drawing and not a missing slide.
    EXPECT_EQ(show->GetCurrentSlide(), show->Items[2]);
    graphics_.ClearCalls();
    EXPECT_EQ(show->Draw(), 0);
    EXPECT_TRUE(graphics_.Draws().empty());
}

// The height is that of the picture area left open: the two bars share 600 - 450 = 150 pixels, 75
// each, and the lower one starts at 525.
TEST_F(SlideTest, LetterBoxBarsTopAndBottom) {
    auto show = TSlideShow::Create();
    show->Items.push_back(Slide(nullptr, Effect::Create(0, 1000), nullptr));
    show->LetterBoxHeight = 450;
    graphics_.ClearCalls();
    EXPECT_EQ(show->Draw(), 1);
    std::vector<std::vector<float>> bars;
    for (const auto& call : graphics_.Calls())
        if (call.op == "DrawRect" && call.state.red == 0) bars.push_back(call.args);
    EXPECT_EQ(bars, (std::vector<std::vector<float>>{{0, 0, 800, 75}, {0, 525, 800, 75}}));
    // The bars are drawn in black, so the colour has to be put back for the drawing that follows.
    EXPECT_EQ(graphics_.State().red, 255);
}

// An empty show has no current slide, and every call has to cope with that by answering 0 or null.
TEST_F(SlideTest, ShowWithoutSlidesDoesNothing) {
    auto show = TSlideShow::Create();
    EXPECT_EQ(show->Manage(), 0);
    EXPECT_EQ(show->Draw(), 0);
    EXPECT_EQ(show->GetCurrentSlide(), nullptr);
    EXPECT_EQ(show->PreCache(), 0);
}

// AddSlide loads the picture at once. The picture is 200 wide, so its handle is at 100 and the
// slide's coordinates mean its middle.
TEST_F(SlideTest, ShowLoadsItsPicturesAndKillReleasesThem) {
    Graphic("dawn", 200, 100);
    auto show = TSlideShow::Create();
    auto slide = show->AddSlide(Game->ImagePath + "dawn.png", -1, 1, nullptr, Effect::Create(0, 1000), nullptr);
    ASSERT_TRUE(slide->Image);
    EXPECT_EQ(slide->Image->image->HandleX(), 100.0f) << "centred slides are mid-handled";
    EXPECT_EQ(slide->x, 400.0f);
    EXPECT_EQ(slide->y, 300.0f);
    EXPECT_EQ(show->PreCache(), 0);
    show->Kill();
    EXPECT_TRUE(show->Items.empty());
    // The test still holds the slide, yet its picture is gone: Kill releases the pictures itself
    // and does not just drop the show's list.
    EXPECT_FALSE(slide->Image);
    // An uncentred slide stays where it is put.
    EXPECT_EQ(TSlide::Create(Game->ImagePath + "dawn.png", -1, 0, nullptr, nullptr, nullptr)->x, 0);
}

// A copy keeps the type, length, scroll speed and mask start size and shares the mask picture, but
// ZoomSpeed and MaskAndFade start again at 0. Code that needs these two has to set them on the
// copy.
TEST_F(SlideTest, CopyOfAnEffectHasNoZoom) {
    auto effect = Effect::Create(Effect::kToBlack, 500);
    EXPECT_EQ(effect->Length, 100);
    effect->ZoomSpeed = 0.2f;
    effect->ScrollSpeedY = 3;
    effect->MaskImage = Picture();
    effect->MaskStartSize = 4;
    effect->MaskAndFade = 1;
    const auto copy = effect->CreateCopy();
    EXPECT_EQ(copy->EffectType, Effect::kToBlack);
    EXPECT_EQ(copy->Length, 100);
    EXPECT_EQ(copy->ScrollSpeedY, 3.0f);
    EXPECT_EQ(copy->MaskImage, effect->MaskImage);
    EXPECT_EQ(copy->MaskStartSize, 4.0f);
    EXPECT_EQ(copy->ZoomSpeed, 0.0f);
    EXPECT_EQ(copy->MaskAndFade, 0);
}

// The first phase is 500 ms, or 100 ticks, and the second 100 ms, or 20 ticks. After 50 ticks the
// line is half way to (100, 50). After 110 it is 10 ticks into the second phase, at y 50 + 100 *
// 10 / 20 = 100. After 130 it is past the end and rests at the last point.
TEST_F(SlideTest, SlideLineMovesAlongItsPhases) {
    TSlideLine line;
    line.InitLine("Hello", 0, 0, 100, 50, 500);
    EXPECT_EQ(line.GetX(), 100.0f) << "drawn at its last point before it starts";
    line.AddPhaseSpecial(100, 50, 100, 150, 100);
    // The resting point is the end of the last phase, so adding a phase moves it even before the
    // start.
    EXPECT_EQ(line.GetY(), 150.0f);
    line.Start();
    for (int i = 0; i < 50; ++i) line.Manage();
    EXPECT_FLOAT_EQ(line.GetX(), 50.0f);
    EXPECT_FLOAT_EQ(line.GetY(), 25.0f);
    for (int i = 0; i < 60; ++i) line.Manage();
    EXPECT_FLOAT_EQ(line.GetX(), 100.0f);
    EXPECT_FLOAT_EQ(line.GetY(), 100.0f) << "half way along the second phase";
    for (int i = 0; i < 20; ++i) line.Manage();
    EXPECT_EQ(line.Active, 0);
    EXPECT_EQ(line.GetX(), 100.0f);
    EXPECT_EQ(line.GetY(), 150.0f);

    // A finished line can still be drawn; it stands at its last point.
    graphics_.ClearCalls();
    line.Draw();
    const auto* text = graphics_.Last("DrawText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Hello");
    EXPECT_EQ(text->state.red, 0) << "a colour never set is opaque black";
    EXPECT_EQ(graphics_.State().red, 255);
}

// InitLine already uses one of the 50 places, so 49 of the 60 phases fit and the other 11 are
// dropped without harm. The last one kept has i = 48 and ends at x 49.
TEST_F(SlideTest, SlideLineHoldsAtMost50Phases) {
    TSlideLine line;
    line.InitLine("x", 0, 0, 1, 1, 5);
    for (int i = 0; i < 60; ++i) line.AddPhaseSpecial(i, i, i + 1, i + 1, 5);
    EXPECT_EQ(line.TotalPhases, TAnimation::MAX_PHASES);
    EXPECT_EQ(line.GetX(), 49.0f) << "the last phase kept is the 49th added";
}

// The lines hold the list's colour object itself and not a copy, so one Set on the list recolours
// both.
TEST_F(SlideTest, LinesOfAListShareOneColour) {
    TSlideLineList list;
    auto a = list.Add("One", 0, 0, 10, 10, 100);
    auto b = list.Add("Two", 0, 20, 10, 30, 100);
    EXPECT_EQ(a->Color, b->Color);
    list.Color->Set(200, 0, 0, 1);
    list.Start();
    for (int i = 0; i < 10; ++i) list.Manage();
    graphics_.ClearCalls();
    list.Draw();
    EXPECT_EQ(graphics_.Count("DrawText"), 2);
    EXPECT_EQ(graphics_.Last("DrawText")->state.red, 200);
    // 100 ms are 20 ticks, so after 10 of them the line is half way from 0 to 10.
    EXPECT_FLOAT_EQ(graphics_.Last("DrawText")->args[0], 5.0f);
    EXPECT_EQ(graphics_.State().green, 255);
}

}  // namespace
