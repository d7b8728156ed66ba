// Picture recipes: scenes, overlays and backdrops.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "picture_recipes.h"
#include "places.h"

namespace assetgen {

using namespace palette;

namespace {

struct SceneLook {
    Colour top, bottom, floor;
    std::string features;
    std::string title;
    bool night = false;
};

SceneLook SceneOf(const std::string& name) {
    std::string n = name;
    for (char& ch : n) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    auto has = [&](const char* k) { return n.find(k) != std::string::npos; };
    SceneLook s{Rgb(238, 214, 176), Rgb(214, 176, 130), Rgb(150, 104, 70), "room", ""};
    if (has("black")) return {Rgb(14, 12, 16), Rgb(18, 15, 20), Rgb(16, 14, 18), "", ""};
    if (has("library")) { s.features = "shelves"; }
    else if (has("museum")) { s = {Rgb(232, 224, 210), Rgb(210, 198, 180), Rgb(140, 110, 90), "frames", ""}; }
    else if (has("park")) { s = {Rgb(150, 200, 230), Rgb(200, 228, 240), Rgb(110, 160, 90), "trees", ""}; }
    else if (has("phone")) { s = {Rgb(70, 90, 130), Rgb(120, 140, 180), Rgb(60, 70, 100), "phone", ""}; }
    else if (has("mirror_day")) { s = {Rgb(246, 226, 190), Rgb(226, 196, 150), Rgb(160, 112, 76), "mirror", ""}; }
    else if (has("mirror_night")) { s = {Rgb(80, 80, 120), Rgb(60, 60, 96), Rgb(70, 56, 60), "mirror", "", true}; }
    else if (has("eventsbg_day")) { s = {Rgb(160, 206, 236), Rgb(236, 230, 200), Rgb(170, 160, 140), "town", ""}; }
    else if (has("eventsbg_night")) { s = {Rgb(40, 46, 90), Rgb(90, 80, 120), Rgb(70, 66, 80), "town", "", true}; }
    else if (has("metal")) { s = {Rgb(120, 84, 62), Rgb(78, 54, 42), Rgb(78, 54, 42), "plate", ""}; }
    else if (has("title")) { s = {Rgb(250, 200, 150), Rgb(180, 120, 150), Rgb(90, 110, 140), "title", "Quillmere"}; }
    else if (has("credits")) { s = {Rgb(246, 232, 204), Rgb(230, 208, 170), Rgb(200, 170, 130), "credits", "Credits"}; }
    else if (has("loadingscreen")) { s = {Rgb(250, 210, 160), Rgb(200, 140, 150), Rgb(120, 110, 150), "title", "Quillmere"}; }
    else if (has("bfs")) { s = {Rgb(30, 28, 36), Rgb(30, 28, 36), Rgb(30, 28, 36), "logo", "Brackenfold"}; }
    else if (has("ending_locked")) { s = {Rgb(120, 110, 110), Rgb(90, 80, 84), Rgb(70, 64, 66), "locked", "?"}; }
    else if (has("ending")) {
        static const SceneLook skies[] = {
            {Rgb(250, 206, 150), Rgb(240, 160, 120), Rgb(120, 150, 110), "ending", ""},
            {Rgb(160, 200, 236), Rgb(220, 236, 244), Rgb(110, 160, 100), "ending", ""},
            {Rgb(230, 170, 200), Rgb(250, 220, 190), Rgb(130, 140, 110), "ending", ""},
            {Rgb(120, 110, 170), Rgb(240, 170, 140), Rgb(90, 110, 100), "ending", ""},
        };
        s = skies[StableHash(name) % 4];
    }
    else if (has("inventory")) { s = {Rgb(236, 218, 190), Rgb(210, 186, 150), Rgb(150, 110, 80), "wardrobe", ""}; }
    else if (has("crafting")) { s = {Rgb(214, 190, 150), Rgb(190, 160, 120), Rgb(130, 90, 60), "table", ""}; }
    else if (has("memorymatch")) { s = {Rgb(200, 220, 200), Rgb(170, 200, 170), Rgb(110, 130, 100), "table", ""}; }
    else if (has("writing")) { s = {Rgb(236, 226, 200), Rgb(220, 200, 160), Rgb(140, 100, 70), "desk", ""}; }
    else if (has("results") || has("reply")) { s = {Rgb(240, 222, 190), Rgb(220, 190, 150), Rgb(140, 100, 70), "desk", ""}; }
    return s;
}

}  // namespace

void Tree(Canvas& c, double x, double ground, double size, Rng& rng) {
    c.RoundRect(x - size * 0.08, ground - size * 0.9, size * 0.16, size * 0.9, 4);
    c.Fill(Rgb(120, 84, 56));
    for (int i = 0; i < 4; ++i) {
        c.Ellipse(x + rng.Range(-0.3, 0.3) * size, ground - size * rng.Range(0.9, 1.3), size * 0.45, size * 0.38);
        c.Fill(Sage.Darker(rng.Range(0, 0.25)));
    }
}

void DrawScene(Canvas& c, const std::string& name) {
    if (name == "BACKGROUNDS_PARK") return PaintPark(c);
    if (name == "BACKGROUNDS_LIBRARY") return PaintLibrary(c);
    if (name == "BACKGROUNDS_MUSEUM") return PaintMuseum(c);
    if (name == "BACKGROUNDS_PHONE_SCREEN") return PaintStudio(c);
    if (name == "mirror_day" || name == "mirror_night") return PaintHubRoom(c, name == "mirror_night");
    if (name == "eventsBG_day" || name == "eventsBG_night") return PaintTown(c, name == "eventsBG_night");
    if (name == "title" || name == "loadingscreen") return PaintSeafront(c, name == "title");
    if (name.rfind("Ending_", 0) == 0) return PaintEnding(c, name);
    if (name == "credits") return PaintCredits(c);
    if (name == "memorymatch_background") return PaintMemoryBoard(c);
    if (name == "results_listings") return PaintApplicationSent(c);
    if (name.rfind("results_", 0) == 0 && name.find('.') == std::string::npos && name != "results_background")
        return PaintWorkScene(c, name.substr(8));
    if (name == "crafting_background") return PaintCraftBoard(c);
    if (name == "background_writing_game" || name == "Writing_Choice") return PaintWritingDesk(c, name == "Writing_Choice");
    SceneLook s = SceneOf(name);
    Rng rng(StableHash(name));
    double w = c.Width(), h = c.Height();
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    c.FillVertical(0, h, s.top, s.bottom);
    double ground = h * 0.72;
    const std::string& f = s.features;
    if (f == "shelves" || f == "room" || f == "frames" || f == "mirror" || f == "wardrobe" || f == "desk" || f == "table") {
        cairo_rectangle(cr, 0, ground, w, h - ground);
        c.FillVertical(ground, h, s.floor.Lighter(0.1), s.floor.Darker(0.15));
    }
    if (f == "shelves") {
        for (int col = 0; col < 4; ++col) {
            double x = 40 + col * 190;
            c.RoundRect(x, 60, 170, ground - 60, 4);
            c.Fill(Wood);
            for (int row = 0; row < 5; ++row) {
                double y = 80 + row * (ground - 90) / 5;
                double bx = x + 10;
                while (bx < x + 150) {
                    double bw = rng.Range(8, 18), bh = rng.Range(40, 70);
                    Colour bc = std::vector<Colour>{Terracotta, Teal, Sage, Honey, Plum, Rose}[rng.Next() % 6];
                    c.RoundRect(bx, y + 76 - bh, bw, bh, 2);
                    c.Fill(bc.Darker(rng.Range(0, 0.2)));
                    bx += bw + 1;
                }
                c.RoundRect(x + 4, y + 76, 162, 6, 1);
                c.Fill(DarkWood);
            }
        }
    } else if (f == "frames") {
        for (int i = 0; i < 4; ++i) {
            double x = 60 + i * 185, fw = rng.Range(110, 150), fh = rng.Range(90, 150);
            c.RoundRect(x, 120, fw, fh, 3);
            c.Fill(Honey.Darker(0.2));
            cairo_rectangle(cr, x + 10, 130, fw - 20, fh - 20);
            c.FillVertical(130, 120 + fh, Sky.Darker(rng.Range(0, 0.3)), Sage.Darker(rng.Range(0, 0.3)));
        }
        c.RoundRect(320, ground - 120, 60, 120, 4);
        c.Fill(Cream.Darker(0.1));
    } else if (f == "trees") {
        cairo_rectangle(cr, 0, ground, w, h - ground);
        c.FillVertical(ground, h, s.floor.Lighter(0.15), s.floor.Darker(0.1));
        c.Ellipse(680, 90, 45, 45);
        c.Fill(Rgb(255, 230, 150));
        for (int i = 0; i < 7; ++i) Tree(c, 40 + i * 125 + rng.Range(-20, 20), ground + 10, rng.Range(110, 170), rng);
        cairo_move_to(cr, 300, h);
        cairo_curve_to(cr, 380, ground + 40, 460, ground + 20, 520, ground);
        c.Stroke(Rgb(226, 206, 160), 40);
    } else if (f == "town") {
        cairo_rectangle(cr, 0, ground, w, h - ground);
        c.Fill(s.floor);
        for (int i = 0; i < 9; ++i) {
            double bw = rng.Range(70, 110), bh = rng.Range(120, 260), x = i * 92 - 10;
            Colour bc = std::vector<Colour>{Terracotta, Honey, Rose, Teal, Sage}[rng.Next() % 5];
            if (s.night) bc = bc.Darker(0.55);
            c.RoundRect(x, ground - bh, bw, bh + 4, 3);
            c.Fill(bc);
            for (double wy = ground - bh + 15; wy < ground - 30; wy += 34)
                for (double wx = x + 12; wx < x + bw - 20; wx += 26) {
                    c.RoundRect(wx, wy, 14, 18, 2);
                    c.Fill(s.night ? Rgb(250, 220, 120) : Cream);
                }
        }
    } else if (f == "phone") {
        c.RoundRect(520, 60, 220, 440, 30);
        c.Fill(Rgb(60, 52, 60));
        c.RoundRect(535, 95, 190, 360, 8);
        c.FillVertical(95, 455, Sky, Teal);
    } else if (f == "mirror") {
        c.RoundRect(80, 40, 440, 540, 200);
        c.Fill(s.night ? Rgb(90, 90, 130) : Rgb(210, 226, 232));
        // A window right of the mirror, under the shelf where the piggy bank stands; the
        // status rows slide in over it.
        const Colour frame = s.night ? Wood.Darker(0.45) : Wood;
        c.RoundRect(592, 132, 176, 146, 6);
        c.Fill(frame);
        cairo_rectangle(cr, 602, 142, 156, 126);
        c.FillVertical(142, 268, s.night ? Night.Darker(0.2) : Sky.Darker(0.05),
                       s.night ? Night.Lighter(0.15) : Sky.Lighter(0.45));
        if (s.night) {
            c.Ellipse(632, 170, 11, 11);
            c.Fill(Rgb(250, 236, 180));
            for (const auto& [sx, sy] : {std::pair{660.0, 160.0}, {700.0, 176.0}, {620.0, 236.0}, {735.0, 228.0}}) {
                c.Ellipse(sx, sy, 1.6, 1.6);
                c.Fill(Cream.WithAlpha(0.8));
            }
        } else {
            const std::tuple<double, double, double> cloud[] = {{632, 178, 14}, {650, 172, 18}, {668, 180, 12}};
            for (const auto& [bx, by, br] : cloud) {
                c.Ellipse(bx, by, br, br * 0.7);
                c.Fill(Rgb(255, 255, 255, 0.85));
            }
        }
        c.RoundRect(677, 142, 6, 126, 1);
        c.RoundRect(602, 202, 156, 6, 1);
        c.Fill(frame);
        c.RoundRect(586, 272, 188, 12, 3);
        c.Fill(frame.Darker(0.15));
        c.RoundRect(566, 120, 148, 9, 2);
        c.Fill(DarkWood.Darker(s.night ? 0.4 : 0));
        for (double bx : {580.0, 694.0}) {
            c.RoundRect(bx, 129, 6, 12, 1);
            c.Fill(DarkWood.Darker(s.night ? 0.5 : 0.1));
        }
    } else if (f == "plate") {
        for (int i = 0; i < 40; ++i) {
            double y = rng.Range(0, h);
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y + rng.Range(-4, 4));
            c.Stroke(Cream.WithAlpha(0.06), rng.Range(1, 3));
        }
        c.RoundRect(4, 4, w - 8, h - 8, 10);
        c.Stroke(Honey.Lighter(0.2), 3);
        for (double x : {14.0, w - 14}) for (double y : {14.0, h - 14}) {
            c.Ellipse(x, y, 4, 4);
            c.Fill(Honey.Lighter(0.3));
        }
    } else if (f == "desk" || f == "table") {
        c.RoundRect(100, ground - 30, 600, 40, 6);
        c.Fill(Wood);
        c.RoundRect(300, ground - 90, 200, 70, 4);
        c.Fill(Cream);
        c.RoundRect(620, 80, 120, 160, 6);
        c.Fill(Sky);
    } else if (f == "wardrobe") {
        c.RoundRect(40, 60, 220, ground - 40, 8);
        c.Fill(Wood);
        c.RoundRect(60, 80, 180, ground - 80, 6);
        c.Fill(Wood.Lighter(0.15));
    } else if (f == "ending") {
        c.Ellipse(400, ground, 170, 60);
        c.Fill(Honey.WithAlpha(0.6));
        cairo_rectangle(cr, 0, ground, w, h - ground);
        c.FillVertical(ground, h, s.floor, s.floor.Darker(0.2));
        // The gallery draws its counter (593,185) and arrows (500,300 and 700,300) over the sky
        // on the right, so the trees stand on the left.
        for (int i = 0; i < 2; ++i) Tree(c, 70 + i * 150 + rng.Range(0, 40), ground + 10, rng.Range(100, 150), rng);
    } else if (f == "title" || f == "logo" || f == "locked" || f == "credits") {
        // Text-led pictures; drawn below.
    }
    if (f == "desk") {
        // What lies on the desk tells which kind of work the picture follows.
        std::string lower = name;
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        auto has = [&](const char* k) { return lower.find(k) != std::string::npos; };
        if (has("comics")) {
            for (int i = 0; i < 3; ++i) {
                c.RoundRect(230 + i * 110, 200, 100, 130, 3);
                c.Fill(Cream);
                c.RoundRect(230 + i * 110, 200, 100, 130, 3);
                c.Stroke(Ink, 3);
                c.Ellipse(280 + i * 110, 250, 20, 14);
                c.Fill(Cream.Darker(0.1));
                c.Ellipse(280 + i * 110, 250, 20, 14);
                c.Stroke(Ink, 2);
            }
        } else if (has("dresses")) {
            c.Ellipse(400, 200, 50, 30);
            c.Fill(Rose);
            cairo_move_to(cr, 350, 215);
            cairo_line_to(cr, 310, 380);
            cairo_line_to(cr, 490, 380);
            cairo_line_to(cr, 450, 215);
            cairo_close_path(cr);
            c.FillVertical(200, 380, Rose, Rose.Darker(0.2));
            c.RoundRect(396, 380, 8, 40, 2);
            c.Fill(DarkWood);
        } else if (has("painting")) {
            cairo_move_to(cr, 330, 420);
            cairo_line_to(cr, 400, 150);
            cairo_line_to(cr, 470, 420);
            c.Stroke(Wood, 8);
            c.RoundRect(320, 170, 160, 130, 3);
            c.Fill(Cream);
            cairo_rectangle(cr, 330, 180, 140, 110);
            c.FillVertical(180, 290, Sky, Sage);
            c.Ellipse(440, 205, 12, 12);
            c.Fill(Honey);
        } else if (has("writing") || has("listings")) {
            c.RoundRect(320, 300, 160, 110, 4);
            c.Fill(Cream);
            for (int i = 0; i < 6; ++i) {
                cairo_move_to(cr, 335, 318 + i * 14);
                cairo_line_to(cr, 465 - (i % 3) * 20, 318 + i * 14);
            }
            c.Stroke(Teal.WithAlpha(0.6), 2);
            cairo_move_to(cr, 470, 290);
            cairo_line_to(cr, 430, 360);
            c.Stroke(Honey.Darker(0.2), 6);
        } else if (has("task")) {
            c.RoundRect(330, 300, 140, 90, 6);
            c.Fill(Rgb(70, 70, 80));
            c.RoundRect(340, 308, 120, 72, 3);
            c.FillVertical(308, 380, Sky, Teal);
            c.RoundRect(310, 388, 180, 12, 3);
            c.Fill(Rgb(110, 110, 120));
        }
    }
    if (f == "room" || f == "desk" || f == "table") {
        c.RoundRect(560, 60, 180, 200, 6);
        c.Fill(Cream);
        c.RoundRect(570, 70, 160, 180, 4);
        c.FillVertical(70, 250, Sky, Sky.Lighter(0.4));
    }
    if (f == "title") {
        Look heroine = LookOf("Heroine");
        bool titleScreen = name == "title";
        // Tidewater: a low sun over the sea, a shore and a road winding into town.
        c.Ellipse(620, 330, 70, 70);
        c.Fill(Rgb(255, 226, 160));
        cairo_rectangle(cr, 0, 340, w, 90);
        c.FillVertical(340, 430, Teal.Lighter(0.25), Teal);
        for (int i = 0; i < 8; ++i) {
            cairo_move_to(cr, 420 + i * 40 - 15, 352 + (i % 3) * 18);
            cairo_line_to(cr, 420 + i * 40 + 15, 352 + (i % 3) * 18);
        }
        c.Stroke(Rgb(255, 240, 200, 0.6), 2);
        cairo_rectangle(cr, 0, 430, w, h - 430);
        c.FillVertical(430, h, Rgb(226, 196, 150), Rgb(196, 160, 118));
        for (int i = 0; i < 5; ++i) {
            double x = 40 + i * 60, bh = 50 + (i % 2) * 25;
            c.RoundRect(x, 340 - bh, 48, bh, 3);
            c.Fill(std::vector<Colour>{Terracotta, Honey, Rose, Sage, Cream}[i].Darker(0.1));
            cairo_move_to(cr, x - 4, 340 - bh);
            cairo_line_to(cr, x + 24, 340 - bh - 22);
            cairo_line_to(cr, x + 52, 340 - bh);
            cairo_close_path(cr);
            c.Fill(DarkWood);
        }
        if (titleScreen) {
            // A dark sign hangs where the game writes "Welcome" and the player's name (light,
            // from 540,105), above the menu.
            for (double rx : {560.0, 760.0}) {
                cairo_move_to(cr, rx, 0);
                cairo_line_to(cr, rx, 98);
            }
            c.Stroke(DarkWood, 2.5);
            c.Panel(528, 94, 266, 38, 8, Wood.Darker(0.4), Honey.Darker(0.2));
            // The title screen's menu stands at the right (x 510-760, y 130-420): the name goes
            // bottom left, beside the heroine.
            DrawPerson(c, heroine, ExpressionOf("smile", 0), 130, 300, 72, h + 10);
            c.Text(s.title, 330, 470, 72, Cream, 1, Face::Menu, 4, Terracotta.Darker(0.3));
            c.Text("Tidewater Road", 330, 535, 34, Honey.Lighter(0.4), 1, Face::Menu, 2.5, DarkWood);
        } else {
            DrawPerson(c, heroine, ExpressionOf("smile", 0), 200, 330, 80, h + 10);
            c.Text(s.title, 560, 200, 80, Cream, 1, Face::Menu, 4, Terracotta.Darker(0.3));
            c.Text("Tidewater Road", 560, 270, 36, Honey.Lighter(0.4), 1, Face::Menu, 2.5, DarkWood);
        }
    } else if (f == "logo") {
        c.Ellipse(w / 2, h / 2 - 30, 50, 50);
        c.Fill(Terracotta);
        c.Ellipse(w / 2, h / 2 - 30, 30, 30);
        c.Fill(Honey);
        c.Text(s.title, w / 2, h / 2 + 50, 40, Cream);
    } else if (f == "locked") {
        c.Text("?", w / 2, h / 2, 220, Cream.WithAlpha(0.5));
        c.Text("Not yet seen", w / 2, h - 80, 40, Cream);
    } else if (f == "credits") {
        const char* lines[] = {"Quillmere: Tidewater Road", "", "Made by the Brackenfold team", "",
                               "Story, code, pictures, music and sound:", "our own, made for this game", "",
                               "Fonts: Comic Neue (SIL Open Font License)", "and Cantarell (SIL Open Font License)", "",
                               "Voices: eSpeak NG", "", "Thank you for playing!"};
        double y = 80;
        for (const char* l : lines) {
            c.Text(l, w / 2, y, l == lines[0] ? 36 : 24, l == lines[0] ? Terracotta : DarkWood);
            y += l[0] ? 36 : 18;
        }
    } else if (name.rfind("Ending_", 0) == 0 && name != "Ending_Locked") {
        std::string who = name.substr(7);
        while (!who.empty() && std::isdigit(static_cast<unsigned char>(who.back()))) who.pop_back();
        // The two stand left of the gallery's arrows, whose left one is at x 500.
        const bool friendShown = who != "Generic" && who != "Dressmaker";
        if (friendShown) DrawPerson(c, LookOf(who), ExpressionOf("smile", 1), 370, 300, 66, h + 10);
        DrawPerson(c, LookOf("Heroine"), ExpressionOf("MoodD", 0), friendShown ? 190 : 280, 300, 66, h + 10);
        static const char* generic[] = {"", "", "A New Chapter", "Her Own Studio", "Gallery Opening", "Seaside Days",
                                        "The Art Teacher", "Comics by the Dozen", "A Famous Painter", "A Quiet Life",
                                        "Moving On", "The Illustrator", "Around the World"};
        int n = TrailingNumber(name);
        std::string caption = who == "Generic" ? generic[std::clamp(n, 2, 12)] : who == "Dressmaker" ? "The Dressmaker" : "With " + who;
        c.Text(caption, w / 2, 60, 44, Cream, 1, Face::Menu, 3, Terracotta.Darker(0.3));
    }
}

