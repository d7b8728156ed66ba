/*
 * Picks the entries that show people, scales each picture into a cell of one grid and writes the
 * grid as a PNG. Selection comes first because the number of pictures kept sets the canvas size;
 * drawing then walks the same list and reads each picture as its turn comes. The list points into
 * the caller's entries, which must stay unchanged during the call.
 */
#include "cast_sheet.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "canvas.h"
#include "image_file.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

bool IsPerson(const Entry& e) {
    return e.recipe == "portrait" || e.recipe == "heroine" || e.recipe == "emote" || e.recipe == "costume";
}

// "Corwin_book_Smile03" -> "Corwin_book_smile": a picture's set and mood word, without its number.
std::string MoodOf(const std::string& base) {
    std::string s = base;
    while (!s.empty() && std::isdigit(static_cast<unsigned char>(s.back()))) s.pop_back();
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// The part of a picture a person stands in: story and phone portraits keep people in their left
// 240 px; other pictures are shown whole.
Image PersonOf(const Entry& e, const fs::path& data) {
    // substr(5) drops the leading "Data/", so the same entry can be looked up under either folder;
    // a path shorter than 5 characters would throw.
    Image img = ReadPng((data / e.path.substr(5)).string());
    if (e.recipe != "portrait" || img.width <= 240) return img;
    Image left(240, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < 240; ++x) std::copy_n(img.At(x, y), 4, left.At(x, y));
    return left;
}

void Thumb(Canvas& sheet, const Image& img, double x, double y, double w, double h) {
    // Fits the whole picture and never enlarges it: 240 by 400 in a 120 by 300 box gives min(0.5,
    // 0.75, 1) = 0.5. Spare height all goes above the picture, so people share a floor line.
    const double s = std::min({w / img.width, h / img.height, 1.0});
    cairo_save(sheet.cr());
    cairo_translate(sheet.cr(), x + (w - img.width * s) / 2, y + (h - img.height * s));
    cairo_scale(sheet.cr(), s, s);
    sheet.Paste(img, 0, 0);
    cairo_restore(sheet.cr());
}

}  // namespace

void WriteCastSheet(const std::vector<Entry>& entries, const std::string& data, const std::string& before,
                    const std::string& file) {
    // One picture per mood of each set (the first of its numbers), in manifest order.
    std::vector<const Entry*> list;
    std::set<std::string> seen;
    for (const Entry& e : entries) {
        if (!IsPerson(e)) continue;
        const std::string base = fs::path(e.path).stem().string();
        // Only portraits are thinned by mood; insert reports false for a mood already seen, so
        // Smile04 after Smile03 of one set is skipped.
        if (e.recipe == "portrait" && !seen.insert(MoodOf(base)).second) continue;
        // A pair needs both halves, since PersonOf reads the picture from each folder.
        if (!before.empty() && !fs::exists(fs::path(before) / e.path.substr(5))) continue;
        list.push_back(&e);
    }
    const bool pairs = !before.empty();
    const int thumbW = 120, thumbH = 300, label = 18, gap = 8, columns = pairs ? 8 : 14;
    const int cellW = pairs ? 2 * thumbW + gap * 2 : thumbW + gap, cellH = thumbH + label + gap;
    // Rounds up, so a part-filled last row still gets its space: 15 pictures in 14 columns give 28
    // / 14 = 2 rows.
    const int rows = int((list.size() + columns - 1) / columns);
    Canvas sheet(columns * cellW + gap, rows * cellH + gap + (pairs ? 24 : 0));
    cairo_rectangle(sheet.cr(), 0, 0, sheet.Width(), sheet.Height());
    sheet.Fill(Rgb(84, 80, 92));
    const double top = pairs ? 24 : 0;
    if (pairs)
        sheet.Text("each pair: before (left), after (right)", sheet.Width() / 2.0, 12, 14, Rgb(255, 255, 255), 1,
                   Face::Dialog);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& e = *list[i];
        const double x = gap + double(i % columns) * cellW, y = top + gap + double(i / columns) * cellH;
        if (pairs) {
            cairo_rectangle(sheet.cr(), x, y, thumbW, thumbH);
            sheet.Fill(Rgb(70, 66, 76));
            Thumb(sheet, PersonOf(e, before), x, y, thumbW, thumbH);
        }
        // The picture from `data` takes the right half of a pair, or the whole cell when there is
        // no older one.
        const double ax = pairs ? x + thumbW + gap : x;
        cairo_rectangle(sheet.cr(), ax, y, thumbW, thumbH);
        sheet.Fill(Rgb(100, 96, 110));
        Thumb(sheet, PersonOf(e, data), ax, y, thumbW, thumbH);
        const std::string name = fs::path(e.path).stem().string();
        const double w = pairs ? 2 * thumbW + gap : thumbW;
        sheet.Text(name, x + w / 2, y + thumbH + label / 2.0 + 1, sheet.FitSize(name, w - 4, 11, Face::Dialog),
                   Rgb(255, 255, 255), 1, Face::Dialog);
    }
    WritePng(file, sheet.ToImage());
}

}  // namespace assetgen
