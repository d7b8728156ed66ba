#pragma once
// What the people recipes share: where heads go on each kind of canvas, the heroine's outfits
// and the opening's pictures.
#include <string>

#include "canvas.h"
#include "people.h"

namespace assetgen {

// A head's place on its canvas: centre and radius.
struct Place {
    double hx, hy, r;
};
// The face a blink strip closes the eyes of.
struct StripFace {
    Look look;
    Place place;
};

// The heroine in outfit set 1-8 ("Work Clothes", "Pajamas", "Artist's Smock", then the dresses),
// type 'A' to 'C'.
Look HeroineLook(int set, char type);
// Her head on the 190x440 outfit pictures: moods A, B and D share one place; C stoops lower and
// has a strip of its own.
Place HeroinePlace(char mood);
// Her head on the reaction pictures (320x300): the blink and tear strips hang from their corner.
constexpr Place kEmotePlace{160, 84, 52};
// A character's head on the story canvas.
Place StoryPlaceOf(const std::string& who);

// Draws a person at `p` on a story canvas in the expression's pose or, where a wide gesture
// would reach the text column (x 230), in the nearest quieter pose.
void DrawBesideText(Canvas& c, const Look& l, Expression e, const Place& p);

// The opening: the heroine in her studio ("avatar_opening1" ... "4") and Brigid in its doorway
// ("Brigid_concern01" ... ).
void OpeningPortrait(Canvas& c, const std::string& name);
StripFace OpeningStripFace(const std::string& strip);

}  // namespace assetgen
