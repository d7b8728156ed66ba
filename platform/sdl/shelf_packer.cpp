/*
 * Allocate puts a rectangle at the end of a shelf of fitting height, or opens a new shelf below
 * the last; space comes back only through Reset.
 */
#include "platform/sdl/shelf_packer.h"

namespace platform::sdl {

bool ShelfPacker::Allocate(int w, int h, int& x, int& y) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return false;
    // The lowest shelf that fits without wasting more than half its height.
    int best = -1;
    for (int i = 0; i < count_; ++i) {
        const Shelf& s = shelves_[i];
        // For h = 10, shelves of height 10 to 16 qualify; the lowest wins, and the earliest among
        // equals.
        if (s.height >= h && s.height <= h + h / 2 + 1 && width_ - s.used >= w &&
            (best < 0 || s.height < shelves_[best].height))
            best = i;
    }
    if (best < 0) {
        if (count_ >= kMaxShelves || height_ - next_y_ < h) return false;
        shelves_[count_] = {next_y_, h, 0};
        next_y_ += h;
        best = count_++;
    }
    Shelf& s = shelves_[best];
    x = s.used;
    y = s.y;
    s.used += w;
    return true;
}

void ShelfPacker::Reset() {
    next_y_ = 0;
    count_ = 0;
}

}  // namespace platform::sdl
