// Where the heroine works and plays: her studio desk for each kind of work, the memory cards'
// table, the craft bench and the writing desk. All of it stands in her attic studio, lit from
// the window at the upper left.
#include <cmath>
#include <string>
#include <vector>

#include "paint.h"
#include "places.h"
#include "places_parts.h"

namespace assetgen {

using namespace palette;

namespace {

// The studio's wall and floor: warm plaster, a window at the left letting in the light, boards
// from `floorY` down.
void StudioBackdrop(Canvas& c, double floorY, double windowX, double windowW) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 800, floorY);
    FillLinear(c, 0, 0, 800, 0, {{0, Rgb(232, 214, 188)}, {0.5, Rgb(222, 202, 176)}, {1, Rgb(196, 176, 152)}});
    cairo_rectangle(cr, 0, floorY, 800, 600 - floorY);
    FillLinear(c, 0, floorY, 0, 600, {{0, Rgb(158, 110, 72)}, {1, Rgb(116, 76, 48)}});
    for (double x = -600; x < 1400; x += 70) {
        cairo_move_to(cr, 400 + (x - 400) * 0.4, floorY);
        cairo_line_to(cr, x, 600);
    }
    c.Stroke(Rgb(80, 50, 30, 0.3), 1.2);
    if (windowW > 0) {
        const double y0 = 40, h = 190;
        SoftLayer(c, 6, 0.35, [&](Canvas& l) {
            l.RoundRect(windowX - 8, y0 - 4, windowW + 16, h + 18, 4);
            l.Fill(Rgb(60, 40, 30));
        });
        cairo_rectangle(cr, windowX, y0, windowW, h);
        FillLinear(c, 0, y0, 0, y0 + h, {{0, Rgb(150, 196, 230)}, {1, Rgb(244, 232, 204)}});
        Rng rng(StableHash("studio window"));
        Cloud(c, windowX + windowW * 0.4, y0 + 50, windowW * 0.5, rng);
        cairo_rectangle(cr, windowX, y0, windowW, h);
        c.Stroke(Rgb(244, 236, 220), 8);
        cairo_move_to(cr, windowX + windowW / 2, y0);
        cairo_line_to(cr, windowX + windowW / 2, y0 + h);
        c.Stroke(Rgb(244, 236, 220), 5);
        c.RoundRect(windowX - 12, y0 + h, windowW + 24, 8, 2);
        c.Fill(Rgb(236, 226, 206));
        // Its light falls down to the right across the wall.
        SoftLayer(c, 14, 1.0, [&](Canvas& l) {
            Polygon(l, {windowX, y0, windowX + windowW, y0, windowX + windowW + 300, floorY + 60, windowX + 200,
                        floorY + 60});
            FillLinear(l, windowX, y0, windowX + 200, floorY,
                       {{0, Rgb(255, 244, 210, 0.4)}, {1, Rgb(255, 244, 210, 0)}});
        });
    }
}

// A table top seen from above, from (x0, y0) to (x1, y1), with a lit near edge.
void TableTop(Canvas& c, double x0, double y0, double x1, double y1, const Colour& wood) {
    SoftLayer(c, 10, 0.5, [&](Canvas& l) {
        l.RoundRect(x0 + 6, y0 + 10, x1 - x0, y1 - y0, 10);
        l.Fill(Rgb(40, 24, 14));
    });
    c.RoundRect(x0, y0, x1 - x0, y1 - y0, 10);
    FillLinear(c, x0, y0, x1, y1, {{0, wood.Lighter(0.12)}, {0.6, wood}, {1, wood.Darker(0.15)}});
    Rng rng(StableHash("grain"));
    for (double y = y0 + 8; y < y1 - 4; y += rng.Range(6, 14)) {
        cairo_move_to(c.cr(), x0 + 6, y);
        cairo_curve_to(c.cr(), x0 + (x1 - x0) * 0.3, y + rng.Range(-3, 3), x0 + (x1 - x0) * 0.7, y + rng.Range(-3, 3),
                       x1 - 6, y);
        c.Stroke(wood.Darker(0.2).WithAlpha(0.35), 1);
    }
}

