// The real OpenGL backend drawing into a real window (run under Xvfb by run_under_xvfb.sh):
// what reaches the back buffer for each blend mode, transform, clip and picture operation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "platform/decode_pool.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/sdl/gl_graphics.h"
#include "platform/stream.h"
#include "platform/texture_memory.h"

using namespace platform;

namespace {

std::unique_ptr<Graphics> g_graphics;

class GLBackend : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (g_graphics) return;
        g_graphics = CreateGLGraphics();
        WindowSettings s;
        s.title = "GL backend test";
        s.vsync = false;
        std::string error;
        ASSERT_TRUE(g_graphics->Open(s, error)) << error;
    }
    void SetUp() override {
        ASSERT_TRUE(g_graphics);
        Graphics& g = *g_graphics;
        g.SetViewport(0, 0, 0, 0);
        g.SetOrigin(0, 0);
        g.SetHandle(0, 0);
        g.SetScale(1, 1);
        g.SetRotation(0);
        g.SetAlpha(1);
        g.SetColor(255, 255, 255);
        g.SetBlend(SOLIDBLEND);
        g.SetClsColor(100, 100, 100);
        g.Cls();
    }
    Graphics& G() { return *g_graphics; }
    // The back buffer pixel as 0xRRGGBB.
    std::uint32_t At(int x, int y) { return G().GrabBackBuffer(x, y, 1, 1).ReadPixel(0, 0) & 0xFFFFFFu; }
    static ImagePtr Solid(int w, int h, std::uint32_t argb, int flags = 0) {
        Pixmap p(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) p.WritePixel(x, y, argb);
        return Image::FromPixmap(p, 0, 0, 0, 1, flags);
    }
};

void ExpectNear(std::uint32_t got, std::uint32_t want, int tol = 3) {
    for (int shift : {16, 8, 0}) {
        int a = static_cast<int>((got >> shift) & 255), b = static_cast<int>((want >> shift) & 255);
        EXPECT_NEAR(a, b, tol) << std::hex << "got " << got << " want " << want;
    }
}

TEST_F(GLBackend, BlendModesMixWithWhatIsThere) {
    struct Case {
        int blend;
        std::uint32_t want;
    };
    // Source (200, 50, 0) at alpha 0.5 over (100, 100, 100).
    const Case cases[] = {
        {SOLIDBLEND, 0xC83200},
        {ALPHABLEND, 0x964B32},
        {LIGHTBLEND, 0xC87D64},
        {SHADEBLEND, 0x4E1400},
    };
    float x = 10;
    for (const Case& c : cases) {
        G().SetBlend(c.blend);
        G().SetColor(200, 50, 0);
        G().SetAlpha(0.5f);
        G().DrawRect(x, 10, 20, 20);
        ExpectNear(At(static_cast<int>(x) + 10, 20), c.want);
        x += 30;
    }
}

TEST_F(GLBackend, MaskBlendDrawsOpaquePixelsAndSkipsTransparentOnes) {
    Pixmap p(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) p.WritePixel(x, y, x < 4 ? 0xFF00FF00u : 0x00000000u);
    auto img = Image::FromPixmap(p, 0, 0, 0, 1, 0);
    G().SetBlend(MASKBLEND);
    G().DrawImage(*img, 50, 50);
    ExpectNear(At(51, 51), 0x00FF00);
    ExpectNear(At(56, 51), 0x646464);
}

TEST_F(GLBackend, RotationTurnsClockwiseOnScreen) {
    auto bar = Solid(20, 2, 0xFFFF0000u);
    bar->SetHandle(0, 1);
    G().SetRotation(90);
    G().DrawImage(*bar, 100, 100);
    ExpectNear(At(100, 112), 0xFF0000);  // the bar now points down
    ExpectNear(At(112, 100), 0x646464);
    ExpectNear(At(100, 88), 0x646464);
}

TEST_F(GLBackend, ScaleHandleAndOriginPlaceThePicture) {
    auto img = Solid(10, 10, 0xFF0000FFu);
    img->MidHandle();
    G().SetScale(2, 2);
    G().SetOrigin(50, 0);
    G().DrawImage(*img, 100, 100);  // covers 140..160 x 90..110
    ExpectNear(At(141, 91), 0x0000FF);
    ExpectNear(At(158, 108), 0x0000FF);
    ExpectNear(At(138, 100), 0x646464);
    ExpectNear(At(161, 100), 0x646464);
    ExpectNear(At(150, 88), 0x646464);
}

TEST_F(GLBackend, ShapesUseTheDrawingHandle) {
    G().SetHandle(5, 5);
    G().SetColor(0, 255, 255);
    G().DrawRect(200, 200, 10, 10);  // covers 195..205
    ExpectNear(At(196, 196), 0x00FFFF);
    ExpectNear(At(207, 207), 0x646464);
    G().SetHandle(0, 0);
    G().DrawOval(300, 300, 40, 20);
    ExpectNear(At(320, 310), 0x00FFFF);
    ExpectNear(At(301, 301), 0x646464);  // the corner of the box lies outside the oval
    G().DrawLine(400, 50, 450, 50);
    ExpectNear(At(425, 50), 0x00FFFF);
    ExpectNear(At(425, 52), 0x646464);
    G().Plot(500, 60);
    ExpectNear(At(500, 60), 0x00FFFF);
    ExpectNear(At(501, 60), 0x646464);
}

