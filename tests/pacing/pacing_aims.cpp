#include "tests/pacing/pacing_aims.h"

namespace pacing {

namespace {

// A count the ending reads: wanted while below its least, spoiling once above its most.
int CountWorth(int count, int amount, int least, int most) {
    if (amount <= 0) return 0;
    if (count + amount > most) return -1;
    return count < least ? 1 : 0;
}

// A yes or no key: wanted when the aim asks for it, spoiling when it asks for none.
int FlagWorth(int want, bool open) {
    if (want == 0) return -1;
    return want == 1 || open ? 1 : 0;
}

int PerfectWorth(const Aim& aim, Perfect key) {
    if (aim.perfect == Perfect::Any) return 1;
    return aim.perfect == key ? 1 : -1;
}

}  // namespace

int LineWorth(const Aim& aim, const std::string& item, const TPlayer& player) {
    const auto gallery = player.FindItem("New to Gallery");
    if (item == "Pause - Library" || item == "New to Library") return aim.WantsComic() ? 1 : 0;
    if (item == "Pause - Museum" || item == "New to Museum")
        return aim.WantsGallery(gallery ? gallery->count : 0) ? 1 : 0;
    if (item == "Pause - Park" || item == "New to Park") return aim.WantsTobias() ? 1 : 0;
    return 0;
}

int KeyWorth(const Aim& aim, const std::string& item, int count, int amount) {
    if (amount <= 0) return 0;
    if (item == "New to Gallery") {
        if (count + amount > aim.gmax) return -1;
        return aim.WantsGallery(count) ? 1 : 0;
    }
    if (item == "Comic - NAMED") return FlagWorth(aim.k, aim.Open());
    if (item == "Tobias - Friendship") return FlagWorth(aim.f, aim.Open());
    if (item == "Player_Story") return CountWorth(count, amount, aim.Open() ? 2 : aim.pmin, aim.pmax);
    if (item == "Play Perfect Ending - Harly") return PerfectWorth(aim, Perfect::Hartley);
    if (item == "Play Perfect Ending - Tobias") return PerfectWorth(aim, Perfect::Tobias);
    if (item == "Play Perfect Ending - Isolde") return PerfectWorth(aim, Perfect::Isolde);
    // Declining the sequel is the way round Tobias's key when another ending is aimed at.
    if (item == "Tobias - Ending Declined") return aim.perfect == Perfect::Tobias || aim.Open() ? -1 : 0;
    // The steps that lead to the keys.
    if (item == "Know Odile" || item == "Hartley - Chapter" || item == "Comic - Series Chosen" ||
        item.rfind("Comic - TYPE ", 0) == 0) {
        return aim.WantsComic() ? 1 : 0;
    }
    if (item == "Tobias - Counter") return aim.WantsTobias() ? 1 : 0;
    if (item == "Unlock Book") return aim.WantsBook() ? 1 : 0;
    // A better stall sells more, whatever the aim.
    if (item == "Market - Stall") return 1;
    return 0;
}

}  // namespace pacing
