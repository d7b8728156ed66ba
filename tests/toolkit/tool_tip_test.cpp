// The tool tip over a scripted pointer: when it comes up, how it fades, where it goes, when it
// plays its sound and when it takes a new text; and what its drawing leaves behind.
#include <gtest/gtest.h>

#include "framework/base/font.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/tool_tip.h"
#include "platform/fake/fake_audio.h"
#include "tests/base/font_fixture.h"
#include "widget_test_support.h"

namespace {

// Drives a tool tip one tick at a time through Collide, whose argument says whether the pointer
// rests on the tip's owner, and checks visibility, fade, place and sound. A hidden tip counts
// resting ticks and comes up on the tick after its maximum, 50 unless a test changes it. It then
// gains 0.02 of fade per tick and loses 0.04 per tick once the pointer has left. The sizes here
// give the expected places: below the pointer at y + 20 + 5, or above it at y - 5 - 30.
constexpr int kTipW = 100, kTipH = 30, kPointerH = 20;

class ToolTipTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it makes the game object and the sound files that
        // the lines below use.
        WidgetTest::SetUp();
        platform::SetAudio(&audio_);
        Game->ChannelsCreate(16);
        Game->Mouse->h = kPointerH;
        tip.image = TGameImage::CreateFromImage(platform::Image::Create(kTipW, kTipH, 1, 0), "TIP", 0);
        tip.font = TFont::Create(nullptr, TColor::Create(10, 20, 30, 1), nullptr, 0, Menu18Like(), nullptr, "tip");
        tip.ToolTipSound = TGameSound::Create(Game->SoundPath + "buttonMO.wav", 0);
        tip.SetText("A tip");
    }
    void TearDown() override {
        // The game object goes while the fake audio is still installed; only then is the audio
        // taken away.
        WidgetTest::TearDown();
        platform::SetAudio(nullptr);
    }
    // Counts every cue since the test began, so a test compares with an earlier count to see what
    // is new.
    int Sounds() const { return audio_.Count("cue"); }
    void Ticks(int n, int over) {
        for (int i = 0; i < n; ++i) tip.Collide(over);
    }

    platform::fake::FakeAudio audio_;
    TToolTip tip;
};