TEST_F(GLBackend, ViewportClipsDrawingAndClearing) {
    G().SetViewport(0, 0, 50, 50);
    G().SetColor(255, 0, 255);
    G().DrawRect(0, 0, 100, 100);
    ExpectNear(At(45, 45), 0xFF00FF);
    ExpectNear(At(55, 55), 0x646464);
    G().SetViewport(60, 60, 10, 10);
    G().SetClsColor(0, 0, 0);
    G().Cls();
    ExpectNear(At(65, 65), 0x000000);
    ExpectNear(At(75, 75), 0x646464);
}

TEST_F(GLBackend, GrabOutsideTheScreenIsBlack) {
    Pixmap p = G().GrabBackBuffer(790, 590, 20, 20);
    ASSERT_EQ(p.width, 20);
    EXPECT_EQ(p.ReadPixel(5, 5) & 0xFFFFFFu, 0x646464u);
    EXPECT_EQ(p.ReadPixel(15, 15) & 0xFFFFFFu, 0u);
}

TEST_F(GLBackend, TexCoordsAndSubRectsPickPartsOfAFrame) {
    Pixmap p(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) p.WritePixel(x, y, x < 4 ? 0xFFFF0000u : 0xFF0000FFu);
    auto img = Image::FromPixmap(p, 0, 0, 0, 1, 0);
    img->TexCoords(0) = {0.5f, 0.0f, 1.0f, 1.0f};  // the right (blue) half stretched over 8x8
    G().DrawImage(*img, 10, 100);
    ExpectNear(At(11, 101), 0x0000FF);
    img->ResetTexCoords(0);
    G().DrawSubImageRect(*img, 30, 100, 16, 16, 0, 0, 4, 8, 0, 0);  // the red half, doubled
    ExpectNear(At(44, 114), 0xFF0000);
    G().DrawImageRect(*img, 60, 100, 32, 8);
    ExpectNear(At(62, 104), 0xFF0000);
    ExpectNear(At(90, 104), 0x0000FF);
}

TEST_F(GLBackend, NewPixelsShowAfterWritesAndEarlierDrawsKeepTheOldOnes) {
    auto img = Solid(4, 4, 0xFFFF0000u);
    G().DrawImage(*img, 10, 200);
    img->WritePixel(0, 0, 0xFF00FF00u);
    img->WritePixel(1, 0, 0xFF00FF00u);
    G().DrawImage(*img, 20, 200);
    ExpectNear(At(10, 200), 0xFF0000);
    ExpectNear(At(20, 200), 0x00FF00);
    ExpectNear(At(22, 202), 0xFF0000);
    // The flip sends the rest of the frame, not again what was sent before the pixels changed.
    G().Flip(0);
    ExpectNear(At(10, 200), 0xFF0000);
    ExpectNear(At(20, 200), 0x00FF00);
}

TEST_F(GLBackend, DefaultFontDrawsWithinItsCells) {
    G().SetBlend(ALPHABLEND);
    G().DrawText("HH", 100, 300);
    Pixmap p = G().GrabBackBuffer(100, 300, 16, 16);
    int lit = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) lit += (p.ReadPixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
    EXPECT_GT(lit, 20);
    ExpectNear(At(117, 308), 0x646464);
}

TEST_F(GLBackend, RepeatedFramesStillShowChangesAfterwards) {
    auto img = Solid(10, 10, 0xFFFFFF00u);
    for (int i = 0; i < 3; ++i) {
        G().Cls();
        G().DrawImage(*img, 300, 400);
        G().Flip(0);
    }
    G().Cls();
    G().DrawImage(*img, 320, 400);
    ExpectNear(At(305, 405), 0x646464);
    ExpectNear(At(325, 405), 0xFFFF00);
    G().Flip(0);
}

// A frame that changes a little is drawn again only where it changed, over the last one; what
// the screen shows is the same as if it were all drawn again.
TEST_F(GLBackend, AFrameIsDrawnAgainOnlyWhereItChanged) {
    auto* gl = dynamic_cast<sdl::GLGraphics*>(&G());
    ASSERT_NE(gl, nullptr);
    auto background = Solid(800, 600, 0xFF204060u);
    auto sprite = Solid(40, 40, 0xFFE0C000u);
    auto veil = Solid(100, 100, 0x80FFFFFFu);
    const auto frame = [&](float sx, float sy) {
        G().Cls();
        G().SetBlend(SOLIDBLEND);
        G().DrawImage(*background, 0, 0);
        G().SetBlend(ALPHABLEND);
        G().DrawImage(*sprite, sx, sy);
        G().DrawImage(*veil, 500, 300);  // drawn after the sprite, over both of its places
        G().SetBlend(SOLIDBLEND);
    };
    G().Flip(0);  // the clear the test started with
    frame(100, 100);
    G().Flip(0);
    EXPECT_EQ(gl->DrawnLastFrame(), (sdl::FrameRect{0, 0, 800, 600})) << "new pictures: all of it";
    frame(100, 100);
    G().Flip(0);
    EXPECT_TRUE(gl->DrawnLastFrame().Empty()) << "the same frame again";
    frame(520, 320);
    G().Flip(0);
    // The sprite's old and new places, two pixels around them.
    EXPECT_EQ(gl->DrawnLastFrame(), (sdl::FrameRect{98, 98, 464, 264}));
    ExpectNear(At(120, 120), 0x204060);  // where the sprite was
    ExpectNear(At(510, 310), 0x90A0B0);  // the veil over the background
    ExpectNear(At(530, 330), 0xF0E080);  // the veil over the sprite, drawn in its order
    ExpectNear(At(20, 20), 0x204060);
}