// A jar of pencils and brushes.
void PencilJar(Canvas& c, double x, double base, double s) {
    cairo_t* cr = c.cr();
    const Colour tips[] = {Terracotta, Teal, Honey, Plum, Green};
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, x - 8 * s + i * 4 * s, base - 20 * s);
        cairo_line_to(cr, x - 14 * s + i * 7 * s, base - 52 * s - (i % 2) * 6 * s);
        c.Stroke(tips[i], 3 * s);
    }
    c.RoundRect(x - 14 * s, base - 30 * s, 28 * s, 30 * s, 4 * s);
    FillLinear(c, x - 14 * s, 0, x + 14 * s, 0, {{0, Rgb(214, 230, 234, 0.9)}, {1, Rgb(150, 176, 190, 0.9)}});
}

// A mug with a wisp of steam.
void Mug(Canvas& c, double x, double base, double s, const Colour& col) {
    cairo_t* cr = c.cr();
    c.RoundRect(x - 12 * s, base - 26 * s, 24 * s, 26 * s, 4 * s);
    FillLinear(c, x - 12 * s, 0, x + 12 * s, 0, {{0, col.Lighter(0.15)}, {1, col.Darker(0.15)}});
    c.Ellipse(x + 14 * s, base - 13 * s, 6 * s, 8 * s);
    c.Stroke(col.Darker(0.1), 3 * s);
    cairo_move_to(cr, x - 2 * s, base - 30 * s);
    cairo_curve_to(cr, x - 8 * s, base - 40 * s, x + 6 * s, base - 46 * s, x, base - 56 * s);
    c.Stroke(Rgb(255, 255, 255, 0.5), 2 * s);
}

// A desk lamp standing at (x, base), its shade pointing right.
void DeskLamp(Canvas& c, double x, double base, double s) {
    cairo_t* cr = c.cr();
    c.Ellipse(x, base - 4 * s, 20 * s, 6 * s);
    c.Fill(Rgb(60, 90, 86));
    cairo_move_to(cr, x, base - 6 * s);
    cairo_line_to(cr, x + 10 * s, base - 70 * s);
    cairo_line_to(cr, x + 46 * s, base - 90 * s);
    c.Stroke(Rgb(60, 90, 86), 4 * s);
    Polygon(c, {x + 36 * s, base - 104 * s, x + 70 * s, base - 84 * s, x + 60 * s, base - 70 * s, x + 30 * s,
                base - 90 * s});
    c.Fill(Rgb(70, 120, 110));
}

}  // namespace

// ------------------------------------------------------------------------- memory cards

void PaintMemoryBoard(Canvas& c) {
    cairo_t* cr = c.cr();
    StudioBackdrop(c, 470, 560, 190);
    // The chalkboard at the top right, where the time left is written in white.
    c.RoundRect(548, 6, 246, 120, 6);
    c.Fill(Rgb(110, 76, 48));
    cairo_rectangle(cr, 558, 16, 226, 100);
    FillLinear(c, 558, 16, 784, 116, {{0, Rgb(52, 70, 62)}, {1, Rgb(38, 52, 46)}});
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 570 + i * 30, 100 + (i % 2) * 4);
        cairo_line_to(cr, 600 + i * 30, 96);
    }
    c.Stroke(Rgb(220, 226, 220, 0.12), 3);
    c.Text("Time", 700, 45, 16, Rgb(220, 226, 214, 0.85), 1, Face::Menu);
    // The table the cards are laid on: oak round a green felt mat.
    TableTop(c, 16, 24, 524, 590, Rgb(150, 100, 62));
    c.RoundRect(32, 40, 476, 530, 8);
    FillLinear(c, 32, 40, 508, 570, {{0, Rgb(158, 190, 146)}, {1, Rgb(128, 164, 120)}});
    c.RoundRect(32, 40, 476, 530, 8);
    c.Stroke(Rgb(230, 214, 160, 0.6), 2);
    Glow(c, 150, 120, 260, Rgb(255, 246, 214, 0.25));
    Grain(c, 0.03, StableHash("memory grain"));
}

void PaintMemoryPost(Canvas& c) {
    // The post between the card table and the heroine at her sketchbook.
    cairo_rectangle(c.cr(), 4, 0, 32, 600);
    FillLinear(c, 4, 0, 36, 0, {{0, Rgb(176, 122, 78)}, {0.35, Rgb(150, 100, 62)}, {1, Rgb(96, 62, 38)}});
    cairo_rectangle(c.cr(), 0, 0, 4, 600);
    c.Fill(Rgb(60, 36, 22, 0.35));
}

// ------------------------------------------------------------------------- craft bench

