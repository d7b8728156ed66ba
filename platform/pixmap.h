#pragma once
// Decoded pictures in memory: 8-bit RGBA, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Pixmap() = default;
    Pixmap(int w, int h);

    bool Empty() const { return width <= 0 || height <= 0; }
    // ARGB as one 32-bit value; 0 outside the picture.
    std::uint32_t ReadPixel(int x, int y) const;
    // Ignored outside the picture.
    void WritePixel(int x, int y, std::uint32_t argb);
    Pixmap Copy(int x, int y, int w, int h) const;
};

// PNG or JPEG (told apart by their signature) from any stream path. False on failure.
bool LoadPixmap(const std::string& path, Pixmap& out, bool* had_alpha = nullptr);
bool DecodePixmap(const unsigned char* data, std::size_t size, Pixmap& out, bool* had_alpha = nullptr);
bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path);

}  // namespace platform