// A big picture has a texture of its own; one let go is filled again by the next of its size,
// which shows its own pixels, not the last one's.
// Drawing that a fade at black will cover: a picture still decoding is passed over rather than
// waited for, and textures are made only within the budget; once uncovered, all is drawn.
TEST_F(GLBackend, ACoveredDrawingPassesOverWhatIsStillDecodingAndMakesTexturesWithinItsBudget) {
    Pixmap pixels(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) pixels.WritePixel(x, y, 0xFF20C040u);
    const std::string path = ::testing::TempDir() + "covered_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(SavePixmapPNG(pixels, path));
    static std::vector<unsigned char> bytes;
    ASSERT_TRUE(LoadFileBytes(path, bytes));
    std::remove(path.c_str());
    const auto encoded = [] { return Image::FromEncoded(bytes.data(), bytes.size(), "covered.png", 0, 0, 0, 1, 0); };
    const std::uint64_t plenty = 1'000'000'000;

    ImagePtr picture = encoded();
    ASSERT_TRUE(picture);
    {
        // Every decode worker held: the picture cannot be decoded meanwhile.
        std::promise<void> release;
        std::shared_future<void> gate = release.get_future().share();
        for (unsigned i = 0; i < DecodePool::Size(); ++i) DecodePool::Instance().Submit([gate] { gate.wait(); });
        G().SetCovered(true, plenty);
        G().DrawImage(*picture, 10, 10);
        EXPECT_EQ(G().SkippedWhileCovered(), 1u) << "passed over, its decode started";
        G().SetCovered(false);
        EXPECT_EQ(At(20, 20), 0x646464u) << "nothing drawn";
        release.set_value();
        DecodePool::Instance().WaitIdle();
    }
    ASSERT_TRUE(picture->PixelsReady());
    G().SetCovered(true, 0);
    G().DrawImage(*picture, 10, 10);
    EXPECT_EQ(G().SkippedWhileCovered(), 1u) << "decoded, but no budget left for its texture";
    G().SetCovered(false);
    G().SetCovered(true, plenty);
    G().DrawImage(*picture, 10, 10);
    EXPECT_EQ(G().SkippedWhileCovered(), 0u);
    G().SetCovered(false);
    EXPECT_EQ(At(20, 20), 0x20C040u);

    // Not covered, a picture never decoded is decoded and drawn at once.
    ImagePtr other = encoded();
    G().DrawImage(*other, 100, 10);
    EXPECT_EQ(At(110, 20), 0x20C040u);
}

TEST_F(GLBackend, AStripsTexturesCanBeMadeAFrameAtATimeKeepingItsPixelsUntilTheLast) {
    constexpr std::uint32_t kColours[] = {0xFFC02020u, 0xFF20C020u, 0xFF2020C0u, 0xFFC0C020u};
    Pixmap pixels(40, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) pixels.WritePixel(x, y, kColours[x / 10]);
    const std::string path = ::testing::TempDir() + "strip_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(SavePixmapPNG(pixels, path));
    static std::vector<unsigned char> bytes;
    ASSERT_TRUE(LoadFileBytes(path, bytes));
    std::remove(path.c_str());
    ImagePtr strip = Image::FromEncoded(bytes.data(), bytes.size(), "strip.png", 10, 10, 0, 4, 0);
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->Frames(), 4);

    // A budget that has passed as soon as one frame is made: one frame a call.
    for (int call = 1; call < 4; ++call) {
        EXPECT_FALSE(G().PrecacheWithin(*strip, 1)) << "call " << call;
        EXPECT_TRUE(strip->Decoded()) << "pixels kept for the frames still to come";
    }
    // Drawing a frame in between makes what is left at once.
    G().DrawImage(*strip, 0, 0, 3);
    EXPECT_TRUE(G().PrecacheWithin(*strip, 1)) << "nothing left to make";
    EXPECT_FALSE(strip->Decoded()) << "its pixels let go once every frame has its texture";

    ImagePtr again = Image::FromEncoded(bytes.data(), bytes.size(), "strip.png", 10, 10, 0, 4, 0);
    EXPECT_TRUE(G().PrecacheWithin(*again, 1'000'000'000)) << "a budget long enough makes them all";
    EXPECT_FALSE(again->Decoded());
    const auto decodes = PictureDecodes();
    for (int frame = 0; frame < 4; ++frame) {
        G().DrawImage(*strip, static_cast<float>(20 * frame), 20, frame);
        G().DrawImage(*again, static_cast<float>(20 * frame), 40, frame);
    }
    EXPECT_EQ(PictureDecodes(), decodes) << "drawn from the textures made";
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(At(20 * frame + 5, 25), kColours[frame] & 0xFFFFFFu) << "frame " << frame;
        EXPECT_EQ(At(20 * frame + 5, 45), kColours[frame] & 0xFFFFFFu) << "frame " << frame;
    }
}

TEST_F(GLBackend, ABigPictureReplacingAnotherShowsItsOwnPixels) {
    std::uint32_t colour = 0xFF102030u;
    for (int round = 0; round < 5; ++round) {
        colour += 0x00203010u;
        auto big = Solid(800, 600, colour);
        G().Cls();
        G().DrawImage(*big, 0, 0);
        G().Flip(0);
        ExpectNear(At(400, 300), colour & 0xFFFFFFu);
    }
}

