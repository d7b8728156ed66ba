/*
 * Checks the drawing helpers, the pixel and bitmap helpers and the modal message box without a
 * real window. The drawing tests run on a fixture that installs fake graphics, input and system
 * objects; a helper is called, then the test reads the recorded calls, each with the drawing state
 * in force when it was made, and the state left behind afterwards. The text shadow and text alpha
 * are globals shared by the tests, so the fixture resets them before each one. The pixel tests
 * need no fixture, as they work on images, pixmaps and byte buffers in memory.
 */
#include "framework/base/draw_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/color.h"
#include "framework/base/message_box.h"
#include "framework/base/polled_input.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"
#include "platform/stream.h"

namespace {

using platform::fake::DrawCall;

// Presses a key on the given poll, so a modal loop draws a known number of frames first.
class KeyOnPoll : public platform::fake::FakeInput {
public:
    explicit KeyOnPoll(int poll) : poll_(poll) {}
    // The key is scripted before the base class polls, so that this same poll delivers it. With
    // poll_ at 2 the first poll finds Polls() + 1 == 1 and passes quietly, and the second matches
    // and brings the space key. The comparison is for equality, so the key is pressed on that one
    // poll and not again.
    void PollSystem() override {
        if (Polls() + 1 == poll_) ScriptKeyPress(platform::KEY_SPACE);
        FakeInput::PollSystem();
    }

private:
    int poll_;
};

class DrawHelpers : public ::testing::Test {
protected:
    // The fakes are installed before anything draws, and the shadow and alpha globals are set to
    // known values because an earlier test may have changed them. The calls are cleared last, so a
    // test counts only what it draws itself.
    void SetUp() override {
        platform::SetGraphics(&gfx);
        platform::SetInput(&input);
        platform::SetSystem(&sys);
        std::string error;
        gfx.Open(platform::WindowSettings{}, error);
        SetTextShadow(1, 1, 0.5f);
        TextAlpha = 1.0f;
        gfx.ClearCalls();
    }
    // The platform holds plain pointers to members of this fixture, so they are taken out before
    // the members are destroyed.
    void TearDown() override {
        platform::SetGraphics(nullptr);
        platform::SetInput(nullptr);
        platform::SetSystem(nullptr);
    }
    // Returns copies in drawing order, so the result stays valid after ClearCalls and index 0 is
    // the call drawn first, which the shadow tests rely on.
    std::vector<DrawCall> CallsNamed(const std::string& op) const {
        std::vector<DrawCall> out;
        for (const auto& c : gfx.Calls()) {
            if (c.op == op) out.push_back(c);
        }
        return out;
    }

