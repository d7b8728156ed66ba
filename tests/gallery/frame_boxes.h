#pragma once
// Where a frame drawn on the fakes put its pictures and texts, and the two rules every screen
// state keeps: each text lies inside the box it belongs to (the smallest picture short of the
// whole screen, drawn before it and not hidden under a larger one drawn later, that holds the
// point the text was placed at; the screen when there is none), and each picture lies on the 800 x 600 screen unless it covers it whole or
// lies wholly off it, unseen.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/bitmap_font.h"
#include "platform/fake/fake_graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace gallery {

struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Area() const { return (x1 - x0) * (y1 - y0); }
    bool Holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    // Inside, give or take a pixel of rounding.
    bool Contains(const Rect& r, float slack = 1.0f) const {
        return r.x0 >= x0 - slack && r.y0 >= y0 - slack && r.x1 <= x1 + slack && r.y1 <= y1 + slack;
    }
    std::string Describe() const {
        char text[96];
        std::snprintf(text, sizeof text, "(%.0f,%.0f)-(%.0f,%.0f)", static_cast<double>(x0), static_cast<double>(y0),
                      static_cast<double>(x1), static_cast<double>(y1));
        return text;
    }
};

constexpr Rect kScreen{0, 0, 800, 600};

// What one frame drew: its pictures and its texts, each text knowing how many draw calls were
// made when it was done (the pictures among them were drawn before it).
struct Frame {
    struct Picture {
        Rect rect;  // where it was drawn
        // Where it shows: its rect, or the panel a see-through picture over the screen draws.
        Rect box;
        bool covers = false;  // drawn opaque enough to hide what lies under it
        const platform::Image* image = nullptr;
        std::size_t call = 0;
    };
    struct Text {
        TTextDrawn drawn;
        std::size_t calls_before = 0;
    };
    std::vector<Picture> pictures;
    std::vector<Text> texts;
};

// The box a picture draw covers on the screen: its quad placed by the handle, scaled, turned and
// moved by the origin.
inline Rect PictureRect(const platform::fake::DrawCall& call) {
    const platform::DrawState& s = call.state;
    float x = call.args[0], y = call.args[1], w = 0, h = 0;
    if (call.op == "DrawImage") {
        w = static_cast<float>(call.image->Width());
        h = static_cast<float>(call.image->Height());
    } else {
        w = call.args[2];
        h = call.args[3];
    }
    // A handle is in cell pixels for the whole-image draws, in target pixels for the others.
    float hx = call.handle_x, hy = call.handle_y;
    if (call.op == "DrawImageRect" && call.image->Width() > 0 && call.image->Height() > 0) {
        hx *= w / static_cast<float>(call.image->Width());
        hy *= h / static_cast<float>(call.image->Height());
    }
    const double rad = s.rotation * 3.14159265358979323846 / 180.0;
    const double c = std::cos(rad), sn = std::sin(rad);
    Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [cx, cy] : {std::pair{0.0f, 0.0f}, std::pair{w, 0.0f}, std::pair{0.0f, h}, std::pair{w, h}}) {
        const double lx = (cx - hx) * s.scale_x, ly = (cy - hy) * s.scale_y;
        const auto px = static_cast<float>(x + s.origin_x + lx * c - ly * sn);
        const auto py = static_cast<float>(y + s.origin_y + lx * sn + ly * c);
        r.x0 = std::min(r.x0, px);
        r.y0 = std::min(r.y0, py);
        r.x1 = std::max(r.x1, px);
        r.y1 = std::max(r.y1, py);
    }
    return r;
}

