// Picture recipes: game pieces: cards, board tiles and strips.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "paint.h"
#include "picture_recipes.h"
#include "places.h"

namespace assetgen {

using namespace palette;

namespace {

// The fifteen card faces: things from Quillmere and from her studio, each its own shape and
// colour so a pair is found by eye; lit from the upper left like every picture.
void Motif(Canvas& c, int face, double cx, double cy, double s) {
    // Paths are built straight on this cairo context and then painted through the canvas's Fill
    // and Stroke, so each shape must be painted before the next one is begun.
    cairo_t* cr = c.cr();
    auto line = [&](const Colour& col, double width) { c.Stroke(col, width); };
    // Faces count from 1 and wrap after fifteen: face 1 takes case 0, face 15 takes the default,
    // and face 16 is the pencil again. Face 0 gives -1, which also lands in the default.
    switch ((face - 1) % 15) {
        case 0:  // a pencil
            cairo_save(cr);
            // With the origin moved to the motif's centre, the pencil is drawn upright, its point
            // at +1.05 s. The turn of -0.8 radians then swings that point to the lower right.
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, -0.8);
            c.RoundRect(-s * 0.18, -s, s * 0.36, s * 1.5, 2);
            c.FillVertical(-s, s * 0.5, Honey.Lighter(0.2), Honey.Darker(0.1));
            c.RoundRect(-s * 0.18, -s * 1.2, s * 0.36, s * 0.28, 2);
            c.Fill(Rose);
            Polygon(c, {-s * 0.18, s * 0.5, s * 0.18, s * 0.5, 0, s * 1.05});
            c.Fill(Rgb(236, 206, 160));
            // The lead shares its apex with the wooden cone. Where it starts, at 0.85 s, the cone
            // is about 0.065 s to either side, so the lead's 0.06 s stays inside the wood.
            Polygon(c, {-s * 0.06, s * 0.85, s * 0.06, s * 0.85, 0, s * 1.05});
            c.Fill(Ink);
            cairo_restore(cr);
            break;
        case 1:  // a palette with its paints
            c.Ellipse(cx, cy, s, s * 0.75);
            c.Fill(Rgb(214, 170, 116));
            c.Ellipse(cx + s * 0.45, cy + s * 0.25, s * 0.18, s * 0.16);
            c.Fill(Cream);
            for (int i = 0; i < 5; ++i) {
                // The angles run from 0.9 pi to 2.1 pi, and y grows downward, so the five paints
                // pass over the top of the palette from left to right, the third (1.5 pi) highest.
                double a = M_PI * (0.9 + i * 0.3);
                c.Ellipse(cx + std::cos(a) * s * 0.6, cy + std::sin(a) * s * 0.42, s * 0.15, s * 0.13);
                c.Fill(std::vector<Colour>{Red, Honey, Green, Teal, Plum}[i]);
            }
            break;
        case 2:  // a teacup and its steam
            c.Ellipse(cx, cy + s * 0.55, s, s * 0.22);
            c.Fill(Cream.Darker(0.1));
            Polygon(c, {cx - s * 0.7, cy - s * 0.15, cx + s * 0.7, cy - s * 0.15, cx + s * 0.45, cy + s * 0.5,
                        cx - s * 0.45, cy + s * 0.5});
            c.Fill(Teal);
            // The handle is an outlined ring whose left edge, at 0.56 s, just overlaps the sloping
            // side of the cup, so no gap shows between them.
            c.Ellipse(cx + s * 0.78, cy + s * 0.12, s * 0.22, s * 0.25);
            line(Teal.Darker(0.2), s * 0.1);
            for (double dx : {-0.25, 0.2}) {
                cairo_move_to(cr, cx + dx * s, cy - s * 0.3);
                // The two control points pull 0.2 s to opposite sides while both ends keep the
                // same x, which bends each wisp into an S.
                cairo_curve_to(cr, cx + (dx - 0.2) * s, cy - s * 0.6, cx + (dx + 0.2) * s, cy - s * 0.8, cx + dx * s,
                               cy - s * 1.1);
                line(Sky.Darker(0.2), s * 0.08);
            }
            break;
        case 3:  // the leaning clock tower
            cairo_save(cr);
            // The origin is the foot of the tower, not the motif's centre, so the lean pivots on
            // the ground. Everything above it therefore has negative y.
            cairo_translate(cr, cx, cy + s);
            cairo_rotate(cr, 0.08);
            cairo_rectangle(cr, -s * 0.3, -s * 1.6, s * 0.6, s * 1.6);
            c.Fill(Rgb(190, 150, 120));
            Polygon(c, {-s * 0.4, -s * 1.6, 0, -s * 2.2, s * 0.4, -s * 1.6});
            c.Fill(Terracotta.Darker(0.2));
            c.Ellipse(0, -s * 1.2, s * 0.2, s * 0.2);
            c.Fill(Cream);
            cairo_restore(cr);
            break;
        case 4:  // a duck
            c.Ellipse(cx, cy + s * 0.2, s * 0.85, s * 0.5);
            c.Fill(Rgb(150, 116, 80));
            c.Ellipse(cx + s * 0.55, cy - s * 0.35, s * 0.35, s * 0.32);
            c.Fill(Rgb(40, 110, 70));
            Polygon(c, {cx + s * 0.85, cy - s * 0.4, cx + s * 1.2, cy - s * 0.28, cx + s * 0.85, cy - s * 0.2});
            c.Fill(Honey);
            c.Ellipse(cx + s * 0.6, cy - s * 0.42, s * 0.06, s * 0.06);
            c.Fill(Ink);
            break;
        case 5:  // the heron on one leg
            // The leg goes down first and runs up to 0.2 s below the centre, inside the body's 0.3
            // s, so the body hides its upper end.
            cairo_move_to(cr, cx, cy + s);
            cairo_line_to(cr, cx, cy + s * 0.2);
            line(Honey.Darker(0.3), s * 0.08);
            c.Ellipse(cx, cy, s * 0.45, s * 0.3);
            c.Fill(Rgb(150, 160, 176));
            cairo_move_to(cr, cx + s * 0.3, cy - s * 0.1);
            cairo_curve_to(cr, cx + s * 0.5, cy - s * 0.5, cx + s * 0.1, cy - s * 0.7, cx + s * 0.3, cy - s);
            line(Rgb(150, 160, 176), s * 0.14);
            Polygon(c, {cx + s * 0.35, cy - s * 1.05, cx + s, cy - s * 0.95, cx + s * 0.35, cy - s * 0.92});
            c.Fill(Honey);
            break;
        case 6:  // Gregory's face
            // The ears are painted before the head so that the head covers their inner edges.
            for (int side = -1; side <= 1; side += 2) {
                c.Ellipse(cx + side * s * 0.62, cy - s * 0.62, s * 0.3, s * 0.3);
                c.Fill(Rgb(90, 56, 34));
            }
            c.Ellipse(cx, cy, s * 0.85, s * 0.8);
            c.Fill(Rgb(128, 82, 50));
            c.Ellipse(cx, cy + s * 0.3, s * 0.4, s * 0.3);
            c.Fill(Rgb(190, 150, 110));
            c.Ellipse(cx, cy + s * 0.18, s * 0.14, s * 0.1);
            c.Fill(Ink);
            for (int side = -1; side <= 1; side += 2) {
                c.Ellipse(cx + side * s * 0.32, cy - s * 0.15, s * 0.09, s * 0.09);
                c.Fill(Ink);
            }
            break;
        case 7:  // an open book
            Polygon(c, {cx, cy - s * 0.5, cx - s, cy - s * 0.7, cx - s, cy + s * 0.6, cx, cy + s * 0.8});
            c.Fill(Cream.Darker(0.04));
            Polygon(c, {cx, cy - s * 0.5, cx + s, cy - s * 0.7, cx + s, cy + s * 0.6, cx, cy + s * 0.8});
            c.Fill(Cream.Darker(0.12));
            // Both pages' lines are gathered into one path and stroked together after the loop.
            // Each drops 0.1 s toward the spine, following the slope of the pages.
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, cx - s * 0.8, cy - s * 0.3 + i * s * 0.3);
                cairo_line_to(cr, cx - s * 0.2, cy - s * 0.2 + i * s * 0.3);
                cairo_move_to(cr, cx + s * 0.2, cy - s * 0.2 + i * s * 0.3);
                cairo_line_to(cr, cx + s * 0.8, cy - s * 0.3 + i * s * 0.3);
            }
            line(Plum.Lighter(0.2), s * 0.06);
            cairo_move_to(cr, cx, cy - s * 0.5);
            cairo_line_to(cr, cx, cy + s * 0.8);
            line(Plum, s * 0.08);
            break;
        case 8:  // the bandstand
            Polygon(c, {cx - s, cy - s * 0.2, cx, cy - s * 0.9, cx + s, cy - s * 0.2});
            c.Fill(Rgb(60, 130, 110));
            for (int i = 0; i < 4; ++i) {
                // Posts start at -0.8, -0.3, 0.2 and 0.7 s and are 0.1 s wide, so the row ends at
                // +0.8 s and sits evenly about the centre. They reach from the roof's edge to the
                // deck at 0.6 s.
                cairo_rectangle(cr, cx - s * 0.8 + i * s * 0.5, cy - s * 0.2, s * 0.1, s * 0.8);
                c.Fill(Cream.Darker(0.1));
            }
            c.RoundRect(cx - s * 0.95, cy + s * 0.6, s * 1.9, s * 0.25, 2);
            c.Fill(Wood);
            break;
        case 9:  // a lamp post, lit
            // The glow must come first: the post and lantern are painted over it, leaving it as a
            // halo.
            c.Ellipse(cx, cy - s * 0.6, s * 0.45, s * 0.45);
            c.Fill(Honey.Lighter(0.4));
            cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.3, s * 0.14, s * 1.3);
            c.Fill(Rgb(44, 56, 54));
            Polygon(c, {cx - s * 0.25, cy - s * 0.85, cx + s * 0.25, cy - s * 0.85, cx + s * 0.18, cy - s * 0.35,
                        cx - s * 0.18, cy - s * 0.35});
            c.Fill(Rgb(255, 226, 150));
            Polygon(c, {cx - s * 0.32, cy - s * 0.85, cx, cy - s * 1.1, cx + s * 0.32, cy - s * 0.85});
            c.Fill(Rgb(44, 56, 54));
            break;
        case 10:  // Gerald in his pot
            Polygon(c, {cx - s * 0.5, cy + s * 0.2, cx + s * 0.5, cy + s * 0.2, cx + s * 0.35, cy + s, cx - s * 0.35,
                        cy + s});
            c.Fill(Terracotta);
            for (int i = 0; i < 5; ++i) {
                // The fan is centred on straight up (i = 2) and opens half a radian per leaf, one
                // radian to each side.
                double a = -M_PI / 2 + (i - 2) * 0.5;
                c.Ellipse(cx + std::cos(a) * s * 0.6, cy + s * 0.1 + std::sin(a) * s * 0.8, s * 0.24, s * 0.15);
                c.Fill(Green);
            }
            break;
        case 11:  // a cinnamon knot from the bakery
            c.Ellipse(cx, cy, s * 0.9, s * 0.75);
            c.Fill(Rgb(200, 140, 80));
            // This gives three rings, at 0.15, 0.37 and 0.59; the next step, 0.81, is past the
            // limit.
            for (double r = 0.15; r < 0.8; r += 0.22) {
                c.Ellipse(cx, cy, s * r, s * r * 0.8);
                line(Rgb(130, 76, 40), s * 0.08);
            }
            break;
        case 12:  // an ammonite
            c.Ellipse(cx, cy, s * 0.9, s * 0.9);
            c.Fill(Rgb(196, 176, 140));
            cairo_move_to(cr, cx, cy);
            // The radius grows with the angle, 0.055 s per radian, so two and a half turns end
            // near 0.86 s, just inside the shell's 0.9 s. The quarter-radian steps are short
            // enough for the chords to pass as a curve.
            for (double a = 0; a < 5 * M_PI; a += 0.25)
                cairo_line_to(cr, cx + std::cos(a) * a * s * 0.055, cy + std::sin(a) * a * s * 0.055);
            line(Rgb(110, 86, 60), s * 0.07);
            break;
        case 13:  // a kite and its tail
            Polygon(c, {cx, cy - s, cx + s * 0.6, cy - s * 0.2, cx, cy + s * 0.4, cx - s * 0.6, cy - s * 0.2});
            c.Fill(Red);
            // Only the upper right quarter is repainted, over the red diamond that is already
            // there.
            Polygon(c, {cx, cy - s, cx + s * 0.6, cy - s * 0.2, cx, cy - s * 0.2});
            c.Fill(Honey);
            cairo_move_to(cr, cx, cy + s * 0.4);
            cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.7, cx + s * 0.3, cy + s * 0.8, cx - s * 0.1, cy + s * 1.1);
            line(Ink.Lighter(0.3), s * 0.05);
            break;
        default:  // a letter with its stamp
            c.RoundRect(cx - s, cy - s * 0.6, s * 2, s * 1.2, 3);
            c.Fill(Rgb(246, 238, 220));
            Polygon(c, {cx - s, cy - s * 0.6, cx, cy + s * 0.1, cx + s, cy - s * 0.6});
            line(Wood, s * 0.07);
            c.RoundRect(cx + s * 0.5, cy - s * 0.5, s * 0.35, s * 0.4, 1);
            c.Fill(Teal);
            break;
    }
}

