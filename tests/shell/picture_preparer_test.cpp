// The pictures a screen's Load asks for: noted as it loads, got ready during the fade towards
// the screen the next time, and given their textures before the screen's first frame draws.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "framework/shell/image_bank.h"
#include "framework/shell/picture_preparer.h"
#include "platform/fake/fake_graphics.h"
#include "tests/shell/media_fixture.h"
#include "tests/support/held_workers.h"

namespace {

// A screen whose Load looks up a bank picture twice and loads its backdrop from a file.
class PictureScreen : public TScreen {
public:
    int Load() override {
        panel = ImageBank->Find("panel");
        ImageBank->FindTImage("Panel");
        ImageLoad("backdrop.png", -1);
        return 0;
    }
    std::shared_ptr<TGameImage> panel;
};

// The same, fading in from black as the game's screens do.
class FadingInScreen : public PictureScreen {
public:
    int Start() override {
        TScreen::Start();
        Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
        return 0;
    }
};

// A screen whose Load borrows pictures loaded once for the whole run, as a game's cards are.
class BorrowingScreen : public TScreen {
public:
    int Load() override {
        Game->Pictures->Uses(shared);
        for (const auto& part : parts) Game->Pictures->Uses(part);
        return 0;
    }
    platform::ImagePtr shared;
    std::vector<platform::ImagePtr> parts;
};

class PicturePreparer : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        platform::SetGraphics(&gfx);
        files.Add("Data/graphics/panel.png", PngBytes(20, 10));
        files.Add("Data/graphics/backdrop.png", PngBytes(40, 30));
        files.Add("Data/graphics/other.png", PngBytes(8, 8));
        ImageBank = std::make_shared<TImageBank>();
        ImageBank->SetPath(Game->ImagePath);
        ImageBank->Load("panel", "", -1, 0);
        Game->FixedRateLogic->Create();
        Game->FixedRateLogic->Init();
        from->PreStart();
    }
    void TearDown() override {
        ImageBank.reset();
        platform::SetGraphics(nullptr);
        MediaFixture::TearDown();
    }
    static TPictureRequest Bank(const char* name) {
        TPictureRequest r;
        r.name = name;
        return r;
    }
    static TPictureRequest File(const char* file) {
        TPictureRequest r;
        r.bank = false;
        // A screen's own picture loads masked and filtered.
        r.file = {std::string("incbin::Data/graphics/") + file,   0, 0, 0, 1,
                  platform::MASKEDIMAGE | platform::FILTEREDIMAGE};
        return r;
    }
    // The pictures given textures, in order, since the calls were last cleared.
    std::vector<const platform::Image*> Precached() const {
        std::vector<const platform::Image*> images;
        for (const auto& call : gfx.Calls()) {
            if (call.op == "Precache") images.push_back(call.image);
        }
        return images;
    }
    // Frames of the fade towards `target` until its pictures wait for nothing (or a second passes).
    void FadeUntilPrepared(const ScreenPtr& target) {
        Game->FadeToScreen(target, 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            Game->ScreenDraw();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (Game->Pictures->Waiting() > 0 && std::chrono::steady_clock::now() < until);
    }
    // The rest of the fade and the switch.
    void Switch() {
        Game->GameFade->Finish();
        Game->ScreenChange();
    }

    platform::fake::FakeGraphics gfx;
    std::shared_ptr<TScreen> from = std::make_shared<TScreen>();
    std::shared_ptr<PictureScreen> to = std::make_shared<PictureScreen>();
};

TEST_F(PicturePreparer, ALoadsRequestsAreNotedOnceEachAndGetTexturesBeforeTheFirstFrame) {
    Game->Pictures->BeginLoad(to.get());
    to->PreStart();
    gfx.ClearCalls();
    Game->Pictures->EndLoad();
    const std::vector<TPictureRequest> asked = {Bank("PANEL"), File("backdrop.png")};
    EXPECT_EQ(Game->Pictures->LastLoad(), asked);
    ASSERT_NE(Game->Pictures->Known(to.get()), nullptr);
    EXPECT_EQ(*Game->Pictures->Known(to.get()), asked);
    EXPECT_EQ(Precached(), (std::vector<const platform::Image*>{to->panel->image.get(), to->Image.get()}));
}

