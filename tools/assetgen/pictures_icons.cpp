// Picture recipes: icons and pointers.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "picture_recipes.h"
#include "places.h"

namespace assetgen {

using namespace palette;

// Paints icons and pointer shapes as cairo paths. IconPicture turns an entry's icon name into a
// kind and a lit flag, adds a backing where the kind needs one, and hands over to DrawIcon, which
// draws nothing for a kind it does not know. DrawIcon measures from a centre and a scale s, and
// later shapes cover earlier ones, so the order of fills matters. There lit changes only the box,
// gear and lock, while the lock, faces and piggy bank ignore ink. Pointer stands apart and works
// in fixed pixels.
void DrawIcon(Canvas& c, const std::string& icon, double cx, double cy, double s, const Colour& ink, bool lit) {
    cairo_t* cr = c.cr();
    if (icon == "box") {
        c.RoundRect(cx - s, cy - s * 0.4, s * 2, s * 1.3, s * 0.15);
        c.Fill(ink);
        c.RoundRect(cx - s * 1.1, cy - s * 0.8, s * 2.2, s * 0.45, s * 0.1);
        c.Fill(ink);
        c.RoundRect(cx - s * 0.3, cy - s * 0.1, s * 0.6, s * 0.25, s * 0.1);
        c.Fill(lit ? Honey : Teal);
    } else if (icon == "clock") {
        c.Ellipse(cx, cy, s, s);
        c.Stroke(ink, s * 0.18);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, cy - s * 0.65);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + s * 0.45, cy + s * 0.2);
        c.Stroke(ink, s * 0.15);
    } else if (icon == "gear") {
        for (int i = 0; i < 8; ++i) {
            // Save and restore around each tooth keep the turns from adding up: tooth i sits at
            // exactly i * 45 degrees.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, i * M_PI / 4);
            c.RoundRect(-s * 0.18, -s * 1.05, s * 0.36, s * 0.5, s * 0.06);
            c.Fill(ink);
            cairo_restore(cr);
        }
        // The teeth reach in to 0.55 s, so this disc of 0.72 s covers their inner ends and joins
        // them into one wheel.
        c.Ellipse(cx, cy, s * 0.72, s * 0.72);
        c.Fill(ink);
        c.Ellipse(cx, cy, s * 0.28, s * 0.28);
        c.Fill(lit ? Honey : Teal);
    } else if (icon == "puzzle") {
        c.RoundRect(cx - s * 0.8, cy - s * 0.6, s * 1.6, s * 1.5, s * 0.12);
        c.Ellipse(cx, cy - s * 0.72, s * 0.3, s * 0.3);
        c.Ellipse(cx + s * 0.92, cy + s * 0.15, s * 0.3, s * 0.3);
        c.Fill(ink);
    } else if (icon == "shoes") {
        cairo_move_to(cr, cx - s * 0.9, cy - s * 0.8);
        cairo_line_to(cr, cx - s * 0.3, cy - s * 0.8);
        cairo_line_to(cr, cx - s * 0.2, cy);
        cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.05, cx + s * 1.1, cy + s * 0.3, cx + s * 1.0, cy + s * 0.7);
        cairo_line_to(cr, cx - s * 0.95, cy + s * 0.7);
        cairo_close_path(cr);
        c.Fill(ink);
    } else if (icon == "pause") {
        c.RoundRect(cx - s * 0.6, cy - s * 0.7, s * 0.4, s * 1.4, s * 0.1);
        c.RoundRect(cx + s * 0.2, cy - s * 0.7, s * 0.4, s * 1.4, s * 0.1);
        c.Fill(ink);
    } else if (icon == "play") {
        cairo_move_to(cr, cx - s * 0.5, cy - s * 0.75);
        cairo_line_to(cr, cx + s * 0.75, cy);
        cairo_line_to(cr, cx - s * 0.5, cy + s * 0.75);
        cairo_close_path(cr);
        c.Fill(ink);
    } else if (icon == "lock") {
        // cairo_arc draws a line from any current point to its start, so the path is emptied
        // first. Angles grow clockwise on screen, which makes pi to 2 pi the upper half.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - s * 0.2, s * 0.55, M_PI, 2 * M_PI);
        c.Stroke(Rgb(150, 150, 150), s * 0.22);
        c.RoundRect(cx - s * 0.85, cy - s * 0.2, s * 1.7, s * 1.25, s * 0.15);
        c.FillVertical(cy - s * 0.2, cy + s, (lit ? Honey : Rgb(190, 150, 80)).Lighter(0.2),
                       lit ? Honey.Darker(0.2) : Rgb(150, 110, 60));
        c.Ellipse(cx, cy + s * 0.3, s * 0.16, s * 0.16);
        c.Fill(Ink);
    } else if (icon == "envelope") {
        c.RoundRect(cx - s, cy - s * 0.65, s * 2, s * 1.3, s * 0.1);
        c.Fill(ink);
        cairo_move_to(cr, cx - s, cy - s * 0.6);
        cairo_line_to(cr, cx, cy + s * 0.1);
        cairo_line_to(cr, cx + s, cy - s * 0.6);
        c.Stroke(Terracotta, s * 0.12);
    } else if (icon == "phone") {
        c.RoundRect(cx - s * 0.55, cy - s, s * 1.1, s * 2, s * 0.2);
        c.Fill(ink);
        c.RoundRect(cx - s * 0.42, cy - s * 0.78, s * 0.84, s * 1.3, s * 0.06);
        c.Fill(Sky);
        c.Ellipse(cx, cy + s * 0.75, s * 0.1, s * 0.1);
        c.Fill(Sky);
    } else if (icon == "hourglass") {
        cairo_move_to(cr, cx - s * 0.7, cy - s);
        cairo_line_to(cr, cx + s * 0.7, cy - s);
        cairo_line_to(cr, cx - s * 0.7, cy + s);
        // The outline crosses itself at the centre, so one path fills as two triangles meeting at
        // a point.
        cairo_line_to(cr, cx + s * 0.7, cy + s);
        cairo_close_path(cr);
        c.Fill(ink);
    } else if (icon == "happy" || icon == "unhappy") {
        c.Ellipse(cx, cy, s, s);
        c.Fill(Honey);
        c.Ellipse(cx - s * 0.35, cy - s * 0.25, s * 0.12, s * 0.16);
        c.Ellipse(cx + s * 0.35, cy - s * 0.25, s * 0.12, s * 0.16);
        c.Fill(Ink);
        if (icon == "happy") {
            // Angles run clockwise from the right, so this arc passes through the bottom of its
            // circle and curves up at the ends. The other branch passes through the top, with its
            // centre lowered to keep the mouth below the eyes.
            cairo_arc(cr, cx, cy + s * 0.05, s * 0.5, M_PI * 0.15, M_PI * 0.85);
        } else {
            cairo_arc(cr, cx, cy + s * 0.75, s * 0.45, M_PI * 1.2, M_PI * 1.8);
        }
        c.Stroke(Ink, s * 0.1);
    } else if (icon == "piggy") {
        c.Ellipse(cx, cy, s * 1.1, s * 0.8);
        c.FillVertical(cy - s, cy + s, Rose.Lighter(0.3), Rose.Darker(0.1));
        c.Ellipse(cx + s * 1.05, cy, s * 0.25, s * 0.22);
        c.Fill(Rose.Darker(0.15));
        c.Ellipse(cx + s * 0.55, cy - s * 0.3, s * 0.08, s * 0.08);
        c.Fill(Ink);
        c.RoundRect(cx - s * 0.3, cy - s * 0.78, s * 0.6, s * 0.12, 2);
        c.Fill(Ink);
        for (double lx : {-0.6, 0.5}) {
            c.RoundRect(cx + s * lx, cy + s * 0.6, s * 0.25, s * 0.35, 3);
            c.Fill(Rose.Darker(0.15));
        }
        // The coin's lower edge is 0.75 s above the centre, just inside the slot, which spans 0.78
        // s to 0.66 s.
        c.Ellipse(cx - s * 0.1, cy - s * 1.05, s * 0.3, s * 0.3);
        c.Fill(Honey);
    }
}

