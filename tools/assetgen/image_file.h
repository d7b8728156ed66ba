#pragma once
// Pictures in memory (straight RGBA, 8 bits per channel) and their PNG/JPEG files. The writers
// store no time stamps or other varying chunks, so the same pixels always give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}
    std::uint8_t* At(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

void WritePng(const std::string& file, const Image& image);
// Writes the colour channels only. Every channel is raised to at least `floor`, because the game
// loads its JPEGs masked: a pure black pixel would turn transparent.
void WriteJpeg(const std::string& file, const Image& image, int quality = 90, int floor = 14);

// Readers for the tests and the contact sheet. Throw std::runtime_error on failure.
Image ReadPng(const std::string& file, int* colourType = nullptr);
Image ReadJpeg(const std::string& file);

}  // namespace assetgen