// Draws one card in the cell that starts at x0 and is cw by ch in size. The body's width is
// computed directly, while the pattern or motif is drawn at full size under a horizontal scale, so
// both narrow by the same factor about the card's middle.
void CardFrame(Canvas& c, double x0, double cw, double ch, double angle, int face) {
    // angle 0: back up; 180: face up. The card narrows as it turns about its vertical axis.
    double squeeze = std::fabs(std::cos(angle * M_PI / 180));
    // A flat card leaves 4 pixels free on each side of its cell. The minimum of 4 keeps a sliver
    // visible when the card is nearly edge on.
    double w = std::max(4.0, (cw - 8) * squeeze);
    double x = x0 + (cw - w) / 2;
    bool faceUp = angle > 90;
    // The shadow is the card's own shape moved 2 pixels right and down, painted first so that the
    // card covers all but its edge. It still ends 2 pixels inside the cell when the card is flat.
    c.RoundRect(x + 2, 6, w, ch - 10, 8);
    c.Fill(Ink.WithAlpha(0.25));
    c.RoundRect(x, 4, w, ch - 10, 8);
    if (!faceUp) {
        c.FillVertical(4, ch - 6, Teal.Lighter(0.2), Teal.Darker(0.2));
        cairo_save(c.cr());
        cairo_translate(c.cr(), x + w / 2, ch / 2);
        // The floor of 0.05 matters because cairo rejects a zero scale as an invalid matrix and
        // the context then stops drawing.
        cairo_scale(c.cr(), std::max(squeeze, 0.05), 1);
        c.RoundRect(-(cw - 24) / 2, -(ch - 34) / 2, cw - 24, ch - 34, 6);
        c.Stroke(Cream, 2);
        c.Ellipse(0, 0, 14, 14);
        c.Fill(Honey);
        cairo_restore(c.cr());
    } else {
        c.FillVertical(4, ch - 6, Cream, Paper);
        cairo_save(c.cr());
        cairo_translate(c.cr(), x + w / 2, ch / 2);
        cairo_scale(c.cr(), std::max(squeeze, 0.05), 1);
        // The origin is already the card's centre, hence 0, 0. The face number is used only on
        // this side; a card showing its back ignores it.
        Motif(c, face, 0, 0, 26);
        cairo_restore(c.cr());
    }
    // The outline is laid again and stroked last, so it stays on top of whatever was drawn on the
    // card.
    c.RoundRect(x, 4, w, ch - 10, 8);
    c.Stroke(DarkWood, 2);
}

}  // namespace