void PaintCraftBoard(Canvas& c) {
    StudioBackdrop(c, 600, 0, 0);
    // Shelves of craft things on the wall behind the crafter.
    Rng rng(StableHash("craft shelves"));
    for (double y : {120.0, 230.0}) {
        c.RoundRect(10, y, 270, 10, 2);
        c.Fill(Rgb(150, 100, 62));
        double x = 20;
        while (x < 260) {
            const int kind = int(rng.Next() % 3);
            const Colour col = std::vector<Colour>{Terracotta, Teal, Honey, Rose, Sage, Plum}[rng.Next() % 6];
            if (kind == 0) {  // a ball of yarn
                c.Ellipse(x + 14, y - 14, 14, 14);
                FillLinear(c, x, y - 28, x + 28, y, {{0, col.Lighter(0.2)}, {1, col.Darker(0.2)}});
                x += 32;
            } else if (kind == 1) {  // a jar of buttons
                c.RoundRect(x, y - 34, 26, 34, 4);
                c.Fill(Rgb(214, 230, 234, 0.8));
                for (int k = 0; k < 5; ++k) {
                    c.Ellipse(x + 6 + (k % 3) * 7, y - 8 - (k / 3) * 9, 3.5, 3.5);
                    c.Fill(std::vector<Colour>{Red, Honey, Teal}[k % 3]);
                }
                x += 32;
            } else {  // a reel of ribbon
                c.Ellipse(x + 12, y - 12, 12, 12);
                c.Fill(col);
                c.Ellipse(x + 12, y - 12, 4, 4);
                c.Fill(Rgb(240, 230, 210));
                x += 28;
            }
        }
    }
    // The bench top, and the tray the tiles are fitted into.
    TableTop(c, -20, 392, 820, 640, Rgb(160, 108, 66));
    c.RoundRect(281, 55, 460, 460, 8);
    c.Fill(Rgb(110, 70, 42));
    c.RoundRect(291, 65, 440, 440, 4);
    c.Fill(Rgb(236, 224, 200));
    // The header board with the counts: white numbers go after "Crafts" and "Bonus".
    c.RoundRect(318, 4, 400, 40, 8);
    FillLinear(c, 0, 4, 0, 44, {{0, Rgb(96, 62, 40)}, {1, Rgb(70, 44, 28)}});
    c.Text("Crafts", 430, 24, 17, Rgb(246, 232, 200), 2, Face::Menu);
    c.Text("Bonus", 640, 24, 17, Rgb(246, 232, 200), 2, Face::Menu);
    Grain(c, 0.03, StableHash("craft grain"));
}

// ------------------------------------------------------------------------- writing desk

void PaintWritingDesk(Canvas& c, bool choosing) {
    cairo_t* cr = c.cr();
    StudioBackdrop(c, 600, 40, 200);
    TableTop(c, -20, 150, 820, 640, Rgb(150, 100, 62));
    // A wide notebook open on the desk, under the letters.
    c.RoundRect(250, 140, 530, 340, 6);
    FillLinear(c, 250, 140, 780, 480, {{0, Rgb(252, 248, 236)}, {1, Rgb(236, 228, 210)}});
    for (double y = 172; y < 470; y += 22) {
        cairo_move_to(cr, 266, y);
        cairo_line_to(cr, 764, y);
    }
    c.Stroke(Rgb(120, 160, 200, 0.25), 1);
    cairo_move_to(cr, 515, 142);
    cairo_line_to(cr, 515, 478);
    c.Stroke(Rgb(190, 170, 150, 0.6), 2);
    // The desk's things on the left: lamp, pencils, mug, a crumpled try or two.
    DeskLamp(c, 60, 330, 1.3);
    PencilJar(c, 160, 330, 1.2);
    Mug(c, 90, 440, 1.3, Teal);
    for (const auto& [bx, by] : {std::pair{190.0, 430.0}, std::pair{150.0, 520.0}}) {
        c.Ellipse(bx, by, 18, 15);
        c.Fill(Rgb(240, 236, 226));
        cairo_move_to(cr, bx - 10, by - 4);
        cairo_line_to(cr, bx + 2, by + 6);
        cairo_line_to(cr, bx + 10, by - 6);
        c.Stroke(Rgb(180, 170, 160), 1.2);
    }
    if (choosing) {
        // A card pinned above the notebook asks the question the buttons answer.
        c.RoundRect(300, 60, 420, 58, 6);
        c.Fill(Rgb(250, 236, 150));
        c.Text("What shall I write about today?", 510, 89, 22, Rgb(70, 50, 60), 1, Face::Menu);
    }
    Grain(c, 0.03, StableHash(choosing ? "writing choice grain" : "writing grain"));
}