void SceneJpg(Canvas& c, const Entry& e) { DrawScene(c, e.Param("scene")); }

void SleepScene(Canvas& c, const Entry& e) {
    std::string when = e.Param("when");
    PaintBedroom(c, when == "_day" ? "day" : when == "_evening" ? "evening" : "night");
    c.RoundRect(150, 330, 500, 160, 30);
    c.Fill(Rgb(150, 170, 210));
    Expression ex = ExpressionOf("calm", 0);
    ex.eyes = Eyes::Closed;
    DrawPerson(c, LookOf("Heroine"), ex, 240, 330, 50, 0);
    c.RoundRect(150, 360, 500, 130, 30);
    c.FillVertical(360, 490, Rose.Lighter(0.2), Rose.Darker(0.1));
    c.Text("z z z", 330, 250, 40, Cream, 1, Face::Menu, 2, Night);
}

// Nothing: a see-through picture of the listed size.
void Blank(Canvas&, const Entry&) {}

void Rain(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    Rng rng(11);
    for (int i = 0; i < 260; ++i) {
        double x = rng.Range(0, w), y = rng.Range(0, h);
        cairo_move_to(c.cr(), x, y);
        cairo_line_to(c.cr(), x - 6, y + 22);
        c.Stroke(Sky.Lighter(0.4).WithAlpha(0.5), 1.5);
    }
}

