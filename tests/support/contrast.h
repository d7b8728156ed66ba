#pragma once
// How well a text reads on what lies under it: the contrast ratio of two colours by their
// relative luminance (1:1 to 21:1), and the ground under a text taken from the pixels of its ink
// box. One set of rules for the texts the game writes (judged on screenshots) and the words
// drawn into its pictures.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace contrast {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline bool operator==(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

inline double Linear(double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double Luminance(const Rgb& c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
inline double Ratio(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour seen through alpha over another.
inline Rgb Over(const Rgb& top, double alpha, const Rgb& under) {
    auto mix = [alpha](int t, int u) { return static_cast<int>(std::lround(t * alpha + u * (1 - alpha))); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b)};
}

// Pixels counted as the ink's own colour: each channel within this of it. The rest of the box
// (the text's shadow and the blended edges of its strokes among it) is ground.
constexpr int kInkTolerance = 40;

inline bool NearColour(const Rgb& a, const Rgb& b, int tolerance = kInkTolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The ground under a text: of the pixels that are not the ink colour, the one of median
// luminance. Nothing when every pixel is ink.
inline std::optional<Rgb> Ground(const std::vector<Rgb>& box, const Rgb& ink) {
    std::vector<Rgb> ground;
    for (const Rgb& p : box) {
        if (!NearColour(p, ink)) ground.push_back(p);
    }
    if (ground.empty()) return std::nullopt;
    const auto middle = ground.begin() + static_cast<std::ptrdiff_t>(ground.size() / 2);
    std::nth_element(ground.begin(), middle, ground.end(),
                     [](const Rgb& a, const Rgb& b) { return Luminance(a) < Luminance(b); });
    return *middle;
}

// What a text of that font must reach: large type (18 px and up) reads at 3:1, body text needs
// 4.5:1.
inline double Needed(const std::string& font) {
    static const char* const kLarge[] = {"FontMenu18", "FontMenu18B", "FontMenu22", "FontMenu24", "FontMenu24B",
                                         "FontMenu30", "Menu18",      "Menu22",     "Menu24",     "Menu30"};
    for (const char* large : kLarge) {
        if (font == large) return 3.0;
    }
    return 4.5;
}

inline std::string Describe(const Rgb& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace contrast
