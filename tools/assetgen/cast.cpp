// The cast's looks, as the story describes them: build, age, hair, clothes and what each of
// them carries. assets/ART.md says the same in words; keep the two in step.
#include "people.h"

namespace assetgen {

Look LookOf(const std::string& who) {
    Look l;
    l.who = who;
    l.skin = Rgb(236, 196, 166);
    l.eyes = Rgb(90, 66, 48);
    l.hair = Rgb(110, 70, 40);
    l.clothes = palette::Teal;
    l.accent = palette::Honey;
    l.second = Rgb(240, 234, 222);
    if (who == "Heroine") {
        // Early twenties, slight, copper waves, freckles, a pencil behind her ear; in the
        // opening she wears yesterday's jumper with paint on the cuff, and jeans.
        l.skin = Rgb(244, 208, 180);
        l.hair = Rgb(184, 88, 50);
        l.eyes = Rgb(84, 134, 82);
        l.hairStyle = Hair::Waves;
        l.freckles = l.lashes = true;
        l.top = Top::Jumper;
        l.clothes = Rgb(214, 196, 160);
        l.second = Rgb(0, 0, 0, 0);
        l.legs = Legs::Jeans;
        l.legColour = Rgb(62, 82, 128);
        l.paintCuff = true;
        l.shoulders = 1.45;
        l.waist = 1.08;
        l.hips = 1.25;
        l.faceW = 0.88;
        l.jawW = 0.6;
        l.chin = 1.04;
        l.mouthW = 0.26;
        l.noseSize = 0.85;
    } else if (who == "Brigid") {
        // Her best friend: a paramedic straight off nights, sturdy, curls in a knot held up by a
        // biro, the green uniform with its reflective band.
        l.skin = Rgb(150, 98, 70);
        l.hair = Rgb(42, 32, 30);
        l.eyes = Rgb(72, 46, 32);
        l.hairStyle = Hair::TopKnot;
        l.lashes = true;
        l.top = Top::Uniform;
        l.clothes = Rgb(46, 112, 82);
        l.legColour = Rgb(40, 92, 68);
        l.stance = 1.3;
        l.shoulders = 1.72;
        l.waist = 1.32;
        l.hips = 1.4;
        l.neckLength = 0.5;
        l.faceW = 0.92;
        l.jawW = 0.68;
        l.chin = 1.02;
        l.mouthW = 0.31;
    } else if (who == "Mom") {
        // Her mother: the same green eyes, the copper gone sandy grey in a bob, reading glasses
        // on a beaded chain, a lilac cardigan over a cream blouse.
        l.skin = Rgb(240, 204, 180);
        l.hair = Rgb(198, 170, 138);
        l.eyes = Rgb(84, 134, 82);
        l.hairStyle = Hair::Bob;
        l.lashes = true;
        l.age = 1;
        l.top = Top::Cardigan;
        l.clothes = Rgb(166, 132, 180);
        l.second = Rgb(244, 232, 214);
        l.neck = Neck::GlassesChain;
        l.legColour = Rgb(96, 90, 110);
        l.legs = Legs::ALineSkirt;
        l.stance = 0.4;
        l.shoulders = 1.5;
        l.waist = 1.32;
        l.hips = 1.48;
        l.faceW = 0.93;
        l.jawW = 0.7;
        l.chin = 1.02;
    } else if (who == "Hartley") {
        // The library's comic man: tall and lanky, a mop of dark curls, freckles, a checked
        // overshirt over a T-shirt with a star, and a lanyard of pin badges.
        l.skin = Rgb(236, 198, 172);
        l.hair = Rgb(76, 50, 36);
        l.eyes = Rgb(122, 98, 52);
        l.hairStyle = Hair::Curls;
        l.freckles = true;
        l.top = Top::Plaid;
        l.clothes = Rgb(194, 80, 54);
        l.accent = Rgb(96, 40, 40);
        l.second = Rgb(58, 134, 140);
        l.neck = Neck::Lanyard;
        l.legs = Legs::Jeans;
        l.legColour = Rgb(60, 74, 112);
        l.stance = 0.45;
        l.shoulders = 1.5;
        l.waist = 1.08;
        l.hips = 1.12;
        l.neckLength = 0.75;
        l.faceW = 0.85;
        l.jawW = 0.58;
        l.chin = 1.12;
        l.noseSize = 1.15;
        l.mouthW = 0.3;
    } else if (who == "Odile") {
        // Small and nearly silent, a black bob with a blunt fringe, a dark polo-neck; she sits
        // in the far armchair, lettering.
        l.skin = Rgb(242, 218, 204);
        l.hair = Rgb(30, 28, 36);
        l.eyes = Rgb(74, 62, 64);
        l.hairStyle = Hair::BluntBob;
        l.lashes = true;
        l.top = Top::PoloNeck;
        l.clothes = Rgb(52, 58, 82);
        l.legColour = Rgb(44, 44, 52);
        l.shoulders = 1.36;
        l.waist = 1.05;
        l.hips = 1.2;
        l.neckLength = 0.5;
        l.faceW = 0.88;
        l.jawW = 0.54;
        l.chin = 1.02;
        l.noseSize = 0.85;
        l.mouthW = 0.24;
        l.armchair = l.seated = true;
    } else if (who == "Corwin") {
        // A student who lives in the reading room: slight and slouched, black hair falling
        // over round glasses, an olive jumper over a shirt; outdoors a burgundy beanie and scarf.
        l.skin = Rgb(198, 150, 112);
        l.hair = Rgb(34, 30, 32);
        l.eyes = Rgb(64, 44, 34);
        l.hairStyle = Hair::Floppy;
        l.glasses = true;
        l.top = Top::Jumper;
        l.clothes = Rgb(112, 122, 72);
        l.second = Rgb(236, 232, 222);
        l.accent = Rgb(128, 44, 56);
        l.legColour = Rgb(110, 80, 60);
        l.stance = 0.28;
        l.satchel = true;
        // An oversized jumper that hangs to his hips.
        l.shoulders = 1.42;
        l.waist = 1.3;
        l.hips = 1.3;
        l.hemDrop = 0.5;
        l.neckLength = 0.65;
        l.slump = 0.3;
        l.faceW = 0.86;
        l.jawW = 0.6;
        l.chin = 1.1;
    } else if (who == "MrPemberton" || who == "Pemberton") {
        // The head librarian near retirement: tall, thin and a little stooped, bald with a
        // white fringe and bushy brows, half-moon glasses, a grey cardigan, shirt and tie.
        l.skin = Rgb(238, 202, 184);
        l.hair = Rgb(234, 232, 226);
        l.eyes = Rgb(96, 122, 142);
        l.hairStyle = Hair::Bald;
        l.glasses = l.halfMoons = true;
        l.age = 2;
        l.browWeight = 1.45;
        l.top = Top::Cardigan;
        l.clothes = Rgb(132, 134, 140);
        l.second = Rgb(236, 236, 232);
        l.accent = Rgb(128, 40, 46);
        l.neck = Neck::Tie;
        l.legColour = Rgb(80, 80, 88);
        l.stance = 0.32;
        l.shoulders = 1.32;
        l.waist = 1.14;
        l.hips = 1.1;
        l.neckLength = 0.6;
        l.slump = 0.2;
        l.faceW = 0.85;
        l.jawW = 0.58;
        l.chin = 1.15;
        l.noseSize = 1.25;
    } else if (who == "Isolde") {
        // The curator: tall and very straight, dark hair with a grey streak pinned up high, a
        // tailored grey jacket over a black high neck. Her yellow scarf stays hidden.
        l.skin = Rgb(214, 170, 132);
        l.hair = Rgb(52, 40, 38);
        l.eyes = Rgb(70, 48, 36);
        l.hairStyle = Hair::Chignon;
        l.lashes = true;
        l.age = 1;
        l.top = Top::Jacket;
        l.clothes = Rgb(112, 114, 124);
        l.second = Rgb(42, 42, 48);
        l.legColour = Rgb(60, 60, 68);
        l.legs = Legs::PencilSkirt;
        l.stance = 0.25;
        l.shoulders = 1.8;
        l.waist = 1.0;
        l.hips = 1.12;
        l.neckLength = 0.62;
        l.faceW = 0.84;
        l.jawW = 0.58;
        l.chin = 1.12;
        l.noseSize = 1.1;
        l.mouthW = 0.26;
    } else if (who == "Cassius" || who == "Cass") {
        // The guide and night guard: tall, a neat moustache, grey at the temples, the maroon
        // waistcoat with brass buttons over a white shirt, and a bow tie.
        l.skin = Rgb(122, 80, 60);
        l.hair = Rgb(30, 26, 26);
        l.eyes = Rgb(60, 38, 28);
        l.hairStyle = Hair::Crop;
        l.greyTemples = l.moustache = true;
        l.age = 1;
        l.top = Top::Waistcoat;
        l.clothes = Rgb(130, 38, 54);
        l.second = Rgb(240, 236, 228);
        l.accent = Rgb(44, 96, 156);
        l.neck = Neck::BowTie;
        l.legColour = Rgb(58, 56, 64);
        l.stance = 0.95;
        l.shoulders = 1.62;
        l.waist = 1.04;
        l.hips = 1.02;
        l.neckLength = 0.62;
        l.faceW = 0.86;
        l.jawW = 0.66;
        l.chin = 1.14;
        l.noseSize = 1.15;
        l.mouthW = 0.31;
    } else if (who == "Wanda") {
        // The market's boss: short and round, grey-blonde curls under a red bobble hat, ruddy
        // cheeks, four cardigans one over the other.
        l.skin = Rgb(240, 194, 170);
        l.hair = Rgb(206, 194, 162);
        l.eyes = Rgb(80, 120, 170);
        l.hairStyle = Hair::Perm;
        l.hat = Hat::Bobble;
        l.age = 2;
        l.top = Top::Layers;
        l.clothes = Rgb(214, 160, 62);
        l.accent = Rgb(190, 70, 60);
        l.second = Rgb(244, 234, 214);
        l.legColour = Rgb(110, 84, 70);
        l.stance = 0.95;
        l.shoulders = 1.7;
        l.waist = 1.68;
        l.hips = 1.86;
        l.neckLength = 0.32;
        l.faceW = 0.97;
        l.jawW = 0.78;
        l.chin = 1.0;
        l.noseSize = 1.1;
        l.mouthW = 0.29;
        l.prop = Prop::Eggs;
    } else if (who == "Tobias") {
        // The old writer on his bench: big and slow, a white beard, a felt hat, a long coat with
        // a notebook in the pocket, and Biscuit at his knee.
        l.skin = Rgb(230, 190, 162);
        l.hair = Rgb(236, 234, 228);
        l.eyes = Rgb(100, 122, 142);
        l.hairStyle = Hair::WhiteSwept;
        l.hat = Hat::Felt;
        l.beard = true;
        l.age = 2;
        l.browWeight = 1.6;
        l.top = Top::Coat;
        l.clothes = Rgb(86, 94, 68);
        l.second = Rgb(150, 120, 90);
        l.accent = Rgb(162, 72, 52);
        l.neck = Neck::Scarf;
        l.legColour = Rgb(70, 66, 60);
        l.shoulders = 1.72;
        l.waist = 1.42;
        l.hips = 1.36;
        l.neckLength = 0.42;
        l.faceW = 0.95;
        l.jawW = 0.72;
        l.chin = 1.16;
        l.noseSize = 1.3;
        l.mouthW = 0.29;
        l.dog = true;
        l.prop = Prop::Notebook;
    }
    return l;
}

}  // namespace assetgen
