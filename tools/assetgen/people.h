#pragma once
// Parametric people: the cast's looks and a face whose eyes and mouth follow an expression word.
#include <string>

#include "canvas.h"

namespace assetgen {

struct Look {
    Colour skin, hair, clothes, accent, eyes;
    int hairStyle = 0;    // 0 short, 1 long, 2 bun, 3 curly, 4 bald with grey sides, 5 bob
    bool glasses = false;
    bool beard = false;
    bool hat = false;
    bool book = false;
    int pattern = 0;      // cloth: 0 plain, 1 stripes, 2 dots, 3 apron
};

// The look of a character by the name used in picture names ("Cassius", "Corwin", "Mom" ...).
Look LookOf(const std::string& who);

enum class Eyes { Open, Half, Closed, Happy, Wide, Up, Aside, Angry, Sad };
enum class Mouth { Smile, Grin, Flat, Frown, Open, Pout, Smirk, Small };

struct Expression {
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Small;
    int brows = 0;    // -1 worried, 0 calm, 1 angry, 2 raised
    bool blush = false;
    bool tear = false;
};

// Reads the expression word of a picture name ("concern", "Smile", "MoodC", "decline02" ...).
Expression ExpressionOf(const std::string& word, int variant);

// Draws a person: head centred at (hx, hy) with head radius r, shoulders and body down to `bottom`.
void DrawPerson(Canvas& c, const Look& look, const Expression& e, double hx, double hy, double r, double bottom);

// Draws only the eyes of a face (for blink strips): state 0 open (nothing drawn, the portrait's
// own eyes show), 1 half closed, 2 closed.
void DrawEyePatch(Canvas& c, const Look& look, double hx, double hy, double r, int state);

}  // namespace assetgen
