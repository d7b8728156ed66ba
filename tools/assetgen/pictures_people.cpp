// Picture recipes for people: the story and phone portraits, their blink strips, the heroine in
// her outfits, the outfits on their stand, her reactions and the relationship stickers.
//
// Every story portrait is drawn at 0,0 and carries its own placement: each character stands
// where the canvas puts them, left of the text (x 230). A blink strip hangs from the same corner,
// so a character's eyes are at one place in every picture that shares a strip; the places below
// are that promise.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "cast_boxes.h"
#include "paint.h"
#include "people_parts.h"
#include "picture_recipes.h"
#include "pictures_people.h"

namespace assetgen {

using namespace palette;

int TrailingNumber(const std::string& s) {
    std::size_t i = s.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
    return i < s.size() ? std::atoi(s.c_str() + i) : 0;
}

namespace {

// Where each character's head is on the story canvas: its eyes sit inside the top-left cell of
// every strip that serves the character.
const std::map<std::string, Place>& StoryPlaces() {
    static const std::map<std::string, Place> places = {
        {"Cassius", {98, 76.5, 56}},  {"MrPemberton", {104, 77.7, 54}}, {"Tobias", {108, 97, 54}},
        {"Isolde", {112, 123.7, 54}}, {"Hartley", {114, 113.5, 56}},    {"Corwin", {100, 153.7, 54}},
        {"Wanda", {100, 146.5, 56}},  {"Odile", {112, 240, 50}},        {"Mom", {108, 150, 56}},
        {"Brigid", {112, 160, 56}},
    };
    return places;
}

// The two-person pictures: Odile in the armchair, Hartley leaning on its back. Each strip group
// is one place for one of them.
constexpr Place kOdileInPair[] = {{74, 262, 48}, {82, 255, 48}, {72, 268, 48}};
constexpr Place kHartleyInPair[] = {{142, 130, 50}, {136, 137, 50}, {146, 125, 50}};

int OdileGroup(int picture) {
    if (picture == 3 || picture == 4) return 1;
    if (picture == 6) return 2;
    return 0;
}
int HartleyGroup(int picture) {
    if (picture == 5 || picture == 6) return 1;
    if (picture == 7) return 2;
    return 0;
}

std::string Canonical(std::string who) {
    if (who == "Isold") return "Isolde";
    if (who == "Pemberton") return "MrPemberton";
    if (who == "Cass") return "Cassius";
    return who;
}

struct Name {
    std::string who, set, word;
    int variant = 0;
};

// "Corwin_book_Smile01" -> Corwin, book, Smile, 1; "MrPemberton01" -> MrPemberton, "", "", 1.
Name Parse(const std::string& name) {
    Name n;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t us = name.find('_', start);
        parts.push_back(name.substr(start, us == std::string::npos ? std::string::npos : us - start));
        if (us == std::string::npos) break;
        start = us + 1;
    }
    n.variant = TrailingNumber(name);
    auto strip = [](std::string s) {
        while (!s.empty() && std::isdigit(static_cast<unsigned char>(s.back()))) s.pop_back();
        return s;
    };
    n.who = strip(parts[0]);
    if (parts.size() == 2) n.word = strip(parts[1]);
    if (parts.size() >= 3) {
        n.set = parts[1];
        n.word = strip(parts[2]);
    }
    return n;
}

bool Is(const std::string& word, const char* what) {
    std::string w = word;
    for (char& ch : w) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return w == what;
}

// What each character does with their hands in a mood: the expression says how they feel, the
// character says how they show it.
void InCharacter(const Name& n, Look& l, Expression& e) {
    const std::string& who = n.who;
    if (who == "Corwin") {
        // Awkward: he never waves or cheers, and keeps his hands to himself.
        if (e.pose == Pose::Wave || e.pose == Pose::Cheer || e.pose == Pose::Point) e.pose = Pose::Rest;
        if (n.set == "book") {
            l.prop = Prop::Book;
            const bool hide = Is(n.word, "shy") || (Is(n.word, "shock") && n.variant >= 2) || Is(n.word, "what");
            e.pose = hide ? Pose::Raise : Pose::Hold;
        }
        if (n.set.empty() && (e.pose == Pose::Rest || e.pose == Pose::Heart || e.pose == Pose::Open ||
                              e.pose == Pose::Hips || e.pose == Pose::Shrug))
            e.pose = Pose::Pockets;
        if (n.set == "hat") {
            l.hat = Hat::Beanie;
            l.neck = Neck::Scarf;
            if (e.pose == Pose::Open || e.pose == Pose::Shrug) e.pose = Pose::Rest;
        }
    } else if (who == "MrPemberton") {
        if (e.pose == Pose::Wave || e.pose == Pose::Cheer || e.pose == Pose::Hips) e.pose = Pose::Open;
        if (n.word.empty()) {
            // His signature: a finger raised for quiet, the library's first rule.
            e = ExpressionOf("listen", 1);
            e.pose = Pose::Point;
        }
        if (Is(n.word, "smile") && e.pose == Pose::Open) {
            l.prop = Prop::Book;
            e.pose = Pose::Hold;
        }
    } else if (who == "Isolde") {
        // Still and exact: a measured gesture at most, never a wave or hands in the hair.
        if (e.pose == Pose::Wave || e.pose == Pose::Cheer || e.pose == Pose::Point) e.pose = Pose::Present;
        if (e.pose == Pose::Hair || e.pose == Pose::Hips || e.pose == Pose::Shrug) e.pose = Pose::Folded;
    } else if (who == "Cassius") {
        if (n.set == "2M") {
            // In full flow: both hands in the air.
            const Pose grand[] = {Pose::Palms, Pose::Present, Pose::Open};
            e.pose = grand[(n.variant + (Is(n.word, "concern") ? 0 : 1)) % 3];
        }
    } else if (who == "Odile") {
        l.prop = Prop::Board;
        if (e.pose == Pose::Wave || e.pose == Pose::Cheer || e.pose == Pose::Open || e.pose == Pose::Hips ||
            e.pose == Pose::Point || e.pose == Pose::Shrug || e.pose == Pose::Folded)
            e.pose = Pose::Hold;
    } else if (who == "Tobias") {
        if (e.pose == Pose::Cheer || e.pose == Pose::Hips || e.pose == Pose::Shrug) e.pose = Pose::Open;
    } else if (who == "Wanda") {
        if (Is(n.word, "smile")) e.pose = Pose::Hold;
    }
}

// The text column starts at x 230; nothing of a story portrait may reach it.
constexpr int kTextColumn = 230;

bool ReachesText(Canvas& c) {
    cairo_surface_t* surface = cairo_get_target(c.cr());
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < c.Height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = kTextColumn; x < c.Width(); ++x)
            if (row[x] >> 24) return true;
    }
    return false;
}

