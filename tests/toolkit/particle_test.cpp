// Particles, their lists and generators, and the pointer's own particle list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/mouse_pointer.h"
#include "framework/toolkit/collision.h"
#include "framework/toolkit/particle.h"
#include "framework/toolkit/particle_generator.h"
#include "framework/toolkit/particle_list.h"
#include "platform/fake/fake_graphics.h"

namespace {

// Fixture with a recording graphics and one particle list. Ticks are 5 ms and Delta is 1, so a
// time in ms divided by 5 gives the ticks, and speeds add up exactly enough to compare with ==.
class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetGraphics(&gfx);
        // The pointer takes its list from the factory while it is being made, so this has to come
        // before the game that owns the pointer.
        InstallPointerParticleList();
        Game = std::make_shared<TGame>();
        Game->FixedRateLogic->CalcMS();  // 5 ms ticks
        Delta = 1.0f;
    }
    void TearDown() override {
        // The reverse of the set-up: the game goes first, while the graphics it may use are still
        // installed.
        Game.reset();
        SetPointerParticleListFactory(nullptr);
        platform::SetGraphics(nullptr);
    }

    // Opaque, so it shows in the collision layers.
    static std::shared_ptr<TGameImage> Picture(int w = 10, int h = 10, int frames = 1) {
        auto image = platform::Image::Create(w, h, frames, 0);
        for (int f = 0; f < frames; ++f)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) image->WritePixel(x, y, 0xFFFFFFFFu, f);
        return TGameImage::CreateFromImage(image, "DOT", 0);
    }
    // A particle in the list that neither moves nor ends by itself.
    std::shared_ptr<TParticle> Still(float fadeMs = 0, int lifeMs = 0) {
        // The arguments that matter in these tests are, in order: position, picture, speed in x
        // and y, one left at 0 throughout, fade in ms, light blend, spin direction and speed,
        // scale, growth, life in ms, and whether to add at the front.
        return list.AddNew(100, 100, Picture(), 0, 0, 0, fadeMs, 0, 0, 0, 1, 0, lifeMs, 0);
    }
    float DrawnAlpha(TParticle& p) {
        gfx.ClearCalls();
        p.Draw();
        const auto* draw = gfx.Last("DrawImage");
        // Answers -1 when nothing was drawn, a value no real alpha takes, so a missing draw cannot
        // pass for a fully faded one.
        return draw ? draw->state.alpha : -1.0f;
    }
    bool Listed(const std::shared_ptr<TParticle>& p) const {
        for (const auto& item : list.Items)
            if (item == p) return true;
        return false;
    }

    platform::fake::FakeGraphics gfx;
    TParticleList list;
};

// ---- the alpha envelope ----

