// The gallery's pictures of the endings: each hangs in a gilt frame on a plain wall at the left,
// its name on a plaque, so the gallery's counter, arrows and exit sit on quiet wall at the right.
#include <cctype>
#include <cmath>
#include <string>

#include "paint.h"
#include "people.h"
#include "places.h"
#include "places_parts.h"

namespace assetgen {

using namespace palette;

namespace {

// The framed picture's window on the screen.
constexpr double kFrameX = 34, kFrameY = 88, kFrameW = 420, kFrameH = 400;

struct EndingLook {
    const char* name;        // "Ending_..." without the prefix
    const char* caption;     // what the plaque says
    const char* place;       // the place painted behind them: park, library, museum or studio
    const char* friendName;  // who stands with her ("" for nobody)
};

// Each ending by what happens in it.
constexpr EndingLook kEndings[] = {
    {"Hartley01", "The Last Issue's Launch", "library", "Hartley"},
    {"Tobias01", "The Book for Maud", "park", "Tobias"},
    {"Isolde01", "The Residency", "museum", "Isolde"},
    {"Dressmaker01", "The Runway on the Loop", "park", ""},
    {"Generic02", "The Town's Own Comic", "library", ""},
    {"Generic03", "Sunday Lunches", "park", "Tobias"},
    {"Generic04", "A Painter Begins", "museum", ""},
    {"Generic05", "The Gallery Artist", "museum", ""},
    {"Generic06", "Comic and Canvas", "studio", ""},
    {"Generic07", "A Comic on the Museum Wall", "museum", ""},
    {"Generic08", "Shows and Sunday Lunches", "museum", "Tobias"},
    {"Generic09", "Tobias at Every Opening", "museum", "Tobias"},
    {"Generic10", "Read Aloud to Biscuit", "park", "Tobias"},
    {"Generic11", "Everything at Once", "studio", "Brigid"},
    {"Generic12", "Tobias Writes Her Story", "park", "Tobias"},
};

const EndingLook* Find(const std::string& name) {
    for (const EndingLook& e : kEndings)
        if (name == std::string("Ending_") + e.name) return &e;
    return nullptr;
}

// The gallery wall: one quiet colour, lit from the upper left, and the frame's shadow on it.
void GalleryWall(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 800, 600);
    c.Fill(Rgb(92, 70, 78));
    // The light falls off toward the left edge only, so the right stays one colour.
    cairo_rectangle(cr, 0, 0, 480, 600);
    FillLinear(c, 0, 0, 480, 0, {{0, Rgb(70, 52, 60)}, {1, Rgb(92, 70, 78)}});
    cairo_rectangle(cr, 0, 560, 800, 40);
    c.Fill(Rgb(70, 48, 40));
    cairo_rectangle(cr, 0, 556, 800, 6);
    c.Fill(Rgb(120, 88, 70));
    SoftLayer(c, 12, 0.55, [&](Canvas& l) {
        l.RoundRect(kFrameX - 14, kFrameY - 6, kFrameW + 28, kFrameH + 36, 6);
        l.Fill(Rgb(24, 14, 16));
    });
}

void GiltFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, kFrameX - 20, kFrameY - 20, kFrameW + 40, kFrameH + 40);
    cairo_rectangle(cr, kFrameX, kFrameY, kFrameW, kFrameH);
    FillLinear(c, kFrameX - 20, kFrameY - 20, kFrameX + kFrameW + 20, kFrameY + kFrameH + 20,
               {{0, Rgb(236, 196, 110)}, {0.45, Rgb(190, 142, 60)}, {1, Rgb(130, 90, 36)}});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, kFrameX - 10, kFrameY - 10, kFrameW + 20, kFrameH + 20);
    c.Stroke(Rgb(150, 104, 40), 3);
    cairo_rectangle(cr, kFrameX - 1, kFrameY - 1, kFrameW + 2, kFrameH + 2);
    c.Stroke(Rgb(100, 70, 30), 2);
}

// The plaque under the frame: dark ink on brass.
void Plaque(Canvas& c, const std::string& text) {
    const double w = std::min(kFrameW, c.TextWidth(text, 22) + 44), x = kFrameX + kFrameW / 2 - w / 2;
    c.RoundRect(x, kFrameY + kFrameH + 30, w, 34, 4);
    FillLinear(c, x, 0, x + w, 0, {{0, Rgb(240, 208, 130)}, {1, Rgb(196, 150, 70)}});
    c.Text(text, kFrameX + kFrameW / 2, kFrameY + kFrameH + 47, c.FitSize(text, w - 20, 22), Rgb(60, 40, 28), 1,
           Face::Menu);
}

// The ending's scene inside the frame: its place, and the heroine (with her friend).
void Scene(Canvas& c, const EndingLook& e) {
    const Canvas& place = PaintedPlace(e.place);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, kFrameX, kFrameY, kFrameW, kFrameH);
    cairo_clip(cr);
    // The place scaled down to fill the frame, a little of its middle cropped.
    cairo_save(cr);
    cairo_translate(cr, kFrameX - 60, kFrameY - 30);
    cairo_scale(cr, 0.68, 0.72);
    cairo_set_source_surface(cr, cairo_get_target(place.cr()), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // A warm evening light over it all: every ending is a happy one.
    cairo_rectangle(cr, kFrameX, kFrameY, kFrameW, kFrameH);
    FillLinear(c, kFrameX, kFrameY, kFrameX + kFrameW, kFrameY + kFrameH,
               {{0, Rgb(255, 220, 160, 0.25)}, {1, Rgb(120, 60, 90, 0.15)}});
    const bool pair = e.friendName[0] != 0;
    const double floor = kFrameY + kFrameH + 30;
    if (pair) DrawPerson(c, LookOf(e.friendName), ExpressionOf("smile", 1), kFrameX + 290, kFrameY + 170, 44, floor);
    DrawPerson(c, LookOf("Heroine"), ExpressionOf("MoodD", 0), kFrameX + (pair ? 140 : 215), kFrameY + 176, 44, floor);
    cairo_restore(cr);
}

}  // namespace

void PaintEnding(Canvas& c, const std::string& name) {
    GalleryWall(c);
    if (const EndingLook* e = Find(name)) {
        Scene(c, *e);
        GiltFrame(c);
        Plaque(c, e->caption);
        return;
    }
    // An ending not yet seen: the frame hangs empty, a soft but legible question mark in it.
    cairo_rectangle(c.cr(), kFrameX, kFrameY, kFrameW, kFrameH);
    c.Fill(Rgb(60, 46, 52));
    c.Text("?", kFrameX + kFrameW / 2, kFrameY + kFrameH / 2, 180, Rgb(182, 164, 172), 1, Face::Menu);
    GiltFrame(c);
    Plaque(c, "Not yet seen");
}

}  // namespace assetgen