// ------------------------------------------------------------------------- work results

namespace {

// A comic page on a tilted drawing board: six panels, some inked, some only pencilled.
void ComicWork(Canvas& c) {
    cairo_t* cr = c.cr();
    Polygon(c, {150, 440, 470, 440, 440, 140, 180, 140});
    FillLinear(c, 150, 140, 470, 440, {{0, Rgb(176, 126, 80)}, {1, Rgb(130, 88, 54)}});
    Polygon(c, {196, 420, 424, 420, 404, 160, 214, 160});
    c.Fill(Rgb(250, 248, 240));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            double t0 = row / 3.0 + 0.02, t1 = (row + 1) / 3.0 - 0.02;
            auto xAt = [&](double t, double u) {
                double left = 214 + (196 - 214) * t, right = 404 + (424 - 404) * t;
                return left + (right - left) * u;
            };
            double y0 = 168 + t0 * 244, y1 = 168 + t1 * 244, u0 = col * 0.5 + 0.04, u1 = (col + 1) * 0.5 - 0.04;
            Polygon(c, {xAt(t0, u0), y0, xAt(t0, u1), y0, xAt(t1, u1), y1, xAt(t1, u0), y1});
            const int n = row * 2 + col;
            c.Stroke(n < 3 ? Rgb(40, 34, 40) : Rgb(150, 150, 170), n < 3 ? 2.2 : 1.2);
            // Inside: a little scene, inked in the first panels, pencil in the next, empty last.
            if (n < 5) {
                double cx = (xAt(t0, u0) + xAt(t1, u1)) / 2, cy = (y0 + y1) / 2;
                c.Ellipse(cx - 10, cy, 9, 9);
                c.Stroke(n < 3 ? Rgb(40, 34, 40) : Rgb(160, 160, 180), 1.5);
                cairo_move_to(cr, cx + 6, cy - 16);
                cairo_curve_to(cr, cx + 30, cy - 20, cx + 34, cy - 4, cx + 14, cy - 2);
                c.Stroke(n < 3 ? Rgb(40, 34, 40) : Rgb(160, 160, 180), 1.2);
            }
        }
    // Ink, a brush and the pencil in use.
    c.RoundRect(480, 400, 22, 30, 4);
    c.Fill(Rgb(40, 40, 60));
    cairo_move_to(cr, 380, 300);
    cairo_line_to(cr, 450, 250);
    c.Stroke(Honey, 6);
    cairo_move_to(cr, 380, 300);
    cairo_line_to(cr, 386, 296);
    c.Stroke(Rgb(60, 50, 50), 6);
}

// A dress form wearing a dress pinned half together, the sewing machine beside it.
void DressWork(Canvas& c) {
    cairo_t* cr = c.cr();
    GlowEllipse(c, 300, 446, 90, 12, Rgb(40, 24, 14, 0.5));
    cairo_move_to(cr, 300, 440);
    cairo_line_to(cr, 300, 330);
    c.Stroke(Rgb(90, 70, 50), 6);
    for (double dx : {-40.0, 0.0, 40.0}) {
        cairo_move_to(cr, 300, 440);
        cairo_line_to(cr, 300 + dx, 446);
    }
    c.Stroke(Rgb(90, 70, 50), 5);
    // The form's torso, then the dress: a rose bodice and a skirt still only tacked.
    c.Ellipse(300, 140, 14, 10);
    c.Fill(Rgb(110, 90, 70));
    Polygon(c, {262, 160, 338, 160, 330, 220, 340, 250, 260, 250, 270, 220});
    FillLinear(c, 260, 0, 340, 0, {{0, Rgb(236, 150, 150)}, {1, Rgb(190, 100, 110)}});
    Polygon(c, {260, 250, 340, 250, 380, 350, 220, 350});
    FillLinear(c, 220, 0, 380, 0, {{0, Rgb(240, 170, 170)}, {1, Rgb(200, 120, 128)}});
    for (double x = 230; x < 372; x += 10) {
        c.Ellipse(x, 346 + std::sin(x) * 2, 1.6, 1.6);
        c.Fill(Rgb(200, 200, 210));
    }
    cairo_move_to(cr, 268, 170);
    cairo_curve_to(cr, 250, 230, 350, 230, 332, 170);
    c.Stroke(Honey.Lighter(0.2), 3);
    // The sewing machine on its table.
    c.RoundRect(400, 330, 200, 12, 2);
    c.Fill(Rgb(150, 100, 62));
    c.RoundRect(430, 280, 120, 50, 10);
    FillLinear(c, 430, 280, 550, 330, {{0, Rgb(70, 100, 110)}, {1, Rgb(40, 60, 70)}});
    c.RoundRect(520, 262, 26, 68, 6);
    c.Fill(Rgb(60, 86, 96));
    c.Ellipse(470, 300, 10, 10);
    c.Fill(Honey);
    // Bolts of cloth.
    for (int i = 0; i < 3; ++i) {
        c.RoundRect(410 + i * 44, 360, 36, 80, 6);
        c.Fill(std::vector<Colour>{Teal, Honey, Plum}[i]);
    }
}

