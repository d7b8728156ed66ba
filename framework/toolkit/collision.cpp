#include "framework/toolkit/collision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
struct Entry {
    platform::ImagePtr image;
    int frame;
    int left, top;  // screen position of the frame's top-left pixel
    const void* id;
};

std::array<std::vector<Entry>, 32>& Layers() {
    static std::array<std::vector<Entry>, 32> layers;
    return layers;
}

bool Opaque(const platform::Image& image, int frame, int px, int py) {
    return (image.ReadPixel(px, py, frame) >> 24) != 0;
}

bool Overlap(const Entry& a, const Entry& b) {
    const int x0 = std::max(a.left, b.left);
    const int y0 = std::max(a.top, b.top);
    const int x1 = std::min(a.left + a.image->Width(), b.left + b.image->Width());
    const int y1 = std::min(a.top + a.image->Height(), b.top + b.image->Height());
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
            if (Opaque(*a.image, a.frame, xx - a.left, yy - a.top) &&
                Opaque(*b.image, b.frame, xx - b.left, yy - b.top)) {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

void ResetCollisions(std::uint32_t mask) {
    for (int i = 0; i < 32; ++i) {
        if (mask & (1u << i)) Layers()[i].clear();
    }
}

std::vector<const void*> CollideImage(const platform::ImagePtr& image, int x, int y, int frame,
                                      std::uint32_t testMask, std::uint32_t writeMask,
                                      const void* id) {
    std::vector<const void*> hits;
    if (!image) return hits;
    Entry self{image, frame, x - static_cast<int>(std::floor(image->HandleX())),
               y - static_cast<int>(std::floor(image->HandleY())), id};
    for (int i = 0; i < 32; ++i) {
        if (!(testMask & (1u << i))) continue;
        for (const Entry& other : Layers()[i]) {
            if (std::find(hits.begin(), hits.end(), other.id) != hits.end()) continue;
            if (Overlap(self, other)) hits.push_back(other.id);
        }
    }
    for (int i = 0; i < 32; ++i) {
        if (writeMask & (1u << i)) Layers()[i].push_back(self);
    }
    return hits;
}