    platform::fake::FakeGraphics gfx;
    platform::fake::FakeInput input;
    platform::fake::FakeSystem sys;
};

TEST_F(DrawHelpers, NewColourAppliesOpaqueBlackAndNoAlphaKeepsAlpha) {
    // An alpha that is neither 0 nor 1 shows which call touches it: ApplyNoAlpha must leave 0.3
    // standing, while Apply replaces it with the colour's own 1.0.
    gfx.SetAlpha(0.3f);
    TColor colour;
    colour.ApplyNoAlpha();
    EXPECT_FLOAT_EQ(gfx.State().alpha, 0.3f);
    EXPECT_EQ(gfx.State().red, 0);
    colour.Apply();
    EXPECT_FLOAT_EQ(gfx.State().alpha, 1.0f);
    EXPECT_EQ(gfx.State().red + gfx.State().green + gfx.State().blue, 0);
}

TEST_F(DrawHelpers, ColourStoresOutOfRangeValuesUnchanged) {
    auto colour = TColor::Create(300, -5, 0, 2.0f);
    int r, g, b;
    float a;
    colour->GetFull(r, g, b, a);
    EXPECT_EQ(r, 300);
    EXPECT_EQ(g, -5);
    EXPECT_EQ(b, 0);
    EXPECT_FLOAT_EQ(a, 2.0f);
}

TEST_F(DrawHelpers, RestoreAfterAShadowPassIsWhiteAtFullAlpha) {
    // Restore does not bring back the state from before Apply: the alpha was 0.4 here, yet it ends
    // at 1.0 with white. Callers that need their own colour or alpha must keep it themselves.
    gfx.SetAlpha(0.4f);
    TShadow shadow;
    shadow.Apply();
    EXPECT_EQ(gfx.State().red, 0);
    EXPECT_FLOAT_EQ(gfx.State().alpha, 0.5f);
    shadow.Restore();
    EXPECT_EQ(gfx.State().red, 255);
    EXPECT_EQ(gfx.State().blue, 255);
    EXPECT_FLOAT_EQ(gfx.State().alpha, 1.0f);
}

TEST_F(DrawHelpers, NewShadowAppliedToTextGivesTheDefaults) {
    // Values unlike the defaults come first; the fixture has already set 1, 1 and 0.5, so without
    // this line the test would pass even if ApplyToText did nothing.
    SetTextShadow(4, 5, 0.9f);
    TShadow().ApplyToText();
    EXPECT_FLOAT_EQ(TextShadowX, 1.0f);
    EXPECT_FLOAT_EQ(TextShadowY, 1.0f);
    EXPECT_FLOAT_EQ(TextShadowAlpha, 0.5f);
}

TEST_F(DrawHelpers, AlignmentOutsideTheThreeDrawsNothing) {
    DrawTextAligned("hello", 10, 10, 1, 3, 1);
    EXPECT_EQ(gfx.Count("DrawText"), 0);
}

TEST_F(DrawHelpers, TextAlignmentsPlaceTheText) {
    const std::string text = "abcd";
    const float w = static_cast<float>(platform::Graphics::TextWidth(text));
    // Alignment 0 puts the left edge at x, 1 the centre and 2 the right edge. With rounding on,
    // 99.6 becomes 100 and the right-aligned text starts at 100 - w; without it, 99.6 is used as
    // it is.
    const struct {
        int alignment;
        float x;
        int rounding;
        float expected_x;
    } cases[] = {
        {0, 99.6f, 1, 100.0f},      {0, 99.6f, 0, 99.6f},      {1, 100.0f, 0, 100.0f - w / 2},
        {2, 100.0f, 1, 100.0f - w}, {2, 99.6f, 1, 100.0f - w},  // rounded before the width is taken off
    };
    for (const auto& c : cases) {
        gfx.ClearCalls();
        DrawTextAligned(text, c.x, 20, 0, c.alignment, c.rounding);
        const DrawCall* call = gfx.Last("DrawText");
        ASSERT_NE(call, nullptr);
        EXPECT_FLOAT_EQ(call->args[0], c.expected_x) << c.alignment << " " << c.x;
    }
}

TEST_F(DrawHelpers, ShadowedTextDrawsTheShadowFirstAndPutsBackTheBlend) {
    gfx.SetBlend(platform::SOLIDBLEND);
    gfx.SetColor(10, 20, 30);
    TextAlpha = 0.8f;
    SetTextShadow(2, 3, 0.5f);
    gfx.ClearCalls();
    // The shadow lands at 50 + 2 and 60 + 3, in black, with the two alphas multiplied: 0.8 * 0.5 =
    // 0.4. It needs alpha blending to show through, so the helper switches the blend and must put
    // SOLIDBLEND back, or later drawing by the caller would change its look.
    DrawTextShadow(50, 60, "hi", 0);
    const auto texts = CallsNamed("DrawText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].args[0], 52);
    EXPECT_FLOAT_EQ(texts[0].args[1], 63);
    EXPECT_EQ(texts[0].state.red, 0);
    EXPECT_FLOAT_EQ(texts[0].state.alpha, 0.4f);
    EXPECT_EQ(texts[0].state.blend, platform::ALPHABLEND);
    EXPECT_EQ(texts[1].state.red, 10);
    EXPECT_FLOAT_EQ(texts[1].state.alpha, 0.8f);
    EXPECT_EQ(gfx.State().blend, platform::SOLIDBLEND);
}

TEST_F(DrawHelpers, DimScreenLeavesAlphaBlendWhiteAndFullAlpha) {
    // Unlike the shadowed text, this helper does not return to the caller's state. Code that draws
    // after it can count on alpha blending, white and full alpha, and has to set anything else
    // again.
    DimScreen(0.5f);
    const DrawCall* rect = gfx.Last("DrawRect");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->args, (std::vector<float>{0, 0, 800, 600}));
    EXPECT_FLOAT_EQ(rect->state.alpha, 0.5f);
    EXPECT_EQ(rect->state.red, 0);
    EXPECT_EQ(gfx.State().blend, platform::ALPHABLEND);
    EXPECT_EQ(gfx.State().green, 255);
    EXPECT_FLOAT_EQ(gfx.State().alpha, 1.0f);
}

TEST_F(DrawHelpers, ShadowedRectAndPictureKeepTheCallersAlpha) {
    auto image = platform::Image::Create(8, 8, 1, 0);
    TShadow shadow;
    gfx.SetColor(10, 20, 30);
    // The shadow pass uses its own alpha of 0.5, not 0.5 * 0.4, and the picture itself is then
    // drawn at the caller's 0.4. Because TShadow::Restore leaves white at full alpha, the helpers
    // have to save the colour and alpha and set them again before the second pass.
    gfx.SetAlpha(0.4f);
    DrawRectWithShadow(5, 5, 20, 10, &shadow);
    DrawImageWithShadow(*image, 5, 5, &shadow);
    EXPECT_FLOAT_EQ(gfx.State().alpha, 0.4f);
    EXPECT_EQ(gfx.State().red, 10);
    const auto rects = CallsNamed("DrawRect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_FLOAT_EQ(rects[0].args[0], 6);
    EXPECT_FLOAT_EQ(rects[0].state.alpha, 0.5f);
    EXPECT_FLOAT_EQ(rects[1].state.alpha, 0.4f);
    const auto images = CallsNamed("DrawImage");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].state.blue, 0);
    EXPECT_EQ(images[1].state.blue, 30);
}