void Clear(Canvas& c) {
    cairo_save(c.cr());
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(c.cr());
    cairo_restore(c.cr());
}

// Draws a person in the pose of the moment or, where a wide gesture would reach into the text,
// in the nearest quieter one.
}  // namespace

void DrawBesideText(Canvas& c, const Look& l, Expression e, const Place& p) {
    const Pose quieter[] = {e.pose, Pose::Heart, Pose::Folded, Pose::Rest};
    for (Pose pose : quieter) {
        e.pose = pose;
        // Hands stay on the canvas and clear of the text.
        double left = 0, right = 0;
        figure::ArmReach(l, e, figure::GeometryOf(l, p.hx, p.hy, p.r, 600), left, right);
        if (pose != Pose::Rest && (left < -8 || right > kTextColumn - 4)) continue;
        DrawPerson(c, l, e, p.hx, p.hy, p.r, 600);
        if (!ReachesText(c)) return;
        Clear(c);
    }
    throw std::runtime_error(l.who + " does not fit left of the text");
}

namespace {

void Record(const std::string& picture, const std::string& who, const Look& l, const Place& p) {
    RecordFace(picture, who, l, p.hx, p.hy, p.r);
}

void TwoPerson(Canvas& c, const std::string& name, int picture) {
    Look h = LookOf("Hartley"), o = LookOf("Odile");
    const Place hp = kHartleyInPair[HartleyGroup(picture)], op = kOdileInPair[OdileGroup(picture)];
    // Hartley stands behind the chair; the chair stays put while Odile leans.
    // Ten moments of the two of them: each picture its own pair of faces.
    static const std::pair<const char*, int> hartleyFaces[] = {{"smile", 1}, {"listen", 1}, {"smile", 2},  {"happy", 1},
                                                               {"smile", 5}, {"happy", 3},  {"listen", 1}, {"happy", 2},
                                                               {"smile", 7}, {"smile", 9}};
    static const std::pair<const char*, int> odileFaces[] = {{"smile", 2}, {"quiet", 1},  {"ponder", 1}, {"smile", 5},
                                                             {"adore", 1}, {"ponder", 3}, {"smile", 8},  {"read", 3},
                                                             {"smile", 1}, {"adore", 2}};
    const int k = std::clamp(picture, 1, 10) - 1;
    Expression he = ExpressionOf(hartleyFaces[k].first, hartleyFaces[k].second);
    if (he.pose != Pose::Rest && he.pose != Pose::Heart && he.pose != Pose::Chin) he.pose = Pose::Folded;
    DrawBesideText(c, h, he, hp);
    o.armchair = false;
    const figure::Geometry chair =
        figure::GeometryOf(o, kOdileInPair[0].hx, kOdileInPair[0].hy, kOdileInPair[0].r, 600);
    figure::Armchair(c, chair, false);
    Expression oe = ExpressionOf(odileFaces[k].first, odileFaces[k].second);
    oe.pose = oe.pose == Pose::Chin ? Pose::Chin : Pose::Hold;
    o.prop = Prop::Board;
    DrawPerson(c, o, oe, op.hx, op.hy, op.r, 600);
    figure::Armchair(c, chair, true);
    Record(name, "Odile", o, op);
    Record(name, "Hartley", h, hp);
}

// Phone calls: the caller, telephone at the ear, where their story portrait stands.
void PhonePortrait(Canvas& c, const std::string& name, const Name& n) {
    const std::string who = Canonical(n.word.empty() ? n.set : n.word);
    Look l = LookOf(who);
    l.armchair = l.seated = false;
    l.dog = false;
    l.prop = who == "Mom" || who == "Tobias" ? Prop::Handset : Prop::Phone;
    static const char* words[] = {"smile", "happy", "concern", "smile", "what"};
    const int k = std::max(n.variant, 1) - 1;
    std::string word = words[k % 5];
    int variant = k == 0 ? 2 : k == 3 ? 4 : 1;
    if (who == "Mom" && k == 1) word = "concern";
    if (who == "Mom" && k == 2) word = "happy";
    Expression e = ExpressionOf(word, variant);
    e.pose = Pose::Phone;
    Place p = StoryPlaces().at(who);
    if (who == "Odile") p = {108, 170, 52};
    DrawBesideText(c, l, e, p);
    Record(name, who, l, p);
}

}  // namespace

