#pragma once
// Where a frame drawn on the fakes put its pictures and texts, and the two rules every screen
// state keeps: each text lies inside the box it belongs to (the smallest picture short of the
// whole screen, drawn before it, that holds the point the text was placed at; the screen when
// there is none), and each picture lies on the 800 x 600 screen unless it covers it whole.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/bitmap_font.h"
#include "platform/fake/fake_graphics.h"
#include "platform/image.h"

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
        Rect rect;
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
        frame.pictures.push_back({PictureRect(call), call.image, i});
    }
    return frame;
}

// A text's box: the smallest picture short of the screen drawn before it that holds its anchor.
inline Rect ContainerOf(const Frame& frame, const Frame::Text& text) {
    Rect best = kScreen;
    for (const Frame::Picture& p : frame.pictures) {
        if (p.call >= text.calls_before) break;
        if (p.rect.Contains(kScreen, 0.0f) || !p.rect.Holds(text.drawn.anchor_x, text.drawn.anchor_y)) continue;
        if (p.rect.Area() < best.Area()) best = p.rect;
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
        faults.push_back(state + ": a picture " + std::to_string(p.image->Width()) + "x" +
                         std::to_string(p.image->Height()) + " at " + p.rect.Describe() + " leaves the screen");
    }
    return faults;
}

}  // namespace gallery
