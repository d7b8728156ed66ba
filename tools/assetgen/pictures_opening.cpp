// The opening: the heroine's new studio at the top of 9 Tallow Lane on a rainy morning, painted
// on her own portraits because the opening's background is black. Brigid's portraits are drawn
// first and the heroine's over them, so the studio leaves its doorway open: Brigid stands in
// it, and when she is not there the doorway shows the dark stairs.
#include <algorithm>
#include <cmath>

#include "cast_boxes.h"
#include "people_parts.h"
#include "picture_recipes.h"
#include "pictures_people.h"

namespace assetgen {

using namespace palette;

namespace {

// Brigid in the doorway, the heroine in front at the left; both heads within the left 220 px.
constexpr Place kBrigid{122, 150, 46};
constexpr Place kHeroineOne{62, 247, 54};   // pictures 1 and 3 (one strip)
constexpr Place kHeroineTwo{66, 241, 54};   // picture 2 (its own strip)
constexpr Place kHeroineFour{64, 245, 54};  // picture 4 (no strip)
// The doorway: a hole in the studio.
constexpr double kDoorLeft = 80, kDoorRight = 200, kDoorTop = 70, kFloor = 560;
// The painted studio fades out before the text column.
constexpr double kPaintRight = 228;

void Carton(Canvas& c, double x, double y, double w, double h, bool label) {
    cairo_t* cr = c.cr();
    const figure::Tone card = figure::ToneOf(Rgb(196, 150, 100));
    c.RoundRect(x, y, w, h, 3);
    figure::PaintForm(c, card, w * 0.12, 1.6);
    cairo_move_to(cr, x + w * 0.5, y);
    cairo_line_to(cr, x + w * 0.5, y + h * 0.28);
    c.Stroke(Rgb(226, 196, 140), 5);
    if (label) c.Text("MISC", x + w * 0.5, y + h * 0.55, std::min(18.0, w * 0.22), Ink.WithAlpha(0.8), 1, Face::Menu);
}

void Studio(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    // The back wall in the grey morning, lit from the skylight.
    cairo_rectangle(cr, 0, 0, kPaintRight + 4, kFloor);
    c.FillVertical(0, kFloor, Rgb(176, 170, 172), Rgb(120, 112, 118));
    // The sloping ceiling and its skylight, rain running down the glass.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kPaintRight + 4, 0);
    cairo_line_to(cr, kPaintRight + 4, 40);
    cairo_line_to(cr, 0, 96);
    cairo_close_path(cr);
    c.Fill(Rgb(150, 144, 150));
    cairo_move_to(cr, 18, 6);
    cairo_line_to(cr, 150, 6);
    cairo_line_to(cr, 150, 50);
    cairo_line_to(cr, 18, 78);
    cairo_close_path(cr);
    c.FillVertical(6, 78, Rgb(198, 208, 214), Rgb(150, 164, 178));
    Rng rng(31);
    for (int i = 0; i < 26; ++i) {
        double x = rng.Range(22, 146), y = rng.Range(8, 60), len = rng.Range(6, 16);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 1.5, y + len);
    }
    c.Stroke(Rgb(236, 244, 250, 0.7), 1.2);
    cairo_move_to(cr, 84, 6);
    cairo_line_to(cr, 84, 64);
    cairo_move_to(cr, 18, 42);
    cairo_line_to(cr, 150, 28);
    c.Stroke(Rgb(92, 80, 76), 4);
    cairo_move_to(cr, 18, 6);
    cairo_line_to(cr, 150, 6);
    cairo_line_to(cr, 150, 50);
    cairo_line_to(cr, 18, 78);
    cairo_close_path(cr);
    c.Stroke(Rgb(92, 80, 76), 5);
    // The falling drip, on its way to the saucepan.
    for (int k = 0; k < 3; ++k) {
        double y = 110 + k * 70;
        cairo_move_to(cr, 176, y);
        cairo_curve_to(cr, 172, y + 8, 172, y + 12, 176, y + 12);
        cairo_curve_to(cr, 180, y + 12, 180, y + 8, 176, y);
        c.Fill(Rgb(200, 226, 246, 0.9));
    }
    // The skylight's grey light falling across the wall.
    cairo_move_to(cr, 18, 78);
    cairo_line_to(cr, 150, 50);
    cairo_line_to(cr, 228, 420);
    cairo_line_to(cr, 0, 470);
    cairo_close_path(cr);
    c.Fill(Rgb(232, 236, 240, 0.12));
    // The floorboards.
    cairo_rectangle(cr, 0, kFloor, kPaintRight + 4, 600 - kFloor);
    c.FillVertical(kFloor, 600, Rgb(128, 88, 60), Rgb(96, 62, 42));
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 0, kFloor + 10 + k * 14);
        cairo_line_to(cr, kPaintRight + 4, kFloor + 10 + k * 14);
    }
    c.Stroke(Rgb(80, 52, 36, 0.8), 1.2);
    // The doorway to the stairs, its frame, and the door standing open.
    c.RoundRect(kDoorLeft - 10, kDoorTop - 10, kDoorRight - kDoorLeft + 20, kFloor - kDoorTop + 10, 3);
    figure::PaintForm(c, figure::ToneOf(Rgb(206, 190, 164)), 4, 1.6);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, kDoorLeft, kDoorTop, kDoorRight - kDoorLeft, kFloor - kDoorTop);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, kDoorRight + 10, kDoorTop - 6);
    cairo_line_to(cr, kPaintRight + 4, kDoorTop + 8);
    cairo_line_to(cr, kPaintRight + 4, kFloor + 20);
    cairo_line_to(cr, kDoorRight + 10, kFloor);
    cairo_close_path(cr);
    figure::PaintForm(c, figure::ToneOf(Rgb(150, 104, 70)), 6, 1.6);
    // Boxes: forty-one of them, all labelled MISC; a few are in the picture.
    Carton(c, -6, 440, 74, 64, true);
    Carton(c, 4, 500, 80, 100, false);
    Carton(c, 150, 520, 90, 90, true);
    Carton(c, 174, 470, 54, 56, false);
    // The saucepan under the drip.
    c.RoundRect(160, 500, 34, 20, 4);
    figure::PaintForm(c, figure::ToneOf(Rgb(160, 166, 176)), 4, 1.4);
    c.Ellipse(177, 500, 17, 4);
    c.Fill(Rgb(120, 140, 170));
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(kPaintRight - 30, 0, kPaintRight, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

Expression BrigidMood(const std::string& word, int n) {
    Expression e = ExpressionOf(word, n);
    if (word == "happy") {
        const Pose poses[] = {Pose::Hold, Pose::Open, Pose::Point, Pose::Hips};
        e.pose = poses[(n - 1) % 4];
    } else {
        const Pose poses[] = {Pose::Folded, Pose::Chin, Pose::Heart};
        e.pose = poses[(n - 1) % 3];
    }
    return e;
}

}  // namespace