Place StoryPlaceOf(const std::string& who) { return StoryPlaces().at(Canonical(who)); }

namespace {

void DrawPortrait(Canvas& c, const std::string& name);

}  // namespace

void Portrait(Canvas& c, const Entry& e) {
    // People stand in the left part of the canvas: drawing them on a strip of it, wide enough to
    // show anything that strays toward the text, is several times quicker than on the whole.
    Canvas left(std::min(c.Width(), 320), c.Height());
    DrawPortrait(left, e.Param("name"));
    c.Paste(left.ToImage(), 0, 0);
}

namespace {

void DrawPortrait(Canvas& c, const std::string& name) {
    if (name.rfind("avatar_opening", 0) == 0 || name.rfind("Brigid_", 0) == 0) return OpeningPortrait(c, name);
    Name n = Parse(name);
    if (n.who == "Phone") return PhonePortrait(c, name, n);
    if (n.who == "Odile" && n.word.rfind("Hartley", 0) == 0) return TwoPerson(c, name, n.variant);
    const std::string who = Canonical(n.who);
    Look l = LookOf(who);
    Expression ex = ExpressionOf(n.word.empty() ? "listen" : n.word, n.variant);
    InCharacter(n, l, ex);
    const Place p = StoryPlaces().at(who);
    DrawBesideText(c, l, ex, p);
    Record(name, who, l, p);
}

// The face a strip closes the eyes of.
StripFace StripFaceOf(const std::string& strip) {
    if (strip.rfind("Odile_Hartley_Blink", 0) == 0) {
        return {LookOf("Hartley"), kHartleyInPair[TrailingNumber(strip) - 1]};
    }
    if (strip.rfind("Odile_Blink", 0) == 0) {
        const int n = TrailingNumber(strip);
        if (n == 1) return {LookOf("Odile"), StoryPlaces().at("Odile")};
        return {LookOf("Odile"), kOdileInPair[n == 3 ? 0 : n == 4 ? 1 : 2]};
    }
    if (strip.rfind("Avatar_blink", 0) == 0)
        return {HeroineLook(1, 'A'), HeroinePlace(strip == "Avatar_blink02" ? 'C' : 'A')};
    if (strip.rfind("Avatar_Blink", 0) == 0 || strip == "Brigid_blink01") return OpeningStripFace(strip);
    const std::string who = Canonical(strip.substr(0, strip.find('_')));
    return {LookOf(who), StoryPlaces().at(who)};
}

}  // namespace