// A big picture is drawn in tiles by what its pixels are (clear ones left out, opaque ones
// without blending): what reaches the frame must be what drawing it whole gives, in its order
// among the other draws, at any ink and position.
TEST_F(GLBackend, BigPicturesDrawnInTilesMixAsWhenDrawnWhole) {
    // Four bands of 80 columns: clear, opaque (200, 50, 0), the same at alpha 0.5, and white at
    // alpha 0.5.
    Pixmap p(320, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 320; ++x) {
            const std::uint32_t band[4] = {0x00000000u, 0xFFC83200u, 0x80C83200u, 0x80FFFFFFu};
            p.WritePixel(x, y, band[x / 80]);
        }
    auto big = Image::FromPixmap(p, 0, 0, 0, 1, FILTEREDIMAGE);
    auto under = Solid(320, 256, 0xFF0000FFu);
    struct Case {
        const char* name;
        int blend;
        float alpha;
        float x;
        std::uint32_t want[4];  // at the middle of each band, over blue (0, 0, 255)
    };
    constexpr std::uint32_t kAny = 0xFFFFFFFFu;
    const Case cases[] = {
        {"alpha", ALPHABLEND, 1.0f, 40, {0x0000FF, 0xC83200, 0x64197F, 0x7F7FFF}},
        {"alpha at half ink", ALPHABLEND, 0.5f, 40, {0x0000FF, 0x64197F, 0x320CBF, 0x4040FF}},
        {"alpha between pixels", ALPHABLEND, 1.0f, 40.5f, {0x0000FF, 0xC83200, 0x64197F, 0x7F7FFF}},
        // Half alpha is too near the alpha test's threshold to be told.
        {"mask", MASKBLEND, 1.0f, 40, {0x0000FF, 0xC83200, kAny, kAny}},
        {"light", LIGHTBLEND, 1.0f, 40, {0x0000FF, 0xC832FF, 0x6419FF, 0x7F7FFF}},
        {"shade", SHADEBLEND, 1.0f, 40, {0x000000, 0x000000, 0x000000, 0x0000FF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G().SetBlend(SOLIDBLEND);
        G().SetAlpha(1);
        G().DrawImage(*under, 40, 40);
        G().SetBlend(c.blend);
        G().SetAlpha(c.alpha);
        G().DrawImage(*big, c.x, 40);
        G().Flip(0);
        for (int band = 0; band < 4; ++band)
            if (c.want[band] != kAny) ExpectNear(At(80 + band * 80, 160), c.want[band]);
        // The picture's edges stay where drawing it whole puts them.
        ExpectNear(At(39, 160), 0x646464);
        if (c.x == 40) ExpectNear(At(40 + 320, 160), 0x646464);
    }
}

// A filtered picture drawn texel for pixel is sampled without filtering, which must give the
// same pixels and must not stay so for its next draw, scaled, in the same frame or the next.
TEST_F(GLBackend, FilteredPicturesFilterWhenScaledAfterAnExactDraw) {
    Pixmap p(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) p.WritePixel(x, y, x < 2 ? 0xFFFF0000u : 0xFF0000FFu);
    auto img = Image::FromPixmap(p, 0, 0, 0, 1, FILTEREDIMAGE);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        G().Cls();
        G().SetScale(1, 1);
        G().DrawImage(*img, 10, 10);
        G().SetScale(8, 8);
        G().DrawImage(*img, 100, 100);
        G().SetScale(1, 1);
        ExpectNear(At(11, 10), 0xFF0000);
        ExpectNear(At(12, 10), 0x0000FF);
        // Scaled 8 times the edge between the two colours is a ramp: mixed in the middle.
        const std::uint32_t mid = At(100 + 16, 104);
        EXPECT_GT((mid >> 16) & 255, 40u) << std::hex << mid;
        EXPECT_GT(mid & 255, 40u) << std::hex << mid;
        G().Flip(0);
    }
}

TEST_F(GLBackend, FullScreenAndBackKeepsTextures) {
    auto img = Solid(6, 6, 0xFF123456u, FILTEREDIMAGE);
    G().Precache(*img);
    ASSERT_TRUE(G().SetFullScreen(true));
    G().Flip(0);
    ASSERT_TRUE(G().SetFullScreen(false));
    G().Cls();
    G().DrawImage(*img, 600, 500);
    ExpectNear(At(603, 503), 0x123456);
    G().Flip(0);
}

TEST_F(GLBackend, ManyPicturesComeAndGoWithoutRunningOutOfRoom) {
    for (int round = 0; round < 40; ++round) {
        std::vector<ImagePtr> batch;
        for (int i = 0; i < 10; ++i) {
            batch.push_back(Solid(300, 300, 0xFF000000u | static_cast<std::uint32_t>(round * 10 + i)));
            G().DrawImage(*batch.back(), 0, 0);
        }
        G().Flip(0);
    }
    auto last = Solid(4, 4, 0xFF00FF00u);
    G().Cls();
    G().DrawImage(*last, 5, 5);
    ExpectNear(At(6, 6), 0x00FF00);
}

TEST_F(GLBackend, AboveTheBudgetOlderScreensTexturesGoAndComeBackWhenDrawn) {
    TextureMemory* memory = GetTextureMemory();
    ASSERT_NE(memory, nullptr);
    memory->NewScreen();
    auto small = Solid(10, 10, 0xFFC00000u);  // on an atlas page
    auto big = Solid(600, 600, 0xFF00C000u);  // a texture of its own
    G().DrawImage(*small, 0, 0);
    G().DrawImage(*big, 100, 0);
    G().Flip(0);
    memory->NewScreen();
    auto current = Solid(600, 600, 0xFF0000C0u);
    G().DrawImage(*current, 100, 0);
    G().Flip(0);

    // Within the budget nothing goes.
    memory->SetTextureBudget(memory->TextureBytes());
    memory->TrimTextures();
    EXPECT_FALSE(memory->Lost(*small));
    EXPECT_FALSE(memory->Lost(*big));

    const std::size_t before = memory->TextureBytes();
    memory->SetTextureBudget(1);
    memory->TrimTextures();
    EXPECT_LT(memory->TextureBytes(), before);
    EXPECT_TRUE(memory->Lost(*small));
    EXPECT_TRUE(memory->Lost(*big));
    EXPECT_FALSE(memory->Lost(*current)) << "the current screen keeps its textures";
    memory->SetTextureBudget(0);

    G().Cls();
    G().DrawImage(*small, 0, 0);
    G().DrawImage(*big, 100, 0);
    ExpectNear(At(5, 5), 0xC00000);
    ExpectNear(At(400, 300), 0x00C000);
    G().Flip(0);
    EXPECT_FALSE(memory->Lost(*small));
    EXPECT_FALSE(memory->Lost(*big));
}

// A screen of several layers and what may be drawn over it: a rectangle over the whole screen
// (the fades between screens) and the pointer. The same frame drawn with the rectangle in two
// halves, which the backend treats as any other drawing, is what the screen must show.
class CoveredScreen : public GLBackend {
protected:
    void SetUp() override {
        GLBackend::SetUp();
        gl_ = dynamic_cast<sdl::GLGraphics*>(&G());
        ASSERT_NE(gl_, nullptr);
        Pixmap ground(800, 600), haze(800, 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                ground.WritePixel(x, y, 0xFF000000u | static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFFFF) << 8);
                haze.WritePixel(x, y, static_cast<std::uint32_t>((x + y) % 256) << 24 | 0xFFFFFFu);
            }
        ground_ = Image::FromPixmap(ground, 0, 0, 0, 1, 0);
        haze_ = Image::FromPixmap(haze, 0, 0, 0, 1, FILTEREDIMAGE);
        sprite_ = Solid(60, 60, 0xA0E04010u);
        pointer_ = Solid(16, 16, 0xC0FFFFFFu);
        G().Flip(0);
    }
    // Background, haze, a sprite (and a badge beside it), a panel and a line of text.
    void Scene(float sprite_x = 100, Image* badge = nullptr) {
        G().SetClsColor(0, 0, 0);
        G().Cls();
        G().SetBlend(SOLIDBLEND);
        G().DrawImage(*ground_, 0, 0);
        G().SetBlend(ALPHABLEND);
        G().DrawImage(*haze_, 0, 0);
        G().DrawImage(*sprite_, sprite_x, 200);
        if (badge) G().DrawImage(*badge, sprite_x + 70, 200);
        G().SetAlpha(0.6f);
        G().SetColor(20, 40, 200);
        G().DrawRect(500, 50, 200, 100);
        G().SetAlpha(1);
        G().SetColor(255, 255, 255);
        G().DrawText("Low tide at noon", 300, 400);
    }
    struct Cover {
        int blend;
        float alpha;
        std::uint32_t rgb;
        float x, y, w, h;
        float handle = 0, scale = 1;
    };
    // The rectangle over the scene, whole or as its left and right halves.
    void Draw(const Cover& c, bool halves) {
        G().SetBlend(c.blend);
        G().SetAlpha(c.alpha);
        G().SetColor(static_cast<int>(c.rgb >> 16), static_cast<int>(c.rgb >> 8 & 255), static_cast<int>(c.rgb & 255));
        G().SetHandle(c.handle, c.handle);
        G().SetScale(c.scale, c.scale);
        if (halves) {
            G().DrawRect(c.x, c.y, c.w / 2, c.h);
            G().DrawRect(c.x + c.w / 2 * c.scale, c.y, c.w / 2, c.h);
        } else {
            G().DrawRect(c.x, c.y, c.w, c.h);
        }
        G().SetHandle(0, 0);
        G().SetScale(1, 1);
        G().SetAlpha(1);
        G().SetColor(255, 255, 255);
    }
    // The pointer and its shadow.
    void Pointer(float x) {
        G().SetBlend(ALPHABLEND);
        G().SetAlpha(0.3f);
        G().SetColor(0, 0, 0);
        G().DrawRect(x + 2, 302, 16, 16);
        G().SetAlpha(1);
        G().SetColor(255, 255, 255);
        G().DrawImage(*pointer_, x, 300);
    }
    // Flips, then the whole screen as the flip left it.
    Pixmap Shown() {
        G().Flip(0);
        return G().GrabBackBuffer(0, 0, 800, 600);
    }
    // The scene, the rectangle (whole or in halves) and the pointer, as shown.
    Pixmap Frame(const Cover& c, bool halves, float sprite_x = 100, float pointer_x = 400) {
        Scene(sprite_x);
        Draw(c, halves);
        Pointer(pointer_x);
        return Shown();
    }
    // The same screen, to the rounding of one step where a blend is made another way.
    static void ExpectSame(const Pixmap& whole, const Pixmap& halves) {
        int most = 0, at_x = 0, at_y = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                for (int shift : {16, 8, 0}) {
                    const int a = static_cast<int>(whole.ReadPixel(x, y) >> shift & 255);
                    const int b = static_cast<int>(halves.ReadPixel(x, y) >> shift & 255);
                    if (std::abs(a - b) > most) {
                        most = std::abs(a - b);
                        at_x = x;
                        at_y = y;
                    }
                }
        EXPECT_LE(most, 1) << "at " << at_x << "," << at_y;
    }
    sdl::GLGraphics* gl_ = nullptr;
    ImagePtr ground_, haze_, sprite_, pointer_;
};

