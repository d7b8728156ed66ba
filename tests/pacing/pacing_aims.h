#pragma once
// What the pacing player steers the story towards: its own way (every line taken as it comes,
// every offer accepted) or one row of the ending table, written as the counts the ending reads
// at the win. The story keys a page may give are judged by how they serve the aim.
#include <array>
#include <string>

#include "game/model/player.h"

namespace pacing {

// Which perfect-ending key the aim wants: none (each is declined), one of them, or any.
enum class Perfect { None, Hartley, Tobias, Isolde, Any };

struct Aim {
    std::string ending;       // the closing chain's first page; empty for the player's own way
    int gmin = 1, gmax = 10;  // "New to Gallery" at the win
    int k = -1;               // "Comic - NAMED": 0, 1, or -1 for either
    int f = -1;               // "Tobias - Friendship"
    int pmin = 0, pmax = 2;   // "Player_Story"
    Perfect perfect = Perfect::Any;
    int dresses = -1;  // 1 all four new dresses made, 0 not all four, -1 either
    // A player who works every day turn, sleeps every night, rests by day only when sick and
    // goes nowhere: the measure of what the first week can bring.
    bool everyturn = false;

    bool Open() const { return ending.empty(); }
    // How the record names the aim: the ending, "work-every-turn", or empty for her own way.
    std::string Label() const { return everyturn ? kEveryTurn : ending; }
    static constexpr const char* kEveryTurn = "work-every-turn";
    bool WantsComic() const { return k == 1 || perfect == Perfect::Hartley || (Open() && k != 0); }
    bool WantsSeries() const { return perfect == Perfect::Hartley || (Open() && k != 0); }
    bool WantsTobias() const { return f == 1 || pmin > 0 || perfect == Perfect::Tobias || (Open() && f != 0); }
    bool WantsBook() const { return pmin > 0 || perfect == Perfect::Tobias || Open(); }
    bool WantsGallery(int g) const { return g < gmin || (Open() && g < gmax); }
};

// The player's own way: everything the story offers, taken when it comes.
inline Aim OwnWay() { return Aim{}; }
inline Aim WorkEveryTurn() {
    Aim aim;
    aim.everyturn = true;
    return aim;
}

// One aim for each row of the ending table, in the order the gallery numbers the endings.
inline const std::array<Aim, 16>& EndingAims() {
    static const std::array<Aim, 16> aims{{
        {"Ending_Hartley01", 1, 10, 1, -1, 0, 2, Perfect::Hartley, -1},
        {"Ending_Tobias01", 1, 10, -1, -1, 2, 2, Perfect::Tobias, -1},
        {"Ending_Isolde01", 9, 10, -1, -1, 0, 2, Perfect::Isolde, -1},
        {"Ending_Dressmaker01", 7, 10, 1, 1, 0, 2, Perfect::None, 1},
        {"Ending_Generic02", 1, 3, 1, 0, 0, 2, Perfect::None, -1},
        {"Ending_Generic03", 1, 3, 0, 1, 0, 1, Perfect::None, -1},
        {"Ending_Generic04", 4, 5, 0, 0, 0, 2, Perfect::None, -1},
        {"Ending_Generic05", 6, 10, 0, 0, 0, 2, Perfect::None, -1},
        {"Ending_Generic06", 4, 5, 1, 0, 0, 2, Perfect::None, -1},
        {"Ending_Generic07", 6, 10, 1, 0, 0, 2, Perfect::None, -1},
        {"Ending_Generic08", 4, 5, 0, 1, 0, 2, Perfect::None, -1},
        {"Ending_Generic09", 6, 10, 0, 1, 0, 2, Perfect::None, -1},
        {"Ending_Generic10", 1, 3, 1, 1, 0, 2, Perfect::None, -1},
        {"Ending_Generic11", 7, 10, 1, 1, 0, 2, Perfect::None, 0},
        {"Ending_Generic01", 1, 3, 0, 0, 0, 2, Perfect::None, -1},
        {"Ending_Generic12", 1, 3, 0, 1, 2, 2, Perfect::None, -1},
    }};
    return aims;
}

// The aim of that ending page, or null.
inline const Aim* AimFor(const std::string& ending) {
    for (const Aim& aim : EndingAims()) {
        if (aim.ending == ending) return &aim;
    }
    return nullptr;
}

// 1 when the place whose pause or first-visit item this is keeps a line going that the aim
// wants; else 0.
int LineWorth(const Aim& aim, const std::string& item, const TPlayer& player);

// How a page giving `amount` of `item` (held `count` now) serves the aim: above 0 it helps,
// below 0 it spoils the ending, 0 it does not matter.
int KeyWorth(const Aim& aim, const std::string& item, int count, int amount);

}  // namespace pacing