TEST_F(DrawHelpers, ImageAreaClipsRightAndBottomOnly) {
    auto image = platform::Image::Create(64, 32, 1, 0);
    // The area asks for 74 columns of a 64-wide image, so both the drawn width and the source
    // width shrink to 64. Cutting only one of them would stretch the picture.
    DrawImageArea(*image, 100, 50, 0, 0, 74, 32, 0);
    const DrawCall* call = gfx.Last("DrawSubImageRect");
    ASSERT_NE(call, nullptr);
    EXPECT_FLOAT_EQ(call->args[2], 64);  // drawn 10 pixels narrower
    EXPECT_FLOAT_EQ(call->args[6], 64);  // and the source cut the same
    gfx.ClearCalls();
    // Starting at row 20 of 32 leaves 12 rows, so the height of 30 is cut to 12. The width fits,
    // as 10 + 20 is below 64.
    DrawImageArea(*image, 0, 0, 10, 20, 20, 30, 0);
    call = gfx.Last("DrawSubImageRect");
    ASSERT_NE(call, nullptr);
    EXPECT_FLOAT_EQ(call->args[3], 12);
}

TEST_F(DrawHelpers, RectOutlineDrawsEveryBorderPixelOnce) {
    const int x = 3, y = 4, w = 7, h = 5;
    // The outline is made of filled rectangles, which are replayed here into a grid of hit counts.
    // A corner covered by two sides would count 2 and would look darker when drawn with an alpha
    // below 1. For 7 by 5 that leaves 35 - 15 = 20 border pixels hit once and the 15 inner ones
    // untouched.
    DrawRectOutline(x, y, w, h);
    std::vector<int> hits(static_cast<std::size_t>(w * h), 0);
    for (const auto& rect : CallsNamed("DrawRect")) {
        for (int py = int(rect.args[1]); py < int(rect.args[1] + rect.args[3]); ++py) {
            for (int px = int(rect.args[0]); px < int(rect.args[0] + rect.args[2]); ++px) {
                ASSERT_TRUE(px >= x && px < x + w && py >= y && py < y + h);
                ++hits[static_cast<std::size_t>((py - y) * w + (px - x))];
            }
        }
    }
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const bool border = px == 0 || py == 0 || px == w - 1 || py == h - 1;
            EXPECT_EQ(hits[static_cast<std::size_t>(py * w + px)], border ? 1 : 0) << px << "," << py;
        }
    }
}