// A picture drawn whole over the screen is a box only where it shows: a panel with see-through
// margins (the mini-games' finishing panels) holds its texts, a background does not. Its box is
// where it is mostly opaque; every other picture's box is where it was drawn.
inline Rect BoxOf(const platform::fake::DrawCall& call, const Rect& drawn) {
    const platform::DrawState& s = call.state;
    const std::string path = call.image->Path();
    const bool see_through = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    if (!drawn.Contains(kScreen, 0.0f) || !see_through || call.op != "DrawImage" || s.rotation != 0.0f ||
        s.scale_x != 1.0f || s.scale_y != 1.0f) {
        return drawn;
    }
    const platform::Pixmap& cell = call.image->CellForTexture(call.frame);
    int x0 = cell.width, y0 = cell.height, x1 = -1, y1 = -1;
    constexpr std::uint8_t kMostlyOpaque = 128;
    for (int y = 0; y < cell.height; ++y) {
        const std::uint8_t* row =
            cell.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(cell.width) * 4;
        for (int x = 0; x < cell.width; ++x) {
            if (row[static_cast<std::size_t>(x) * 4 + 3] < kMostlyOpaque) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    }
    if (x1 < 0) return drawn;
    return {drawn.x0 + static_cast<float>(x0), drawn.y0 + static_cast<float>(y0), drawn.x0 + static_cast<float>(x1),
            drawn.y0 + static_cast<float>(y1)};
}

// Builds the frame from the fake's calls and the texts the font observer saw, leaving out the
// fonts' own glyph draws, shadows and whatever is invisible.
inline Frame BuildFrame(const std::vector<platform::fake::DrawCall>& calls, const std::vector<Frame::Text>& texts) {
    Frame frame;
    frame.texts = texts;
    std::set<const platform::Image*> fonts;
    for (const Frame::Text& t : texts) {
        if (t.drawn.font && t.drawn.font->Image) fonts.insert(t.drawn.font->Image.get());
    }
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& call = calls[i];
        const bool picture = call.op == "DrawImage" || call.op == "DrawImageRect" || call.op == "DrawSubImageRect";
        if (!picture || !call.image || fonts.count(call.image) || call.state.alpha <= 0.0f) continue;
        // A shadow (the picture again, black and see-through, a few pixels off) holds nothing.
        const platform::DrawState& st = call.state;
        if (st.red == 0 && st.green == 0 && st.blue == 0 && st.alpha < 1.0f) continue;
        const Rect rect = PictureRect(call);
        const bool covers = st.alpha >= 0.99f && st.blend != platform::LIGHTBLEND && st.blend != platform::SHADEBLEND;
        frame.pictures.push_back({rect, BoxOf(call, rect), covers, call.image, i});
    }
    return frame;
}

// A text's box: the smallest picture short of the screen drawn before it that holds its anchor,
// leaving out a picture that a larger one drawn over it later hides there (the hub's curtain
// under the receipt, the board under a finishing panel).
inline Rect ContainerOf(const Frame& frame, const Frame::Text& text) {
    std::vector<const Frame::Picture*> under;
    for (const Frame::Picture& p : frame.pictures) {
        if (p.call >= text.calls_before) break;
        if (p.box.Holds(text.drawn.anchor_x, text.drawn.anchor_y)) under.push_back(&p);
    }
    Rect best = kScreen;
    for (std::size_t i = 0; i < under.size(); ++i) {
        const Rect& box = under[i]->box;
        if (box.Contains(kScreen, 0.0f)) continue;
        const bool hidden =
            std::any_of(under.begin() + static_cast<std::ptrdiff_t>(i) + 1, under.end(),
                        [&box](const Frame::Picture* over) { return over->covers && over->box.Area() > box.Area(); });
        if (!hidden && box.Area() < best.Area()) best = box;
    }
    return best;
}

// One line per fault: a text outside its box, or a picture off the screen.
inline std::vector<std::string> Faults(const Frame& frame, const std::string& state) {
    std::vector<std::string> faults;
    for (const Frame::Text& t : frame.texts) {
        if (t.drawn.shadow || t.drawn.alpha <= 0.0f || t.drawn.x1 < t.drawn.x0) continue;
        const Rect ink{t.drawn.x0, t.drawn.y0, t.drawn.x1, t.drawn.y1};
        const Rect box = ContainerOf(frame, t);
        if (!box.Contains(ink)) {
            faults.push_back(state + ": \"" + t.drawn.text + "\" ink " + ink.Describe() + " outside its box " +
                             box.Describe());
        }
    }
    for (const Frame::Picture& p : frame.pictures) {
        if (p.rect.Contains(kScreen, 0.0f) || kScreen.Contains(p.rect)) continue;
        // Wholly past an edge, it is unseen: parked there until it slides in (the hub's status
        // bars while a box is open over it).
        if (p.rect.x1 <= kScreen.x0 || p.rect.x0 >= kScreen.x1 || p.rect.y1 <= kScreen.y0 || p.rect.y0 >= kScreen.y1) {
            continue;
        }
        faults.push_back(state + ": a picture " + std::to_string(p.image->Width()) + "x" +
                         std::to_string(p.image->Height()) + " at " + p.rect.Describe() + " leaves the screen");
    }
    return faults;
}

}  // namespace gallery
