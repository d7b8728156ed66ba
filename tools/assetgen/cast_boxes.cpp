/*
 * Gathers one tab-separated line per recorded face or blink cell in a list shared by all three
 * functions, which WriteBoxes writes out and then empties, so its next call writes only what was
 * recorded since.
 */
#include "cast_boxes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

std::string Numbers(const Box& b) {
    char text[96];
    std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", b.x, b.y, b.w, b.h);
    return text;
}

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128. Nothing clamps, so v belongs in 0..1.
int Byte(double v) { return static_cast<int>(v * 255 + 0.5); }

}  // namespace

void RecordFace(const std::string& picture, const std::string& who, const Look& look, double hx, double hy, double r) {
    const FaceBoxes b = FaceBoxesOf(look, hx, hy, r);
    char skin[48];
    std::snprintf(skin, sizeof skin, "%d %d %d", Byte(look.skin.r), Byte(look.skin.g), Byte(look.skin.b));
    Lines().push_back("face\t" + picture + "\t" + who + "\t" + Numbers(b.face) + "\t" + Numbers(b.leftEye) + "\t" +
                      Numbers(b.rightEye) + "\t" + skin);
}

void RecordClosedCell(const std::string& strip, int cell) {
    Lines().push_back("strip\t" + strip + "\t" + std::to_string(cell));
}

void WriteBoxes(const std::string& file) {
    std::vector<std::string>& lines = Lines();
    // Removing an older file keeps stale boxes from passing for this run's; a file that does not
    // exist is no error here.
    if (lines.empty()) {
        std::filesystem::remove(file);
        return;
    }
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file);
    out << "# kind\tpicture\twho\tface x y w h\tleft eye x y w h\tright eye x y w h\tskin r g b\n";
    out << "# kind\tstrip\tclosed cell\n";
    for (const std::string& line : lines) out << line << "\n";
    // Reached only if the file opened; after the throw above the lines are still held.
    lines.clear();
}

}  // namespace assetgen
