#include "platform/sdl/frame_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics.h"

namespace platform::sdl {

namespace {

// Linear filtering reads a texel beyond a quad's edge: what a triangle can touch reaches that
// far past its corners.
constexpr int kMargin = 2;

// A clear, or one triangle of a command.
struct Step {
    const FrameCommand* command;
    std::size_t first;  // the triangle's first index
};

void Steps(const FrameView& frame, std::vector<Step>& out) {
    out.clear();
    for (const FrameCommand& c : frame.commands) {
        if (c.clear) {
            out.push_back({&c, 0});
            continue;
        }
        for (std::size_t i = 0; i + 3 <= c.count; i += 3) out.push_back({&c, c.first + i});
    }
}

bool SameVertex(const FrameVertex& a, const FrameVertex& b) { return std::memcmp(&a, &b, sizeof(FrameVertex)) == 0; }

bool SameStep(const FrameView& fa, const Step& a, const FrameView& fb, const Step& b) {
    const FrameCommand& ca = *a.command;
    const FrameCommand& cb = *b.command;
    if (ca.clear != cb.clear || ca.clip != cb.clip) return false;
    if (ca.clear) return ca.clear_color == cb.clear_color;
    if (ca.texture != cb.texture || ca.blend != cb.blend || ca.exact != cb.exact) return false;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!SameVertex(fa.vertices[fa.indices[a.first + k]], fb.vertices[fb.indices[b.first + k]])) return false;
    }
    return true;
}

bool HoldsScreen(const FrameRect& clip, int w, int h) {
    return clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= w && clip.y + clip.h >= h;
}

FrameRect Clip(const FrameCommand& c, int w, int h) {
    const FrameRect screen{0, 0, w, h};
    return c.clip.Empty() ? screen : Intersection(c.clip, screen);
}

FrameRect Bounds(const FrameView& frame, const Step& step, int w, int h) {
    const FrameCommand& c = *step.command;
    if (c.clear) return Clip(c, w, h);
    float x0 = frame.vertices[frame.indices[step.first]].x, x1 = x0;
    float y0 = frame.vertices[frame.indices[step.first]].y, y1 = y0;
    for (std::size_t k = 1; k < 3; ++k) {
        const FrameVertex& v = frame.vertices[frame.indices[step.first + k]];
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    // Far outside the screen (or not a number): the whole clip.
    const float limit = 4.0f * static_cast<float>(std::max(w, h));
    if (!(x0 > -limit && y0 > -limit && x1 < 2 * limit && y1 < 2 * limit)) return Clip(c, w, h);
    const int left = static_cast<int>(std::floor(x0)) - kMargin;
    const int top = static_cast<int>(std::floor(y0)) - kMargin;
    const int right = static_cast<int>(std::ceil(x1)) + kMargin;
    const int bottom = static_cast<int>(std::ceil(y1)) + kMargin;
    return Intersection({left, top, right - left, bottom - top}, Clip(c, w, h));
}

}  // namespace

FrameRect Union(const FrameRect& a, const FrameRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

FrameRect Intersection(const FrameRect& a, const FrameRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// Where the steps a of `last` and b of `now` differ, their common beginning and end left out.
FrameRect ChangedSteps(const FrameView& last, const std::vector<Step>& a, const FrameView& now,
                       const std::vector<Step>& b, int w, int h) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t head = 0;
    while (head < shorter && SameStep(last, a[head], now, b[head])) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && SameStep(last, a[a.size() - 1 - tail], now, b[b.size() - 1 - tail])) ++tail;
    FrameRect changed;
    for (std::size_t i = head; i < a.size() - tail; ++i) changed = Union(changed, Bounds(last, a[i], w, h));
    for (std::size_t i = head; i < b.size() - tail; ++i) changed = Union(changed, Bounds(now, b[i], w, h));
    return changed;
}

}  // namespace

FrameRect ChangedArea(const FrameView& last, const FrameView& now, int w, int h) {
    thread_local std::vector<Step> a, b;
    Steps(last, a);
    Steps(now, b);
    return ChangedSteps(last, a, now, b, w, h);
}

FrameRect ChangedUnder(const FrameView& last, const FrameView& scene, const FrameView& over, int w, int h) {
    thread_local std::vector<Step> a, b, c;
    Steps(last, a);
    Steps(scene, b);
    Steps(over, c);
    // The last frame drew its own `over` at its end (the same number of triangles, if not in
    // the same place or from the same texture): those are left out of the comparison, and
    // where they lay is drawn again.
    FrameRect under;
    std::size_t kept = a.size();
    for (std::size_t n = 0; n < c.size() && kept > 0; ++n) {
        const Step& step = a[--kept];
        if (step.command->clear) return {0, 0, w, h};
        under = Union(under, Bounds(last, step, w, h));
    }
    a.resize(kept);
    return Union(under, ChangedSteps(last, a, scene, b, w, h));
}

bool CoversScreen(const FrameVertex (&corners)[4], const FrameRect& clip, int w, int h) {
    if (!HoldsScreen(clip, w, h)) return false;
    // Unturned, the corners pair up on two upright and two level edges (a number that is not
    // one pairs with nothing).
    const FrameVertex* q = corners;
    if (!(q[0].x == q[3].x && q[1].x == q[2].x && q[0].y == q[1].y && q[2].y == q[3].y)) return false;
    return std::min(q[0].x, q[1].x) <= 0.0f && std::max(q[0].x, q[1].x) >= static_cast<float>(w) &&
           std::min(q[0].y, q[2].y) <= 0.0f && std::max(q[0].y, q[2].y) >= static_cast<float>(h);
}

bool BeginsWithClear(const FrameView& frame, int w, int h) {
    return !frame.commands.empty() && frame.commands[0].clear && HoldsScreen(frame.commands[0].clip, w, h);
}

std::size_t FirstShown(const FrameView& frame, int w, int h) {
    for (std::size_t i = frame.commands.size(); i-- > 0;) {
        const FrameCommand& c = frame.commands[i];
        if (c.clear && HoldsScreen(c.clip, w, h)) return i;
    }
    return 0;
}

std::optional<Veil> FindVeil(const FrameView& frame, std::uint32_t solid, int w, int h) {
    const auto& commands = frame.commands;
    // Only a scene that covers the screen by itself can be kept apart from what lay under it.
    if (!BeginsWithClear(frame, w, h)) return std::nullopt;
    for (std::size_t i = commands.size(); i-- > 1;) {
        const FrameCommand& c = commands[i];
        if (c.clear || c.texture != solid || c.count != 6 || c.blend != ALPHABLEND) continue;
        // One quad, as two triangles a b c and a c d.
        const std::uint32_t* q = &frame.indices[c.first];
        if (q[3] != q[0] || q[4] != q[2]) continue;
        const FrameVertex corners[4] = {frame.vertices[q[0]], frame.vertices[q[1]], frame.vertices[q[2]],
                                        frame.vertices[q[5]]};
        if (!CoversScreen(corners, c.clip, w, h)) continue;
        const std::uint32_t color = corners[0].color;
        const std::uint32_t alpha = color >> 24;
        if (alpha == 0 || alpha == 255) continue;
        if (corners[1].color != color || corners[2].color != color || corners[3].color != color) continue;
        return Veil{i, color};
    }
    return std::nullopt;
}

}  // namespace platform::sdl