TEST_F(ParticleTest, AlphaEnvelopes) {
    struct Probe {
        // Ticks are counted from the start of the case, not from the probe before, so the probes
        // of a case must be in rising order.
        int tick;  // after this many ticks (0: before the first)
        float alpha;
        bool alive;
    };
    const struct {
        const char* what;
        std::function<std::shared_ptr<TParticle>()> make;
        std::vector<Probe> probes;
    } cases[] = {
        {"fade of 1000 ms falls from 1 to 0 over 200 ticks, then kills",
         [&] { return Still(1000); },
         {{0, 1.0f, true}, {1, 199 / 200.0f, true}, {100, 0.5f, true}, {199, 1 / 200.0f, true}, {200, -1.0f, false}}},
        {"200/300/1000: in over 40 ticks, held 60, out over 200",
         [&] {
             auto p = Still();
             // In ticks this is 40 in, 60 held and 200 out. The fade out starts after tick 100, so
             // tick 101 gives 199/200, tick 200 is halfway down, and tick 300 ends it.
             p->SetFade(200, 300, 1000);
             return p;
         },
         {{0, 0.0f, true},
          {20, 0.5f, true},
          {40, 1.0f, true},
          {100, 1.0f, true},
          {101, 199 / 200.0f, true},
          {200, 0.5f, true},
          {300, -1.0f, false}}},
        {"a fade of 0 leaves the alpha alone and never kills",
         [&] { return Still(0); },
         {{0, 1.0f, true}, {1000, 1.0f, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the particle of the previous case, which would otherwise be managed along with the
        // new one.
        list.Clear();
        auto p = c.make();
        int tick = 0;
        for (const Probe& probe : c.probes) {
            // Only runs the ticks still missing since the last probe.
            for (; tick < probe.tick; ++tick) list.Manage();
            SCOPED_TRACE(probe.tick);
            EXPECT_EQ(p->active == 1, probe.alive);
            EXPECT_EQ(Listed(p), probe.alive);
            if (probe.alive) {
                EXPECT_NEAR(DrawnAlpha(*p), probe.alpha, 1e-4f);
            } else {
                EXPECT_EQ(p->Draw(), 0) << "a killed particle is not drawn";
            }
        }
    }
}

TEST_F(ParticleTest, KeepOnFadeLeavesAFadedParticleAlive) {
    auto p = Still(100);
    p->KillOnFade = 0;
    // The fade of 100 ms is over after 20 ticks. The 10 more show that the alpha rests at exactly
    // 0 and does not go below it.
    for (int i = 0; i < 30; ++i) list.Manage();
    EXPECT_EQ(p->active, 1);
    EXPECT_EQ(p->Alpha, 0.0f);
}

// ---- delay, growth, bounds, spin, destination ----

TEST_F(ParticleTest, DelayedParticleIsHiddenAndStillUntilItsDelayRunsOut) {
    // The particle's own speed is 1 and that of its phase is 2, so the distance of the first move
    // tells which of them was in force.
    auto p = list.AddNew(100, 100, Picture(), 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    p->AddPhase(1000)->dx = 2;
    int finished = 0;
    p->DelayFinished = [&](TParticle*) { ++finished; };
    p->SetDelay(500);
    EXPECT_EQ(p->Hidden, 0) << "not hidden before its first tick";
    // A delay of 500 ms is 100 ticks, so the particle is hidden for 99 of them and the last one
    // already counts as a normal tick: the delay ends, the phase starts, and the particle moves
    // from 100 to 102.
    for (int tick = 1; tick <= 99; ++tick) {
        list.Manage();
        ASSERT_EQ(p->Hidden, 1) << tick;
        ASSERT_EQ(p->x, 100.0f) << tick;
        ASSERT_EQ(p->Draw(), 0);
    }
    EXPECT_FALSE(p->CurrentPhase);
    list.Manage();
    EXPECT_EQ(p->Hidden, 0);
    EXPECT_EQ(p->CurrentPhase, p->PhaseList->front()) << "the phases start with the delay's end";
    EXPECT_EQ(p->x, 102.0f) << "moves on the 100th tick, at the first phase's speed";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(p->Draw(), 1);
}

TEST_F(ParticleTest, GrowthToZeroKillsOnThatTick) {
    auto p = list.AddNew(100, 100, Picture(), 0, 0, 0, 0, 0, 0, 0, 1, -0.25f, 0, 0);
    EXPECT_EQ(p->DoScale, 1);
    // The scale drops by 0.25 a tick, from 1 to 0.25 after three. The fourth tick brings it to 0,
    // which kills the particle.
    for (int i = 0; i < 3; ++i) list.Manage();
    EXPECT_EQ(p->active, 1);
    EXPECT_EQ(p->Move(), 1) << "a kill by growth does not end the tick";
    EXPECT_EQ(p->active, 0);
    EXPECT_FALSE(Listed(p));
}

TEST_F(ParticleTest, LeavingTheScreenKillsUnlessKeptInBounds) {
    for (int keep : {0, 1}) {
        SCOPED_TRACE(keep);
        auto p = list.AddNew(798, 100, Picture(), 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
        p->NoOutOfBounds = keep;
        // The move goes from 798 to 803, past the right edge. A kill for leaving the screen ends
        // the tick with 0, unlike the kill by growth above.
        EXPECT_EQ(p->Move(), keep);
        EXPECT_EQ(Listed(p), keep == 1);
    }
}

TEST_F(ParticleTest, LifeEndsAfterItsLength) {
    auto p = Still(0, 100);  // 20 ticks
    for (int i = 0; i < 19; ++i) list.Manage();
    EXPECT_TRUE(Listed(p));
    list.Manage();
    EXPECT_FALSE(Listed(p));
}

TEST_F(ParticleTest, SpinWrapsOnceAroundTheCircle) {
    auto up = list.AddNew(100, 100, Picture(), 0, 0, 0, 0, 0, 1, 100, 1, 0, 0, 0);
    up->Rotation = 300;
    auto down = list.AddNew(100, 100, Picture(), 0, 0, 0, 0, 0, -1, 100, 1, 0, 0, 0);
    down->Rotation = 50;
    list.Manage();
    // The angles wrap in both directions: 300 + 100 = 400 becomes 40, and 50 - 100 = -50 becomes
    // 310.
    EXPECT_EQ(up->Rotation, 40.0f);
    EXPECT_EQ(down->Rotation, 310.0f);
}

TEST_F(ParticleTest, DestinationHookRunsOnEveryTickAtOrPast) {
    auto p = list.AddNew(100, 100, Picture(), 2, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    p->DestX = 104;
    p->DestY = 98;
    std::vector<int> ticks;
    int tick = 0;
    p->DestinationReached = [&](TParticle*) { ticks.push_back(tick); };
    // The particle is at 102, 99 after the first tick and exactly on its destination after the
    // second. It moves on, and the hook runs again on each later tick, so a hook meant to act once
    // has to see to that itself.
    for (tick = 1; tick <= 4; ++tick) list.Manage();
    EXPECT_EQ(ticks, (std::vector<int>{2, 3, 4}));
}

// ---- phases ----

TEST_F(ParticleTest, PhasesRunInOrderAndTheLastOneEndsTheParticle) {
    auto p = Still();
    std::vector<std::string> ended;
    auto first = p->AddPhase(200);  // 40 ticks
    first->dx = 1;
    first->UserFunction = [&](TParticle*) { ended.push_back("first"); };
    auto second = p->AddPhase(100);  // 20 ticks
    second->dx = -1;
    second->Alpha = 0;
    // The position of a phase is used only when this flag is set; otherwise the particle carries
    // on from where it is.
    second->SetCoords = 1;
    second->SetX = 10;
    second->SetY = 20;
    second->UserFunction = [&](TParticle*) { ended.push_back("second"); };
    EXPECT_EQ(p->ManagePhases(), 0) << "phases not started: nothing to count";
    p->StartPhases();
    // On the 40th tick the first phase ends and the second starts within the same tick: the
    // particle is put at 10, 20 and then moves by -1 to 9.
    for (int i = 0; i < 40; ++i) list.Manage();
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    EXPECT_EQ(p->CurrentPhase, second);
    EXPECT_EQ(p->Alpha, 0.0f);
    EXPECT_EQ(p->x, 9.0f) << "placed by the second phase, then moved at its speed";
    EXPECT_EQ(p->y, 20.0f);
    for (int i = 0; i < 19; ++i) list.Manage();
    EXPECT_TRUE(Listed(p));
    // The 20th tick of the last phase. With no phase left to follow, the particle is killed and
    // Move stops there with 0.
    EXPECT_EQ(p->Move(), 0);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(Listed(p));
    EXPECT_TRUE(p->PhaseList) << "the phases stay with a killed particle";
    p->KillPhases();
    EXPECT_FALSE(p->PhaseList);
    EXPECT_EQ(p->ManagePhases(), 0) << "no phase list: nothing to count";
    EXPECT_EQ(p->KillPhases(), 0);
}

TEST_F(ParticleTest, PhaseFadeRestartsTheEnvelope) {
    auto p = Still(1000);
    auto phase = p->AddPhase(1000);
    // Replaces the fade of 1000 ms the particle was made with. StartPhases applies the first phase
    // at once, so the results can be checked without running a tick.
    phase->SetFade(0, 0, 0);
    EXPECT_EQ(phase->FadeMS, 0.0f);
    phase->Scale = 2;
    phase->SetAngle = 1;
    phase->Angle = 90;
    p->StartPhases();
    EXPECT_EQ(p->FadeCounter, 0.0f) << "a phase with no fade stops fading";
    EXPECT_EQ(p->ScaleX, 2.0f);
    EXPECT_EQ(p->Rotation, 90.0f);
    EXPECT_EQ(p->Alpha, 1.0f) << "alpha -1 leaves it alone";
}

// ---- generators ----

TEST_F(ParticleTest, GeneratorsMakeTheirQuantityAtTheirInterval) {
    const struct {
        const char* what;
        int quantity;
        float interval;
        // The entry at index 0 counts what Add itself makes, before any Manage call.
        std::vector<int> made_per_tick;  // index 0: at once
        bool listed;
        int leaves_on;  // the tick the generator leaves the list (-1: never listed)
    } cases[] = {
        {"quantity 1: one at once, none kept", 1, 100, {1, 0, 0}, false, -1},
        {"quantity 3 at 100 ms: at once, +20, +40 ticks", 3, 100,
         [] {
             std::vector<int> v(41, 0);
             // An interval of 100 ms is 20 ticks, so the two left after the first come on ticks 20
             // and 40.
             v[0] = v[20] = v[40] = 1;
             return v;
         }(),
         true, 40},
        {"an interval shorter than a tick makes several per tick", 4, 2, {1, 2, 1, 0}, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TParticleGeneratorList generators;
        int made = 0;
        auto generator = generators.Add(5, 6, c.quantity, c.interval, [&](TParticleGenerator* g) {
            EXPECT_EQ(g->x, 5.0f);
            ++made;
        });
        EXPECT_EQ(made, c.made_per_tick[0]);
        EXPECT_EQ(generators.Count(), c.listed ? 1 : 0);
        // In the last case one is made every 2 ms. The first tick covers 5 ms and so makes those
        // due at 2 and 4 ms; the second makes the one due at 6 ms, which is the fourth and last,
        // so the one due at 8 ms does not come.
        for (std::size_t tick = 1; tick < c.made_per_tick.size(); ++tick) {
            const int before = made;
            generators.Manage();
            EXPECT_EQ(made - before, c.made_per_tick[tick]) << "tick " << tick;
            // The generator leaves the list on the same tick as it makes its last one, not on the
            // tick after.
            const bool gone = c.leaves_on >= 0 && static_cast<int>(tick) >= c.leaves_on;
            EXPECT_EQ(generators.Count(), c.listed && !gone ? 1 : 0) << "tick " << tick;
        }
        if (c.listed) {
            // The test still holds the generator after the list has let go of it. It is then
            // marked inactive, and managing it again says so and makes nothing.
            EXPECT_EQ(generator->Active, 0);
            EXPECT_EQ(generator->Manage(), TParticleGenerator::kInactive);
        }
    }
}

TEST_F(ParticleTest, GeneratorMovesAndRidesAlongWithItsParticle) {
    int made = 0;
    auto generator = TParticleGenerator::Create(
        0, 0, 0, 50, [&](TParticleGenerator*) { ++made; }, 7, 8, 0);
    EXPECT_EQ(made, 0) << "no make-first";
    EXPECT_EQ(generator->Data2, 8);
    generator->dx = 3;
    auto p = Still();
    // This generator is in no generator list. Managing the particle is what runs it: 30 ticks at
    // speed 3 take it to 90, and 50 ms is 10 ticks, so it makes 3.
    p->ParticleGenerator = generator;
    for (int i = 0; i < 30; ++i) list.Manage();
    EXPECT_EQ(generator->x, 90.0f);
    EXPECT_EQ(made, 3) << "quantity 0 never runs out: one every 10 ticks";
    p->Kill();
    // Kill drops the particle's hold on the generator, which would otherwise be run by nothing but
    // still be kept.
    EXPECT_FALSE(p->ParticleGenerator);
    TParticleGenerator none;
    EXPECT_EQ(none.Manage(), 0) << "no interval: nothing made";
}

// ---- the end of a particle ----

TEST_F(ParticleTest, KillRunsOnce) {
    // Fade and life end on the same tick; the animation also ends with KillAfterAnim.
    auto p = list.AddNew(100, 100, Picture(10, 10, 2), 0, 0, 0, 1000, 0, 0, 0, 1, 0, 1000, 0);
    p->SetupAnim(2, 1000, 0, 0, 0, 0, 0);
    p->KillAfterAnim = 1;
    int kills = 0;
    p->UserKill = [&](TParticle*) { ++kills; };
    auto other = Still();
    // The fade and the life both take 1000 ms, so both are over on tick 200. Whichever comes first
    // does the kill, and the other must find the particle already inactive, or the hook would run
    // twice.
    for (int i = 0; i < 200; ++i) list.Manage();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(p->active, 0);
    EXPECT_EQ(list.Items.size(), 1u);
    EXPECT_EQ(list.Items.front(), other);
    p->Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(ParticleTest, KillEndsTheAttachedParticleUnlessToldNot) {
    for (int tied : {1, 0}) {
        SCOPED_TRACE(tied);
        auto p = Still();
        auto attached = Still();
        p->AttachedParticle = attached;
        p->KillAttachedParticle = tied;
        p->DataObject = std::make_shared<int>(3);
        p->Kill();
        // The link is dropped whether or not the attached particle is killed with this one. The
        // flag decides only whether that particle ends too or lives on in the list.
        EXPECT_FALSE(p->AttachedParticle);
        EXPECT_FALSE(p->DataObject);
        EXPECT_EQ(attached->active, tied == 1 ? 0 : 1);
        EXPECT_EQ(Listed(attached), tied == 0);
    }
}

TEST_F(ParticleTest, WalkVisitsOnlyMembersPresentAtItsStartAndStillPresent) {
    std::vector<std::string> moved;
    auto a = Still();
    auto b = Still();
    auto c = Still();
    auto d = Still();
    std::shared_ptr<TParticle> added;
    a->UserMove = [&](TParticle*) {
        moved.push_back("a");
        // Removes the member the walk would visit next. It was there at the start, so the walk has
        // to check that a member is still in the list before moving it.
        b->Kill();  // removes the next member
        if (!added) {
            // Added during the walk, so it has to wait for the next one. The check on added keeps
            // the second walk from adding another.
            added = Still();
            added->UserMove = [&](TParticle*) { moved.push_back("new"); };
        }
    };
    b->UserMove = [&](TParticle*) { moved.push_back("b"); };
    c->UserMove = [&](TParticle* self) {
        moved.push_back("c");
        // Removing the member being visited must not make the walk lose its place: d still gets
        // its turn.
        self->Kill();  // removes itself
    };
    d->UserMove = [&](TParticle*) { moved.push_back("d"); };
    list.Manage();
    EXPECT_EQ(moved, (std::vector<std::string>{"a", "c", "d"}));
    moved.clear();
    list.Manage();
    EXPECT_EQ(moved, (std::vector<std::string>{"a", "d", "new"}));
}

TEST_F(ParticleTest, ParticleOwnedOnlyByItsListSurvivesItsOwnKill) {
    std::weak_ptr<TParticle> weak;
    int after = 0;
    {
        auto p = Still();
        p->UserMove = [&](TParticle* self) {
            self->Kill();
            // Reads the particle after the list has dropped it, so the walk must hold it until its
            // move is over. The value 2 would mean it was still active, and 0 that the hook did
            // not run.
            after = self->active == 0 ? 1 : 2;  // still a live object here
        };
        weak = p;
    }
    list.Manage();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(weak.expired());
}

// ---- list operations ----

TEST_F(ParticleTest, ListOperations) {
    auto back = Still();
    auto front = list.AddNew(10, 20, Picture(), 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1);
    EXPECT_EQ(list.Items.front(), front) << "add-first goes to the front";
    EXPECT_EQ(front->Particles, &list);

    list.FadeAll(500);
    // 500 ms at 5 ms a tick are 100 ticks.
    EXPECT_EQ(back->FadeCounter, 100.0f);
    EXPECT_EQ(back->UseAlpha, 1);
    list.SetUseAlpha(0);
    EXPECT_EQ(front->UseAlpha, 0);
    list.SetBaseScale(2, 3);
    EXPECT_EQ(front->BaseScaleY, 3.0f);

    // The collision layers are shared between tests, so they are emptied before this check and
    // again after it. The probe is a single point at 100, 100, which meets the back particle and
    // not the one at 10, 20.
    ResetCollisions();
    list.Collide();
    const auto hits = CollideRect(100, 100, 1, 1, 1u, 0, nullptr);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], back.get());
    ResetCollisions();

    list.EnableUpdateOriginalCoords();
    EXPECT_EQ(front->UpdateOriginalCoords, 1);
    EXPECT_EQ(front->ox, 10.0f);
    front->dx = 1;
    // With the original coordinates in use, Move changes only ox and oy. The drawn position stays
    // at 10 until one of the scaling calls works it out again.
    list.Move();
    EXPECT_EQ(front->ox, 11.0f) << "moves by its stored base position";
    EXPECT_EQ(front->x, 10.0f);
    list.ScaleCoords();
    // The base position times the base scale: 11 * 2 = 22 and 20 * 3 = 60.
    EXPECT_EQ(front->x, 22.0f);
    EXPECT_EQ(front->y, 60.0f);
    // Also starts from the base position and not from the 22 and 60 just set, so repeated calls do
    // not pile up: 11 * 0.5 + 100 = 105.5 and 20 * 0.5 + 200 = 210.
    list.ProcessScale(0.5f, 0.5f, 100, 200);
    EXPECT_EQ(front->x, 105.5f);
    EXPECT_EQ(front->y, 210.0f);
    EXPECT_EQ(front->BaseScaleX, 0.5f);
    list.AddOffsets(1, -1);
    EXPECT_EQ(front->x, 106.5f);
    // The back particle went from 100 to 100 * 0.5 + 200 = 250, and the offset of -1 makes it 249.
    EXPECT_EQ(back->y, 249.0f);

    list.Clear();
    EXPECT_TRUE(list.Items.empty());
    // A cleared particle may live on in other hands, so its pointer back to the list has to be
    // taken away.
    EXPECT_EQ(front->Particles, nullptr);
    EXPECT_EQ(front->active, 1) << "clearing kills nothing";
}

TEST_F(ParticleTest, AnimateWaitsForTheDelay) {
    auto p = list.AddNew(0, 0, Picture(10, 10, 4), 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    p->SetupAnim(4, 100, 1, 0, 0, 0, 1);
    p->SetDelay(10);
    list.Animate();
    EXPECT_EQ(p->AnimCounter, 0.0f);
    // Animate does not count the delay down, so the test ends it by hand. The next call then moves
    // the animation on by one tick.
    p->DelayCounter = 0;
    list.Animate();
    EXPECT_EQ(p->AnimCounter, 1.0f);
}

TEST_F(ParticleTest, LightBlendIsUsedForThatParticleOnly) {
    auto p = list.AddNew(0, 0, Picture(), 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0);
    gfx.ClearCalls();
    EXPECT_EQ(p->Draw(), 1);
    EXPECT_EQ(gfx.Last("DrawImage")->state.blend, platform::LIGHTBLEND);
    // The light blend has to be undone after the draw, or every later picture would be drawn with
    // it.
    EXPECT_EQ(gfx.State().blend, platform::ALPHABLEND);
}

// ---- the pointer's list ----

TEST_F(ParticleTest, PointerOwnsAnEmptyListThatDrawsUnderIt) {
    TMousePointer& mouse = *Game->Mouse;
    // The pointer holds its list through a more general type, so the cast also proves that the
    // installed factory made it.
    auto* pointer_list = dynamic_cast<TParticleList*>(mouse.ParticleList.get());
    ASSERT_NE(pointer_list, nullptr);
    EXPECT_TRUE(pointer_list->Items.empty());
    gfx.ClearCalls();
    mouse.Manage();
    mouse.Draw();
    EXPECT_TRUE(pointer_list->Items.empty());
    EXPECT_EQ(gfx.Count("DrawImage"), 0) << "an empty list draws nothing";

    // A test hook stands in for the game's (which never sets one).
    mouse.ParticleFunc = [&] { pointer_list->AddNew(mouse.x, mouse.y, Picture(), 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0); };
    mouse.x = 40;
    mouse.y = 50;
    mouse.Manage();
    ASSERT_EQ(pointer_list->Items.size(), 1u);
    // The hook adds the particle at the pointer's x of 40 with a speed of 1. The list is managed
    // after the hook has run, so the particle has already moved to 41.
    EXPECT_EQ(pointer_list->Items.front()->x, 41.0f) << "made, then managed in the same tick";
    gfx.ClearCalls();
    mouse.Draw();
    const auto draws = gfx.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].op, "DrawImage") << "the particle first";
    EXPECT_EQ(draws[1].op, "Plot") << "then the pointer (no picture loaded)";

    mouse.ParticleFunc = nullptr;
    const float x = pointer_list->Items.front()->x;
    // The particle stays where it is because the pointer manages its list only while a hook is
    // set.
    mouse.Manage();
    EXPECT_EQ(pointer_list->Items.front()->x, x) << "without the hook the list is not managed";
    mouse.Off();
    EXPECT_TRUE(pointer_list->Items.empty());
}

TEST(PointerParticlesTest, WithoutAFactoryThePointerHasNoList) {
    SetPointerParticleListFactory(nullptr);
    TMousePointer mouse;
    EXPECT_FALSE(mouse.ParticleList);
    // A hook is set here although there is no list, so Manage and Off must both check for the list
    // before they use it.
    mouse.ParticleFunc = [] {};
    EXPECT_EQ(mouse.Manage(), 1);
    EXPECT_EQ(mouse.Off(), 0);
}

}  // namespace