// An opaque rectangle over the whole screen hides the scene, which is then not drawn at all.
TEST_F(CoveredScreen, AnOpaqueRectangleOverTheScreenHidesTheScene) {
    struct Case {
        const char* name;
        Cover cover;
        bool hides;
    };
    const Case cases[] = {
        {"black, alpha-blended", {ALPHABLEND, 1, 0x000000, 0, 0, 800, 600}, true},
        {"a colour, solid", {SOLIDBLEND, 1, 0x30A050, 0, 0, 800, 600}, true},
        {"a colour, masked", {MASKBLEND, 1, 0xC02080, 0, 0, 800, 600}, true},
        {"beyond the screen through handle and scale", {ALPHABLEND, 1, 0x102030, 5, 5, 500, 400, 10, 2}, true},
        {"a row short", {ALPHABLEND, 1, 0x000000, 0, 0, 800, 599}, false},
        {"starting a column in", {ALPHABLEND, 1, 0x000000, 1, 0, 800, 600}, false},
        {"see-through", {SOLIDBLEND, 0.99f, 0x000000, 0, 0, 800, 600}, false},
        {"added light", {LIGHTBLEND, 1, 0x404040, 0, 0, 800, 600}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixmap whole = Frame(c.cover, false);
        if (c.hides) {
            EXPECT_EQ(gl_->BatchesLastFrame(), 2) << "the pointer and its shadow alone";
        } else {
            EXPECT_GE(gl_->BatchesLastFrame(), 3) << "the background and the haze, then the rest";
        }
        ExpectSame(whole, Frame(c.cover, true));
    }
    // What changes under the cover changes nothing on screen.
    const Cover black{ALPHABLEND, 1, 0x000000, 0, 0, 800, 600};
    Frame(black, false, 100);
    Frame(black, false, 300);
    EXPECT_TRUE(gl_->DrawnLastFrame().Empty());
}

// A still scene under a see-through rectangle is kept, and each frame is made from it with one
// layer; the frames show what blending the rectangle over the scene shows.
TEST_F(CoveredScreen, AFadeOverAStillSceneShowsWhatBlendingShows) {
    bool first = true;
    for (std::uint32_t rgb : {0x000000u, 0x2850C8u}) {
        for (float alpha : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
            SCOPED_TRACE(testing::Message() << std::hex << rgb << std::dec << " at alpha " << alpha);
            const Cover fade{ALPHABLEND, alpha, rgb, 0, 0, 800, 600};
            const Pixmap whole = Frame(fade, false);
            if (first) {
                EXPECT_EQ(gl_->SceneDrawnLastFrame(), (sdl::FrameRect{0, 0, 800, 600}));
            } else {
                EXPECT_TRUE(gl_->SceneDrawnLastFrame().Empty());
                EXPECT_EQ(gl_->BatchesLastFrame(), 3) << "the kept scene, the pointer and its shadow";
            }
            first = false;
            ExpectSame(whole, Frame(fade, true));
        }
    }
}

// The first fade frame takes the screen shown before it as its kept scene, drawing the scene
// again only where that frame differed (the pointer); not when a texture changed since.
TEST_F(CoveredScreen, TheFirstFadeFrameTakesTheScreenShownBeforeIt) {
    const Cover fade{ALPHABLEND, 0.3f, 0x000000, 0, 0, 800, 600};
    Scene();
    Pointer(400);
    Shown();
    const Pixmap whole = Frame(fade, false, 100, 420);
    const sdl::FrameRect drawn = gl_->SceneDrawnLastFrame();
    EXPECT_FALSE(drawn.Empty());
    EXPECT_LE(drawn.w * drawn.h, 40 * 40) << "only around the pointer";
    ExpectSame(whole, Frame(fade, true, 100, 420));

    Scene();
    Pointer(400);
    Shown();
    // Its new pixels go up before anything of the next frame is drawn.
    sprite_->WritePixel(30, 30, 0xFF00FF00u);
    G().Precache(*sprite_);
    const Pixmap changed = Frame(fade, false);
    EXPECT_EQ(gl_->SceneDrawnLastFrame(), (sdl::FrameRect{0, 0, 800, 600}));
    ExpectSame(changed, Frame(fade, true));
}

// Between two fades the screen changes (a box opens over it): the second fade's first frame
// takes the screen shown before it, not the scene kept from the first fade.
TEST_F(CoveredScreen, ALaterFadeTakesTheScreenShownBeforeItNotAnEarlierScene) {
    const Cover fade{ALPHABLEND, 0.3f, 0x000000, 0, 0, 800, 600};
    Frame(fade, false);
    Frame(fade, false);
    const auto boxed = [&](const Cover* over, bool halves) {
        Scene();
        G().SetBlend(ALPHABLEND);
        G().SetColor(90, 60, 30);
        G().DrawRect(100, 100, 600, 400);
        G().SetColor(255, 255, 255);
        if (over) Draw(*over, halves);
        Pointer(400);
        return Shown();
    };
    boxed(nullptr, false);
    boxed(nullptr, false);
    const Pixmap whole = boxed(&fade, false);
    const sdl::FrameRect drawn = gl_->SceneDrawnLastFrame();
    EXPECT_FALSE(drawn.Empty());
    EXPECT_LE(drawn.w * drawn.h, 40 * 40) << "only around the pointer";
    ExpectSame(whole, boxed(&fade, true));
}

// Textures of screens shown before go above the budget once the next screen is shown: a
// picture drawn afterwards where one let go was shows its own pixels, and the next screen's
// frames are not drawn again for what went.
TEST_F(CoveredScreen, TexturesOfEarlierScreensLetGoLeaveTheNextScreensFramesAsTheyAre) {
    TextureMemory* memory = GetTextureMemory();
    ASSERT_NE(memory, nullptr);
    memory->NewScreen();
    auto old = Solid(600, 600, 0xFF00C000u);
    G().Cls();
    G().DrawImage(*old, 100, 0);
    Shown();
    memory->NewScreen();
    memory->SetTextureBudget(1);
    memory->TrimTextures();
    EXPECT_TRUE(memory->Lost(*old));
    auto next = Solid(600, 600, 0xFF0000C0u);
    G().Cls();
    G().DrawImage(*next, 100, 0);
    ExpectNear(Shown().ReadPixel(400, 300) & 0xFFFFFFu, 0x0000C0, 1);

    memory->NewScreen();
    for (int round = 0; round < 2; ++round) {
        Scene();
        Pointer(400);
        Shown();
    }
    memory->TrimTextures();
    EXPECT_TRUE(memory->Lost(*next));
    Scene();
    Pointer(400);
    Shown();
    EXPECT_TRUE(gl_->DrawnLastFrame().Empty()) << "the same frame as before: nothing drawn again";
    memory->SetTextureBudget(0);
}

// A screen about to fade in from black: the frames at black draw its scene ahead, a band at a
// time, so that the fade's first frame is made from the kept scene with one layer. What
// changes under the black meanwhile is drawn again.
TEST_F(CoveredScreen, TheFramesAtBlackDrawTheSceneAheadOfTheFadeIn) {
    const Cover black{ALPHABLEND, 1, 0x000000, 0, 0, 800, 600};
    const Cover fade{ALPHABLEND, 0.95f, 0x000000, 0, 0, 800, 600};
    const auto at_black = [&](float sprite_x) {
        Scene(sprite_x);
        Draw(black, false);
        Pointer(400);
        G().KeepCoveredScene();
        Shown();
    };
    at_black(100);
    int frames = 1;
    at_black(300);  // the sprite moves meanwhile
    for (; G().CoveredScenePending() && frames < 100; ++frames) at_black(300);
    EXPECT_FALSE(G().CoveredScenePending());
    const Pixmap first = Frame(fade, false, 300);
    EXPECT_TRUE(gl_->SceneDrawnLastFrame().Empty()) << "drawn ahead in " << frames << " frames";
    EXPECT_EQ(gl_->BatchesLastFrame(), 3) << "the kept scene, the pointer and its shadow";
    ExpectSame(first, Frame(fade, true, 300));

    // Not asked for, a frame at black draws nothing of what it covers.
    Scene(100);
    Draw(black, false);
    Pointer(400);
    Shown();
    EXPECT_FALSE(G().CoveredScenePending());
    EXPECT_EQ(gl_->BatchesLastFrame(), 2) << "the pointer and its shadow alone";
}

// A box lies over the scene behind a see-through veil of its own, and the click that leads on
// closes it: the scene under it, drawn ahead while the screen rested, is the fade's first
// frame's with one layer; what changed under the box meanwhile is in it too. Not asked for,
// that frame draws the whole scene.
TEST_F(CoveredScreen, TheSceneUnderARestingBoxIsDrawnAheadOfTheFadeThatClosesIt) {
    const Cover fade{ALPHABLEND, 0.05f, 0x000000, 0, 0, 800, 600};
    const auto boxed = [&](float sprite_x, bool keep) {
        Scene(sprite_x);
        if (keep) G().KeepSceneBelow();
        G().SetBlend(ALPHABLEND);
        G().DrawImage(*haze_, 0, 0);
        G().SetColor(90, 60, 30);
        G().DrawRect(100, 100, 600, 400);
        G().SetColor(255, 255, 255);
        Pointer(400);
        Shown();
    };
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        // The fade that led to this screen kept another's scene.
        G().Cls();
        G().DrawImage(*sprite_, 600, 400);
        Draw(fade, false);
        Shown();
        boxed(100, keep);
        boxed(300, keep);  // the sprite moves under the box
        for (int rest = 0; rest < 30; ++rest) boxed(300, keep);
        const Pixmap first = Frame(fade, false, 300);
        if (keep) {
            EXPECT_TRUE(gl_->SceneDrawnLastFrame().Empty());
            EXPECT_EQ(gl_->BatchesLastFrame(), 3) << "the kept scene, the pointer and its shadow";
        } else {
            EXPECT_EQ(gl_->SceneDrawnLastFrame(), (sdl::FrameRect{0, 0, 800, 600}));
        }
        ExpectSame(first, Frame(fade, true, 300));
    }
}

