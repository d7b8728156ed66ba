/*
 * Holds a player to fixed tables of limits and answers which projects and pages the game's own
 * lists offer. BrokenStoryRules reads only the player it is given and appends one line of text per
 * broken rule, while WorkableProjects reads the global Player, which must be set before the call.
 * The two page functions work on the same page lists, one looking a name up and the other listing
 * file names.
 */
#include "tests/walk/walk_rules.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "game/hub/action_dialog.h"
#include "game/model/dialog_directory.h"
#include "game/model/item.h"
#include "game/model/player.h"
#include "game/model/task.h"
#include "tests/support/travel_items.h"

namespace {

constexpr std::array<const char*, 4> kComicTypes{"Comic - TYPE A", "Comic - TYPE B", "Comic - TYPE C",
                                                 "Comic - TYPE D"};

struct CountLimit {
    const char* item;
    int most;
};
constexpr std::array<CountLimit, 3> kCountLimits{{
    {"Comic - NAMED", 1},
    {"Tobias - Friendship", 1},
    {"Player_Story", 2},
}};

// The member pointers let one loop check every statistic; the upper limit is read from the player
// herself, so it moves when her maximum does.
struct StatLimit {
    const char* name;
    std::int32_t TPlayer::*value;
    std::int32_t TPlayer::*max;
};
constexpr std::array<StatLimit, 6> kStatLimits{{
    {"technical skill", &TPlayer::technicalskill, &TPlayer::maxtechnicalskill},
    {"social skill", &TPlayer::socialskill, &TPlayer::maxsocialskill},
    {"health", &TPlayer::Health, &TPlayer::maxhealth},
    {"stress", &TPlayer::stress, &TPlayer::maxstress},
    {"inspiration", &TPlayer::inspiration, &TPlayer::maxinspiration},
    {"renown", &TPlayer::renown, &TPlayer::maxrenown},
}};

// An item she does not have counts as 0, so it can never break an upper limit.
int CountOf(const TPlayer& player, const char* name) {
    const auto item = player.FindItem(name);
    return item ? item->count : 0;
}

const std::array<std::span<const std::string_view>, 6>& Directories() {
    static const std::array<std::span<const std::string_view>, 6> all{OPENING_PAGES, HELP_PAGES, LIBRARY_PAGES,
                                                                      MUSEUM_PAGES,  PARK_PAGES, PHONE_PAGES};
    return all;
}

}  // namespace

std::vector<std::string> BrokenStoryRules(const TPlayer& player) {
    std::vector<std::string> broken = TravelItemFaults(player);
    for (const CountLimit& limit : kCountLimits) {
        if (CountOf(player, limit.item) > limit.most) {
            broken.push_back(std::string(limit.item) + " is " + std::to_string(CountOf(player, limit.item)));
        }
    }
    // Counts the series held, not the copies: three of TYPE A make 1, while one of TYPE A and one
    // of TYPE C make 2 and are reported.
    const auto types = std::count_if(kComicTypes.begin(), kComicTypes.end(),
                                     [&](const char* item) { return CountOf(player, item) > 0; });
    if (types > 1) broken.push_back(std::to_string(types) + " comic series held");
    for (const StatLimit& limit : kStatLimits) {
        const std::int32_t value = player.*(limit.value);
        // Both ends are allowed: 0 and the maximum itself pass, -1 and maximum + 1 do not.
        if (value < 0 || value > player.*(limit.max)) {
            broken.push_back(std::string(limit.name) + " is " + std::to_string(value) + " of " +
                             std::to_string(player.*(limit.max)));
        }
    }
    return broken;
}

std::vector<std::string> WorkableProjects() {
    std::vector<std::string> workable;
    const auto list = TActionDialog::CreatePersonalProjectActionDialog();
    for (const std::string& name : list->todolist) {
        const auto found = Player->personaltasks.find(name);
        if (found == Player->personaltasks.end() || !found->second) continue;
        const TTask& project = *found->second;
        // The price matters only while costcovered is 0: a cost of 30 with 20 in hand rules the
        // project out, a cost equal to her money does not.
        const bool dear = project.costcovered == 0 && project.cost > Player->money;
        if (project.active == 1 && project.selectable != 0 && !dear) workable.push_back(name);
    }
    list->Kill();
    return workable;
}

bool IsDirectoryPage(const std::string& file) {
    // The lists hold names without an extension, so the last four characters are cut, whatever
    // they are: "Park.dif" is looked up as "Park". A name of four characters or fewer is looked up
    // whole.
    const std::string name = file.size() > 4 ? file.substr(0, file.size() - 4) : file;
    for (const auto& pages : Directories()) {
        if (std::find(pages.begin(), pages.end(), name) != pages.end()) return true;
    }
    return false;
}

std::vector<std::string> VenueAndPhoneEntries() {
    std::vector<std::string> entries;
    for (const auto& pages : {LIBRARY_PAGES, MUSEUM_PAGES, PARK_PAGES, PHONE_PAGES}) {
        for (std::string_view name : pages) entries.push_back(std::string(name) + ".dif");
    }
    return entries;
}
