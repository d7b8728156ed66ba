#pragma once
// Decoded pictures in memory: 8-bit RGBA, rows top to bottom, no padding between rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Pictures wider or taller than this are refused (a corrupt header or a wild size must not
// turn into a huge allocation).
constexpr int kMaxPixmapSide = 16384;

struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes: R, G, B, A

    Pixmap() = default;
    // A transparent black picture; a size of 0 or less, or above kMaxPixmapSide, in either
    // direction makes it empty.
    Pixmap(int w, int h);

    bool Empty() const { return width <= 0 || height <= 0; }
    // ARGB as one 32-bit value (alpha in bits 24-31, blue in 0-7); 0 outside the picture.
    std::uint32_t ReadPixel(int x, int y) const;
    // Ignored outside the picture.
    void WritePixel(int x, int y, std::uint32_t argb);
    // A w x h window of the picture; the parts that lie outside it are transparent black.
    Pixmap Copy(int x, int y, int w, int h) const;
};

// Picture files are decoded only within this budget, checked against the header before any
// pixel is decoded: a few bytes announcing a huge picture must not cost seconds and hundreds of
// megabytes. The game's largest picture is a 5,400 x 430 strip (2.3 million pixels).
constexpr int kMaxDecodeSide = 8192;
constexpr std::int64_t kMaxDecodePixels = std::int64_t{4} << 20;
// Whether a picture file of this size is within the budget above.
bool WithinDecodeBudget(std::int64_t width, std::int64_t height);

// PNG or JPEG (told apart by their signature) from any stream path ("incbin::", disk, ...).
// False on failure, leaving `out` as it was. `had_alpha` tells whether the file carried
// transparency (an alpha channel or a transparent palette entry); JPEG never does.
bool LoadPixmap(const std::string& path, Pixmap& out, bool* had_alpha = nullptr);
bool DecodePixmap(const unsigned char* data, std::size_t size, Pixmap& out, bool* had_alpha = nullptr);
// What a picture file's header says, read without decoding its pixels.
struct PixmapHeader {
    int width = 0;
    int height = 0;
    bool had_alpha = false;  // as DecodePixmap would report it
};
// PNG or JPEG; false when the file is neither, its header cannot be read or its size is outside
// the decode budget.
bool ReadPixmapHeader(const unsigned char* data, std::size_t size, PixmapHeader& out);
// Pure black (0, 0, 0) becomes fully transparent: how masked pictures without an alpha
// channel get their holes.
void MaskBlack(Pixmap& pixmap);
// Disk path only. Written as WriteFileAtomically writes: private to the user when new, and a
// failure leaves no half file.
bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path);

}  // namespace platform