// A fade's first frame draws its rectangle at no strength: the frame is the one before it.
TEST_F(CoveredScreen, ARectangleAtNoStrengthLeavesTheFrameAsItWas) {
    for (int blend : {ALPHABLEND, LIGHTBLEND}) {
        Scene();
        Pointer(400);
        const Pixmap before = Shown();
        const Pixmap after = Frame({blend, 0.0f, 0x000000, 0, 0, 800, 600}, false);
        EXPECT_EQ(gl_->BatchesLastFrame(), 0) << "the same frame again: nothing drawn";
        ExpectSame(before, after);
    }
}

TEST_F(CoveredScreen, WhatChangesOverAndUnderAFadeShows) {
    const Cover fade{ALPHABLEND, 0.4f, 0x000000, 0, 0, 800, 600};
    // The scene changes: the kept scene is drawn again where the sprite was and is.
    Frame(fade, false, 100);
    Pixmap whole = Frame(fade, false, 300);
    EXPECT_EQ(gl_->SceneDrawnLastFrame(), (sdl::FrameRect{98, 198, 264, 64}));
    ExpectSame(whole, Frame(fade, true, 300));
    // So does the fade, and the scene is kept as it is.
    whole = Frame({ALPHABLEND, 0.6f, 0x000000, 0, 0, 800, 600}, false, 300);
    EXPECT_TRUE(gl_->SceneDrawnLastFrame().Empty());
    EXPECT_EQ(gl_->BatchesLastFrame(), 3);
    ExpectSame(whole, Frame({ALPHABLEND, 0.6f, 0x000000, 0, 0, 800, 600}, true, 300));

    // The pointer moves over the fade: only around its places is drawn again.
    Frame(fade, false, 200, 400);
    whole = Frame(fade, false, 200, 420);
    EXPECT_EQ(gl_->DrawnLastFrame(), (sdl::FrameRect{398, 298, 42, 22}));
    EXPECT_EQ(gl_->BatchesLastFrame(), 3);
    ExpectSame(whole, Frame(fade, true, 200, 420));
}