TEST_F(PicturePreparer, TheFadeTowardsAScreenGetsItsPicturesReadyAndItsLoadTakesThemOver) {
    Game->Pictures->Expect(to.get(), {Bank("PANEL"), File("backdrop.png")});
    gfx.ClearCalls();
    FadeUntilPrepared(to);
    EXPECT_EQ(Game->Pictures->Waiting(), 0u);
    const auto during = Precached();
    ASSERT_EQ(during.size(), 2u) << "both got their textures during the fade";
    // The two decodes finish in either order, and textures are made as they finish.
    const platform::Image* panel = ImageBank->FindTImage("PANEL").get();
    ASSERT_TRUE(during[0] == panel || during[1] == panel);
    EXPECT_TRUE(panel->Decoded() || panel->ReadyForTexture());
    const platform::Image* backdrop = during[0] == panel ? during[1] : during[0];
    Switch();
    EXPECT_EQ(to->Image.get(), backdrop) << "the Load was handed the backdrop made ahead";
    EXPECT_EQ(Game->CurrentTScreen, to);
}

TEST_F(PicturePreparer, WhatALoadNoLongerAsksForIsForgottenAndWhatItAsksAnewIsNoted) {
    Game->Pictures->Expect(to.get(), {File("other.png"), Bank("PANEL")});
    FadeUntilPrepared(to);
    Switch();
    EXPECT_EQ(*Game->Pictures->Known(to.get()), (std::vector<TPictureRequest>{Bank("PANEL"), File("backdrop.png")}));
    // Entered again without its Load, it keeps what it knows.
    Game->FadeToScreen(from, 0);
    Switch();
    to->StopInit = 1;
    Game->FadeToScreen(to, 0);
    Switch();
    EXPECT_EQ(*Game->Pictures->Known(to.get()), (std::vector<TPictureRequest>{Bank("PANEL"), File("backdrop.png")}));
}

TEST_F(PicturePreparer, APictureOfTheWholeRunALoadBorrowsIsListedAndGotReadyWhereItIs) {
    constexpr int kFlags = platform::MASKEDIMAGE | platform::FILTEREDIMAGE;
    auto borrower = std::make_shared<BorrowingScreen>();
    // Loaded outside any Load, as the data loaded at start-up is.
    borrower->shared = platform::LoadAnimImage("incbin::Data/graphics/other.png", 4, 8, 0, 2, kFlags);
    ASSERT_TRUE(borrower->shared);
    TPictureRequest shared;
    shared.bank = false;
    shared.shared = true;
    shared.file = {"incbin::Data/graphics/other.png", 4, 8, 0, 2, kFlags};
    Game->Pictures->BeginLoad(borrower.get());
    borrower->PreStart();
    Game->Pictures->EndLoad();
    EXPECT_EQ(Game->Pictures->LastLoad(), std::vector<TPictureRequest>{shared});

    // Before its first Load the record says so: the fade prepares the very picture the Load will
    // borrow, and makes no other.
    borrower->shared.reset();
    auto first_time = std::make_shared<BorrowingScreen>();
    first_time->shared = platform::LoadAnimImage("incbin::Data/graphics/other.png", 4, 8, 0, 2, kFlags);
    Game->Pictures->Expect(first_time.get(), {shared});
    gfx.ClearCalls();
    FadeUntilPrepared(first_time);
    EXPECT_EQ(Precached(), std::vector<const platform::Image*>{first_time->shared.get()});
    EXPECT_TRUE(first_time->shared->ReadyForTexture());
}

TEST_F(PicturePreparer, ThePartsOfOneStripAreDecodedOnceDuringTheFade) {
    constexpr int kFlags = platform::MASKEDIMAGE | platform::FILTEREDIMAGE;
    files.Add("Data/graphics/poses.png", PngBytes(30, 8));
    auto borrower = std::make_shared<BorrowingScreen>();
    std::vector<TPictureRequest> expected;
    // Three poses cut from one strip at start-up, as a figure's are.
    for (int first = 0; first < 3; ++first) {
        borrower->parts.push_back(platform::LoadAnimImage("incbin::Data/graphics/poses.png", 10, 8, first, 1, kFlags));
        ASSERT_TRUE(borrower->parts.back());
        TPictureRequest part;
        part.bank = false;
        part.shared = true;
        part.file = {"incbin::Data/graphics/poses.png", 10, 8, first, 1, kFlags};
        expected.push_back(part);
    }
    Game->Pictures->Expect(borrower.get(), expected);
    gfx.ClearCalls();
    const auto before = platform::PictureDecodes();
    FadeUntilPrepared(borrower);
    EXPECT_EQ(Game->Pictures->Waiting(), 0u);
    EXPECT_EQ(platform::PictureDecodes() - before, 1u) << "one decode of the strip for its three parts";
    EXPECT_EQ(Precached().size(), 3u);
}

