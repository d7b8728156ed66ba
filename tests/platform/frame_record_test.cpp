// Where two recorded frames differ: the only part of a frame the backend draws again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/frame_record.h"

using platform::sdl::ChangedArea;
using platform::sdl::FrameCommand;
using platform::sdl::FrameRect;
using platform::sdl::FrameVertex;

namespace {

constexpr int kW = 800, kH = 600;

// A frame built quad by quad, each quad a command of its own texture when that changes.
struct Frame {
    std::vector<FrameVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<FrameCommand> commands;

    Frame& Clear(std::uint32_t colour, FrameRect clip = {0, 0, kW, kH}) {
        FrameCommand c;
        c.clear = true;
        c.clear_color = colour;
        c.clip = clip;
        commands.push_back(c);
        return *this;
    }
    Frame& Quad(float x, float y, float w, float h, std::uint32_t texture = 1, std::uint32_t colour = 0xFFFFFFFFu,
                FrameRect clip = {0, 0, kW, kH}) {
        if (commands.empty() || commands.back().clear || commands.back().texture != texture ||
            commands.back().clip != clip) {
            FrameCommand c;
            c.texture = texture;
            c.clip = clip;
            c.first = indices.size();
            commands.push_back(c);
        }
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (auto [vx, vy] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})
            vertices.push_back({vx, vy, 0, 0, colour});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        commands.back().count += 6;
        return *this;
    }
    platform::sdl::FrameView View() const { return {vertices, indices, commands}; }
};

// A page: the background, a portrait and three lines of text.
Frame Page() {
    Frame f;
    f.Clear(0).Quad(0, 0, 800, 600, 1).Quad(20, 100, 180, 210, 2);
    for (int line = 0; line < 3; ++line) f.Quad(230, 60.0f + 24 * line, 400, 16, 3);
    return f;
}

// The rectangle a quad at x, y of w x h can touch: two pixels around it, held to the screen.
FrameRect Around(int x, int y, int w, int h) {
    const int x0 = std::max(x - 2, 0), y0 = std::max(y - 2, 0);
    const int x1 = std::min(x + w + 2, kW), y1 = std::min(y + h + 2, kH);
    return {x0, y0, x1 - x0, y1 - y0};
}

struct Case {
    const char* what;
    Frame last, now;
    FrameRect expected;
};

TEST(FrameRecord, TheChangedAreaHoldsWhatEitherFrameDrawsDifferently) {
    const std::vector<Case> cases = {
        {"the same frame", Page(), Page(), {}},
        {"a blink's cell drawn over the portrait", Page(), Frame(Page()).Quad(60, 140, 40, 20, 4),
         Around(60, 140, 40, 20)},
        {"the blink's cell gone again", Frame(Page()).Quad(60, 140, 40, 20, 4), Page(), Around(60, 140, 40, 20)},
        {"a letter typed at the end of the last line", Frame(Page()).Quad(630, 108, 8, 16, 3),
         Frame(Page()).Quad(630, 108, 8, 16, 3).Quad(638, 108, 8, 16, 3), Around(638, 108, 8, 16)},
        {"the portrait moved: where it was and where it is", Page(),
         [] {
             Frame f;
             f.Clear(0).Quad(0, 0, 800, 600, 1).Quad(30, 100, 180, 210, 2);
             for (int line = 0; line < 3; ++line) f.Quad(230, 60.0f + 24 * line, 400, 16, 3);
             return f;
         }(),
         Around(20, 100, 190, 210)},
        {"a line's colour changed", Page(),
         [] {
             Frame f;
             f.Clear(0).Quad(0, 0, 800, 600, 1).Quad(20, 100, 180, 210, 2);
             f.Quad(230, 60, 400, 16, 3).Quad(230, 84, 400, 16, 3, 0xFF808080u).Quad(230, 108, 400, 16, 3);
             return f;
         }(),
         Around(230, 84, 400, 16)},
        {"the background's picture changed",
         Page(),
         [] {
             Frame f;
             f.Clear(0).Quad(0, 0, 800, 600, 9).Quad(20, 100, 180, 210, 2);
             for (int line = 0; line < 3; ++line) f.Quad(230, 60.0f + 24 * line, 400, 16, 3);
             return f;
         }(),
         {0, 0, kW, kH}},
        {"the portrait sampled another way (filtered, then texel for pixel)", Page(),
         [] {
             Frame f;
             f.Clear(0).Quad(0, 0, 800, 600, 1).Quad(20, 100, 180, 210, 2);
             f.commands.back().exact = true;
             for (int line = 0; line < 3; ++line) f.Quad(230, 60.0f + 24 * line, 400, 16, 3);
             return f;
         }(),
         Around(20, 100, 180, 210)},
        {"another clear colour",
         Page(),
         [] {
             Frame f;
             f.Clear(0x00FF00).Quad(0, 0, 800, 600, 1).Quad(20, 100, 180, 210, 2);
             for (int line = 0; line < 3; ++line) f.Quad(230, 60.0f + 24 * line, 400, 16, 3);
             return f;
         }(),
         {0, 0, kW, kH}},
        {"a quad moved inside a clip is held to it",
         Frame().Clear(0).Quad(100, 100, 300, 50, 5, 0xFFFFFFFFu, {150, 90, 100, 100}),
         Frame().Clear(0).Quad(110, 100, 300, 50, 5, 0xFFFFFFFFu, {150, 90, 100, 100}),
         {150, 98, 100, 54}},
        {"a quad partly off the screen",
         Frame().Clear(0).Quad(-50, 590, 100, 40),
         Frame().Clear(0).Quad(-40, 590, 100, 40),
         {0, 588, 62, 12}},
        {"an empty frame after a drawn one", Page(), Frame(), {0, 0, kW, kH}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangedArea(c.last.View(), c.now.View(), kW, kH), c.expected) << c.what;
        // The same area either way round.
        EXPECT_EQ(ChangedArea(c.now.View(), c.last.View(), kW, kH), c.expected) << c.what << ", reversed";
    }
}

}  // namespace

namespace platform::sdl {
void PrintTo(const FrameRect& r, std::ostream* os) { *os << r.x << "," << r.y << " " << r.w << "x" << r.h; }
}  // namespace platform::sdl