void IconPicture(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    std::string icon = e.Param("icon");
    // A name ending in 2 is the lit picture even without the parameter: "message2" gives a lit
    // envelope.
    bool lit = e.IntParam("lit") != 0 || icon.back() == '2';
    // The first match wins. The rfind(..., 0) == 0 tests accept any name with that beginning, the
    // others need the whole name, and whatever is left becomes the unhappy face.
    std::string kind = icon == "lock"                      ? "lock"
                       : icon == "main_bank"               ? "piggy"
                       : icon.rfind("message", 0) == 0     ? "envelope"
                       : icon.rfind("phone", 0) == 0       ? "phone"
                       : icon.rfind("please_wait", 0) == 0 ? "hourglass"
                       : icon == "icon_happy"              ? "happy"
                                                           : "unhappy";
    // Only the envelope, phone and hourglass get a disc. DrawIcon ignores lit for these three, so
    // the disc's colour alone shows the state.
    if (kind != "lock" && kind != "piggy" && kind != "happy" && kind != "unhappy") {
        c.Ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2);
        c.Fill(lit ? Honey : Teal);
    }
    if (kind == "piggy") {
        // The bank stands on a framed plate where the hub writes the money (x 13-98 and y 68-84
        // of the picture) in grey; the plate is partly see-through onto the room's (places.h).
        DrawIcon(c, kind, w / 2 - 4, 38, 28, Cream, lit);
        // Drawn after the pig, whose feet end at 38 + 0.95 * 28 = 64.6, so the plate from y 62
        // overlaps them and the bank seems to stand on it.
        c.RoundRect(6, 62, w - 12, 31, 9);
        c.Fill(Wood.Lighter(0.1));
        const RoundedBox& p = kHubMoneyPlate;
        // SOURCE replaces the wood's pixels, alpha included. Blending with OVER would leave the
        // opaque wood showing through and the plate would not be see-through.
        cairo_set_operator(c.cr(), CAIRO_OPERATOR_SOURCE);
        // The box is in the room's coordinates; taking off the bank's position gives the place
        // within this picture.
        c.RoundRect(p.x - kHubBankX, p.y - kHubBankY, p.w, p.h, p.r);
        c.Fill(Rgb(255, 255, 255, kHubPlateOpacity));
        // No save surrounds this, so the operator is put back by hand for later drawing.
        cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
        return;
    }
    // The scale follows the shorter side: a 100 by 60 picture gives s = 18.
    DrawIcon(c, kind, w / 2, h / 2, std::min(w, h) * 0.3, Cream, lit);
}

