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

// The plain backdrops that no painted place covers: the black page, the maker's logo, the
// wardrobe behind the inventory, the metal plates under the dialogs and the results desk.
struct SceneLook {
    Colour top, bottom, floor;
    std::string features;
    std::string title;
};

SceneLook SceneOf(const std::string& name) {
    std::string n = name;
    for (char& ch : n) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    auto has = [&](const char* k) { return n.find(k) != std::string::npos; };
    if (has("black")) return {Rgb(14, 12, 16), Rgb(18, 15, 20), Rgb(16, 14, 18), "", ""};
    if (has("metal")) return {Rgb(120, 84, 62), Rgb(78, 54, 42), Rgb(78, 54, 42), "plate", ""};
    if (has("bfs")) return {Rgb(30, 28, 36), Rgb(30, 28, 36), Rgb(30, 28, 36), "logo", "Brackenfold"};
    if (has("inventory")) return {Rgb(236, 218, 190), Rgb(210, 186, 150), Rgb(150, 110, 80), "wardrobe", ""};
    return {Rgb(240, 222, 190), Rgb(220, 190, 150), Rgb(140, 100, 70), "desk", ""};
}

}  // namespace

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
    if (name == "background_writing_game" || name == "Writing_Choice")
        return PaintWritingDesk(c, name == "Writing_Choice");
    SceneLook s = SceneOf(name);
    Rng rng(StableHash(name));
    double w = c.Width(), h = c.Height();
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    c.FillVertical(0, h, s.top, s.bottom);
    double ground = h * 0.72;
    const std::string& f = s.features;
    if (f == "wardrobe" || f == "desk") {
        cairo_rectangle(cr, 0, ground, w, h - ground);
        c.FillVertical(ground, h, s.floor.Lighter(0.1), s.floor.Darker(0.15));
    }
    if (f == "plate") {
        for (int i = 0; i < 40; ++i) {
            double y = rng.Range(0, h);
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, w, y + rng.Range(-4, 4));
            c.Stroke(Cream.WithAlpha(0.06), rng.Range(1, 3));
        }
        c.RoundRect(4, 4, w - 8, h - 8, 10);
        c.Stroke(Honey.Lighter(0.2), 3);
        for (double x : {14.0, w - 14})
            for (double y : {14.0, h - 14}) {
                c.Ellipse(x, y, 4, 4);
                c.Fill(Honey.Lighter(0.3));
            }
    } else if (f == "desk") {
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
        // A dark board on the wall behind the outfit's name (y 390, x 501-673) and its
        // description (from y 423), which the inventory writes in white, between the arrows.
        c.Panel(482, 370, 218, 142, 10, DarkWood.Darker(0.2), Wood.Darker(0.25));
        // A second board behind the statistics (bars at x 437-712 from y 88, each row's cream
        // label at x 432, 14 below its bar's top), so the labels read on dark wood, not the wall.
        c.Panel(420, 78, 306, 228, 10, DarkWood.Darker(0.2), Wood.Darker(0.25));
    } else if (f == "logo") {
        c.Ellipse(w / 2, h / 2 - 30, 50, 50);
        c.Fill(Terracotta);
        c.Ellipse(w / 2, h / 2 - 30, 30, 30);
        c.Fill(Honey);
        c.Text(s.title, w / 2, h / 2 + 50, 40, Cream);
    }
    if (f == "desk") {
        c.RoundRect(560, 60, 180, 200, 6);
        c.Fill(Cream);
        c.RoundRect(570, 70, 160, 180, 4);
        c.FillVertical(70, 250, Sky, Sky.Lighter(0.4));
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
    // The snore in the colour farthest from the wall: dark on the day's light walls, light at night.
    const bool dark = when == "night";
    c.Text("z z z", 330, 250, 40, dark ? Cream : Night, 1, Face::Menu, 2, dark ? Night : Cream);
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
        c.FillVertical(20, 580, Honey.Darker(what == "frame_night" ? 0.5 : 0.1),
                       Wood.Darker(what == "frame_night" ? 0.5 : 0.1));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else if (what == "shadow_blend01" || what == "shadow_blend02") {
        PaintMirrorShade(c, what == "shadow_blend01" ? 1 : 2);
    } else if (what.rfind("shadow_blend", 0) == 0) {
        cairo_pattern_t* p =
            cairo_pattern_create_radial(w / 2, h / 2, 120, w / 2, h / 2, what == "shadow_blend01" ? 520 : 440);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.5, 0.55, 1);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    } else if (what == "seperation") {
        PaintDialogVeil(c);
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
    // Dark ink: the wall behind it is pale.
    c.Text("You made it!", 400, 90, 52, Ink, 1, Face::Menu, 3, Cream);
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
    if (grade != "NONE") {
        // The grade on a dark medal, so the honey letter reads over any place's colours.
        c.Ellipse(w / 2, h - 60, 34, 34);
        c.Fill(DarkWood.Darker(0.35));
        c.Ellipse(w / 2, h - 60, 34, 34);
        c.Stroke(Honey, 3);
        c.Text(grade, w / 2, h - 60, 60, Honey.Lighter(0.3), 1, Face::Menu, 3, DarkWood);
    }
}

void PhoneProp(Canvas& c, const Entry& e) {
    // Left of the page's text, which starts at x 230.
    std::string prop = e.Param("prop");
    c.Ellipse(120, 250, 86, 86);
    c.Fill(Cream.WithAlpha(0.85));
    if (prop == "dollar")
        c.Text("$", 120, 250, 106, Green.Darker(0.2));
    else if (prop == "question")
        c.Text("?", 120, 250, 106, Terracotta);
    else
        DrawIcon(c, "phone", 120, 250, 58, Ink.Lighter(0.2), false);
}

}  // namespace assetgen
