#pragma once
// Free functions over the drawing layer: clearing and flipping, overlays, parts of pictures,
// shadowed pictures, rectangles and text, digit strips and a few picture utilities.
//
// Text here is drawn in the drawing layer's built-in image font. Rounding a coordinate means
// floor(v + 0.5). Blend modes are the drawing layer's numbers (2 solid, 3 alpha, 4 light).
#include <cstdint>
#include <string>
#include <vector>

#include "framework/base/color.h"
#include "framework/base/globals.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

// The text-shadow globals TextShadowX, TextShadowY, TextShadowAlpha and TextAlpha (globals.h)
// hold the offset and alpha of every text shadow and the alpha of shadowed text: the shadow
// is drawn at TextShadowAlpha * TextAlpha and the text itself at TextAlpha.

// ---- screen and state ----
int FlipScreen();
int ClearScreen(int r, int g, int b);
// Presents with vertical sync on, whatever FlipSync says.
int ClearScreenAndFlip(int r, int g, int b);
int ClearAndFlipScreen(int r, int g, int b);
// Solid blend, alpha 1, white.
int ResetDrawState();
int PrecacheImage(platform::Image& image);

// ---- overlays ----
// Black at the given alpha over the whole logical screen; leaves alpha blend, white, alpha 1.
int DimScreen(float alpha);
int DarkenRect(float alpha, int x, int y, int w, int h);

// ---- pictures ----
// Draws the rectangle (sx, sy, sw, sh) of a frame at (x, y); the right and bottom edges are
// clipped to the picture.
int DrawImageArea(platform::Image& image, float x, float y, float sx, float sy, float sw, float sh, int frame);
int DrawImageClipped(platform::Image& image, float x, float y, float cx, float cy, float cw, float ch, int ox, int oy);
int DrawImageInViewport(platform::Image& image, int x, int y, int w, int h, int frame);
// Frame 0 with an optional black shadow; the colour and alpha in force survive the shadow.
int DrawImageWithShadow(platform::Image& image, float x, float y, const TShadow* shadow);
int DrawImageCentredWithShadow(platform::Image& image, const TShadow* shadow);
int DrawImageLight(platform::Image& image, float x, float y, float intensity, float r, float g, float b, int frame);
int DrawImagePart(platform::Image& image, int x, int y, int sx, int sy, int w, int h);

// ---- rectangles ----
// The outermost pixels of the w x h rectangle, each corner drawn once.
int DrawRectOutline(int x, int y, int w, int h);
int DrawRectWithShadow(float x, float y, float w, float h, const TShadow* shadow);

// ---- text in the image font ----
int DrawTextShadow(float x, float y, const std::string& text, int centred);
int DrawTextLeft(const std::string& text, float x, float y, int shadow, int rounding);
int DrawTextCentred(const std::string& text, float x, float y, int shadow, int rounding);
int DrawTextRight(const std::string& text, float x, float y, int shadow, int rounding);
// alignment 0 left, 1 centred, 2 right; any other draws nothing.
int DrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment, int rounding);
int DrawTextCentredX(const std::string& text, float y, int shadow, int rounding);
int DrawTextCentredOnScreen(const std::string& text, int shadow, int rounding);
int DrawTextCentredRoundX(const std::string& text, float x, float y, int shadow);
// gap 0: the font's height of "ABCXYZ".
int DrawTextLinesShadow(float x, float y, const std::vector<std::string>& lines, int centred, int gap);
int DrawTextSpaced(const std::string& text, float x, float y, int spacing);
int DrawTextSpacedFloorX(const std::string& text, float x, float y, int spacing);
int SetTextShadow(float x, float y, float alpha);

// ---- digit strips (frames 0 to 9 are the digits; any other character shows frame 0) ----
int DrawDigits(const std::string& text, float x, float y, platform::Image& image, float spacing, int centred,
               int rounding);
float DigitsWidth(const std::string& text, const std::vector<int>& widths, const std::vector<int>& ignored, float gap,
                  float scale);
int DrawDigitsSpaced(const std::string& text, float x, float y, platform::Image& image, const std::vector<int>& widths,
                     const std::vector<int>& offsets, float gap, int centred, int rounding, float scale);

// ---- pixels and files (ARGB in one 32-bit value) ----
std::uint32_t ARGBAlpha(std::uint32_t pixel);
std::uint32_t ARGBRed(std::uint32_t pixel);
std::uint32_t ARGBGreen(std::uint32_t pixel);
std::uint32_t ARGBBlue(std::uint32_t pixel);
// A sum, so a component above 255 carries into the next one; wraps at 32 bits.
std::uint32_t MakeARGB(int a, int r, int g, int b);
platform::ImagePtr CopyImage(const platform::Image& image);
int CopyImageRect(const platform::Image& source, int x, int y, int w, int h, platform::Image& target, int tx, int ty);
// mode 1 mirrors left to right, 2 top to bottom, 3 both.
int CopyImageRectFlipped(const platform::Image& source, int x, int y, int w, int h, platform::Image& target, int tx,
                         int ty, int mode);
// Throws std::runtime_error("image doesnt exist") for a null image.
int BlendImageIntoPixmap(const platform::Image* image, int frame, platform::Pixmap& target, int px, int py, float alpha,
                         float brightness);
int SaveImageBMP(const platform::Image& image, const std::string& path);
int ConvertImageToBMP(const std::string& source, const std::string& target);
// A 24-bit bottom-up BMP with its 54-byte header.
int WriteBMP(platform::Stream& stream, const platform::Pixmap& pixmap);
