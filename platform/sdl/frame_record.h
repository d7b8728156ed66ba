#pragma once
// A frame as the OpenGL backend records it before sending it to GL (a list of commands over one
// vertex array), and where two such frames differ. Software rendering costs by the pixel, so a
// frame that changes a little (a blink, a letter typed, the pointer moved) is drawn again only
// inside the rectangle it changed, over the last frame kept in the off-screen frame.
#include <cstdint>
#include <optional>
#include <span>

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
    bool sealed = false;    // takes no more triangles (a rectangle over the whole screen stays alone)
    std::size_t first = 0;  // first index
    std::size_t count = 0;  // number of indices
};

struct FrameView {
    std::span<const FrameVertex> vertices;
    std::span<const std::uint32_t> indices;  // triangles; a command is a range
    std::span<const FrameCommand> commands;
};

// Where `now` draws differently from `last` on a screen of w x h: the rectangle holding every
// clear and triangle of either frame that the other does not draw in the same place of the
// same sequence (the common beginning and end of the two sequences are left out). Drawing all
// of `now` inside it, over what `last` left, gives what drawing all of `now` gives. Empty when
// the frames are the same.
FrameRect ChangedArea(const FrameView& last, const FrameView& now, int w, int h);

// A frame [scene][a rectangle over the whole screen][over] about to be drawn, and `last`, the
// frame shown before it, which drew its own `over` at its end: the rectangle outside which
// what `last` left on the screen is what drawing `scene` alone gives (empty when the same).
// The last frame less as many triangles as `over` draws is compared with `scene`, and where
// those triangles lay is added.
FrameRect ChangedUnder(const FrameView& last, const FrameView& scene, const FrameView& over, int w, int h);

// The clip holds the whole w x h screen, and the rectangle drawn from these four corners (in
// their order around it, unturned) covers every pixel of it.
bool CoversScreen(const FrameVertex (&corners)[4], const FrameRect& clip, int w, int h);

// The frame begins with a clear of the whole w x h screen: it draws a whole scene by itself.
bool BeginsWithClear(const FrameView& frame, int w, int h);

// The first command whose drawing can show: the last clear of the whole screen, or 0.
std::size_t FirstShown(const FrameView& frame, int w, int h);

// A frame that fades a scene: [the scene, starting with a clear of the whole screen]
// [one rectangle of `solid` (a white texture) over the whole screen, alpha-blended and partly
// see-through][the rest]. The scene can be kept as it is drawn and the frame made from it with
// one layer, scene * (1 - a) + colour * a.
struct Veil {
    std::size_t command = 0;  // the rectangle's: the scene is the commands before it
    std::uint32_t color = 0;  // its colour and alpha, bytes R, G, B, A
};
// The last such rectangle of the frame, if it is one.
std::optional<Veil> FindVeil(const FrameView& frame, std::uint32_t solid, int w, int h);

}  // namespace platform::sdl