void BlinkStrip(Canvas& c, const Entry& e) {
    const std::string strip = e.Param("strip");
    const StripFace f = StripFaceOf(strip);
    // Half closed, closed, half closed: the portrait's own eyes come back when the strip hides.
    for (int k = 0; k < e.cells; ++k) {
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), k * e.cellW, 0, e.cellW, e.cellH);
        cairo_clip(c.cr());
        DrawEyePatch(c, f.look, k * e.cellW + f.place.hx, f.place.hy, f.place.r, k == 1 ? 2 : 1);
        cairo_restore(c.cr());
    }
    RecordClosedCell(strip, 1);
}

void Heroine(Canvas& c, const Entry& e) {
    const char type = e.Param("type", "A")[0];
    const char mood = e.Param("mood", "A")[0];
    Look l = HeroineLook(e.IntParam("set"), type);
    l.feet = true;
    Expression ex = ExpressionOf(std::string("Mood") + mood, 1);
    const Place p = HeroinePlace(mood);
    if (mood == 'C') l.slump = 0.4;
    DrawPerson(c, l, ex, p.hx, p.hy, p.r, c.Height());
    RecordFace(e.Base(), "Heroine", l, p.hx, p.hy, p.r);
}

void Emote(Canvas& c, const Entry& e) {
    const std::string mood = e.Param("mood");
    Look l = LookOf("Heroine");
    // One picture for every outfit: a plain top, so she never wears the wrong clothes.
    l.top = Top::Tee;
    l.clothes = Rgb(232, 222, 200);
    l.paintCuff = false;
    l.legs = Legs::None;
    Expression ex = ExpressionOf(mood, TrailingNumber(mood));
    ex.tear = false;  // the tears strip cries for her
    DrawPerson(c, l, ex, kEmotePlace.hx, kEmotePlace.hy, kEmotePlace.r, c.Height());
    // The bust fades out at its foot, so over the clouded mirror it ends in no hard line.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_rectangle(cr, 0, c.Height() - 70, c.Width(), 70);
    FillLinear(c, 0, c.Height() - 70, 0, c.Height(), {{0, Rgb(0, 0, 0, 0)}, {1, Rgb(0, 0, 0, 1)}});
    cairo_restore(cr);
    RecordFace(e.Base(), "Heroine", l, kEmotePlace.hx, kEmotePlace.hy, kEmotePlace.r);
}