TEST_F(DrawHelpers, ClearScreenAndFlipAlwaysWaitsForTheBlank) {
    ClearScreenAndFlip(1, 2, 3);
    EXPECT_EQ(gfx.LastFlipSync(), 1);
    EXPECT_EQ(gfx.State().cls_blue, 3);
    EXPECT_EQ(gfx.Count("Cls"), 1);
}

TEST_F(DrawHelpers, DigitStrips) {
    const std::vector<int> widths = {10, 4, 10, 10, 10, 10, 10, 10, 10, 10};
    const std::vector<int> offsets(10, 1);
    // The spacing goes between digits only, so three digits get two gaps: 4 + 10 + 4 + 2 * 2 = 22.
    // The last argument scales the digits and the gap alike: at 2, "11" is 8 + 2 + 8 = 18.
    EXPECT_FLOAT_EQ(DigitsWidth("101", widths, {}, 2, 1), 4 + 10 + 4 + 2 * 2);
    EXPECT_FLOAT_EQ(DigitsWidth("11", widths, {}, 1, 2), 4 * 2 + 1 * 2 + 4 * 2);
    auto strip = platform::Image::Create(10, 10, 10, 0);
    // The result is the width advanced: 4 for the "1" plus 10 for the "x", which takes the width
    // of frame 0 along with its picture. The per-digit offset is subtracted from the drawing
    // position only, so the second picture sits at 4 - 1 = 3 while the total stays 14.
    EXPECT_EQ(DrawDigitsSpaced("1x", 0, 0, *strip, widths, offsets, 0, 0, 0, 1), 14);
    const auto draws = CallsNamed("DrawImage");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].frame, 1);
    EXPECT_EQ(draws[1].frame, 0);  // a non-digit shows frame 0
    EXPECT_FLOAT_EQ(draws[1].args[0], 4 - 1);
}

TEST(PixelHelpers, MakeARGBCarriesIntoTheNextByte) {
    // The channels are not masked: a red of 256 shifted into place sets the lowest bit of the
    // alpha byte. Callers must keep each channel within 0 to 255.
    EXPECT_EQ(MakeARGB(0, 256, 0, 0), MakeARGB(1, 0, 0, 0));
    EXPECT_EQ(MakeARGB(255, 1, 2, 3), 0xFF010203u);
    EXPECT_EQ(ARGBAlpha(0xFF010203u), 0xFFu);
    EXPECT_EQ(ARGBRed(0xFF010203u), 1u);
    EXPECT_EQ(ARGBGreen(0xFF010203u), 2u);
    EXPECT_EQ(ARGBBlue(0xFF010203u), 3u);
}

// Collects written bytes in a string. Seek refuses and Pos is the end of the data, so a writer
// tested with it has to produce its output strictly in order, with the sizes known before the
// header goes out.
class MemoryWriteStream : public platform::Stream {
public:
    std::size_t Read(void*, std::size_t) override { return 0; }
    std::size_t Write(const void* buf, std::size_t n) override {
        bytes.append(static_cast<const char*>(buf), n);
        return n;
    }
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes.size()); }
    std::int64_t Pos() const override { return Size(); }
    bool Seek(std::int64_t) override { return false; }
    std::string bytes;
};