void Overlay(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    std::string what = e.Param("what");
    cairo_t* cr = c.cr();
    if (what == "background_overlay_day" || what == "background_overlay_night")
        return PaintStoryOverlay(c, what == "background_overlay_night");
    if (what == "eventsBG_day_overlay" || what == "eventsBG_night_overlay")
        return PaintTownOverlay(c, what == "eventsBG_night_overlay");
    if (what.find("day") != std::string::npos && what.find("frame") == std::string::npos) {
        cairo_rectangle(cr, 0, 0, w, h);
        c.FillVertical(0, h, Rgb(255, 230, 170, 0.25), Rgb(255, 240, 200, 0.0));
    } else if (what.find("night") != std::string::npos && what.find("frame") == std::string::npos) {
        cairo_rectangle(cr, 0, 0, w, h);
        c.FillVertical(0, h, Rgb(30, 40, 90, 0.55), Rgb(40, 40, 80, 0.35));
    } else if (what == "frame_day" || what == "frame_night") {
        PaintMirrorFrame(c, what == "frame_night");
    } else if (what.rfind("frame", 0) == 0) {
        // A carved mirror frame around the opening where the heroine stands.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        c.RoundRect(150, 20, 302, 560, 150);
        c.RoundRect(172, 42, 258, 516, 130);
        c.FillVertical(20, 580, Honey.Darker(what == "frame_night" ? 0.5 : 0.1), Wood.Darker(what == "frame_night" ? 0.5 : 0.1));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else if (what == "shadow_blend01" || what == "shadow_blend02") {
        PaintMirrorShade(c, what == "shadow_blend01" ? 1 : 2);
    } else if (what.rfind("shadow_blend", 0) == 0) {
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 120, w / 2, h / 2, what == "shadow_blend01" ? 520 : 440);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.5, 0.55, 1);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    } else if (what == "seperation") {
        cairo_rectangle(cr, 0, 0, w, h);
        c.Fill(Ink.WithAlpha(0.45));
    } else if (what == "main_foreground") {
        PaintCurtain(c);
    } else if (what == "main_foreground_old") {
        cairo_rectangle(cr, 40, 0, w - 40, h);
        c.FillVertical(0, h, Terracotta.Darker(0.2), Terracotta.Darker(0.45));
        for (double x = 55; x < w; x += 22) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, h);
        }
        c.Stroke(Rgb(255, 255, 255, 0.12), 5);
    } else if (what == "mm_mask01") {
        PaintMemoryPost(c);
    } else {  // mm_mask01: the edge of a curtain
        cairo_rectangle(cr, 0, 0, w, h);
        c.FillVertical(0, h, Plum, Plum.Darker(0.3));
    }
}

