// What the three venues share: one picture each serves day and night, so the story overlays
// drawn over them (a reading panel by day; darkness, the panel and the two shared lamps lit by
// night) make the time of day. Each venue is painted in daylight in its own file, with its light
// source outside the text column.
#include <map>
#include <memory>
#include <string>

#include "paint.h"
#include "places.h"
#include "places_parts.h"

namespace assetgen {

using namespace palette;

const Canvas& PaintedPlace(const std::string& place) {
    static std::map<std::string, std::unique_ptr<Canvas>> painted;
    auto& slot = painted[place];
    if (!slot) {
        slot = std::make_unique<Canvas>(800, 600);
        if (place == "park")
            PaintPark(*slot);
        else if (place == "library")
            PaintLibrary(*slot);
        else if (place == "museum")
            PaintMuseum(*slot);
        else
            PaintStudio(*slot);
    }
    return *slot;
}

// -------------------------------------------------------------------------------- overlays

namespace {

// The reading panel both overlays lay over the text column: its edges are soft, so the place
// shows full strength around the words and dimmed beneath them. It is darker at the top, where
// the places keep their sky, roof and dome.
void ReadingPanel(Canvas& c, const Colour& top, const Colour& bottom) {
    SoftLayer(c, 14, 1.0, [&](Canvas& l) {
        l.RoundRect(textcolumn::Left - 26, textcolumn::Top - 24, textcolumn::Right - textcolumn::Left + 52,
                    textcolumn::Bottom - textcolumn::Top + 48, 30);
        FillLinear(l, 0, textcolumn::Top, 0, textcolumn::Bottom,
                   {{0, top}, {0.45, Mix(top, bottom, 0.6)}, {1, bottom}});
    });
}

}  // namespace

void PaintStoryOverlay(Canvas& c, bool night) {
    cairo_t* cr = c.cr();
    if (!night) {
        ReadingPanel(c, Rgb(26, 20, 24, 0.63), Rgb(26, 20, 24, 0.6));
        return;
    }
    // Night: the whole place darkens and the two lamps burn, each with its pool of light on the
    // ground below; then the panel darkens the words' column again, lamplight and all, so the
    // text keeps its contrast next to a lamp.
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillLinear(c, 0, 0, 0, 600, {{0, Rgb(6, 10, 42, 0.76)}, {0.5, Rgb(8, 10, 36, 0.72)}, {1, Rgb(6, 6, 24, 0.78)}});
    const struct {
        double x, y, floorX, floorY;
    } lights[] = {
        {lamps::LeftX, lamps::LeftY, lamps::LeftX + 40, 540},
        {lamps::RightX, lamps::RightY, lamps::RightX - 30, 575},
    };
    for (const auto& l : lights) {
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        Glow(c, l.x, l.y + 30, 170, Rgb(0, 0, 0, 0.5));
        GlowEllipse(c, l.floorX, l.floorY, 150, 40, Rgb(0, 0, 0, 0.45));
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        Glow(c, l.x, l.y + 20, 150, Rgb(255, 170, 90, 0.30));
        GlowEllipse(c, l.floorX, l.floorY, 140, 34, Rgb(255, 186, 110, 0.28));
        Glow(c, l.x, l.y, 42, Rgb(255, 214, 140, 0.6));
        Glow(c, l.x, l.y, 16, Rgb(255, 246, 206, 0.95));
    }
    ReadingPanel(c, Rgb(8, 10, 30, 0.58), Rgb(8, 10, 26, 0.5));
}

}  // namespace assetgen
