// Where two recorded frames differ: the only part of a frame the backend draws again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/frame_record.h"

using platform::sdl::ChangedArea;
using platform::sdl::ChangedUnder;
using platform::sdl::FindVeil;
using platform::sdl::FirstShown;
using platform::sdl::FrameCommand;
using platform::sdl::FrameRect;
using platform::sdl::FrameVertex;
using platform::sdl::Union;

namespace {

constexpr int kW = 800, kH = 600;
constexpr std::uint32_t kSolid = 7;  // the white texture shapes are drawn with

// A frame built quad by quad, each quad a command of its own texture when that changes.
struct Frame {
    // The arrays are linked by position: a command's first and count pick a run of indices, and
    // each index picks a vertex. Items are only appended while a frame is built, so positions
    // stored earlier stay right.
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
        // The empty list is tested first because back() needs an element. A clear never takes
        // quads, and a new texture or clip starts a new command; otherwise the quad joins the last
        // one, as the three text lines of a page do.
        if (commands.empty() || commands.back().clear || commands.back().texture != texture ||
            commands.back().clip != clip) {
            FrameCommand c;
            c.texture = texture;
            c.clip = clip;
            c.first = indices.size();
            commands.push_back(c);
        }
        // Taken before the four corners are added, so the indices count from this quad's own first
        // vertex. The corners run from the top left by way of the top right, and the two triangles
        // share the diagonal to the bottom right: a second quad uses 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (auto [vx, vy] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})
            vertices.push_back({vx, vy, 0, 0, colour});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        commands.back().count += 6;
        return *this;
    }
    // A rectangle of one colour (bytes R, G, B, A) in a command of its own, as shapes over the
    // whole screen are recorded; corners from (x0, y0) to (x1, y1).
    Frame& Rect(std::uint32_t colour, int blend = platform::ALPHABLEND, float x0 = 0, float y0 = 0, float x1 = kW,
                float y1 = kH, FrameRect clip = {0, 0, kW, kH}, std::uint32_t texture = kSolid) {
        // Unlike Quad, this starts a new command each time, even when texture and clip match the
        // last one, and marks it sealed. The corners are taken as given, so a caller may pass them
        // reversed to get a flipped rectangle.
        FrameCommand c;
        c.texture = texture;
        c.blend = blend;
        c.clip = clip;
        c.first = indices.size();
        c.count = 6;
        c.sealed = true;
        commands.push_back(c);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (auto [vx, vy] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
            vertices.push_back({vx, vy, 0.5f, 0.5f, colour});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        return *this;
    }
    platform::sdl::FrameView View() const { return {vertices, indices, commands}; }
};

// A page: the background, a portrait and three lines of text.
Frame Page() {
    // This gives four commands: the clear, the background, the portrait, and one holding the text
    // lines at y 60, 84 and 108, which share texture 3. Later tests rely on that number to know
    // where an added command lands.
    Frame f;
    f.Clear(0).Quad(0, 0, 800, 600, 1).Quad(20, 100, 180, 210, 2);
    for (int line = 0; line < 3; ++line) f.Quad(230, 60.0f + 24 * line, 400, 16, 3);
    return f;
}

// The rectangle a quad at x, y of w x h can touch: two pixels around it, held to the screen.
FrameRect Around(int x, int y, int w, int h) {
    // For example, 60, 140 with size 40 x 20 gives 58, 138 with size 44 x 24. At a screen edge the
    // margin is cut off, so width and height are worked out from the clamped corners.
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
    // Each row gives the last frame, the current one and the area expected. In the clip row the
    // quad reaches from y 98 to 152 with its margin, but x is held to the clip's 150 to 250, hence
    // 150, 98, 100, 54. In the row off the screen the quads end at x 50 and 60, so the area runs
    // to 62 and is cut at the bottom edge, 600.
    const std::vector<Case> cases = {
        {"the same frame", Page(), Page(), {}},
        {"a blink's cell drawn over the portrait", Page(), Frame(Page()).Quad(60, 140, 40, 20, 4),
         Around(60, 140, 40, 20)},
        {"the blink's cell gone again", Frame(Page()).Quad(60, 140, 40, 20, 4), Page(), Around(60, 140, 40, 20)},
        {"a letter typed at the end of the last line", Frame(Page()).Quad(630, 108, 8, 16, 3),
         Frame(Page()).Quad(630, 108, 8, 16, 3).Quad(638, 108, 8, 16, 3), Around(638, 108, 8, 16)},
        {"the portrait moved: where it was and where it is", Page(),
         [] {
             // The portrait now spans x 30 to 210 where it spanned 20 to 200, so the area must
             // cover 20 to 210: a width of 190 before the margin.
             Frame f;
             f.Clear(0).Quad(0, 0, 800, 600, 1).Quad(30, 100, 180, 210, 2);
             for (int line = 0; line < 3; ++line) f.Quad(230, 60.0f + 24 * line, 400, 16, 3);
             return f;
         }(),
         Around(20, 100, 190, 210)},
        {"a line's colour changed", Page(),
         [] {
             // The three lines still share one command, yet only the middle one is expected back,
             // so the comparison has to look at the quads within a command and not just at whole
             // commands.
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
             // The portrait's command is still the last one here. The lines that follow use
             // another texture and start their own command, so the flag stays with the portrait,
             // whose vertices are the same in both frames.
             f.commands.back().exact = true;
             for (int line = 0; line < 3; ++line) f.Quad(230, 60.0f + 24 * line, 400, 16, 3);
             return f;
         }(),
         Around(20, 100, 180, 210)},
        {"another clear colour",
         Page(),
         [] {
             Frame f;
             // The background covers the whole clear in both frames, yet a different clear colour
             // still counts as a change of the whole screen.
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

// The first frame of a fade keeps the screen shown before it as its scene where that screen
// shows the scene alone: not where the last frame drew its pointer, nor where the two differ.
TEST(FrameRecord, UnderAFadeTheLastFrameShowsTheSceneOutsideWhatChangedAndItsPointer) {
    // The pointer: its shadow in the white texture, its picture over it.
    const auto pointer = [](Frame f, float x, std::uint32_t shadow_texture = kSolid) {
        // The shadow lies two pixels right of and below the picture, so the pair covers 18 x 18
        // from x, 300, which is the size the expected areas use. The frame is taken by value, so
        // the caller's page stays as it was.
        return f.Quad(x + 2, 302, 16, 16, shadow_texture, 0x4C000000u).Quad(x, 300, 16, 16, 8);
    };
    // Holds the pointer's two quads alone, with no clear and no scene, as what is drawn over the
    // fade.
    const Frame over = pointer(Frame(), 400);
    struct UnderCase {
        const char* what;
        Frame last, scene;
        FrameRect expected;
    };
    // Each row pairs the last frame shown with the bare scene. With no pointer in the last frame,
    // its final two quads, the lines at y 108 and 84, stand where the pointer's two would be, so
    // their areas are expected. A last frame of one clear has nothing to keep, and the whole
    // screen is drawn again.
    const std::vector<UnderCase> cases = {
        {"the same screen: only under the pointer", pointer(Page(), 400), Page(), Around(400, 300, 18, 18)},
        {"its shadow drawn from another texture before the fade", pointer(Page(), 400, 1), Page(),
         Around(400, 300, 18, 18)},
        {"the pointer moved since", pointer(Page(), 380), Page(), Around(380, 300, 18, 18)},
        {"a box closed by the click, drawn before more of the scene",
         [&] {
             // The box is drawn between the portrait and the lines, so the quads after it sit at
             // other positions than in the scene. They must still be matched, because only the box
             // and the pointer are expected as changed.
             Frame f;
             f.Clear(0).Quad(0, 0, 800, 600, 1).Quad(20, 100, 180, 210, 2).Quad(300, 200, 300, 200, 6);
             for (int line = 0; line < 3; ++line) f.Quad(230, 60.0f + 24 * line, 400, 16, 3);
             return pointer(f, 400);
         }(),
         Page(), Union(Around(300, 200, 300, 200), Around(400, 300, 18, 18))},
        {"a last frame with no pointer: what it drew last is drawn again", Page(), Page(),
         Union(Around(230, 108, 400, 16), Around(230, 84, 400, 16))},
        {"a last frame of one clear", Frame().Clear(0), Page(), {0, 0, kW, kH}},
    };
    for (const UnderCase& c : cases) {
        EXPECT_EQ(ChangedUnder(c.last.View(), c.scene.View(), over.View(), kW, kH), c.expected) << c.what;
    }
}

// A frame that fades a scene splits into the scene, the rectangle over it and what follows.
TEST(FrameRecord, AFadeIsTheLastSeeThroughRectangleOverTheWholeScreen) {
    // Colours here are bytes R, G, B, A read as a little-endian number, so the top byte is alpha:
    // 0x80 is about half, over black.
    constexpr std::uint32_t kHalfBlack = 0x80000000u;
    // A page's commands are numbered 0 to 3, so a rectangle added right after it is command 4,
    // which is this count.
    const std::size_t scene = Page().commands.size();
    struct VeilCase {
        const char* what;
        Frame frame;
        int veil;  // the rectangle's command, or -1 when the frame is not a fade
    };
    // In the row with two fades the commands after the page are a fade, a quad and a fade, so the
    // second is the count plus 2. To qualify, a rectangle needs alpha strictly between none and
    // full, ALPHABLEND, the solid texture, an unclipped cover of the whole screen, and a scene
    // below it that starts with a clear of the whole screen.
    const std::vector<VeilCase> cases = {
        {"a page under a fade", Frame(Page()).Rect(kHalfBlack), static_cast<int>(scene)},
        {"the pointer drawn after the fade", Frame(Page()).Rect(kHalfBlack).Quad(400, 300, 16, 16, 3),
         static_cast<int>(scene)},
        {"beyond the screen's edges", Frame(Page()).Rect(kHalfBlack, platform::ALPHABLEND, -10, -5, 810, 620),
         static_cast<int>(scene)},
        {"flipped, its corners the other way round", Frame(Page()).Rect(kHalfBlack, platform::ALPHABLEND, kW, kH, 0, 0),
         static_cast<int>(scene)},
        {"two fades: the second", Frame(Page()).Rect(kHalfBlack).Quad(10, 10, 5, 5).Rect(0x40FFFFFFu),
         static_cast<int>(scene) + 2},
        {"a fade, then light added over it all", Frame(Page()).Rect(kHalfBlack).Rect(0x80FFFFFFu, platform::LIGHTBLEND),
         static_cast<int>(scene)},
        {"opaque", Frame(Page()).Rect(0xFF000000u), -1},
        {"fully clear", Frame(Page()).Rect(0x00000000u), -1},
        {"added light", Frame(Page()).Rect(kHalfBlack, platform::LIGHTBLEND), -1},
        {"without blending", Frame(Page()).Rect(kHalfBlack, platform::SOLIDBLEND), -1},
        {"a row short", Frame(Page()).Rect(kHalfBlack, platform::ALPHABLEND, 0, 0, kW, kH - 1), -1},
        {"a column in", Frame(Page()).Rect(kHalfBlack, platform::ALPHABLEND, 1, 0, kW, kH), -1},
        {"a picture, not the solid texture",
         Frame(Page()).Rect(kHalfBlack, platform::ALPHABLEND, 0, 0, kW, kH, {0, 0, kW, kH}, 1), -1},
        {"clipped to a part of the screen",
         Frame(Page()).Rect(kHalfBlack, platform::ALPHABLEND, 0, 0, kW, kH, {0, 0, 400, 600}), -1},
        {"over a scene that does not start with a clear", Frame().Quad(0, 0, 800, 600, 1).Rect(kHalfBlack), -1},
        {"over a scene cleared in part", Frame().Clear(0, {0, 0, 400, 600}).Quad(0, 0, 800, 600).Rect(kHalfBlack), -1},
        {"no rectangle at all", Page(), -1},
        {"nothing but the rectangle", Frame().Rect(kHalfBlack), -1},
    };
    for (const VeilCase& c : cases) {
        const auto veil = FindVeil(c.frame.View(), kSolid, kW, kH);
        EXPECT_EQ(veil ? static_cast<int>(veil->command) : -1, c.veil) << c.what;
        if (veil) {
            // The reported colour is compared with the rectangle's first corner, reached through
            // its first index, so the check does not depend on how many vertices the scene has.
            const FrameCommand& rect = c.frame.commands[veil->command];
            EXPECT_EQ(veil->color, c.frame.vertices[c.frame.indices[rect.first]].color) << c.what;
        }
    }

    // Not one quad: corners of other colours, a turned rectangle, two rectangles in one command.
    Frame shaded = Frame(Page()).Rect(kHalfBlack);
    // The last vertex is the rectangle's bottom left corner. Its alpha stays 0x80 and only the red
    // byte changes, so comparing alpha alone would not catch it.
    shaded.vertices.back().color = 0x80000010u;
    EXPECT_FALSE(FindVeil(shaded.View(), kSolid, kW, kH)) << "corners of other colours";
    // The rectangle reaches 100 pixels past each edge, so it still covers the screen after one
    // corner moves by 0.01. It is refused for its shape, not for a gap.
    Frame turned = Frame(Page()).Rect(kHalfBlack, platform::ALPHABLEND, -100, -100, 900, 700);
    turned.vertices.back().x += 0.01f;
    EXPECT_FALSE(FindVeil(turned.View(), kSolid, kW, kH)) << "turned a little";
    Frame twice = Frame(Page()).Rect(kHalfBlack);
    // Either of the two rectangles would pass as a fade alone; together they darken the scene
    // twice, which one colour cannot describe.
    twice.commands.back().count = 12;
    twice.indices.insert(twice.indices.end(), twice.indices.end() - 6, twice.indices.end());
    EXPECT_FALSE(FindVeil(twice.View(), kSolid, kW, kH)) << "two rectangles in one command";
}

// What a clear of the whole screen hides is never seen: a frame shows from the last such clear.
TEST(FrameRecord, AFrameShowsFromItsLastClearOfTheWholeScreen) {
    struct ShownCase {
        const char* what;
        Frame frame;
        std::size_t first;
    };
    // The number is the command to start from. A clear added to a page is command 4, the page's
    // command count; one that misses the bottom row, with height 599, hides nothing for certain,
    // so the frame shows from 0.
    const std::vector<ShownCase> cases = {
        {"no clear", Frame().Quad(0, 0, 800, 600), 0},
        {"a page", Page(), 0},
        {"a page, then a clear and the pointer", Frame(Page()).Clear(0).Quad(400, 300, 16, 16, 5),
         Page().commands.size()},
        {"a page, then a clear of a part of the screen", Frame(Page()).Clear(0, {0, 0, 800, 599}), 0},
        {"a clear of more than the screen", Frame(Page()).Clear(0, {-10, -10, 900, 700}), Page().commands.size()},
    };
    for (const ShownCase& c : cases) EXPECT_EQ(FirstShown(c.frame.View(), kW, kH), c.first) << c.what;
}

}  // namespace

namespace platform::sdl {
// Gives failed comparisons a readable form such as "58,138 44x24". GoogleTest finds it through the
// argument's type, so it has to stay in the namespace of FrameRect.
void PrintTo(const FrameRect& r, std::ostream* os) { *os << r.x << "," << r.y << " " << r.w << "x" << r.h; }
}  // namespace platform::sdl