void Location(Canvas& c, const Entry& e) {
    const std::string place = e.Param("place");
    const int variant = e.IntParam("variant");
    const Canvas& full = PaintedPlace(place == "library" || place == "museum" ? place : "park");
    c.Panel(400, 150, 350, 300, 12, Wood, Honey);
    // The first visit sees the whole place; later ones come closer, to one side and the other.
    const double scale = variant == 1 ? 0.4 : 0.62;
    const double fromX = variant == 1 ? 0 : variant == 2 ? 40 : 280, fromY = variant == 1 ? 0 : 150;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 413, 163, 320, 240);
    cairo_clip(cr);
    cairo_translate(cr, 413, 163);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, cairo_get_target(full.cr()), -fromX, -fromY);
    cairo_paint(cr);
    cairo_restore(cr);
    const std::string title = place == "library" ? "Library" : place == "museum" ? "Museum" : "Park";
    c.Text(title, 573, 426, 22, Cream, 1, Face::Menu, 1.5, DarkWood);
}

void NewGame(Canvas& c, const Entry&) {
    DrawScene(c, "results");
    const char* words[] = {"New Game", "New Game Plus", "Don't Save"};
    // Over the three choice buttons (232 px wide) at these x.
    const double xs[] = {59, 313, 567};
    for (int i = 0; i < 3; ++i) c.Text(words[i], xs[i] + 116, 190, 28, Cream, 1, Face::Menu, 2.5, DarkWood);
    c.Text("You made it!", 400, 90, 52, Honey.Lighter(0.3), 1, Face::Menu, 3, DarkWood);
}

