/*
 * Draws shapes, panels and captions on a Cairo image surface and converts between Cairo's pixels
 * and plain RGBA images. RoundRect and Ellipse only add to the current path; Fill, FillVertical
 * and Stroke paint it and clear it, so each shape is built and painted in turn. Text also hands
 * its path to RecordWords, which notes the caption if a WordsRecording on the same thread names
 * this canvas. The notes of all threads gather in one locked list until WriteWords writes and
 * empties it.
 */
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

cairo_font_face_t* LoadFace(const char* file) {
    static FT_Library lib = nullptr;
    if (!lib && FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType failed to start");
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file, 0, &face)) throw std::runtime_error(std::string("cannot load font ") + file);
    // The face lives as long as the program: captions are drawn until the very end.
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}

// Both faces are loaded on the first call, whichever is asked for, and then shared by every
// canvas.
cairo_font_face_t* FaceOf(Face face) {
    static cairo_font_face_t* menu = LoadFace("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf");
    static cairo_font_face_t* dialog = LoadFace("/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf");
    return face == Face::Menu ? menu : dialog;
}

}  // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Set(const Colour& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::RoundRect(double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side, or the corner arcs would overlap: a 40 by 10
    // box asked for 8 gets 5.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path Cairo would draw a line from the current point to the first arc. The
    // arcs run clockwise from the top right, and Cairo joins them with the straight sides.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry) {
    // A unit circle is drawn under a stretched transform. The restore brings the transform back
    // but keeps the path, so a later stroke has an even width. Neither radius may be 0, since
    // Cairo puts a context with such a matrix into a lasting error state.
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
}

void Canvas::FillVertical(double y0, double y1, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern, so ours can go at once.
    cairo_pattern_destroy(p);
}

void Canvas::Fill(const Colour& c) {
    Set(c);
    cairo_fill(cr_);
}

void Canvas::Stroke(const Colour& c, double width) {
    Set(c);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// Body and shadow are each 4 smaller than the box, so the shifted shadow stays within it: in a 100
// by 40 panel the body ends at 96 and 36, the shadow at 99 and 40. The shadow comes first to lie
// underneath, and the rim runs just inside the body's edge.
void Canvas::Panel(double x, double y, double w, double h, double r, const Colour& body, const Colour& rim) {
    RoundRect(x + 3, y + 4, w - 4, h - 4, r);
    Fill(palette::Ink.WithAlpha(0.25));
    RoundRect(x, y, w - 4, h - 4, r);
    FillVertical(y, y + h, body.Lighter(0.18), body.Darker(0.12));
    RoundRect(x + 1.5, y + 1.5, w - 7, h - 7, r - 1);
    Stroke(rim, 2.5);
}

void Canvas::UseFace(Face face, double size) {
    cairo_set_font_face(cr_, FaceOf(face));
    cairo_set_font_size(cr_, size);
}

// Returns the advance, not the width of the ink, so spaces at the end count. The face and size
// stay set on the context afterwards.
double Canvas::TextWidth(const std::string& text, double size, Face face) {
    UseFace(face, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, text.c_str(), &ext);
    return ext.x_advance;
}

// Goes down in steps of 0.5 and stops once the size is 6 or less, so a very long text can still be
// wider than asked.
double Canvas::FitSize(const std::string& text, double width, double size, Face face) {
    while (size > 6 && TextWidth(text, size, face) > width) size -= 0.5;
    return size;
}

void Canvas::Text(const std::string& text, double x, double y, double size, const Colour& c, int align, Face face,
                  double outline, const Colour& outlineColour) {
    UseFace(face, size);
    cairo_text_extents_t ext;
    // The height of "H" stands for all texts, so captions with and without descenders sit on the
    // same line. With capitals 12 high and y = 50 the baseline is at 56 and the capitals reach
    // from 44 to 56.
    cairo_text_extents(cr_, "H", &ext);
    double capHeight = -ext.y_bearing;
    double w = TextWidth(text, size, face);
    double left = align == 1 ? x - w / 2 : align == 2 ? x - w : x;
    cairo_move_to(cr_, left, y + capHeight / 2);
    cairo_text_path(cr_, text.c_str());
    // This must come between building the path and Fill, because the ink box is measured from the
    // path and Fill clears it.
    RecordWords(text, c);
    if (outline > 0) {
        Set(outlineColour);
        // A stroke is centred on the letter's edge and the fill covers its inner half, so the
        // width is doubled to show the full outline outside. The path is preserved for the fill
        // that follows.
        cairo_set_line_width(cr_, outline * 2);
        cairo_stroke_preserve(cr_);
    }
    Fill(c);
}

Image Canvas::ToImage() const {
    // Cairo may hold drawing back, so it is flushed before the pixels are read directly.
    cairo_surface_flush(surface_);
    Image image(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        // The stride is in bytes and may be longer than the visible row, so each row is found from
        // it.
        const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            std::uint8_t* out = image.At(x, y);
            // A clear pixel has no colour to recover, and dividing by its alpha would be a
            // division by zero.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Cairo stores colours multiplied by alpha; this divides it out again, rounding to
            // nearest: red 64 at alpha 128 gives 16384 / 128 = 128.
            out[0] = static_cast<std::uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
            out[1] = static_cast<std::uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
            out[2] = static_cast<std::uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

void Canvas::Paste(const Image& image, double x, double y) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int yy = 0; yy < image.height; ++yy) {
        std::uint32_t* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(yy) * stride);
        for (int xx = 0; xx < image.width; ++xx) {
            const std::uint8_t* p = image.At(xx, yy);
            unsigned a = p[3];
            // The reverse of ToImage, rounding down: red 200 at alpha 128 is stored as 100.
            row[xx] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    }
    // Tells Cairo that the pixels were changed behind its back, before it uses them as a source.
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr_, s, x, y);
    cairo_paint(cr_);
    cairo_surface_destroy(s);
}

