#pragma once
// A frame as the OpenGL backend records it before sending it to GL (a list of commands over one
// vertex array), and where two such frames differ. Software rendering costs by the pixel, so a
// frame that changes a little (a blink, a letter typed, the pointer moved) is drawn again only
// inside the rectangle it changed, over the last frame kept in the off-screen frame.
#include <cstdint>
#include <vector>

namespace platform::sdl {

// A rectangle of the logical screen (top-left origin).
struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool operator==(const FrameRect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    bool operator!=(const FrameRect& o) const { return !(*this == o); }
};
// The smallest rectangle holding both (an empty one adds nothing).
FrameRect Union(const FrameRect& a, const FrameRect& b);
FrameRect Intersection(const FrameRect& a, const FrameRect& b);

struct FrameVertex {
    float x, y, u, v;
    std::uint32_t color;
};

// One recorded step of a frame: a clear, or triangles sharing texture, blend and clip.
struct FrameCommand {
    bool clear = false;
    std::uint32_t texture = 0;
    int blend = 0;
    FrameRect clip;
    std::uint32_t clear_color = 0;
    bool exact = false;     // a filtered texture drawn texel for pixel, so sampled without filtering
    std::size_t first = 0;  // first index
    std::size_t count = 0;  // number of indices
};

struct FrameView {
    const std::vector<FrameVertex>& vertices;
    const std::vector<std::uint32_t>& indices;  // triangles; a command is a range
    const std::vector<FrameCommand>& commands;
};

// Where `now` draws differently from `last` on a screen of w x h: the rectangle holding every
// clear and triangle of either frame that the other does not draw in the same place of the
// same sequence (the common beginning and end of the two sequences are left out). Drawing all
// of `now` inside it, over what `last` left, gives what drawing all of `now` gives. Empty when
// the frames are the same.
FrameRect ChangedArea(const FrameView& last, const FrameView& now, int w, int h);

}  // namespace platform::sdl