void Pointer(Canvas& c, const Entry& e) {
    int n = e.IntParam("n");
    cairo_t* cr = c.cr();
    if (n == 9) {
        cairo_move_to(cr, 1, 1);
        cairo_line_to(cr, 1, 24);
        cairo_line_to(cr, 7, 18);
        cairo_line_to(cr, 12, 29);
        cairo_line_to(cr, 16, 27);
        cairo_line_to(cr, 11, 16);
        cairo_line_to(cr, 19, 16);
        cairo_close_path(cr);
        c.Set(Cream);
        // Preserve keeps the path, so the outline below follows the same arrow.
        cairo_fill_preserve(cr);
        c.Stroke(Ink, 1.5);
        return;
    }
    // Brushes: the tip is at the top-left corner, the handle runs down to the right.
    static const Colour paints[] = {Terracotta, Teal, Honey, Sage, Rose, Plum, Sky.Darker(0.2), Red};
    // n counts from 1: 1 takes Terracotta and 8 takes Red.
    Colour paint = paints[(n - 1) % 8];
    cairo_save(cr);
    // Moving before turning pins the tip at (1, 1). The turn of -45 degrees then points +y down
    // and to the right, so the brush's far end lands near (28, 28).
    cairo_translate(cr, 1, 1);
    cairo_rotate(cr, -M_PI / 4);
    // In this frame +y runs from the tip along the brush.
    double len = 38;
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -4.5, 6, -4, 10, -3, 12);
    cairo_line_to(cr, 3, 12);
    cairo_curve_to(cr, 4, 10, 4.5, 6, 0, 0.5);
    c.Fill(paint);
    // Starts at 11 while the bristles run to 12, so no gap shows at the join.
    c.RoundRect(-3.5, 11, 7, 5, 1);
    c.Fill(Rgb(200, 200, 200));
    c.RoundRect(-2.5, 16, 5, len - 16, 2);
    // Handles repeat every four brushes while paints repeat every eight: 1 and 5 share Wood but
    // differ in paint.
    c.Fill(std::vector<Colour>{Wood, DarkWood, Honey.Darker(0.3), Teal.Darker(0.3)}[(n - 1) % 4]);
    cairo_restore(cr);
}

}  // namespace assetgen