// Reads four bytes, lowest first, whatever the byte order of the machine. The cast to unsigned
// char comes first because a plain char may be signed, and a byte above 127 would then fill the
// upper bits with ones.
std::uint32_t LE32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

TEST(PixelHelpers, WriteBMPOfFiveByTwo) {
    platform::Pixmap pixmap(5, 2);
    pixmap.WritePixel(0, 1, MakeARGB(255, 10, 20, 30));  // first pixel of the bottom row
    pixmap.WritePixel(4, 0, MakeARGB(255, 40, 50, 60));  // last pixel of the top row
    MemoryWriteStream out;
    WriteBMP(out, pixmap);
    const std::string& b = out.bytes;
    // Five pixels of three bytes make 15, padded to 16 per row; two rows are 32, and the 54 bytes
    // of headers bring the file to 86.
    ASSERT_EQ(b.size(), 86u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    const struct {
        std::size_t offset;
        std::uint32_t value;
    } fields[] = {{2, 86}, {6, 0},   {10, 54},   {14, 40},   {18, 5}, {22, 2},
                  {30, 0}, {34, 32}, {38, 2834}, {42, 2834}, {46, 0}, {50, 0}};
    for (const auto& f : fields) EXPECT_EQ(LE32(b, f.offset), f.value) << "offset " << f.offset;
    EXPECT_EQ(LE32(b, 26), 1u | (24u << 16));  // planes, bits per pixel
    // Bottom row first, blue-green-red, one padding byte per 16-byte row.
    EXPECT_EQ(static_cast<unsigned char>(b[54]), 30);
    EXPECT_EQ(static_cast<unsigned char>(b[55]), 20);
    EXPECT_EQ(static_cast<unsigned char>(b[56]), 10);
    EXPECT_EQ(b[54 + 15], '\0');
    // The second stored row starts at 54 + 16 = 70 and is the top row of the picture. Its fifth
    // pixel begins 4 * 3 = 12 bytes in, blue first, so red is at 14.
    EXPECT_EQ(static_cast<unsigned char>(b[70 + 12]), 60);
    EXPECT_EQ(static_cast<unsigned char>(b[70 + 14]), 40);
}

TEST(PixelHelpers, SaveImageBMPWritesTheFileOrNothing) {
    // This has to be a writable array, since mkdtemp replaces the X letters in place with the name
    // it made.
    char folder[] = "/tmp/bmp_test_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    auto image = platform::Image::Create(3, 3, 1, 0);
    const std::string path = std::string(folder) + "/x.bmp";
    SaveImageBMP(*image, path);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(platform::LoadFileBytes(path, bytes));
    EXPECT_EQ(bytes.size(), 54u + 12u * 3u);
    SaveImageBMP(*image, std::string(folder) + "/missing/x.bmp");  // no folder: nothing happens
    std::remove(path.c_str());
}

TEST(PixelHelpers, CopyRectClipsAndFlips) {
    auto source = platform::Image::Create(4, 2, 1, 0);
    for (int x = 0; x < 4; ++x) source->WritePixel(x, 0, MakeARGB(255, x, 0, 0));
    auto target = platform::Image::Create(3, 3, 1, 0);
    CopyImageRect(*source, 1, 0, 10, 1, *target, 0, 0);  // cut to the source, then the target
    EXPECT_EQ(ARGBRed(target->ReadPixel(0, 0)), 1u);
    EXPECT_EQ(ARGBRed(target->ReadPixel(2, 0)), 3u);
    // Columns 0 to 2 of the source hold 0, 1 and 2, and arrive mirrored as 2, 1, 0. They go to row
    // 1, so row 0 still holds the earlier copy for the check below.
    CopyImageRectFlipped(*source, 0, 0, 3, 1, *target, 0, 1, 1);
    EXPECT_EQ(ARGBRed(target->ReadPixel(0, 1)), 2u);
    EXPECT_EQ(ARGBRed(target->ReadPixel(2, 1)), 0u);
    CopyImageRect(*source, 4, 0, 1, 1, *target, 0, 0);  // corner outside the source: nothing
    EXPECT_EQ(ARGBRed(target->ReadPixel(0, 0)), 1u);
}

TEST(PixelHelpers, BlendIntoPixmap) {
    EXPECT_THROW(
        {
            platform::Pixmap p(1, 1);
            BlendImageIntoPixmap(nullptr, 0, p, 0, 0, 1, 1);
        },
        std::runtime_error);
    auto image = platform::Image::Create(2, 1, 1, 0);
    image->WritePixel(0, 0, MakeARGB(255, 200, 100, 50));
    image->WritePixel(1, 0, MakeARGB(0, 9, 9, 9));
    platform::Pixmap target(3, 1);
    target.WritePixel(1, 0, MakeARGB(255, 1, 2, 3));
    target.WritePixel(2, 0, MakeARGB(255, 7, 7, 7));
    BlendImageIntoPixmap(image.get(), 0, target, 1, 0, 1.0f, 1.0f);
    EXPECT_EQ(target.ReadPixel(1, 0), MakeARGB(255, 200, 100, 50));  // opaque source ignores the target
    EXPECT_EQ(target.ReadPixel(2, 0), MakeARGB(255, 7, 7, 7));       // transparent source writes nothing
    EXPECT_EQ(target.ReadPixel(0, 0), 0u);
}

TEST_F(DrawHelpers, MessageBoxIsCentredWrappedAndIgnoresEarlierKeys) {
    KeyOnPoll keys(2);
    // Replaces the fixture's input for this test. keys is a local object, so the fixture's input
    // is put back at the end before keys goes out of scope.
    platform::SetInput(&keys);
    keys.Post({platform::EventKind::KeyDown, platform::KEY_A, 0, 0});  // pending before it opens
    const std::string text =
        "A fairly long report that cannot possibly fit on one line of a box that is only six "
        "hundred pixels wide, so it wraps.";
    EnterPolledInput();  // as its callers do
    ShowMessageBox(text, 600, 100);
    LeavePolledInput();
    EXPECT_EQ(gfx.Flips(), 1);  // one frame before the key of the second poll

    const auto rects = CallsNamed("DrawRect");
    ASSERT_GE(rects.size(), 2u);
    // The box is centred on 800 by 600: (800 - 600) / 2 = 100 and (600 - 100) / 2 = 250. Its
    // shadow is drawn first, 4 pixels to the right and down.
    EXPECT_EQ(rects[0].args, (std::vector<float>{104, 254, 600, 100}));
    EXPECT_EQ(rects[0].state.red, 0);
    EXPECT_EQ(rects[1].args, (std::vector<float>{100, 250, 600, 100}));
    EXPECT_EQ(rects[1].state.red, 150);

    const auto lines = MessageBoxLines(text, 580);
    EXPECT_GT(lines.size(), 1u);
    for (const auto& line : lines) EXPECT_LE(platform::Graphics::TextWidth(line), 580) << line;

    const DrawCall* prompt = gfx.Last("DrawText");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text, "<press any key>");
    EXPECT_FLOAT_EQ(prompt->args[0], 400 - platform::Graphics::TextWidth("<press any key>") / 2.0f);
    EXPECT_FLOAT_EQ(prompt->args[1], 250 + 100 - platform::Graphics::TextHeight("ABCXYZ") - 10);
    EXPECT_EQ(prompt->state.green, 220);

    // The frame under the box is the kept copy of the last one, drawn first.
    const auto draws = gfx.Draws();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].op, "DrawImage");
    EXPECT_EQ(draws[0].args, (std::vector<float>{0, 0}));
    platform::SetInput(&input);
}

}  // namespace