TEST_F(PicturePreparer, AStripOfManyFramesGetsItsTexturesOverAFewFramesOfTheFade) {
    constexpr int kFlags = platform::MASKEDIMAGE | platform::FILTEREDIMAGE;
    files.Add("Data/graphics/pages.png", PngBytes(60, 8));
    TPictureRequest strip;
    strip.bank = false;
    strip.file = {"incbin::Data/graphics/pages.png", 10, 8, 0, 6, kFlags};
    Game->Pictures->Expect(to.get(), {strip});
    gfx.PrecacheFramesPerCall(2);  // the frame's budget lasts two of its six frames
    Game->FadeToScreen(to, 0);
    gfx.ClearCalls();
    std::vector<std::size_t> waiting;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Precached().size() < 3 && std::chrono::steady_clock::now() < until) {
        const std::size_t before = Precached().size();
        Game->ScreenDraw();
        EXPECT_LE(Precached().size(), before + 1) << "one budget's worth a frame";
        if (Precached().size() > before) waiting.push_back(Game->Pictures->Waiting());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(waiting, (std::vector<std::size_t>{1, 1, 0})) << "waited for until its last frame has its texture";
    const auto precached = Precached();
    ASSERT_EQ(precached.size(), 3u);
    EXPECT_EQ(precached[0], precached[2]) << "the same strip each time";
    Game->ScreenDraw();
    EXPECT_EQ(Precached().size(), 3u) << "and no more once made";
}

// Ticks of the fade towards `to` until it ends (at most `most`), one tick a call as the main
// loop makes them, each followed by a frame's drawing.
int FadeTicks(const ScreenPtr& to, int most) {
    Game->FadeToScreen(to, 0);
    int ticks = 0;
    while (Game->GameFade->Active && ticks < most) {
        Game->GameFade->Manage();
        Game->ScreenDraw();
        ++ticks;
    }
    return ticks;
}

TEST_F(PicturePreparer, AFadeOutStaysAtBlackWhileThePicturesAreDecodingASecondAtMost) {
    Game->Pictures->Expect(to.get(), {File("backdrop.png")});
    const int length = static_cast<int>(Game->CalcAnimLength(DefaultFadeLength));
    const int second = static_cast<int>(Game->CalcAnimLength(1000));
    Game->GameFade->WaitForPictures = true;
    {
        HeldWorkers held;
        EXPECT_EQ(FadeTicks(to, 10 * (length + second)), length + second) << "held at black, then on";
        EXPECT_EQ(Game->GameFade->Ratio, 0.0f);
    }
    Switch();

    // Pictures that arrive while it waits end the wait.
    Game->Pictures->Expect(from.get(), {File("other.png")});
    {
        HeldWorkers held;
        Game->FadeToScreen(from, 0);
        for (int tick = 0; tick < length + 2; ++tick) {
            Game->GameFade->Manage();
            Game->ScreenDraw();
        }
        EXPECT_TRUE(Game->GameFade->Active);
        held.Release();
        platform::DecodePool::Instance().WaitIdle();
        Game->ScreenDraw();  // its texture
        Game->GameFade->Manage();
        EXPECT_FALSE(Game->GameFade->Active);
    }
    Switch();

    // Ready in time: the fade keeps its length.
    FadeUntilPrepared(to);
    Game->GameFade->Finish();
    Game->GameFade->GetDone();
    EXPECT_EQ(FadeTicks(to, 10 * (length + second)), length);
}

