// The heroine's wardrobe: each outfit is the garment its item describes, its three types are
// colourways of one design, and the stand pictures show the same garment without her.
#include <algorithm>
#include <cmath>

#include "people_parts.h"
#include "picture_recipes.h"
#include "pictures_people.h"

namespace assetgen {

using namespace palette;

Look HeroineLook(int set, char type) {
    Look l = LookOf("Heroine");
    const int t = std::clamp(type - 'A', 0, 2);
    l.pattern = t;
    l.paintCuff = false;
    l.second = Rgb(0, 0, 0, 0);
    switch (std::clamp(set, 1, 8)) {
        case 1:  // Work Clothes: paint-flecked jeans and a shirt with pockets for every pencil
            l.top = Top::Shirt;
            l.clothes = Rgb(204, 160, 84);
            l.accent = Rgb(150, 96, 50);
            l.legs = Legs::Jeans;
            l.legColour = Rgb(62, 82, 128);
            l.paintCuff = true;
            break;
        case 2:  // Pajamas: soft flannel with little moons
            l.top = Top::Pajamas;
            l.clothes = Rgb(150, 172, 214);
            l.accent = Rgb(250, 236, 190);
            l.legs = Legs::PajamaBottoms;
            l.legColour = Rgb(150, 172, 214);
            break;
        case 3:  // Artist's Smock: roomy canvas that has seen every colour
            l.top = Top::Smock;
            l.clothes = Rgb(222, 208, 176);
            l.legs = Legs::Jeans;
            l.legColour = Rgb(62, 82, 128);
            break;
        case 4: {  // Sun Dress: yellow cotton, a full skirt
            const Colour yellows[] = {Rgb(246, 206, 82), Rgb(250, 224, 120), Rgb(236, 170, 60)};
            l.top = Top::SunDress;
            l.clothes = yellows[t];
            l.accent = t == 2 ? Cream : Rgb(214, 150, 50);
            l.legs = Legs::Skirt;
            break;
        }
        case 5: {  // Floral Dress: daisies embroidered along the hem
            const Colour grounds[] = {Rgb(120, 160, 110), Rgb(120, 164, 206), Rgb(206, 118, 132)};
            l.top = Top::FloralDress;
            l.clothes = grounds[t];
            l.accent = Cream;
            l.legs = Legs::Skirt;
            break;
        }
        case 6: {  // Kimono Dress: indigo silk with a wide sash
            const Colour silks[] = {Rgb(52, 60, 120), Rgb(64, 52, 112), Rgb(40, 74, 112)};
            const Colour sashes[] = {Honey, Rose, Cream};
            l.top = Top::KimonoDress;
            l.clothes = silks[t];
            l.accent = sashes[t];
            l.legs = Legs::Skirt;
            break;
        }
        case 7: {  // Mod Dress: bold blocks of colour she painted herself
            const Colour grounds[] = {Cream, Rgb(40, 44, 60), Rgb(236, 220, 190)};
            l.top = Top::ModDress;
            l.clothes = grounds[t];
            l.accent = Ink;
            l.legs = Legs::Skirt;
            break;
        }
        default: {  // Ruffle Dress: layers of ruffles in every colour of her palette
            const Colour bodices[] = {Rose, Plum, Teal};
            l.top = Top::RuffleDress;
            l.clothes = bodices[t];
            l.accent = Honey;
            l.legs = Legs::Skirt;
            break;
        }
    }
    return l;
}

Place HeroinePlace(char mood) { return mood == 'C' ? Place{95, 69, 32} : Place{95, 64, 32}; }

void Costume(Canvas& c, const Entry& e) {
    // The outfit on a dress-maker's stand: the garment alone, as the wardrobe shows it.
    Look l = HeroineLook(e.IntParam("set"), e.Param("type", "A")[0]);
    l.skin = Rgb(226, 212, 186);
    l.feet = false;
    const double w = c.Width(), h = c.Height();
    const double r = 22;
    figure::Geometry g = figure::GeometryOf(l, w / 2, -8, r, h);
    cairo_t* cr = c.cr();
    // The stand's pole and its foot, behind the garment.
    c.RoundRect(w / 2 - 3, 20, 6, h, 2);
    figure::PaintForm(c, figure::ToneOf(DarkWood), 2, 1.2);
    // The stand's neck.
    c.RoundRect(w / 2 - 0.3 * r, g.shoulderY - 0.6 * r, 0.6 * r, 0.8 * r, 0.2 * r);
    figure::PaintForm(c, figure::ToneOf(l.skin), 0.15 * r, g.line);
    c.Ellipse(w / 2, g.shoulderY - 0.62 * r, 0.32 * r, 0.1 * r);
    figure::PaintForm(c, figure::ToneOf(Wood), 0.05 * r, g.line * 0.8);
    figure::Body(c, l, g);
    Expression rest;
    figure::Arms(c, l, rest, g, false);
    // A tag with a pin, the way a dress-maker hangs a finished piece.
    cairo_move_to(cr, w / 2 + 1.1 * r, g.shoulderY + 0.3 * r);
    cairo_line_to(cr, w - 14, g.shoulderY + 0.9 * r);
    c.Stroke(Ink.WithAlpha(0.6), 1);
    c.RoundRect(w - 22, g.shoulderY + 0.9 * r, 16, 10, 2);
    figure::PaintForm(c, figure::ToneOf(Cream), 1.5, 1);
}

}  // namespace assetgen
