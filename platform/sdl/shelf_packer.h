#pragma once
// Places rectangles on a texture atlas page in shelves (rows of similar height).
namespace platform::sdl {

class ShelfPacker {
public:
    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    // Finds room for a w x h rectangle; false when the page has none left.
    bool Allocate(int w, int h, int& x, int& y);
    // Forgets every placement (when nothing on the page is in use any more).
    void Reset();
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    static constexpr int kMaxShelves = 512;
    int width_;
    int height_;
    int next_y_ = 0;
    int count_ = 0;
    Shelf shelves_[kMaxShelves];
};

}  // namespace platform::sdl