// Under a kept scene a picture's pixels change, or a picture is let go and another of its size
// takes its place: the fade shows the new pixels. The texture let go is not given to the next
// picture while the kept scene may name it, but once the fade is over.
TEST_F(CoveredScreen, AFadeShowsTexturesThatChangedUnderTheKeptScene) {
    const Cover fade{ALPHABLEND, 0.5f, 0x000000, 0, 0, 800, 600};
    auto backdrop = Solid(800, 600, 0xFF208040u);
    const auto frame = [&] {
        Scene();
        G().SetBlend(SOLIDBLEND);
        G().DrawImage(*backdrop, 0, 0);
        Draw(fade, false);
        return Shown();
    };
    frame();
    ExpectNear(frame().ReadPixel(10, 10) & 0xFFFFFFu, 0x104020, 1);

    for (int x = 0; x < 800; ++x)
        for (int y = 0; y < 10; ++y) backdrop->WritePixel(x, y, 0xFFC0C0C0u);
    for (int round = 0; round < 2; ++round) ExpectNear(frame().ReadPixel(10, 5) & 0xFFFFFFu, 0x606060, 1);

    // The next picture of its size in the place of the one let go.
    backdrop = Solid(800, 600, 0xFF4060A0u);
    ExpectNear(frame().ReadPixel(10, 10) & 0xFFFFFFu, 0x203050, 1);
    EXPECT_EQ(gl_->SceneDrawnLastFrame(), (sdl::FrameRect{0, 0, 800, 600}));
    for (int round = 0; round < 3; ++round) ExpectNear(frame().ReadPixel(10, 10) & 0xFFFFFFu, 0x203050, 1);

    // The fade over, the texture let go serves the next picture of its size.
    for (int round = 0; round < 2; ++round) {
        Scene();
        G().DrawImage(*backdrop, 0, 0);
        Shown();
    }
    auto* memory = dynamic_cast<TextureMemory*>(&G());
    ASSERT_NE(memory, nullptr);
    const std::size_t bytes = memory->TextureBytes();
    auto next = Solid(800, 600, 0xFF804020u);
    G().DrawImage(*next, 0, 0);
    ExpectNear(Shown().ReadPixel(10, 10) & 0xFFFFFFu, 0x804020, 1);
    EXPECT_EQ(memory->TextureBytes(), bytes);
}