void Backboard(Canvas& c, const Entry& e) {
    double w = e.width, h = e.height;
    std::string grade = e.Param("grade");
    c.Panel(0, 0, w, h, 12, Wood, Honey);
    // The picture the cleared pairs uncover: a finished drawing of one of the town's places, the
    // better the grade the grander the place.
    const std::string place = grade == "A" ? "museum" : grade == "B" ? "park" : grade == "C" ? "library" : "studio";
    const Canvas& art = PaintedPlace(place);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 18, 18, 420, 470);
    cairo_clip(cr);
    cairo_translate(cr, 18, 18);
    cairo_scale(cr, 470.0 / 600, 470.0 / 600);
    cairo_set_source_surface(cr, cairo_get_target(art.cr()), -100, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // A paper tag where the game writes the count of pieces ("X n", dark grey, from 340,350 on
    // the screen, which is 296,307 here).
    c.RoundRect(284, 300, 112, 48, 6);
    c.Fill(Rgb(250, 242, 222, 0.92));
    if (grade != "NONE") c.Text(grade, w / 2, h - 60, 60, Honey.Lighter(0.3), 1, Face::Menu, 3, DarkWood);
}

void PhoneProp(Canvas& c, const Entry& e) {
    // Left of the page's text, which starts at x 230.
    std::string prop = e.Param("prop");
    c.Ellipse(120, 250, 86, 86);
    c.Fill(Cream.WithAlpha(0.85));
    if (prop == "dollar") c.Text("$", 120, 250, 106, Green.Darker(0.2));
    else if (prop == "question") c.Text("?", 120, 250, 106, Terracotta);
    else DrawIcon(c, "phone", 120, 250, 58, Ink.Lighter(0.2), false);
}

}  // namespace assetgen
