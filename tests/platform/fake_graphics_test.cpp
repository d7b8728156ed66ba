/*
 * Drives the fake graphics and system backends through their public calls and reads back what they
 * recorded. A draw call is stored with the draw state in force at that moment, so the tests change
 * state between draws and then compare the stored entries. The later tests cover the window, the
 * default font's measures, and the global graphics pointer, which has to be put back after use.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_system.h"

using namespace platform;

namespace {

TEST(DrawState, PersistsUntilChangedAndTravelsWithEachDraw) {
    fake::FakeGraphics g;
    g.SetColor(10, 20, 30);
    g.SetAlpha(0.5f);
    g.SetBlend(ALPHABLEND);
    g.SetRotation(90.0f);
    g.DrawRect(1, 2, 3, 4);
    g.SetScale(2.0f, 3.0f);
    g.DrawText("hello", 5, 6);

    auto draws = g.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].op, "DrawRect");
    EXPECT_EQ(draws[0].state.red, 10);
    EXPECT_EQ(draws[0].state.blue, 30);
    EXPECT_FLOAT_EQ(draws[0].state.alpha, 0.5f);
    EXPECT_EQ(draws[0].state.blend, ALPHABLEND);
    // The scale was set after this draw, so the rectangle still shows the default 1.0; a record
    // that followed the live state would show 2.0 here.
    EXPECT_FLOAT_EQ(draws[0].state.scale_x, 1.0f);
    EXPECT_EQ(draws[1].text, "hello");
    EXPECT_FLOAT_EQ(draws[1].state.rotation, 90.0f);
    EXPECT_FLOAT_EQ(draws[1].state.scale_y, 3.0f);
    // Count covers state setters as well, while Draws() holds just the two drawing calls.
    EXPECT_EQ(g.Count("SetColor"), 1);
}

TEST(DrawState, ValuesAreKeptInRange) {
    struct Case {
        int r, g, b;
        float a;
        int blend;
        int want_r, want_g, want_b;
        float want_a;
        int want_blend;
    };
    // Inputs come first, then the wanted values: 300 becomes 255, -5 becomes 0 and alpha 2.0
    // becomes 1.0. Blend is not clamped to a nearest mode: both 9 and 0 end as MASKBLEND.
    const Case cases[] = {
        {300, -5, 128, 2.0f, 9, 255, 0, 128, 1.0f, MASKBLEND},
        {0, 255, 256, -1.0f, SHADEBLEND, 0, 255, 255, 0.0f, SHADEBLEND},
        {1, 2, 3, 0.25f, 0, 1, 2, 3, 0.25f, MASKBLEND},
    };
    for (const Case& c : cases) {
        fake::FakeGraphics g;
        g.SetColor(c.r, c.g, c.b);
        g.SetAlpha(c.a);
        g.SetBlend(c.blend);
        EXPECT_EQ(g.State().red, c.want_r);
        EXPECT_EQ(g.State().green, c.want_g);
        EXPECT_EQ(g.State().blue, c.want_b);
        EXPECT_FLOAT_EQ(g.State().alpha, c.want_a);
        EXPECT_EQ(g.State().blend, c.want_blend);
    }
}

TEST(DrawState, ImagesAndFramesAreRecorded) {
    fake::FakeGraphics g;
    auto img = Image::Create(4, 4, 3, 0);
    g.DrawImage(*img, 10, 20, 2);
    g.DrawImageRect(*img, 1, 2, 30, 40, 1);
    const fake::DrawCall* last = g.Last("DrawImage");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->image, img.get());
    EXPECT_EQ(last->frame, 2);
    // The position alone is in args; the frame number has a field of its own.
    EXPECT_EQ(last->args, (std::vector<float>{10, 20}));
    EXPECT_EQ(g.Last("DrawImageRect")->args, (std::vector<float>{1, 2, 30, 40}));
}

TEST(FakeWindow, OpensTogglesAndFlips) {
    fake::FakeGraphics g;
    std::string error;
    WindowSettings s;
    s.title = "T";
    ASSERT_TRUE(g.Open(s, error));
    EXPECT_TRUE(g.IsOpen());
    EXPECT_EQ(g.LogicalWidth(), 800);
    g.SetFullScreen(true);
    EXPECT_TRUE(g.FullScreen());
    g.Flip(1);
    g.Flip(-1);
    EXPECT_EQ(g.Flips(), 2);
    EXPECT_EQ(g.LastFlipSync(), -1);
    g.FailNextOpen("no display");
    EXPECT_FALSE(g.Open(s, error));
    EXPECT_EQ(error, "no display");
}

TEST(FakeWindow, GrabGivesTheClearColour) {
    fake::FakeGraphics g;
    g.SetClsColor(1, 2, 3);
    Pixmap p = g.GrabBackBuffer(0, 0, 2, 2);
    ASSERT_EQ(p.width, 2);
    // Pixels are packed as alpha, red, green, blue from the top byte down, and the clear colour
    // comes back opaque.
    EXPECT_EQ(p.ReadPixel(1, 1), 0xFF010203u);
}

TEST(DefaultFont, EightPixelsPerCharacterAndSixteenHigh) {
    EXPECT_EQ(Graphics::TextWidth(""), 0);
    EXPECT_EQ(Graphics::TextWidth("abcd"), 32);
    EXPECT_EQ(Graphics::TextHeight("ABCXYZ"), 16);
}

TEST(GraphicsGlobal, DefaultsToASilentFake) {
    Graphics& builtin = GetGraphics();
    builtin.DrawRect(0, 0, 1, 1);  // must be harmless with no window
    fake::FakeGraphics mine;
    // The global now points at a local object, so it must be reset before this test returns.
    // Passing null brings back the same built-in object, not a new one.
    SetGraphics(&mine);
    GetGraphics().Plot(1, 1);
    EXPECT_EQ(mine.Count("Plot"), 1);
    SetGraphics(nullptr);
    EXPECT_EQ(&GetGraphics(), &builtin);
}

TEST(FakeSystem, RecordsNotificationsAndOffersTheGameMode) {
    fake::FakeSystem sys;
    sys.Notify("Quillmere", "oops", true);
    ASSERT_EQ(sys.Notifications().size(), 1u);
    EXPECT_EQ(sys.Notifications()[0].text, "oops");
    bool has800 = false;
    for (const GraphicsMode& m : sys.DisplayModes()) has800 |= m.width == 800 && m.height == 600;
    EXPECT_TRUE(has800);
    EXPECT_NE(sys.OSName(), "Windows XP");
}

}  // namespace
