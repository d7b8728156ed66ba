#pragma once
// What the game's rules need of the content: the table totals, the names they look up and the
// song keys pages may name.
#include <cstdint>

namespace datac {

struct RequiredItem {
    const char* name;
    std::int32_t min_maxcount;
    // A few keys only work as 0/1 flags, so their maxcount must be exactly 1.
    bool exactly = false;
};

// Large enough for the sellables and tokens a player piles up.
inline constexpr std::int32_t kLarge = 100;

inline constexpr RequiredItem kRequiredItems[] = {
    // Travel items.
    {"Library Travel First", 1},
    {"Library Travel Second", 1},
    {"Library Travel Third", 1},
    {"New to Museum", 1},
    {"Itinerary - Museum", 1},
    {"Museum Travel Final", 1},
    {"Standard Park Description", 1},
    {"Park Travel Second", 1},
    {"Park Travel Third", 1},
    // New-game flags.
    {"New to Park", 1},
    {"New to Library", 1},
    {"New to Gallery", 7},
    // Sticker and ending keys.
    {"Know Odile", 1},
    {"Comic - NAMED", 1, true},
    {"Play Perfect Ending - Harly", 1},
    {"Tobias - Counter", 4},
    {"Player_Story", 2},
    {"Play Perfect Ending - Tobias", 1},
    {"Tobias - Friendship", 1, true},
    {"Play Perfect Ending - Isolde", 1},
    // Project keys.
    {"Unlock Masterpiece", 1},
    {"Unlock Book", 1},
    {"Comic - TYPE A", 1},
    {"Comic - TYPE B", 1},
    {"Comic - TYPE C", 1},
    {"Comic - TYPE D", 1},
    {"Issue#6", 1},
    {"Book Complete", 1},
    // Comics, tokens and dresses.
    {"Comic Book", 1},
    {"Comic Prints - A", kLarge},
    {"Token - A Grade", kLarge},
    {"Token - B Grade", kLarge},
    {"Token - C Grade", kLarge},
    {"Token - Crafts", kLarge},
    {"Sketchbook Token", kLarge},
    {"Sun Dress", 1},
    {"Floral Dress", 1},
    {"Kimono Dress", 1},
    {"Mod Dress", 1},
    {"Ruffle Dress", 1},
};

// The project in the personal table that a new game does not add.
inline constexpr const char* kUnlistedProject = "Make an A-Grade Painting";

struct TableTotals {
    int records;       // records in the file
    int total;         // the record total at its head
    bool empty_first;  // the first record has an empty name
};
inline constexpr int kItemTotal = 83;
inline constexpr int kItemsPerType[] = {46, 0, 7, 30};
inline constexpr TableTotals kTableTotals[] = {
    {20, 20, false},  // basic
    {11, 11, false},  // premium
    {12, 14, true},   // professional: 11 jobs after an empty-named record, total 14
    {30, 30, false},  // personal
};

// Song keys of "&LOADMUSIC" and "&FADEMUSICTO".
inline constexpr const char* kMusicKeys[] = {
    "GETTING_BUSY",    "INTIMATE-WALK", "DAYBREAK",           "OUTSIDE_DAY", "OUTSIDE_NIGHT",
    "DANCE-RADIO-HIT", "LIBRARY",       "OUTSIDE_NIGHT_RAIN", "MUSEUM",      "PARK",
};

}  // namespace datac
