/*
 * Lets callers address the four choices by number although each is stored in members of its own.
 * The accessors hand out references, so writing through them changes the choice itself.
 */
#include "game/scenes/page_choices.h"

std::array<std::string, 3>& TPageChoices::SelectionOf(int k) {
    switch (k) {
        case 1: return Selection1;
        case 2: return Selection2;
        case 3: return Selection3;
        default: return Selection4;
    }
}

const std::array<std::string, 3>& TPageChoices::SelectionOf(int k) const {
    // The cast is sound only as long as the non-const form merely picks a member and writes
    // nothing; the other const forms lean on the same rule.
    return const_cast<TPageChoices*>(this)->SelectionOf(k);
}

std::uint8_t& TPageChoices::SelActiveOf(int k) {
    switch (k) {
        case 1: return Sel1Active;
        case 2: return Sel2Active;
        case 3: return Sel3Active;
        default: return Sel4Active;
    }
}

std::uint8_t TPageChoices::SelActiveOf(int k) const { return const_cast<TPageChoices*>(this)->SelActiveOf(k); }

const std::array<std::array<float, 2>, 2>& TPageChoices::SelXYOf(int k) const {
    return const_cast<TPageChoices*>(this)->SelXYOf(k);
}

std::array<std::array<float, 2>, 2>& TPageChoices::SelXYOf(int k) {
    switch (k) {
        case 1: return sel1XY;
        case 2: return sel2XY;
        case 3: return sel3XY;
        default: return sel4XY;
    }
}
