#pragma once
// The twelve pieces, one function each; compositions.cpp lists them for Pieces().
//
// General MIDI programs count from 0 (0 piano, 25 steel-string guitar, 48 strings); bank 128
// holds the drum kits (0 standard, 24 electronic, 32 jazz, 40 brushes). Notes are named with
// middle C as C4.
#include "score.h"

namespace assetgen::music {

Piece Daybreak();
Piece Apartment();
Piece GettingBusy();
Piece IntimateWalk();
Piece Title();
Piece Library();
Piece Museum();
Piece Park();
Piece OutsideDay();
Piece OutsideNight();
Piece OutsideNightRain();
Piece DanceRadioHit();

// The harp and bells under the victory line, and the bells after its last word; not tracks.
Piece VictoryFlourish();
Piece VictoryBells();

}  // namespace assetgen::music
