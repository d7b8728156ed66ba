/*
 * Picks the ending that fits what the player has collected and makes its page the current one.
 * ChooseEndingPage turns item counts, the wardrobe and the endings already seen into a page name
 * with up to two entries, and changes nothing in the player. ChooseEnding then marks those entries
 * as viewed, loads the page into CurrentDif and has the dialog screen select it. The choice must
 * come before the marking, because one ending is given only while its own entry is still unmarked.
 */
#include "game/scenes/ending_choice.h"

#include <cstdint>
#include <string>

#include "framework/base/error_log.h"
#include "game/model/dif_file.h"
#include "game/model/dress.h"
#include "game/model/player.h"
#include "game/scenes/closing_screen.h"
#include "platform/trace.h"

namespace {

// These strings are looked up in the player's items exactly as written, so their spelling is part
// of the key.
constexpr const char* kHartleyKey = "Play Perfect Ending - Harly";
constexpr const char* kTobiasKey = "Play Perfect Ending - Tobias";
constexpr const char* kIsoldeKey = "Play Perfect Ending - Isolde";
constexpr const char* kGallery = "New to Gallery";
constexpr const char* kComicNamed = "Comic - NAMED";
constexpr const char* kFriendship = "Tobias - Friendship";
constexpr const char* kPlayerStory = "Player_Story";

// The numbers are indices into endingsviewed, and -1 is an unused slot. DRESSMAKER fills both, so
// seeing it also marks entry 13, the one GENERIC11 uses.
constexpr TEndingChoice HARTLEY{"Ending_Hartley01.dif", {0, -1}};
constexpr TEndingChoice TOBIAS{"Ending_Tobias01.dif", {1, -1}};
constexpr TEndingChoice ISOLDE{"Ending_Isolde01.dif", {2, -1}};
constexpr TEndingChoice DRESSMAKER{"Ending_Dressmaker01.dif", {3, 13}};
constexpr TEndingChoice GENERIC02{"Ending_Generic02.dif", {4, -1}};
constexpr TEndingChoice GENERIC03{"Ending_Generic03.dif", {5, -1}};
constexpr TEndingChoice GENERIC04{"Ending_Generic04.dif", {6, -1}};
constexpr TEndingChoice GENERIC05{"Ending_Generic05.dif", {7, -1}};
constexpr TEndingChoice GENERIC06{"Ending_Generic06.dif", {8, -1}};
constexpr TEndingChoice GENERIC07{"Ending_Generic07.dif", {9, -1}};
constexpr TEndingChoice GENERIC08{"Ending_Generic08.dif", {10, -1}};
constexpr TEndingChoice GENERIC09{"Ending_Generic09.dif", {11, -1}};
constexpr TEndingChoice GENERIC10{"Ending_Generic10.dif", {12, -1}};
constexpr TEndingChoice GENERIC11{"Ending_Generic11.dif", {13, -1}};
constexpr TEndingChoice GENERIC01{"Ending_Generic01.dif", {14, -1}};
constexpr TEndingChoice GENERIC12{"Ending_Generic12.dif", {15, -1}};

constexpr std::int32_t kSmallCareer = 3;  // G at most this: the small-career rows
constexpr std::int32_t kMidCareer = 5;    // G at most this: the mid-career pages
constexpr std::int32_t kFullCareer = 7;   // G at least this: the dress-maker rows
constexpr std::int32_t kStoryDone = 2;    // P at least this: her story was written
// Must stay equal to the first entry of DRESSMAKER, since it is how that ending is known to have
// been seen.
constexpr int kDressmakerEntry = 3;

std::int32_t CountOf(const TPlayer& player, const char* name) {
    const auto item = player.FindItem(name);
    return item ? item->count : 0;
}

}  // namespace

// The three perfect-ending keys override everything else, and the first one held wins in the order
// tested. After that, g picks the group of rows and k, f and p the row within it.
TEndingChoice ChooseEndingPage(const TPlayer& player) {
    if (CountOf(player, kHartleyKey) > 0) return HARTLEY;
    if (CountOf(player, kTobiasKey) > 0) return TOBIAS;
    if (CountOf(player, kIsoldeKey) > 0) return ISOLDE;
    const std::int32_t g = CountOf(player, kGallery);
    const std::int32_t k = CountOf(player, kComicNamed);
    const std::int32_t f = CountOf(player, kFriendship);
    const std::int32_t p = CountOf(player, kPlayerStory);
    if (g <= kSmallCareer) {
        if (f == 1) {
            if (k == 1) return GENERIC10;
            if (k == 0) return p < kStoryDone ? GENERIC03 : GENERIC12;
            // A friendship with a comic count of neither 0 nor 1 has no row of its own; it
            // takes the row where neither key counts.
            platform::Trace("No ending matches friendship 1 with comic " + std::to_string(k) +
                            "; the first ending is chosen.");
            return GENERIC01;
        }
        // Any friendship count other than 1 lands here, so 2 is treated like 0.
        return k == 1 ? GENERIC02 : GENERIC01;
    }
    // With both counts nonzero but g from 4 to 6, no row before the last one matches: 4 and 5 give
    // GENERIC04, 6 gives GENERIC05.
    if (k != 0 && f != 0 && g >= kFullCareer) {
        const std::int32_t dresses = player.wardrobe ? player.wardrobe->totaldresses : 0;
        // The value of hasruffledress is added to the number of dresses needed, so owning that
        // dress raises the target.
        const bool fullWardrobe = dresses >= TPlayer::ALL_DRESSES + player.hasruffledress;
        return fullWardrobe && player.endingsviewed[kDressmakerEntry] == 0 ? DRESSMAKER : GENERIC11;
    }
    if (k != 0 && f == 0) return g <= kMidCareer ? GENERIC06 : GENERIC07;
    if (k == 0 && f == 1) return g <= kMidCareer ? GENERIC08 : GENERIC09;
    return g <= kMidCareer ? GENERIC04 : GENERIC05;
}

bool ChooseEnding() {
    if (!Player) return false;
    const TEndingChoice ending = ChooseEndingPage(*Player);
    for (const int entry : ending.entries) {
        // Unused slots are skipped before the cast, which would turn -1 into a huge index.
        if (entry >= 0) Player->endingsviewed[static_cast<std::size_t>(entry)] = 1;
    }
    const std::string name(ending.page);
    const auto page = TDIF_File::LoadDifFile(name);
    if (!page) LoadFailed("Error loading file incbin::Data/dif files/" + name);
    CurrentDif = CopyDialog(page);
    // The closing scene lays the page out and makes its portraits when it loads.
    TDialogScreen::SelectCurrentPage();
    return true;
}