// An easel with a landscape half painted, the palette in hand's reach.
void PaintingWork(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 250, 450);
    cairo_line_to(cr, 330, 90);
    cairo_line_to(cr, 410, 450);
    cairo_move_to(cr, 330, 90);
    cairo_line_to(cr, 340, 450);
    c.Stroke(Rgb(130, 88, 54), 8);
    c.RoundRect(220, 120, 220, 170, 2);
    c.Fill(Rgb(250, 248, 240));
    // The top half done: sky, sea, a sun; the lower half still in pencil.
    cairo_rectangle(cr, 226, 126, 208, 86);
    FillLinear(c, 0, 126, 0, 212, {{0, Rgb(120, 170, 214)}, {1, Rgb(250, 210, 160)}});
    c.Ellipse(380, 190, 14, 14);
    c.Fill(Rgb(255, 236, 180));
    cairo_rectangle(cr, 226, 200, 130, 14);
    c.Fill(Rgb(70, 120, 150));
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 236 + i * 40, 284);
        cairo_curve_to(cr, 250 + i * 40, 240, 270 + i * 40, 250, 270 + i * 40, 226);
    }
    c.Stroke(Rgb(150, 150, 170, 0.8), 1.2);
    cairo_rectangle(cr, 214, 290, 232, 10);
    c.Fill(Rgb(130, 88, 54));
    // The palette and the brush jar on a stool.
    c.Ellipse(500, 380, 60, 30);
    c.Fill(Rgb(200, 160, 110));
    for (int i = 0; i < 6; ++i) {
        c.Ellipse(470 + i * 13, 372 + (i % 2) * 12, 7, 5);
        c.Fill(std::vector<Colour>{Red, Honey, Teal, Sky, Cream, Green}[i]);
    }
    PencilJar(c, 560, 440, 1.3);
}

// A client's job at her desk: the sketch on the tablet, the brief pinned up, references.
void TaskWork(Canvas& c) {
    cairo_t* cr = c.cr();
    c.RoundRect(120, 330, 460, 16, 3);
    c.Fill(Rgb(150, 100, 62));
    c.RoundRect(140, 346, 14, 100, 2);
    c.RoundRect(546, 346, 14, 100, 2);
    c.Fill(Rgb(120, 80, 50));
    // The laptop, its screen showing the drawing under way.
    c.RoundRect(230, 190, 220, 140, 8);
    c.Fill(Rgb(60, 64, 76));
    cairo_rectangle(cr, 240, 200, 200, 120);
    c.Fill(Rgb(250, 246, 236));
    c.Ellipse(320, 262, 34, 34);
    c.Stroke(Rgb(150, 150, 170), 1.5);
    cairo_move_to(cr, 300, 250);
    cairo_curve_to(cr, 320, 230, 350, 240, 360, 270);
    c.Stroke(Terracotta, 3);
    cairo_rectangle(cr, 400, 206, 34, 108);
    c.Fill(Rgb(226, 230, 236));
    for (int i = 0; i < 5; ++i) {
        c.RoundRect(406, 212 + i * 20, 22, 14, 2);
        c.Fill(std::vector<Colour>{Terracotta, Honey, Teal, Sage, Plum}[i]);
    }
    Polygon(c, {216, 330, 464, 330, 480, 340, 200, 340});
    c.Fill(Rgb(90, 94, 106));
    // References pinned on the wall, the pen tablet, coffee.
    Rng rng(StableHash("task refs"));
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 200 + i * 120, 110);
        cairo_rotate(cr, rng.Range(-0.08, 0.08));
        cairo_rectangle(cr, -40, -30, 80, 60);
        c.Fill(Rgb(248, 244, 232));
        cairo_rectangle(cr, -34, -24, 68, 40);
        c.Fill(std::vector<Colour>{Sky, Sage, Rose}[i].Lighter(0.2));
        c.Ellipse(0, -28, 3, 3);
        c.Fill(Red);
        cairo_restore(cr);
    }
    c.RoundRect(480, 310, 80, 20, 3);
    c.Fill(Rgb(50, 50, 60));
    Mug(c, 170, 330, 1.0, Terracotta);
}

