// Picture recipes with words of their own: the tutorial's help cards and the credits. Their ink
// stays at 4.5:1 or more against the ground it is written on.
#include <string>
#include <vector>

#include "paint.h"
#include "picture_recipes.h"
#include "places.h"

namespace assetgen {

using namespace palette;

namespace {

// Ink and grounds of the words below (each pair checked at 4.5:1 or more).
const Colour kNoteInk = Rgb(60, 44, 40);  // on the note paper: about 11:1
const Colour kNotePaper = Rgb(250, 240, 200);
const Colour kNoteRed = Rgb(170, 50, 44);  // on the note paper: about 6:1

// The five status rows, as the "bars" help card shows them.
void Bars(Canvas& c, double cx, double cy, double s) {
    const Colour fills[] = {Teal, Green, Red, Honey, Plum};
    for (int i = 0; i < 5; ++i) {
        double y = cy - s * 0.5 + i * s * 0.22;
        c.RoundRect(cx - s * 0.5, y, s, s * 0.14, s * 0.07);
        c.Fill(Rgb(90, 66, 50));
        c.RoundRect(cx - s * 0.5 + 2, y + 2, (s - 4) * (0.35 + 0.13 * ((i * 3) % 5)), s * 0.14 - 4, s * 0.05);
        c.Fill(fills[i]);
    }
}

}  // namespace

// A help card taped to the mirror: Brigid's note naming the hub's button the page is about,
// drawn left of the page's text.
void HelpCard(Canvas& c, const Entry& e) {
    cairo_t* cr = c.cr();
    const double x = 18, y = 150, w = 196, h = 250;
    SoftLayer(c, 8, 0.45, [&](Canvas& l) {
        l.RoundRect(x + 6, y + 10, w, h, 4);
        l.Fill(Rgb(40, 24, 16));
    });
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, -0.03);
    c.RoundRect(-w / 2, -h / 2, w, h, 4);
    FillLinear(c, 0, -h / 2, 0, h / 2, {{0, kNotePaper}, {1, kNotePaper.Darker(0.05)}});
    // Tape at the top, the button's picture, its name in Brigid's capitals.
    Polygon(c, {-34, -h / 2 - 10, 34, -h / 2 - 6, 32, -h / 2 + 12, -36, -h / 2 + 8});
    c.Fill(Rgb(230, 226, 210, 0.8));
    const std::string icon = e.Param("icon");
    c.Ellipse(0, -22, 56, 56);
    FillLinear(c, 0, -78, 0, 34, {{0, Teal.Lighter(0.15)}, {1, Teal.Darker(0.15)}});
    c.Ellipse(0, -22, 56, 56);
    c.Stroke(Cream, 3);
    if (icon == "bars")
        Bars(c, 0, -22, 64);
    else
        DrawIcon(c, icon, 0, -22, 60, Cream, false);
    if (icon == "shoes") {
        // This page is about two buttons: the shoes and the box.
        c.Ellipse(62, 30, 26, 26);
        c.Fill(Teal.Darker(0.1));
        c.Ellipse(62, 30, 26, 26);
        c.Stroke(Cream, 2.5);
        DrawIcon(c, "box", 62, 30, 28, Cream, false);
    }
    const std::string title = e.Param("title");
    c.Text(title, 0, 72, c.FitSize(title, w - 24, 24), kNoteRed, 1, Face::Menu);
    cairo_move_to(cr, -60, 90);
    cairo_line_to(cr, 60, 90);
    c.Stroke(kNoteRed.WithAlpha(0.6), 2);
    c.Text("- B.", w / 2 - 30, h / 2 - 20, 16, kNoteInk, 1, Face::Menu);
    cairo_restore(cr);
}

// The credits on a sheet of paper: who made the game and every outside source it uses, with its
// licence. The exit button stands at the bottom right (690, 520).
void PaintCredits(Canvas& c) {
    cairo_t* cr = c.cr();
    PaintSeafront(c, false, false);
    cairo_rectangle(cr, 0, 0, 800, 600);
    c.Fill(Rgb(30, 24, 40, 0.55));
    const double x = 40, y = 22, w = 720, h = 492;
    SoftLayer(c, 10, 0.5, [&](Canvas& l) {
        l.RoundRect(x + 6, y + 10, w, h, 8);
        l.Fill(Rgb(20, 12, 10));
    });
    c.RoundRect(x, y, w, h, 8);
    FillLinear(c, x, y, x + w, y + h, {{0, Rgb(252, 246, 228)}, {1, Rgb(242, 230, 204)}});
    c.RoundRect(x + 8, y + 8, w - 16, h - 16, 6);
    c.Stroke(Rgb(200, 160, 110), 2);
    const Colour ink = kNoteInk, head = Rgb(150, 60, 44), soft = Rgb(90, 70, 64);
    double ty = y + 38;
    c.Text("Quillmere: Tidewater Road", 400, ty, 30, head, 1, Face::Menu);
    ty += 34;
    c.Text("Made by the Brackenfold team: story, code, pictures, music and sounds of our own.", 400, ty, 15, ink, 1,
           Face::Dialog);
    struct Line {
        const char* head;
        const char* text;
    };
    const Line lines[] = {
        {"Fonts", "Comic Neue by Craig Rozynski, and Cantarell by Dave Crossland, Jakub Steiner and others,"},
        {"", "both under the SIL Open Font License 1.1 (Debian's fonts-comic-neue and fonts-cantarell)."},
        {"Music", "Our own tunes, played at build time by FluidSynth (GNU LGPL 2.1) with the FluidR3 GM"},
        {"", "sound font by Frank Wen (MIT licence; Debian's fluid-soundfont-gm)."},
        {"Voice", "Spoken by the Festival speech synthesiser (X11-style licence) with the CMU US SLT HTS"},
        {"", "voice (festvox-us-slt-hts, BSD-style licence)."},
        {"Built with", "SDL2 (zlib licence), OpenAL Soft (GNU LGPL 2), libpng (libpng licence), libjpeg-turbo"},
        {"", "(IJG and BSD licences), libogg and libvorbis (BSD licence), cairo (GNU LGPL 2.1 or MPL 1.1)"},
        {"", "and FreeType (FreeType licence)."},
    };
    ty += 40;
    for (const Line& l : lines) {
        if (l.head[0]) {
            ty += 12;
            c.Text(l.head, x + 40, ty, 17, head, 0, Face::Menu);
        }
        c.Text(l.text, x + 150, ty, c.FitSize(l.text, w - 180, 13.5, Face::Dialog), ink, 0, Face::Dialog);
        ty += 22;
    }
    ty += 24;
    c.Text("Every picture, tune and sound is made for this game; nothing is taken from another.", 400, ty, 14, soft, 1,
           Face::Dialog);
    c.Text("Thank you for playing!", 400, y + h - 36, 26, head, 1, Face::Menu);
}

}  // namespace assetgen