// The click that leads to another screen often closes what it was made on: the first fade
// frame takes the screen shown before it all the same, drawing the scene again only where
// the pictures let go were and under the pointer, though more of the scene is drawn after them.
TEST_F(CoveredScreen, APictureLetGoAsAFadeBeginsLeavesTheFirstFrameToTakeTheScreenBeforeIt) {
    const Cover fade{ALPHABLEND, 0.3f, 0x000000, 0, 0, 800, 600};
    auto badge = Solid(20, 20, 0xFFE0C020u);
    Scene(100, badge.get());
    Pointer(400);
    Shown();
    badge.reset();
    const Pixmap whole = Frame(fade, false);
    const sdl::FrameRect drawn = gl_->SceneDrawnLastFrame();
    EXPECT_FALSE(drawn.Empty());
    EXPECT_LE(drawn.x, 170);
    EXPECT_LE(drawn.y, 200);
    EXPECT_GE(drawn.x + drawn.w, 416);
    EXPECT_GE(drawn.y + drawn.h, 316);
    EXPECT_LE(drawn.w * drawn.h, 260 * 130)
        << "around the badge and the pointer: " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
    ExpectSame(whole, Frame(fade, true));
}

TEST_F(GLBackend, SyncedFlipWaitsOutTheFramePeriodWhenTheDriverDoesNot) {
    int hz = G().RefreshRate();
    if (hz <= 0) hz = 60;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) {
        G().Cls();
        G().Flip(1);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(seconds, 29.0 / hz * 0.9);
    EXPECT_LT(seconds, 30.0 / hz * 3.0);
}

}  // namespace