void EmoteStrip(Canvas& c, const Entry& e) {
    Look l = LookOf("Heroine");
    const std::string which = e.Param("which");
    const int cw = e.cellW;
    const figure::Geometry g = figure::GeometryOf(l, kEmotePlace.hx, kEmotePlace.hy, kEmotePlace.r, 0);
    for (int k = 0; k < e.cells; ++k) {
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), k * cw, 0, cw, e.cellH);
        cairo_clip(c.cr());
        const double x0 = k * cw;
        if (which.rfind("emotes_blink", 0) == 0) {
            // Half, closed, closed, half, and a last look through the lashes.
            const int state = k == 1 || k == 2 ? 2 : 1;
            DrawEyePatch(c, l, x0 + kEmotePlace.hx, kEmotePlace.hy, kEmotePlace.r, state);
        } else if (which.rfind("emotes_tears", 0) == 0) {
            // Tears well at the lids and run down the cheeks, one frame after another.
            for (int side = 0; side < 2; ++side) {
                figure::P eye = side == 0 ? g.eyeL : g.eyeR;
                const double t = std::fmod((k + side * 3) / 10.0, 1.0);
                const double x = x0 + eye.x + (side == 0 ? -0.4 : 0.4) * g.s, y = eye.y + 1.4 * g.s + t * 3.2 * g.s;
                cairo_move_to(c.cr(), x, y - 0.5 * g.s);
                cairo_curve_to(c.cr(), x - 0.55 * g.s, y + 0.4 * g.s, x - 0.3 * g.s, y + 0.8 * g.s, x, y + 0.8 * g.s);
                cairo_curve_to(c.cr(), x + 0.3 * g.s, y + 0.8 * g.s, x + 0.55 * g.s, y + 0.4 * g.s, x, y - 0.5 * g.s);
                c.Fill(Rgb(186, 222, 246, 0.95));
                c.Ellipse(x - 0.12 * g.s, y + 0.3 * g.s, 0.12 * g.s, 0.14 * g.s);
                c.Fill(Rgb(255, 255, 255));
            }
        } else {
            // A nervous drop of sweat by the temple.
            const double x = x0 + kEmotePlace.hx + 0.82 * kEmotePlace.r, y = kEmotePlace.hy - 0.62 * kEmotePlace.r;
            cairo_move_to(c.cr(), x, y);
            cairo_curve_to(c.cr(), x - 9, y + 16, x - 5, y + 22, x, y + 22);
            cairo_curve_to(c.cr(), x + 5, y + 22, x + 9, y + 16, x, y);
            c.Fill(Rgb(176, 216, 244));
            cairo_move_to(c.cr(), x, y);
            cairo_curve_to(c.cr(), x - 9, y + 16, x - 5, y + 22, x, y + 22);
            cairo_curve_to(c.cr(), x + 5, y + 22, x + 9, y + 16, x, y);
            c.Stroke(Rgb(90, 130, 170), 1.4);
        }
        cairo_restore(c.cr());
    }
    if (which.rfind("emotes_blink", 0) == 0) RecordClosedCell(which, 1);
}

void Sticker(Canvas& c, const Entry& e) {
    const double w = e.width, h = e.height;
    const std::string who = e.Param("who");
    const int state = e.IntParam("state");
    const double cx = w / 2, cy = h / 2 - 4, rad = w / 2 - 3;
    c.Ellipse(cx, cy, rad, rad);
    c.Fill(std::vector<Colour>{Rose, Teal, Honey, Plum}[who.size() % 4].Lighter(0.2));
    cairo_save(c.cr());
    c.Ellipse(cx, cy, rad - 1.5, rad - 1.5);
    cairo_clip(c.cr());
    if (who == "dress") {
        Look l = HeroineLook(8, 'A');
        l.feet = false;
        figure::Geometry g = figure::GeometryOf(l, cx, cy - 46, 12, h);
        figure::Body(c, l, g);
    } else {
        std::string name = who;
        name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
        Look l = LookOf(name);
        l.dog = false;
        l.armchair = false;
        // A warmer face as the friendship grows.
        const char* words[] = {"listen", "listen", "smile", "smile", "happy", "happy"};
        Expression ex = ExpressionOf(words[std::clamp(state, 0, 5)], 2);
        ex.pose = Pose::Rest;
        DrawPerson(c, l, ex, cx, cy + 2, 17, h);
    }
    cairo_restore(c.cr());
    c.Ellipse(cx, cy, rad, rad);
    c.Stroke(Cream, 3);
    for (int i = 0; i < state; ++i) {
        c.Ellipse(w / 2 - (state - 1) * 6 + i * 12, h - 8, 4, 4);
        c.Fill(Honey.Lighter(0.4));
        c.Ellipse(w / 2 - (state - 1) * 6 + i * 12, h - 8, 4, 4);
        c.Stroke(DarkWood, 1);
    }
}

}  // namespace assetgen
