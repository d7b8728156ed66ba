#pragma once
// People: the cast's looks, their expressions and poses, and a painter that draws a person with
// one light from the upper left, outlined and shaded. Every measure of a figure is in head radii
// from the head's centre, so one look draws at any size.
#include <string>

#include "canvas.h"

namespace assetgen {

enum class Hair { Waves, TopKnot, Bob, Curls, BluntBob, Floppy, Bald, Chignon, Crop, Perm, WhiteSwept, Loose };
enum class Hat { None, Beanie, Felt, Bobble };
// The garment on the torso; the outfits of the heroine have their own.
enum class Top {
    Jumper,     // a knitted jumper
    Shirt,      // a buttoned shirt with pockets
    Uniform,    // a paramedic's green with reflective bands
    Cardigan,   // a buttoned cardigan over a blouse or shirt
    Layers,     // several open cardigans, one over the other
    Plaid,      // an open checked overshirt over a T-shirt
    PoloNeck,   // a close roll-neck jumper
    Waistcoat,  // a waistcoat over a white shirt
    Jacket,     // a tailored jacket over a high neck
    Coat,       // a long wool overcoat
    Pajamas,    // flannel with moons
    Smock,      // a roomy canvas smock
    SunDress,
    FloralDress,
    KimonoDress,
    ModDress,
    RuffleDress,
    Tee,  // a plain top (the reactions)
};
enum class Neck { None, BowTie, Tie, Scarf, Lanyard, GlassesChain };
enum class Legs { None, Jeans, Trousers, Skirt, PajamaBottoms, PencilSkirt, ALineSkirt };
// What the hands hold in a Hold, Raise or Phone pose.
enum class Prop { None, Book, Notebook, Stamp, Cups, Plant, Letter, Phone, Eggs, Mug, BrushPen, Handset, Board };

struct Look {
    std::string who;
    Colour skin, hair, eyes;
    Colour clothes, accent, second;  // the main garment, its trim, and the layer under it
    Hair hairStyle = Hair::Crop;
    Hat hat = Hat::None;
    Top top = Top::Jumper;
    Neck neck = Neck::None;
    Legs legs = Legs::Trousers;
    Colour legColour = Rgb(70, 74, 96);
    // Head: half-width of the face, the jaw's half-width and the chin's depth below the centre.
    double faceW = 0.9, jawW = 0.62, chin = 1.06;
    double eyeSize = 0.25, eyeSep = 0.38, eyeY = 0.08, noseSize = 1.0, mouthW = 0.28;
    double browWeight = 1.25;
    bool lashes = false, freckles = false, glasses = false, halfMoons = false;
    bool beard = false, moustache = false, greyTemples = false;
    int age = 0;  // 0 young, 1 middle-aged, 2 old: lines at the eyes and the mouth
    // Body, in head radii: shoulders' half-width, waist and hips, neck length.
    double shoulders = 1.55, waist = 1.2, hips = 1.3, neckLength = 0.55;
    int pattern = 0;    // an outfit's type: 0 A, 1 B, 2 C
    bool book = false;  // an open book held in both hands (kept for older recipes: Prop::Book)
    bool paintCuff = false;
    Prop prop = Prop::None;
    bool dog = false;       // Biscuit at his knee
    bool armchair = false;  // an armchair around her
    bool seated = false;    // sitting: the lap and the shins instead of standing legs
    double slump = 0;       // shoulders dropped and rounded, in head radii
    bool feet = false;      // the picture shows the whole figure, down to the shoes
    double stance = 0.5;    // how far apart the feet stand, in head radii from the middle
    bool satchel = false;   // a canvas bag on a strap across the body
    double hemDrop = 0.15;  // how far a top reaches below the hips, in head radii
};

// The look of a character by the name used in picture names ("Cassius", "Corwin", "Mom" ...).
Look LookOf(const std::string& who);

enum class Eyes { Open, Half, Closed, Happy, Wide, Up, Aside, Angry, Sad, Down };
enum class Mouth { Smile, Grin, Flat, Frown, Open, Pout, Smirk, Small, Laugh, Teeth, Talk, Wobble };
// Where the arms are: each picture's pose says what the hands do.
enum class Pose {
    Rest,     // arms at the sides
    Folded,   // arms crossed on the chest
    Chin,     // a hand at the chin
    Heart,    // a hand on the chest
    Wave,     // a hand raised beside the head
    Open,     // both hands open at the front, explaining
    Hips,     // hands on the hips
    Hair,     // both hands in the hair
    Cheeks,   // both hands at the cheeks
    Shrug,    // palms up at the sides
    Point,    // a finger raised
    Hold,     // both hands hold something at the chest (a book, a cup, a notebook)
    Raise,    // the held thing raised to the face
    Phone,    // a telephone at the ear
    ThumbUp,  // a thumb up
    Stop,     // a palm out: no
    Cheer,    // both fists up
    Mouth,    // fingers at the mouth
    Pockets,  // hands in the trouser pockets, elbows out
    Present,  // one hand up at the shoulder, palm up: presenting, telling a story
    Palms,    // both palms up before the chest: "oh, my"
};

struct Expression {
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Small;
    int brows = 0;  // -1 worried, 0 calm, 1 angry, 2 raised, 3 one raised, 4 low and level
    bool blush = false;
    bool tear = false;
    bool sweat = false;
    bool flush = false;  // cross: red across the cheeks
    bool gloom = false;  // aghast: shadow lines on the forehead
    Pose pose = Pose::Rest;
    bool tired = false;  // shadows under the eyes, a loose strand
};

// Reads the expression word of a picture name ("concern", "Smile", "MoodC", "decline02" ...).
Expression ExpressionOf(const std::string& word, int variant);

// Draws a person: head centred at (hx, hy) with head radius r, the body down to `bottom` (a
// bottom at or above the chin draws the head alone).
void DrawPerson(Canvas& c, const Look& look, const Expression& e, double hx, double hy, double r, double bottom);

// The boxes of a drawn face, for the side file and for the blink strips.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};
struct FaceBoxes {
    Box face, leftEye, rightEye;
};
FaceBoxes FaceBoxesOf(const Look& look, double hx, double hy, double r);

// Draws a blink cell for a face drawn by DrawPerson at (hx, hy, r): the face's own skin over the
// eyes and the lids, state 1 half closed, 2 closed; state 0 draws nothing (the portrait's own
// eyes show).
void DrawEyePatch(Canvas& c, const Look& look, double hx, double hy, double r, int state);

}  // namespace assetgen
