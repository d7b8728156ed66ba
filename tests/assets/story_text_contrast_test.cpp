// The story's white text reads on every place it is written over: each background with the day
// and the night overlay laid over it, composited as the scenes draw them (the background centred,
// the overlay blended over it by its alpha), keeps every pixel under the text column dark enough
// for a contrast of at least 4.5:1 with white.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "asset_paths.h"
#include "image_file.h"

using namespace assettest;
using assetgen::Image;

namespace {

const Image& Picture(const std::string& path) {
    static std::map<std::string, Image> loaded;
    auto it = loaded.find(path);
    if (it != loaded.end()) return it->second;
    const bool jpeg = path.compare(path.size() - 4, 4, ".jpg") == 0;
    return loaded[path] = jpeg ? assetgen::ReadJpeg(FileOf(path)) : assetgen::ReadPng(FileOf(path));
}

double Channel(double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Contrast of white text on a colour.
double WhiteContrast(double r, double g, double b) {
    const double l = 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
    return 1.05 / (l + 0.05);
}

struct Column {
    int x0, y0, x1, y1;
};

// The lowest contrast of white text over the column, and where it is.
struct Worst {
    double contrast = 1e9;
    int x = 0, y = 0;
};

Worst UnderTheText(const Image& background, const Image& overlay, const Column& column) {
    Worst worst;
    for (int y = column.y0; y < column.y1; ++y)
        for (int x = column.x0; x < column.x1; ++x) {
            const auto* b = background.At(x, y);
            const auto* o = overlay.At(x, y);
            const double a = o[3] / 255.0;
            const double contrast =
                WhiteContrast(b[0] * (1 - a) + o[0] * a, b[1] * (1 - a) + o[1] * a, b[2] * (1 - a) + o[2] * a);
            if (contrast < worst.contrast) worst = {contrast, x, y};
        }
    return worst;
}

// The page's lines run from x 230 to 760 below y 55, its choices down to y 545.
constexpr Column kPageColumn{230, 55, 760, 545};

struct Scene {
    const char* why;
    const char* background;
};

// Every picture a page is written over: the three venues, the call's studio (also the two house
// endings), each under both overlays (the phone call and the venues by the time of day; the
// endings and the tutorial always by day).
constexpr Scene kScenes[] = {
    {"the park's pages", "BACKGROUNDS_PARK.jpg"},
    {"the library's pages", "BACKGROUNDS_LIBRARY.jpg"},
    {"the museum's pages", "BACKGROUNDS_MUSEUM.jpg"},
    {"the phone calls and the house endings", "BACKGROUNDS_PHONE_SCREEN.jpg"},
};

TEST(StoryTextContrast, WhiteTextReadsOverEveryPlaceByDayAndByNight) {
    for (const Scene& scene : kScenes) {
        for (const char* overlay : {"background_overlay_day.png", "background_overlay_night.png"}) {
            const Image& background = Picture(std::string("Data/graphics/") + scene.background);
            const Image& over = Picture(std::string("Data/graphics/") + overlay);
            ASSERT_EQ(background.width, 800);
            ASSERT_EQ(over.width, 800);
            const Worst worst = UnderTheText(background, over, kPageColumn);
            EXPECT_GE(worst.contrast, 4.5)
                << scene.why << ": " << scene.background << " under " << overlay << " reaches only " << worst.contrast
                << ":1 at " << worst.x << "," << worst.y;
        }
    }
}

TEST(StoryTextContrast, TheOverlaysLeaveThePlaceToBeSeenAroundTheText) {
    // The panel darkens the column only: the corners of a place show at full strength by day.
    const Image& day = Picture("Data/graphics/background_overlay_day.png");
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{780, 580}, std::pair{20, 580}, std::pair{100, 300}}) {
        EXPECT_LT(day.At(x, y)[3], 16) << "the day overlay covers " << x << "," << y;
    }
    // By night the lamps each venue hangs at the same places are lit: laid over a middle grey,
    // the overlay is much brighter there than in the dark between them.
    const Image& night = Picture("Data/graphics/background_overlay_night.png");
    const auto lightness = [&](int x, int y) {
        const auto* p = night.At(x, y);
        const double a = p[3] / 255.0;
        return (p[0] + p[1] + p[2]) / 3.0 * a + 128 * (1 - a);
    };
    EXPECT_GT(lightness(112, 168), lightness(112, 400) + 40) << "the left lamp";
    EXPECT_GT(lightness(772, 112), lightness(772, 400) + 40) << "the right lamp";
}

}  // namespace