// The steps run on one tip without a reset, so each begins where the last one ended and their
// order matters. The tip takes its place while the pointer rests and it is still hidden, then
// keeps it until it has gone. At pointer y 560 the place below would be 585 and reach 615, so it
// goes above, to 560 - 5 - 30 = 525. At pointer x 750 it would reach 850, so it is moved left to
// 700, where its right side is at 800.
TEST_F(ToolTipTest, ComesUpFadesInFollowsOrStaysAndFadesOut) {
    const int base = Sounds();
    const struct {
        const char* what;
        int ticks, over, mx, my;
        int visible;
        float fade_min, fade_max;
        float x, y;
        int sounds;
    } steps[] = {
        {"resting 50 ticks is not enough", 50, 1, 200, 100, 0, 0, 0, 200, 125, 0},
        {"up on the 51st tick, with its sound", 1, 1, 200, 100, 1, 0.0199f, 0.0201f, 200, 125, 1},
        {"frozen where it came up while fading in", 48, 1, 250, 140, 1, 0.97f, 0.99f, 200, 125, 1},
        {"opaque 50 ticks after coming up", 1, 1, 250, 140, 1, 0.999f, 1.0f, 200, 125, 1},
        {"stays opaque", 10, 1, 250, 140, 1, 1.0f, 1.0f, 200, 125, 1},
        {"still there 24 ticks after leaving", 24, 0, 400, 400, 1, 0.03f, 0.05f, 200, 125, 1},
        {"gone about 25 ticks after leaving", 2, 0, 400, 400, 0, 0, 0, 200, 125, 1},
        {"near the bottom it is placed above", 51, 1, 300, 560, 1, 0.0199f, 0.0201f, 300, 525, 2},
        {"gone again", 30, 0, 300, 560, 0, 0, 0, 300, 525, 2},
        {"near the right edge it lies against the edge", 51, 1, 750, 100, 1, 0.0199f, 0.0201f, 700, 125, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        MoveTo(s.mx, s.my);
        Ticks(s.ticks, s.over);
        EXPECT_EQ(tip.Visible, s.visible);
        EXPECT_GE(tip.FadeLevel, s.fade_min);
        EXPECT_LE(tip.FadeLevel, s.fade_max);
        EXPECT_EQ(tip.x, s.x);
        EXPECT_EQ(tip.y, s.y);
        // The sounds column is a running total, so a step that repeats the number of the step
        // before it says that no sound was played.
        EXPECT_EQ(Sounds() - base, s.sounds);
    }
}

TEST_F(ToolTipTest, FollowsThePointerWhenNotFrozen) {
    // With this off the place is worked out again while the tip is up: one tick after the move, y
    // is 110 + 20 + 5 = 135.
    tip.SetCoordsOnceOnly = 0;
    MoveTo(100, 100);
    Ticks(60, 1);
    MoveTo(140, 110);
    Ticks(1, 1);
    EXPECT_EQ(tip.x, 140);
    EXPECT_EQ(tip.y, 135);
}

TEST_F(ToolTipTest, AlwaysAboveAndOffsetAreHonoured) {
    tip.AlwaysShowAboveMouse = 1;
    tip.XOffset = -10;
    MoveTo(100, 100);
    // One tick is enough, as the place is worked out while the tip is still hidden.
    Ticks(1, 1);
    EXPECT_EQ(tip.x, 90);
    EXPECT_EQ(tip.y, 100 - 5 - kTipH);
}

TEST_F(ToolTipTest, ComingBackWhileFadingOutCountsAgainAndPlaysNoSound) {
    tip.CollideCounterMax = 10;
    // Far more than needed: up on tick 11 and opaque 50 ticks later, so the fade starts from
    // exactly 1.
    Ticks(100, 1);
    const int sounds = Sounds();
    // Five ticks away cost 5 * 0.04, which leaves 0.8. The next ten cost another 0.4 although the
    // pointer is back.
    Ticks(5, 0);
    EXPECT_NEAR(tip.FadeLevel, 0.8f, 0.001f);
    Ticks(10, 1);  // the rest count starts from 0: it keeps fading out meanwhile
    EXPECT_NEAR(tip.FadeLevel, 0.4f, 0.001f);
    EXPECT_EQ(tip.Visible, 1);
    Ticks(1, 1);
    EXPECT_NEAR(tip.FadeLevel, 0.42f, 0.001f) << "fading in from where it was";
    EXPECT_EQ(Sounds(), sounds) << "never hidden, so not a new showing";
}

TEST_F(ToolTipTest, WithoutFadeItAppearsAndVanishesAtOnce) {
    tip.Fade = 0;
    Ticks(51, 1);
    EXPECT_EQ(tip.Visible, 1);
    // FadeLevel stays 0 without a fade, so Visible is the field that tells whether the tip is up.
    EXPECT_EQ(tip.FadeLevel, 0.0f);
    EXPECT_EQ(tip.SetText("Other"), 1) << "without a fade the text is always taken";
    Ticks(1, 0);
    EXPECT_EQ(tip.Visible, 0);
}

TEST_F(ToolTipTest, SetTextIsRefusedWhileTheTipHasAnyAlpha) {
    EXPECT_EQ(tip.TextWrapped, std::vector<std::string>{"A tip"});
    // The second tick of showing, so the fade is only 0.04, yet that is enough to refuse a new
    // text.
    Ticks(52, 1);
    EXPECT_EQ(tip.SetText("Changed"), 0);
    EXPECT_EQ(tip.Text, "A tip");
    Ticks(60, 0);
    EXPECT_EQ(tip.SetText("Changed now"), 1);
    EXPECT_EQ(tip.Text, "Changed now");
    tip.TextDrawWidth = 40;
    tip.SetText("Abc Abc Abc");
    EXPECT_GT(tip.TextWrapped.size(), 1u) << "wrapped to the drawing width";
}

TEST_F(ToolTipTest, SetCollideCounterMaxTakesMilliseconds) {
    tip.SetCollideCounterMax(1000);
    // A tick lasts 5 ms, so 1000 ms become 200 ticks, and the tip comes up on the 201st.
    EXPECT_EQ(tip.CollideCounterMax, 200);
    Ticks(200, 1);
    EXPECT_EQ(tip.Visible, 0);
    Ticks(1, 1);
    EXPECT_EQ(tip.Visible, 1);
}

TEST_F(ToolTipTest, DrawFadesPictureAndTextAndPutsTheColourAlphaBack) {
    EXPECT_EQ(tip.Draw(), 0) << "nothing while hidden";
    Ticks(75, 1);  // 25 ticks shown: half faded in
    graphics_.ClearCalls();
    EXPECT_EQ(tip.Draw(), 1);
    const auto draws = graphics_.Draws();
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[0].image, tip.image->image.get());
    EXPECT_NEAR(draws[0].state.alpha, 0.5f, 0.001f);
    EXPECT_EQ(draws[1].state.red, 10) << "text in the style's colour";
    EXPECT_NEAR(draws[1].state.alpha, 0.5f, 0.001f);
    // The text is drawn at half alpha, but the font's colour object must come out unchanged
    // because other users of it would fade too.
    EXPECT_EQ(tip.font->Color->Alpha, 1.0f) << "a shared colour keeps its own alpha";
    EXPECT_EQ(graphics_.State().alpha, 1.0f);
    EXPECT_EQ(graphics_.State().red, 255);
}

TEST_F(ToolTipTest, StyleWithoutBitmapFontDrawsOnlyThePicture) {
    tip.font =
        TFont::Create(nullptr, TColor::Create(255, 255, 255, 1), nullptr, 0, nullptr, nullptr, "image font only");
    Ticks(51, 1);
    graphics_.ClearCalls();
    EXPECT_EQ(tip.Draw(), 1);
    const auto draws = graphics_.Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].image, tip.image->image.get());
}

TEST_F(ToolTipTest, KillDropsTheSound) {
    tip.Kill();
    EXPECT_FALSE(tip.ToolTipSound);
    Ticks(51, 1);
    EXPECT_EQ(tip.Visible, 1) << "a tip without a sound still comes up";
}

}  // namespace