void OpeningPortrait(Canvas& c, const std::string& name) {
    if (name.rfind("Brigid_", 0) == 0) {
        const std::string word = name.find("happy") != std::string::npos ? "happy" : "concern";
        Look l = LookOf("Brigid");
        l.prop = Prop::Cups;
        DrawBesideText(c, l, BrigidMood(word, TrailingNumber(name)), kBrigid);
        RecordFace(name, "Brigid", l, kBrigid.hx, kBrigid.hy, kBrigid.r);
        return;
    }
    const int n = TrailingNumber(name);
    Studio(c);
    Look l = LookOf("Heroine");
    Expression e;
    Place p = kHeroineOne;
    switch (n) {
        case 1:  // awake, with the coffee Brigid brought
            e = ExpressionOf("smile", 2);
            e.pose = Pose::Hold;
            l.prop = Prop::Mug;
            break;
        case 2:  // laughing
            e = ExpressionOf("happy", 1);
            e.pose = Pose::Heart;
            p = kHeroineTwo;
            break;
        case 3:  // the bank's letter
            e = ExpressionOf("concern", 4);
            e.pose = Pose::Hold;
            l.prop = Prop::Letter;
            break;
        default:  // the plan
            e = ExpressionOf("smile", 4);
            e.pose = Pose::Point;
            p = kHeroineFour;
            break;
    }
    DrawPerson(c, l, e, p.hx, p.hy, p.r, 600);
    RecordFace(name, "Heroine", l, p.hx, p.hy, p.r);
}

StripFace OpeningStripFace(const std::string& strip) {
    if (strip == "Brigid_blink01") return {LookOf("Brigid"), kBrigid};
    return {LookOf("Heroine"), strip == "Avatar_Blink02_Opening" ? kHeroineTwo : kHeroineOne};
}

}  // namespace assetgen
