/*
 * Keeps 32 lists of placed pictures and rectangles and finds which of them share an opaque pixel
 * with a new one. Both entry points turn their input into an Entry and hand it to Collide. The
 * lists are static state shared by all callers, and entries stay in them until ResetCollisions
 * empties their layer.
 */
#include "framework/toolkit/collision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// A picture frame, or a plain rectangle (no image) whose every pixel counts as opaque.
struct Entry {
    platform::ImagePtr image;
    int frame;
    int left, top;  // screen position of the top-left pixel
    int width, height;
    const void* id;
};

// Bit i of a mask selects list i.
std::array<std::vector<Entry>, 32>& Layers() {
    static std::array<std::vector<Entry>, 32> layers;
    return layers;
}

bool Opaque(const Entry& entry, int px, int py) {
    if (!entry.image) return true;
    return (entry.image->ReadPixel(px, py, entry.frame) >> 24) != 0;
}

// Walks the area common to both boxes, right and bottom edges excluded: spans 10 to 15 and 12 to
// 20 test columns 12, 13 and 14. Boxes that merely touch give an empty loop.
bool Overlap(const Entry& a, const Entry& b) {
    const int x0 = std::max(a.left, b.left);
    const int y0 = std::max(a.top, b.top);
    const int x1 = std::min(a.left + a.width, b.left + b.width);
    const int y1 = std::min(a.top + a.height, b.top + b.height);
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
            if (Opaque(a, xx - a.left, yy - a.top) && Opaque(b, xx - b.left, yy - b.top)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<const void*> Collide(const Entry& self, std::uint32_t testMask, std::uint32_t writeMask) {
    std::vector<const void*> hits;
    for (int i = 0; i < 32; ++i) {
        if (!(testMask & (1u << i))) continue;
        for (const Entry& other : Layers()[i]) {
            // An id can sit in several layers or entries; skipping one already hit keeps the
            // result free of duplicates.
            if (std::find(hits.begin(), hits.end(), other.id) != hits.end()) continue;
            if (Overlap(self, other)) hits.push_back(other.id);
        }
    }
    // Writing comes after the tests, or the entry would hit itself.
    for (int i = 0; i < 32; ++i) {
        if (writeMask & (1u << i)) Layers()[i].push_back(self);
    }
    return hits;
}
}  // namespace

void ResetCollisions(std::uint32_t mask) {
    for (int i = 0; i < 32; ++i) {
        if (mask & (1u << i)) Layers()[i].clear();
    }
}

std::vector<const void*> CollideImage(const platform::ImagePtr& image, int x, int y, int frame, std::uint32_t testMask,
                                      std::uint32_t writeMask, const void* id) {
    // A null picture is neither tested nor written.
    if (!image) return {};
    // With x 100 and a handle of 7.5 the left edge becomes 93.
    const Entry self{image,
                     frame,
                     x - static_cast<int>(std::floor(image->HandleX())),
                     y - static_cast<int>(std::floor(image->HandleY())),
                     image->Width(),
                     image->Height(),
                     id};
    return Collide(self, testMask, writeMask);
}

std::vector<const void*> CollideRect(int x, int y, int w, int h, std::uint32_t testMask, std::uint32_t writeMask,
                                     const void* id) {
    if (w <= 0 || h <= 0) return {};
    return Collide(Entry{nullptr, 0, x, y, w, h, id}, testMask, writeMask);
}
