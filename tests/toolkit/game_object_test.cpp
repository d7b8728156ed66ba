/*
 * Steps list-managed sprites and timed fades through their ticks and checks positions, frames,
 * alphas and list membership. The object and explosion tests add pictures through a list's AddNew,
 * and their loops play the game loop by calling Move, or Draw followed by Manage. A list holds its
 * members and a member points back at its list, so removal has to be right on both sides. FadeDo
 * runs a loop of its own until its time is up, so FadeTest installs a graphics object whose Flip
 * moves a fake clock.
 */
#include <gtest/gtest.h>

#include "framework/toolkit/cross_fade.h"
#include "framework/toolkit/game_object.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

class GameObjectTest : public ToolkitFixture {
protected:
    static std::shared_ptr<TGameImage> Picture(int w, int h, int frames = 1, int mid = 1) {
        return TGameImage::CreateFromImage(platform::Image::Create(w, h, frames, 0), "PIC", mid);
    }
};

// The bound is strict: after 8 ticks x is 780 + 8 * 5 = 820, exactly 800 + 20, and the object is
// still listed. Tick 9 removes it in the middle of the list's pass, and the member added after it
// must not be skipped: 100 + 9 * 1 = 109.
TEST_F(GameObjectTest, ListedObjectLeavesItsListOnceWhollyOffScreen) {
    TGameObjectList list;
    auto leaving = list.AddNew(780, 300, Picture(40, 40));
    leaving->dx = 5;
    auto staying = list.AddNew(100, 300, Picture(40, 40));
    staying->dx = 1;
    int ticks = 0;
    // The cap of 100 ticks turns an object that fails to leave into a failed expectation instead
    // of an endless loop.
    while (list.Items.size() == 2 && ticks < 100) {
        list.Move();
        ++ticks;
    }
    // x passes 800 + 20 on the tick it reaches 825.
    EXPECT_EQ(ticks, 9);
    EXPECT_FLOAT_EQ(leaving->x, 825.0f);
    EXPECT_EQ(leaving->GameObjects, nullptr);
    EXPECT_FLOAT_EQ(staying->x, 109.0f) << "the others still moved on that tick";
    EXPECT_EQ(list.Items.size(), 1u);
}

// Without a list there is nothing to be removed from, so a position past the screen edge is simply
// kept, and Kill has to work as well.
TEST_F(GameObjectTest, FreeStandingObjectStaysWhereItIs) {
    auto object = TGameObject::Create(Picture(10, 10), 900, 300);
    object->dx = 5;
    object->Move();
    object->Kill();
    EXPECT_FLOAT_EQ(object->x, 905.0f);
}

TEST_F(GameObjectTest, ListKillEmptiesTheListAndClearsEveryMember) {
    TGameObjectList list;
    auto a = list.AddNew(10, 10, Picture(10, 10));
    auto b = list.AddNew(20, 20, Picture(10, 10));
    list.Kill();
    EXPECT_TRUE(list.Items.empty());
    EXPECT_EQ(a->GameObjects, nullptr);
    EXPECT_EQ(b->GameObjects, nullptr);
}

TEST_F(GameObjectTest, AListThatGoesLeavesItsMembersFree) {
    // Declared outside the inner block so that the members outlive their lists. The lists'
    // destruction at the closing brace must clear the back pointers.
    std::shared_ptr<TGameObject> object;
    std::shared_ptr<TExplosion> explosion;
    {
        TGameObjectList objects;
        TExplosionList explosions;
        object = objects.AddNew(10, 10, Picture(10, 10));
        explosion = explosions.AddNew(10, 10, Picture(10, 10));
        EXPECT_EQ(object->GameObjects, &objects);
        EXPECT_EQ(explosion->Explosions, &explosions);
    }
    EXPECT_EQ(object->GameObjects, nullptr);
    EXPECT_EQ(explosion->Explosions, nullptr);
    // Killing them now touches no list that is gone.
    EXPECT_EQ(object->Kill(), 0);
    EXPECT_EQ(explosion->Kill(), 0);
}

// A length of 500 lasts 100 ticks, so ten frames get 10 ticks each: draws 0 to 9 show frame 0,
// draw 10 shows frame 1 and draw 99 shows frame 9. Draw comes before Manage, so the tick that
// removes the explosion has still drawn it.
TEST_F(GameObjectTest, ExplosionLastsItsLengthShowingEachFrameEqually) {
    TExplosionList list;
    auto explosion = list.AddNew(100, 100, Picture(10, 10, 10));
    explosion->StartAnim(500, 10);
    std::vector<int> frames;
    int ticks = 0;
    while (!list.Items.empty() && ticks < 200) {
        list.Draw();
        list.Manage();
        ++ticks;
    }
    EXPECT_EQ(ticks, 100);
    for (const DrawCall& call : gfx.draws) frames.push_back(call.frame);
    ASSERT_EQ(frames.size(), 100u);
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[9], 0);
    EXPECT_EQ(frames[10], 1);
    EXPECT_EQ(frames[99], 9);
}

// Without StartAnim there is no running time, so the explosion must not linger in the list.
TEST_F(GameObjectTest, UnstartedExplosionLeavesOnItsFirstManage) {
    TExplosionList list;
    list.AddNew(0, 0, Picture(10, 10));
    list.Manage();
    EXPECT_TRUE(list.Items.empty());
}

