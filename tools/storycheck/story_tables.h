#pragma once
// What the story checker knows of the game beyond the content itself: the rules it applies,
// where the scenes lay text out, which names each scene accepts, and the portraits that blink.
#include <array>
#include <string_view>

namespace storycheck {

enum class Severity { Error, Warning };

enum class Rule {
    FadeLink,          // BLACK, CROSSFADE and ANYWHERE pages follow choice 1's link
    UnlockProject,     // a key's projects are in the personal table
    RewardKey,         // keys come by "&ADDITEM", never by a reward
    Portrait,          // portraits in the bank, blink-table case
    TwoPerson,         // two-person pictures as support with an empty speaker
    CrossFadePicture,  // a cross-fade target's picture exists
    Music,             // song keys the page's scene has loaded
    Sound,             // spoken lines among the speech bank
    Sell,              // only the sellables, never in a call
    Forbidden,         // KEYPAD, SOUNDVOLUME
    Commissions,       // calls only, with a choice 3 to click
    Token,             // known command, exact spacing, paired ampersands
    CommandCount,      // at most 20 commands in a text
    Character,         // only font characters
    Width,             // lines and choices stay inside their scene's text column
    Rows,              // a visible row never stands next to another
    ChoiceLine,        // a choice is one line
    Argument,          // BACK, AVATAR, RANDIF, SPENDTURNS ranges and places
    Reachable,         // every page reached from a root
    DeadEnd,           // every ordinary page can be left
    EndReachable,      // an end page can be reached from every page
    Ending,            // ending chains: a quiet first page, click-anywhere end pages
    PayingLoop,        // no loop of links through a page that pays
    PayingBack,        // no BACK after a page that pays
    Fade,              // WHITE, BLACK and CROSSFADE combinations
    CrossFadeTarget,   // a cross-fade target is reached only by its cross-fade
    Calendar,          // reqYOGI 0, reqDOWI 0 or 1
    EntryMusic,        // every venue entry starts its music
    Fallback,          // a requirement-free venue entry for every turn and weekday
    StartPages,        // the opening and the tutorial open when the game opens them
    RenownRange,       // phone renown ranges
    FirstVisit,        // first-visit pages are not shadowed by earlier entries
    Size,              // path lengths from entries
};

struct RuleInfo {
    Rule rule;
    std::string_view name;  // shown after each finding
    Severity severity;
};

inline constexpr std::array<RuleInfo, 33> RULES{{
    {Rule::FadeLink, "fade-link", Severity::Error},
    {Rule::UnlockProject, "unlock-project", Severity::Error},
    {Rule::RewardKey, "reward-key", Severity::Error},
    {Rule::Portrait, "portrait", Severity::Error},
    {Rule::TwoPerson, "two-person", Severity::Error},
    {Rule::CrossFadePicture, "crossfade-picture", Severity::Error},
    {Rule::Music, "music", Severity::Error},
    {Rule::Sound, "sound", Severity::Error},
    {Rule::Sell, "sell", Severity::Error},
    {Rule::Forbidden, "forbidden", Severity::Error},
    {Rule::Commissions, "commissions", Severity::Error},
    {Rule::Token, "token", Severity::Error},
    {Rule::CommandCount, "command-count", Severity::Error},
    {Rule::Character, "character", Severity::Error},
    {Rule::Width, "width", Severity::Error},
    {Rule::Rows, "rows", Severity::Error},
    {Rule::ChoiceLine, "choice-line", Severity::Error},
    {Rule::Argument, "argument", Severity::Error},
    {Rule::Reachable, "reachable", Severity::Error},
    {Rule::DeadEnd, "dead-end", Severity::Error},
    {Rule::EndReachable, "end-reachable", Severity::Error},
    {Rule::Ending, "ending", Severity::Error},
    {Rule::PayingLoop, "paying-loop", Severity::Error},
    {Rule::PayingBack, "paying-back", Severity::Error},
    {Rule::Fade, "fade", Severity::Error},
    {Rule::CrossFadeTarget, "crossfade-target", Severity::Error},
    {Rule::Calendar, "calendar", Severity::Error},
    {Rule::EntryMusic, "entry-music", Severity::Error},
    {Rule::Fallback, "fallback", Severity::Error},
    {Rule::StartPages, "start-pages", Severity::Error},
    {Rule::RenownRange, "renown-range", Severity::Error},
    {Rule::FirstVisit, "first-visit", Severity::Error},
    // Path lengths are targets for writers, not faults a player meets.
    {Rule::Size, "size", Severity::Warning},
}};

constexpr const RuleInfo& InfoOf(Rule rule) {
    for (const RuleInfo& info : RULES) {
        if (info.rule == rule) return info;
    }
    return RULES[0];
}

// The scenes a page can be played in.
enum class Scene { Opening, Tutorial, Library, Museum, Park, Phone, Closing };
inline constexpr int SCENE_COUNT = 7;
inline constexpr std::array<std::string_view, SCENE_COUNT> SCENE_NAMES{"opening", "tutorial", "library", "museum",
                                                                       "park",    "phone",    "closing"};

// Where the scenes lay text out, and how far it may run: the text column ends at x 760, and in
// calls at x 600, where the heroine's phone portrait starts.
inline constexpr double LINE_X = 230;
inline constexpr double LINE_X_CLOSING = 405;
inline constexpr double LINE_SCALE = 1.05;
inline constexpr double CHOICE_X = 260;
inline constexpr double CHOICE_X_CLOSING = 435;
inline constexpr double CHOICE_SCALE = 1.0;
inline constexpr double TEXT_RIGHT = 760;
inline constexpr double CALL_RIGHT = 600;
inline constexpr std::array<std::string_view, 4> COMIC_TYPES{"Comic - TYPE A", "Comic - TYPE B", "Comic - TYPE C",
                                                             "Comic - TYPE D"};

// Song keys each scene has loaded when its pages run.
inline constexpr std::array<std::string_view, 3> ALWAYS_LOADED{"GETTING_BUSY", "INTIMATE-WALK", "DAYBREAK"};
inline constexpr std::array<std::string_view, 2> VENUE_LOADED{"OUTSIDE_DAY", "OUTSIDE_NIGHT"};
struct SceneMusic {
    Scene scene;
    std::array<std::string_view, 3> own;
};
inline constexpr std::array<SceneMusic, 3> VENUE_MUSIC{{
    {Scene::Library, {"DANCE-RADIO-HIT", "LIBRARY", "OUTSIDE_NIGHT_RAIN"}},
    {Scene::Museum, {"MUSEUM", "", ""}},
    {Scene::Park, {"PARK", "", ""}},
}};

// The spoken lines "&PLAYSOUND" may name (any case).
inline constexpr std::array<std::string_view, 32> SPOKEN_LINES{
    "jobs_easy01",
    "jobs_easy02",
    "jobs_easy03",
    "jobs_hard01",
    "jobs_hard02",
    "jobs_no_chance01",
    "jobs_no_chance02",
    "PROMO",
    "sleep01",
    "sleep02",
    "sleep03",
    "sleep04",
    "sleep05",
    "sleep06",
    "task_complete01",
    "task_complete02",
    "task_complete03",
    "task_complete04",
    "task_work_average01",
    "task_work_average02",
    "task_work_average03",
    "task_work_average04",
    "task_work_good01",
    "task_work_good02",
    "task_work_good03",
    "task_work_good04",
    "task_work_good05",
    "task_work_poor01",
    "task_work_poor02",
    "task_work_poor03",
    "task_work_poor04",
    "task_work_poor05",
};

// The only items a market sells and a sale journal records.
inline constexpr std::array<std::string_view, 5> SELLABLES{"Comic Prints - A", "Token - Crafts", "Token - A Grade",
                                                           "Token - B Grade", "Token - C Grade"};

// The closing scene's first pages, chosen by the ending rules at the win.
inline constexpr std::array<std::string_view, 16> ENDING_PAGES{
    "Ending_Hartley01", "Ending_Tobias01",  "Ending_Isolde01",  "Ending_Dressmaker01",
    "Ending_Generic01", "Ending_Generic02", "Ending_Generic03", "Ending_Generic04",
    "Ending_Generic05", "Ending_Generic06", "Ending_Generic07", "Ending_Generic08",
    "Ending_Generic09", "Ending_Generic10", "Ending_Generic11", "Ending_Generic12",
};

// Keys whose "&ADDITEM" opens projects, and the projects they switch.
struct UnlockKey {
    std::string_view item;
    std::array<std::string_view, 2> projects;
};
inline constexpr std::array<UnlockKey, 6> UNLOCK_KEYS{{
    {"Unlock Masterpiece", {"Paint My Masterpiece!", "Paint My Masterpiece?"}},
    {"Unlock Book", {"Tobias's Request", "Writing a Book"}},
    {"Comic - TYPE A", {"A Rose Named Daisy #2 of 6", "Make My Own Comic Book"}},
    {"Comic - TYPE B", {"Wickershams #2 of 6", "Make My Own Comic Book"}},
    {"Comic - TYPE C", {"Call Me Ninja #2 of 6", "Make My Own Comic Book"}},
    {"Comic - TYPE D", {"Yours Sincerely #2 of 6", "Make My Own Comic Book"}},
}};

// Items a new game holds one of; everything else starts at 0.
inline constexpr std::array<std::string_view, 6> NEW_GAME_ITEMS{"New to Park",    "Standard Park Description",
                                                                "New to Library", "Library Travel First",
                                                                "New to Museum",  "New to Gallery"};
// Items whose being held marks a place's first visit.
inline constexpr std::array<std::string_view, 3> FIRST_VISIT_ITEMS{"New to Library", "New to Museum", "New to Park"};

// Two-person pictures: shown as the support picture, their copy fills the speaker's place.
inline constexpr std::string_view TWO_PERSON_PREFIX = "Odile_Hartley";
// The heroine's portraits: a name starting so (any case) becomes "avatar" + the rest.
inline constexpr std::string_view AVATAR_PREFIX = "AVATAR";

}  // namespace storycheck
