/*
 * Builds the list of pieces once, on the first call; later calls return a reference to the same
 * list.
 */
#include "compositions.h"

namespace assetgen::music {

const std::vector<Piece>& Pieces() {
    static const std::vector<Piece> pieces = {
        Daybreak(), Apartment(),  GettingBusy(),  IntimateWalk(),     Title(),         Library(), Museum(),
        Park(),     OutsideDay(), OutsideNight(), OutsideNightRain(), DanceRadioHit(),
    };
    return pieces;
}

}  // namespace assetgen::music