// The writing: a typewriter with a page in it, the manuscript stacked beside.
void WritingWork(Canvas& c) {
    cairo_t* cr = c.cr();
    c.RoundRect(120, 330, 460, 16, 3);
    c.Fill(Rgb(150, 100, 62));
    c.RoundRect(140, 346, 14, 100, 2);
    c.RoundRect(546, 346, 14, 100, 2);
    c.Fill(Rgb(120, 80, 50));
    c.RoundRect(270, 160, 140, 120, 2);
    c.Fill(Rgb(250, 248, 240));
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 284, 178 + i * 14);
        cairo_line_to(cr, 396 - (i == 5 ? 60 : (i % 2) * 10), 178 + i * 14);
    }
    c.Stroke(Rgb(70, 70, 80, 0.7), 2);
    c.RoundRect(240, 250, 200, 80, 14);
    FillLinear(c, 240, 250, 440, 330, {{0, Rgb(90, 130, 120)}, {1, Rgb(50, 80, 76)}});
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 8; ++k) {
            c.Ellipse(262 + k * 22 + row * 6, 282 + row * 14, 6, 5);
            c.Fill(Rgb(236, 230, 214));
        }
    for (int i = 0; i < 6; ++i) {
        c.RoundRect(460 - i, 316 - i * 4, 90, 14, 1);
        c.Fill(i % 2 ? Rgb(250, 246, 236) : Rgb(236, 230, 216));
    }
    Mug(c, 180, 330, 1.0, Teal);
}

}  // namespace

void PaintWorkScene(Canvas& c, const std::string& kind) {
    StudioBackdrop(c, 440, 30, 150);
    // The meter is drawn over the floor at the bottom left; the heroine stands at the right.
    if (kind == "comics")
        ComicWork(c);
    else if (kind == "dresses")
        DressWork(c);
    else if (kind == "painting")
        PaintingWork(c);
    else if (kind == "writing")
        WritingWork(c);
    else
        TaskWork(c);
    Grain(c, 0.03, StableHash("work " + kind));
}

void PaintApplicationSent(Canvas& c) {
    cairo_t* cr = c.cr();
    StudioBackdrop(c, 440, 30, 150);
    TaskWork(c);
    // On the screen: the application gone; beside it, the envelope that says the answer comes by
    // post.
    cairo_rectangle(cr, 240, 200, 200, 120);
    c.Fill(Rgb(250, 246, 236));
    c.Ellipse(340, 236, 18, 18);
    c.Fill(Green);
    cairo_move_to(cr, 331, 236);
    cairo_line_to(cr, 338, 244);
    cairo_line_to(cr, 350, 228);
    c.Stroke(Rgb(250, 250, 240), 3.5);
    c.Text("Application sent!", 340, 272, 17, Rgb(50, 60, 60), 1, Face::Menu);
    c.Text("Their reply comes by post.", 340, 298, 12, Rgb(60, 60, 70), 1, Face::Dialog);
    // A paper note on the wall says it too, in her hand.
    cairo_save(cr);
    cairo_translate(cr, 110, 300);
    cairo_rotate(cr, -0.05);
    c.RoundRect(-70, -44, 140, 88, 4);
    c.Fill(Rgb(250, 236, 150));
    c.Text("Watch the post!", 0, -18, 15, Rgb(150, 50, 50), 1, Face::Menu);
    c.Text("A letter will say", 0, 6, 13, Rgb(60, 50, 60), 1, Face::Menu);
    c.Text("yes or no.", 0, 26, 13, Rgb(60, 50, 60), 1, Face::Menu);
    c.Ellipse(0, -40, 3, 3);
    c.Fill(Red);
    cairo_restore(cr);
}

}  // namespace assetgen