TEST_F(PicturePreparer, AFadeInWaitsAtBlackWhileItsLoadsPicturesDecodeASecondAtMost) {
    auto fading = std::make_shared<FadingInScreen>();
    const int second = static_cast<int>(Game->CalcAnimLength(1000));
    Game->GameFade->WaitForPictures = true;
    // Its covered frames skip what is still decoding: the draw between the two marks.
    const auto covered_draws = [&] {
        int marks = 0;
        for (const auto& call : gfx.Calls()) {
            if (call.op == "SetCovered") ++marks;
        }
        return marks;
    };
    ImageBank->Find("panel")->image->Cell(0);  // decoded already
    {
        HeldWorkers held;
        Game->FadeToScreen(fading, 0);
        gfx.ClearCalls();
        Switch();
        ASSERT_EQ(Game->CurrentTScreen, fading);
        EXPECT_EQ(Game->Pictures->Waiting(), 2u) << "the panel, ready, and the backdrop, still to decode";
        EXPECT_TRUE(Precached().empty()) << "nothing made in the switch";
        Game->ScreenDraw();
        EXPECT_TRUE(Precached().empty()) << "nor in the frame that follows it";
        Game->ScreenDraw();
        EXPECT_EQ(Precached(), (std::vector<const platform::Image*>{fading->panel->image.get()}))
            << "what is ready gets its texture in the next";
        EXPECT_EQ(Game->Pictures->Waiting(), 1u);
        for (int tick = 0; tick < second; ++tick) {
            Game->ScreenDraw();
            Game->GameFade->Manage();
        }
        EXPECT_TRUE(Game->GameFade->Covers()) << "black for a second";
        EXPECT_EQ(covered_draws(), 2 * (second + 2));
        Game->GameFade->Manage();
        EXPECT_GT(Game->GameFade->Ratio, 0.0f) << "then the fade-in begins, ready or not";
        gfx.ClearCalls();
        Game->ScreenDraw();
        EXPECT_EQ(covered_draws(), 0);
    }
    Game->GameFade->Finish();

    // Pictures that arrive while it waits end the wait; their textures come before the fade-in.
    fading->Kill();
    Game->Pictures->Prepare(nullptr);
    {
        HeldWorkers held;
        auto again = std::make_shared<FadingInScreen>();
        Game->FadeToScreen(again, 0);
        Switch();
        ASSERT_EQ(Game->Pictures->Waiting(), 2u);
        Game->ScreenDraw();
        Game->GameFade->Manage();
        EXPECT_TRUE(Game->GameFade->Covers());
        held.Release();
        platform::DecodePool::Instance().WaitIdle();
        gfx.ClearCalls();
        Game->ScreenDraw();
        EXPECT_EQ(Precached(), (std::vector<const platform::Image*>{again->panel->image.get(), again->Image.get()}));
        Game->GameFade->Manage();
        EXPECT_GT(Game->GameFade->Ratio, 0.0f);
    }
}

TEST_F(PicturePreparer, AFadeInWaitsAtBlackWhileItsSceneIsDrawnAhead) {
    auto fading = std::make_shared<FadingInScreen>();
    Game->GameFade->WaitForPictures = true;
    FadeUntilPrepared(fading);
    Switch();
    gfx.CoveredSceneFrames(3);
    gfx.ClearCalls();
    Game->ScreenDraw();
    EXPECT_EQ(gfx.Count("KeepCoveredScene"), 0) << "not in the frame that switched screens";
    // Frames at black, as the main loop makes them, until the fade shows the screen.
    int frames_after_drawn = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Game->GameFade->Covers() && std::chrono::steady_clock::now() < until) {
        Game->GameFade->Manage();
        const int before = gfx.Count("KeepCoveredScene");
        Game->ScreenDraw();
        const bool waiting = Game->Pictures->Waiting() > 0;
        if (waiting) {
            EXPECT_EQ(gfx.Count("KeepCoveredScene"), before) << "not while its pictures are on the way";
        }
        if (before == 3) ++frames_after_drawn;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(gfx.Count("KeepCoveredScene"), 3) << "asked for at black until the scene is drawn";
    EXPECT_EQ(frames_after_drawn, 1) << "the fade moves on once it is: that frame shows the screen";
    EXPECT_GT(Game->GameFade->Ratio, 0.0f);
}

TEST_F(PicturePreparer, WithoutTheWaitALoadsPicturesGetTheirTexturesBeforeTheFirstFrame) {
    auto fading = std::make_shared<FadingInScreen>();
    HeldWorkers held;
    Game->FadeToScreen(fading, 0);
    gfx.ClearCalls();
    held.Release();
    Switch();
    EXPECT_EQ(Game->Pictures->Waiting(), 0u);
    EXPECT_EQ(Precached(), (std::vector<const platform::Image*>{fading->panel->image.get(), fading->Image.get()}));
    Game->GameFade->Manage();
    EXPECT_GT(Game->GameFade->Ratio, 0.0f);
}

}  // namespace

void PrintTo(const TPictureRequest& r, std::ostream* os) {
    if (r.bank) {
        *os << "bank " << r.name;
    } else {
        *os << (r.shared ? "borrowed " : "") << "file " << r.file.path << " " << r.file.cell_w << "x" << r.file.cell_h
            << " " << r.file.first << "+" << r.file.count << " flags " << r.file.flags;
    }
}