// Lays the whole flip out as thirteen cells in a row, so the canvas must be at least 13 cell
// widths wide. The count comes from the table, not from the entry: change the table and the loop
// together.
void Card(Canvas& c, const Entry& e) {
    // Cell 0 back, 1-5 turning up, 6 face, 7-12 turning down.
    static const double angles[13] = {0, 30, 60, 85, 120, 150, 180, 150, 120, 95, 60, 30, 0};
    // The side changes between 85 and 120 degrees going up (cells 3 and 4) and between 95 and 60
    // coming down (cells 9 and 10). As the width follows the absolute cosine, 60 and 120 degrees
    // are equally wide, each half a card.
    for (int k = 0; k < 13; ++k) CardFrame(c, k * e.cellW, e.cellW, e.cellH, angles[k], e.IntParam("face"));
}

namespace {

// One board picture per board number, cut into tiles; kept while the process runs. Each board is
// a postcard of Quillmere painted from the places themselves, sky at the top so a turned tile
// shows it is turned.
const Image& BoardPicture(int board) {
    static std::map<int, std::unique_ptr<Image>> cache;
    // Looking up a new number creates an empty slot, and empty means not painted yet. The picture
    // sits behind a pointer in a map, so references already handed out stay valid as more boards
    // are added.
    auto& slot = cache[board];
    if (slot) return *slot;
    struct View {
        const char* place;  // a venue, "studio", "town", "town night" or "seafront"
        double x, y, size;  // the square of the 800 x 600 place the postcard shows
    };
    // Each square must stay within the 800 x 600 place (the last one ends exactly at 800, 600),
    // because cairo paints nothing beyond the edge of a source surface and the postcard would have
    // a bare strip.
    static const View views[] = {
        {"park", 0, 0, 600},      {"library", 100, 0, 600},    {"museum", 0, 0, 600},     {"studio", 150, 0, 600},
        {"town", 0, 0, 600},      {"town night", 200, 0, 600}, {"seafront", 100, 0, 500}, {"park", 200, 150, 360},
        {"museum", 80, 140, 380}, {"library", 420, 220, 380},
    };
    // Boards count from 1 and repeat after ten, so board 11 shows the first view again. A board of
    // 0 would index before the table. The 10 must match the number of rows.
    const View& v = views[(board - 1) % 10];
    const std::string place = v.place;
    Canvas own(800, 600);
    // Points either at the local canvas, for views painted afresh here, or at the canvas
    // PaintedPlace refers to. It owns neither.
    const Canvas* source = &own;
    if (place == "town" || place == "town night")
        PaintTown(own, place == "town night");
    else if (place == "seafront")
        PaintSeafront(own, false, false);
    else
        source = &PaintedPlace(place);
    Canvas c(440, 440);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The scale must be set before the source, since cairo fixes a source's position with the
    // transform in force at that moment. The offsets below are thus in the place's own pixels: a
    // 360 square is enlarged about 1.22 times, a 600 one reduced to 0.73.
    cairo_scale(cr, 440 / v.size, 440 / v.size);
    cairo_set_source_surface(cr, cairo_get_target(source->cr()), -v.x, -v.y);
    cairo_paint(cr);
    cairo_restore(cr);
    // The postcard's white border.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Under the even-odd rule the inner rectangle is a hole in the outer one, so the fill colours
    // just an 8 pixel band and leaves the view alone.
    cairo_rectangle(cr, 0, 0, 440, 440);
    cairo_rectangle(cr, 8, 8, 424, 424);
    c.Fill(Rgb(248, 242, 228));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    slot = std::make_unique<Image>(c.ToImage());
    return *slot;
}

}  // namespace

