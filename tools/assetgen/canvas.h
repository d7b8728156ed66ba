#pragma once
// A Cairo drawing surface with the house style: the warm palette, rounded panels with soft
// shading, and captions set in the game's own faces.
#include <cairo.h>
#include <string>

#include "image_file.h"

namespace assetgen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
    Colour Lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
    Colour Darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
    Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

constexpr Colour Rgb(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

// The palette. Ink is a warm near-black: nothing we draw is pure black.
namespace palette {
constexpr Colour Ink = Rgb(52, 36, 30);
constexpr Colour Cream = Rgb(250, 240, 218);
constexpr Colour Paper = Rgb(246, 232, 204);
constexpr Colour Wood = Rgb(150, 96, 58);
constexpr Colour DarkWood = Rgb(104, 64, 40);
constexpr Colour Terracotta = Rgb(212, 104, 70);
constexpr Colour Honey = Rgb(240, 184, 76);
constexpr Colour Teal = Rgb(58, 132, 138);
constexpr Colour Sage = Rgb(134, 168, 104);
constexpr Colour Rose = Rgb(224, 128, 140);
constexpr Colour Plum = Rgb(120, 76, 120);
constexpr Colour Sky = Rgb(150, 196, 226);
constexpr Colour Night = Rgb(46, 52, 92);
constexpr Colour Red = Rgb(206, 70, 60);
constexpr Colour Green = Rgb(92, 162, 84);
}  // namespace palette

enum class Face { Menu, Dialog };

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Set(const Colour& c);
    void RoundRect(double x, double y, double w, double h, double r);
    void Ellipse(double cx, double cy, double rx, double ry);
    // Fills the current path with a vertical gradient from `top` to `bottom` and clears the path.
    void FillVertical(double y0, double y1, const Colour& top, const Colour& bottom);
    void Fill(const Colour& c);                  // fills and clears the current path
    void Stroke(const Colour& c, double width);  // strokes and clears the current path
    // A panel: soft shadow, shaded body, light rim.
    void Panel(double x, double y, double w, double h, double r, const Colour& body, const Colour& rim);

    // Text: align 0 left, 1 centre, 2 right; y is the vertical centre of the capitals.
    double TextWidth(const std::string& text, double size, Face face = Face::Menu);
    void Text(const std::string& text, double x, double y, double size, const Colour& c, int align = 1,
              Face face = Face::Menu, double outline = 0, const Colour& outlineColour = palette::Ink);
    // Largest size not above `size` at which the text fits `width`.
    double FitSize(const std::string& text, double width, double size, Face face = Face::Menu);

    // Straight (not premultiplied) RGBA pixels.
    Image ToImage() const;
    // Copies a picture into the canvas at x, y.
    void Paste(const Image& image, double x, double y);

private:
    void UseFace(Face face, double size);
    void RecordWords(const std::string& text, const Colour& c);
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The side file of the words drawn into pictures: each text a picture's own canvas writes, with
// its ink and the box its ink covers, for the check that every word reads on its ground.
// Records the texts drawn on `canvas` under `picture` until the returned guard is gone.
class WordsRecording {
public:
    WordsRecording(const Canvas& canvas, const std::string& picture);
    ~WordsRecording();
    WordsRecording(const WordsRecording&) = delete;
    WordsRecording& operator=(const WordsRecording&) = delete;
};
// Writes every text recorded so far (a header alone when none) and forgets them.
void WriteWords(const std::string& file);

}  // namespace assetgen