TEST_F(GameObjectTest, CrossFadeAlphaRisesOverItsLength) {
    auto from = platform::Image::Create(8, 8, 1, 0);
    auto to = platform::Image::Create(8, 8, 1, 0);
    auto fade = TCrossFade::Create(from, to, 500);
    std::vector<float> alphas;
    for (int tick = 0; tick <= 120; ++tick) {
        // Clearing here makes draws[0] the solid picture and draws[1] the one fading in for this
        // tick alone. Since Manage follows Draw, alphas[n] is the alpha after n Manage calls: 50
        // of 100 gives 0.5, and from 100 on it holds at 1.
        gfx.draws.clear();
        fade->Draw();
        ASSERT_EQ(gfx.draws.size(), 2u);
        EXPECT_EQ(gfx.draws[0].state.blend, platform::SOLIDBLEND);
        alphas.push_back(gfx.draws[1].state.alpha);
        fade->Manage();
    }
    EXPECT_FLOAT_EQ(alphas[0], 0.0f);
    EXPECT_FLOAT_EQ(alphas[50], 0.5f);
    EXPECT_FLOAT_EQ(alphas[99], 0.99f);
    EXPECT_FLOAT_EQ(alphas[100], 1.0f);
    EXPECT_FLOAT_EQ(alphas[120], 1.0f);
    EXPECT_FLOAT_EQ(gfx.State().alpha, 1.0f);
}

}  // namespace

#include "framework/shell/input.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_input.h"
#include "platform/keycodes.h"

namespace {

// Every flip moves the clock on by 10 ms, so the blocking fade runs through in a test.
class TickingGraphics : public RecordingGraphics {
public:
    // Null until SetUp; a Flip without a clock is recorded but moves no time.
    platform::FakeClock* clock = nullptr;
    void Flip(int sync) override {
        RecordingGraphics::Flip(sync);
        if (clock) clock->Advance(10);
    }
};

class FadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Game) Game = std::make_shared<TGame>();
        gfx.clock = &*clock;
        platform::SetGraphics(&gfx);
        platform::SetInput(&input);
        CreateKeyTables();
    }
    void TearDown() override {
        // gfx and input are members of the fixture, so the platform must let go of them before
        // they are destroyed.
        platform::SetGraphics(nullptr);
        platform::SetInput(nullptr);
    }
    platform::ScopedFakeClock clock{1000};
    TickingGraphics gfx;
    platform::fake::FakeInput input;
};

TEST_F(FadeTest, FadeOutRunsItsLengthDownToBlack) {
    TFade fade;
    fade.Init(100, platform::Image::Create(8, 8, 1, 0), nullptr);
    EXPECT_EQ(fade.FadeDo(1), 1);
    // At 10 ms a flip, a length of 100 needs at least 10 flips.
    ASSERT_GE(gfx.flips, 10);
    EXPECT_FLOAT_EQ(gfx.draws.front().state.alpha, 1.0f);
    EXPECT_FLOAT_EQ(fade.Ratio, 0.0f);
    EXPECT_EQ(gfx.State().blend, platform::SOLIDBLEND);
    EXPECT_FLOAT_EQ(gfx.State().alpha, 1.0f);
}

// A zero length still flips once, so the finished picture is shown, and a fade in ends at ratio 1.
TEST_F(FadeTest, NoLengthFinishesAtOnce) {
    TFade fade;
    fade.Init(0, platform::Image::Create(8, 8, 1, 0), nullptr);
    EXPECT_EQ(fade.FadeDo(0), 1);
    EXPECT_EQ(gfx.flips, 1);
    EXPECT_FLOAT_EQ(fade.Ratio, 1.0f);
}

TEST_F(FadeTest, AKeyCutsTheFadeShortAndIsConsumed) {
    TFade fade;
    fade.Init(1000, platform::Image::Create(8, 8, 1, 0), nullptr);
    input.ScriptKeyPress(platform::KEY_SPACE);
    EXPECT_EQ(fade.FadeDo(0), -1);
    // No flip at all means the waiting key is noticed before the first frame is shown.
    EXPECT_EQ(gfx.flips, 0);
    EXPECT_EQ(AnyKeyHit(), 0);
}

TEST_F(FadeTest, BackgroundFadesOutOverItsLastSecond) {
    TFade fade;
    fade.Init(3000, platform::Image::Create(8, 8, 1, 0), nullptr);
    fade.Background = platform::Image::Create(8, 8, 1, 0);
    fade.BackgroundFadeTime = 1000;
    fade.Out = 1;
    // The first argument is the absolute time and the second the time since StartTime, so the two
    // must agree. The alpha is the time left over BackgroundFadeTime: (3000 - 2500) / 1000 = 0.5.
    // Before the last second it exceeds 1.
    fade.MoveBackground(fade.StartTime + 1000, 1000);
    EXPECT_GT(fade.BackgroundAlpha, 1.0f);
    fade.MoveBackground(fade.StartTime + 2500, 2500);
    EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 0.5f);
    fade.MoveBackground(fade.StartTime + 3000, 3000);
    EXPECT_FLOAT_EQ(fade.BackgroundAlpha, 0.0f);
}

}  // namespace