void BoardTile(Canvas& c, const Entry& e) {
    const Image& board = BoardPicture(e.IntParam("board"));
    // Tiles count from 1, left to right and then down, in a 4 x 4 grid of 110 pixel squares.
    int t = e.IntParam("tile") - 1;
    // The whole board is pasted, shifted so that the wanted square falls at the canvas's origin.
    // Tile 7 gives t = 6, column 2 and row 1, so the shift is -220, -110.
    c.Paste(board, -(t % 4) * 110.0, -(t / 4) * 110.0);
    c.RoundRect(1, 1, 108, 108, 3);
    c.Stroke(Cream.WithAlpha(0.7), 2);
}

// Draws a row of animation cells, choosing the recipe by the strip's name, or by the entry's base
// name when no strip is given. A name that matches no branch leaves its cells unpainted.
void Strip(Canvas& c, const Entry& e) {
    std::string s = e.Param("strip", e.Base());
    int cw = e.cellW, ch = e.cellH;
    cairo_t* cr = c.cr();
    for (int k = 0; k < e.cells; ++k) {
        double x0 = k * cw;
        // The clip keeps a drawing from spilling into the next cell. A cairo clip can only shrink,
        // so without the restore at the end of the loop the second cell would be clipped to
        // nothing; a branch must not skip it.
        cairo_save(cr);
        cairo_rectangle(cr, x0, 0, cw, ch);
        cairo_clip(cr);
        if (s == "letters") {
            c.Panel(x0 + 1, 2, cw - 2, ch - 3, 6, k == 1 ? Teal.Darker(0.35) : Paper, Wood);
            if (k == 1) c.Text("?", x0 + cw / 2.0 - 2, ch / 2.0 - 2, 26, Cream);
            // Cell 0 stays blank and cell 1 holds the question mark, so letters start at cell 2:
            // cell 27 is Z, and a longer strip would run on into punctuation.
            if (k >= 2) c.Text(std::string(1, char('A' + k - 2)), x0 + cw / 2.0 - 2, ch / 2.0 - 2, 28, Ink);
        } else if (s == "write_counter") {
            for (int i = 0; i < 5; ++i) {
                double cx = x0 + 20 + i * 35, cy = ch / 2.0;
                c.Ellipse(cx, cy, 12, 12);
                // Cell k has its first k spots crossed, from none in cell 0 to all five in cell 5.
                c.Fill(i < k ? Red : Cream.Darker(0.1));
                c.Ellipse(cx, cy, 12, 12);
                c.Stroke(DarkWood, 2);
                if (i < k) {
                    cairo_move_to(cr, cx - 6, cy - 6);
                    cairo_line_to(cr, cx + 6, cy + 6);
                    cairo_move_to(cr, cx + 6, cy - 6);
                    cairo_line_to(cr, cx - 6, cy + 6);
                    c.Stroke(Cream, 2.5);
                }
            }
        } else if (s.rfind("tumble", 0) == 0) {
            // Progress runs from 0 in the first cell to 1 in the last. A strip of one cell stays
            // at 0 instead of dividing by zero.
            double t = e.cells > 1 ? double(k) / (e.cells - 1) : 0;
            // The ball goes from x 40 to 220. Its height starts at 120, rises slightly to about
            // 110 near t = 0.16, then falls faster and faster to 380.
            double bx = x0 + 40 + t * 180, by = 120 + 380 * t * t - 120 * t;
            cairo_save(cr);
            cairo_translate(cr, bx, by);
            cairo_rotate(cr, t * 6);
            // Seeding afresh from the strip's name in every cell repeats the same nine radii, so
            // the crumpled outline keeps its shape while it moves and turns.
            Rng rng(StableHash(s));
            for (int i = 0; i < 9; ++i) {
                double a = i * 2 * M_PI / 9, rr = rng.Range(16, 24);
                if (i == 0)
                    cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
                else
                    cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
            }
            cairo_close_path(cr);
            c.Fill(Cream.Darker(0.05));
            cairo_move_to(cr, -10, -5);
            cairo_line_to(cr, 6, 4);
            cairo_line_to(cr, -2, 12);
            c.Stroke(Rgb(190, 180, 160), 1.5);
            cairo_restore(cr);
        } else if (s == "mm_girl") {
            Look l = LookOf("Heroine");
            // Changes this copy of the look only, so her clothes differ in this strip alone.
            l.clothes = Rgb(200, 180, 140);
            // One word per cell, so this strip can have at most five cells. The first three share
            // a mood and differ in the eyes, making a blink: as the mood has them, half shut,
            // closed.
            const char* words[] = {"calm", "calm", "calm", "smile", "concern"};
            Expression ex = ExpressionOf(words[k], 1);
            if (k == 1) ex.eyes = Eyes::Half;
            if (k == 2) ex.eyes = Eyes::Closed;
            if (k == 3) ex.eyes = Eyes::Happy;
            DrawPerson(c, l, ex, x0 + 150, 120, 62, ch);
        } else if (s == "mm_book") {
            // A sketchbook held low, the pencil hand drawing, turning and erasing.
            c.RoundRect(x0 + 40, 300, 220, 120, 6);
            c.Fill(Cream);
            c.RoundRect(x0 + 40, 300, 220, 120, 6);
            c.Stroke(Wood, 3);
            // Cells 0-5 move the hand right in steps of 12 pixels, bobbing by 6, and draw a line
            // behind it. Cells 6-11 turn the pencil, and from 12 on it is rose, for the erasing.
            double phase = k % 6;
            double hx = x0 + 110 + phase * 12, hy = 340 + (k % 2) * 6;
            if (k < 6) {
                cairo_move_to(cr, x0 + 80, 380);
                cairo_line_to(cr, hx, hy + 20);
                c.Stroke(Ink.WithAlpha(0.6), 2);
            }
            cairo_save(cr);
            cairo_translate(cr, hx, hy);
            // The turn takes 36 degrees per cell, from 0 in cell 6 to a full half turn in cell 11.
            // Before and after it the pencil keeps its writing slant.
            cairo_rotate(cr, k >= 6 && k < 12 ? (k - 6) * M_PI / 5 : -0.6);
            c.RoundRect(-4, -40, 8, 50, 2);
            c.Fill(k >= 12 ? Rose : Honey);
            cairo_restore(cr);
            // The hand is painted after the pencil and covers the point it turns about, so the
            // pencil seems to be held.
            c.Ellipse(hx + 10, hy + 5, 22, 16);
            c.Fill(LookOf("Heroine").skin);
        } else if (s == "crafting_faces01") {
            Look l = LookOf("Wanda");
            const char* words[] = {"calm", "smile", "concern"};
            // Each mood lasts five cells, so three words cover cells 0-14 and a sixteenth cell
            // would read past the list.
            Expression ex = ExpressionOf(words[k / 5], k);
            // One blink per mood, in its middle cell: 2, 7 and 12.
            if (k % 5 == 2) ex.eyes = Eyes::Closed;
            DrawPerson(c, l, ex, x0 + cw / 2.0, 62, 36, ch);
        } else if (s == "crafting_hands01") {
            Colour skin = LookOf("Wanda").skin;
            // The swing repeats every five cells: 0, 17, 11, -11 and -17 pixels, roughly. Adding
            // it to one hand and taking it from the other moves them together and apart.
            double off = std::sin(k * M_PI / 2.5) * 18;
            c.Ellipse(x0 + 40 + off, 45, 26, 18);
            c.Ellipse(x0 + 100 - off, 45, 26, 18);
            c.Fill(skin);
            // The piece between the hands moves up and down by 0.3 of the same swing, about 5
            // pixels, so it keeps time with them.
            c.RoundRect(x0 + 55, 20 + off * 0.3, 30, 30, 4);
            c.Fill(Terracotta);
        }
        cairo_restore(cr);
    }
}

void TileHighlight(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    // The line is 5 wide and centred 3 pixels in, so it stays half a pixel clear of the picture's
    // edge. The middle is left unpainted.
    c.RoundRect(3, 3, w - 6, h - 6, 8);
    c.Stroke(Honey.Lighter(0.3), 5);
}

}  // namespace assetgen