namespace {

// The canvas is kept only as an address to compare with, and is not drawn on or read through it.
struct WordsTarget {
    const Canvas* canvas = nullptr;
    std::string picture;
};
// Per thread: the sound groups draw on several threads, the pictures on one, and each picture's
// recipe draws on the thread that made its canvas.
thread_local WordsTarget recording;

// Guards the one list all threads add to; a caller must hold it for as long as it uses the
// reference from WordsLines.
std::mutex wordsLock;
std::vector<std::string>& WordsLines() {
    static std::vector<std::string> lines;
    return lines;
}

int Byte(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

// A new guard replaces the one before it on this thread, and its end clears the recording
// altogether, so guards do not nest.
WordsRecording::WordsRecording(const Canvas& canvas, const std::string& picture) { recording = {&canvas, picture}; }
WordsRecording::~WordsRecording() { recording = {}; }

void Canvas::RecordWords(const std::string& text, const Colour& c) {
    if (recording.canvas != this || text.find_first_not_of(' ') == std::string::npos) return;
    double x0, y0, x1, y1;
    // The box is that of the filled letters; an outline around them is not counted.
    cairo_fill_extents(cr_, &x0, &y0, &x1, &y1);
    // The box on the picture's pixels, whatever transform the recipe drew under.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    // All four corners are converted, because under a rotation any of them can become the
    // outermost.
    for (double px : {x0, x1})
        for (double py : {y0, y1}) {
            double dx = px, dy = py;
            cairo_user_to_device(cr_, &dx, &dy);
            left = std::min(left, dx);
            top = std::min(top, dy);
            right = std::max(right, dx);
            bottom = std::max(bottom, dy);
        }
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%d %d %d\t%.2f\t%.1f %.1f %.1f %.1f", Byte(c.r), Byte(c.g), Byte(c.b), c.a,
                  left, top, right - left, bottom - top);
    std::string safe = text;
    // Tabs separate the columns of the side file, so a tab within the text would shift those after
    // it.
    std::replace(safe.begin(), safe.end(), '\t', ' ');
    std::lock_guard<std::mutex> lock(wordsLock);
    WordsLines().push_back(recording.picture + "\t" + safe + "\t" + numbers);
}

void WriteWords(const std::string& file) {
    // The lock is held from writing to clearing, so no line can be added in between and lost. If
    // the file does not open, the exception leaves before the clearing and the lines are kept.
    std::lock_guard<std::mutex> lock(wordsLock);
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file);
    out << "# picture\ttext\tink r g b\tink alpha\tink box x y w h\n";
    for (const std::string& line : WordsLines()) out << line << "\n";
    WordsLines().clear();
}

}  // namespace assetgen
