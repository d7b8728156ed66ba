/*
 * Decides what the numbers in a page record mean for the heroine and applies its rewards.
 * Conditions on items and statistics go through CheckValues, except the phone's renown entry,
 * which is read as a range of levels. Statistics are reached through the STAT_RULES table, which
 * ties an index to a TPlayer member, its bounds and its level, so reading and adding agree on
 * which indexes exist. The tests change nothing; only AddToStatistic and GivePageReward write to
 * the player.
 */
#include "game/scenes/page_rules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "game/model/dif_file.h"
#include "game/model/game_time.h"
#include "game/model/page_command.h"
#include "game/model/player.h"

namespace {

enum class StatLevel { None, Technical, Social, Renown };

// Each statistic a page may name: where it lives, its bounds and its level.
struct TStatRule {
    int index;
    // Pointers to members, so one constant table serves whichever player is passed in.
    std::int32_t TPlayer::*value;
    std::int32_t TPlayer::*max;
    std::int32_t lower;
    // Which level has to be recomputed when the value changes; None for statistics without one.
    StatLevel level;
};

constexpr std::int32_t kSocialFloor = 10;
constexpr std::int32_t kRenownFloor = 10;

constexpr std::array<TStatRule, 6> STAT_RULES{{
    {TPlayer::STAT_TECHNICAL, &TPlayer::technicalskill, &TPlayer::maxtechnicalskill, 0, StatLevel::Technical},
    {TPlayer::STAT_SOCIAL, &TPlayer::socialskill, &TPlayer::maxsocialskill, kSocialFloor, StatLevel::Social},
    {TPlayer::STAT_HEALTH, &TPlayer::Health, &TPlayer::maxhealth, 0, StatLevel::None},
    {TPlayer::STAT_STRESS, &TPlayer::stress, &TPlayer::maxstress, 0, StatLevel::None},
    {TPlayer::STAT_INSPIRATION, &TPlayer::inspiration, &TPlayer::maxinspiration, 0, StatLevel::None},
    {TPlayer::STAT_RENOWN, &TPlayer::renown, &TPlayer::maxrenown, kRenownFloor, StatLevel::Renown},
}};

const TStatRule* RuleOf(int index) {
    for (const TStatRule& rule : STAT_RULES) {
        if (rule.index == index) return &rule;
    }
    return nullptr;
}

// Requirement numbers above this ask for an exact value.
constexpr std::int32_t kExactBase = 1000;
// 999 itself still means at least 999; exact values start with 1000, which asks for exactly 0.
constexpr std::int32_t kExactThreshold = 999;

// reqTOD: any time, or by day (morning and afternoon) or at night only.
constexpr std::uint16_t kAnyTime = 2;
constexpr std::uint16_t kByDay = 0;
constexpr std::uint16_t kAtNight = 1;
// reqDOW 7 is any weekday; reqDOWI 1 turns the weekday into the one day barred, 2 and more ask
// for that occurrence of the weekday.
constexpr std::uint16_t kAnyWeekday = 7;
constexpr std::uint16_t kWeekdayBarred = 1;
constexpr std::uint16_t kFirstOccurrenceTest = 2;

constexpr std::array<std::string_view, 5> SELLABLE_ITEMS{"Comic Prints - A", "Token - Crafts", "Token - A Grade",
                                                         "Token - B Grade", "Token - C Grade"};

struct TComicProject {
    std::string_view item;
    const char* project;
};
constexpr std::array<TComicProject, 4> COMIC_PROJECTS{{
    {"Comic - TYPE A", "A Rose Named Daisy #2 of 6"},
    {"Comic - TYPE B", "Wickershams #2 of 6"},
    {"Comic - TYPE C", "Call Me Ninja #2 of 6"},
    {"Comic - TYPE D", "Yours Sincerely #2 of 6"},
}};

bool ItemMeets(const TPlayer& player, const std::string& name, std::int32_t required) {
    const auto item = player.FindItem(name);
    // An item the player has no record of fails even an at-most requirement such as -3.
    return item && CheckValues(required, item->count, false);
}

// The calendar's count of the current weekday.
std::uint16_t OccurrenceOf(const TGameTime& time) {
    // In the order of dwe, with Sunday as 0.
    const std::array<std::uint16_t, TGameTime::DAYS_IN_WEEK> counts{time.sunnum, time.monnum, time.tuenum, time.wednum,
                                                                    time.thunum, time.frinum, time.satnum};
    // A weekday out of range counts as 0, which no occurrence test accepts, since those ask for 2
    // or more.
    return time.dwe < counts.size() ? counts[time.dwe] : 0;
}

bool TimeMeets(const TDIF_File& page, const TGameTime& time) {
    if (page.reqTOD != kAnyTime) {
        // Every turn but NIGHT counts as day. A reqTOD other than 0, 1 or 2 matches neither and
        // keeps the page shut.
        const std::uint16_t wanted = time.onturn == TGameTime::NIGHT ? kAtNight : kByDay;
        if (page.reqTOD != wanted) return false;
    }
    if (page.reqDOW != kAnyWeekday) {
        // With reqDOW 3, a reqDOWI of 1 opens the page on every day but Wednesday, while 0 opens
        // it on Wednesday only.
        if (page.reqDOWI == kWeekdayBarred) {
            if (time.dwe == page.reqDOW) return false;
        } else if (time.dwe != page.reqDOW) {
            return false;
        }
    }
    // Stands outside the weekday test, so it also works with any weekday: reqDOW 5 with reqDOWI 2
    // needs a Friday while frinum is 2, and reqDOW 7 with reqDOWI 2 takes any day whose own count
    // is 2.
    if (page.reqDOWI >= kFirstOccurrenceTest) {
        if (OccurrenceOf(time) != page.reqDOWI) return false;
    }
    // A reqYOGI of 0 leaves the year open.
    if (page.reqYOGI != 0 && page.reqYOGI != time.year) return false;
    return true;
}

}  // namespace

bool CheckValues(std::int32_t required, std::int32_t actual, bool atmost) {
    // Widened to 64 bits because the lowest 32-bit value has no positive counterpart to negate
    // into.
    std::int64_t wanted = required;
    if (wanted < 0) {
        atmost = true;
        wanted = -wanted;
    }
    // 1005 asks for exactly 5. The at-most case is kept out, so -1005 means at most 1005 and not
    // exactly 5.
    if (wanted > kExactThreshold && !atmost) return actual == wanted - kExactBase;
    if (atmost) return actual <= wanted;
    return actual >= wanted;
}

std::int32_t* StatisticOf(TPlayer& player, int index) {
    const TStatRule* rule = RuleOf(index);
    return rule ? &(player.*(rule->value)) : nullptr;
}

const std::int32_t* StatisticOf(const TPlayer& player, int index) {
    const TStatRule* rule = RuleOf(index);
    return rule ? &(player.*(rule->value)) : nullptr;
}

void AddToStatistic(TPlayer& player, int index, std::int64_t amount) {
    const TStatRule* rule = RuleOf(index);
    if (!rule) return;
    std::int32_t& value = player.*(rule->value);
    value = SaturatedAdd(value, amount);
    value = std::min(value, player.*(rule->max));
    // The lower limit comes last and so wins over the upper: social skill 12 with -5 added gives 7
    // and is raised to 10. The level below is then computed from the value after both limits.
    value = std::max(value, rule->lower);
    switch (rule->level) {
        case StatLevel::Technical: player.CalculateTechnicalLevel(); break;
        case StatLevel::Social: player.CalculateSocialLevel(); break;
        case StatLevel::Renown: player.CalculateRenownLevel(); break;
        case StatLevel::None: break;
    }
}

bool ChoiceQualifies(const TDIF_File& page, int k, const TPlayer& player) {
    if (k < 0 || k >= TDIF_File::CHOICES) return false;
    if (player.money < page.ifmoney[k]) return false;
    for (int m = 0; m < TDIF_File::CHOICE_TESTS; ++m) {
        // An empty name means no item is asked for in this slot.
        const std::string& name = page.ifitem[k][m];
        if (!name.empty() && !ItemMeets(player, name, page.ifitemamount[k][m])) return false;
    }
    for (int j = 0; j < TDIF_File::ENTRIES; ++j) {
        const std::int32_t* value = StatisticOf(player, j);
        // Entries of 0 are not skipped here; they ask for at least 0. Indexes that name no
        // statistic are.
        if (value && !CheckValues(page.ifstat[k][j], *value, false)) return false;
    }
    return true;
}

void GivePageReward(const TDIF_File& page, TPlayer& player) {
    player.money = SaturatedAdd(player.money, page.rewardmoney);
    for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
        if (!page.rewarditem[i].empty()) {
            // A reward for an item the player has no record of is passed over; no new item is
            // made.
            if (const auto item = player.FindItem(page.rewarditem[i])) {
                item->count = SaturatedAdd(item->count, page.rewarditembonus[i]);
                // A negative bonus takes items away, but not below none: a count of 2 with -5 ends
                // at 0.
                if (item->count < 1) item->count = 0;
                if (item->count > item->maxcount) item->count = item->maxcount;
            }
        }
        // Outside the item test, so the statistic of an entry is paid whether or not the entry
        // names an item.
        AddToStatistic(player, i, page.rewardstats[i]);
    }
}

bool PageOpensVisit(const TDIF_File& page, OpeningScanForm form, const TPlayer& player, const TGameTime& time) {
    if (!TimeMeets(page, time)) return false;
    if (form == OpeningScanForm::Phone) {
        // For the phone a requirement of 200 shuts the page to a heroine with 250; 0 or less sets
        // no limit.
        if (page.requirementmoney > 0 && player.money > page.requirementmoney) return false;
    } else if (page.requirementmoney > 0 && player.money < page.requirementmoney) {
        // A page that asks for no money opens for a heroine in debt too: a job's cost or a
        // missed deadline can leave her below nothing, and every place would shut its doors.
        return false;
    }
    for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
        const std::string& item = page.requirementitem[i];
        // Tested before the statistic is looked up, so an entry whose index names no statistic can
        // still require an item.
        if (!item.empty() && !ItemMeets(player, item, page.requirementitembonus[i])) return false;
        const std::int32_t required = page.requirementstats[i];
        const std::int32_t* value = StatisticOf(player, i);
        if (!value) continue;
        if (form != OpeningScanForm::Museum && required == 0) continue;
        if (form == OpeningScanForm::Phone && i == TPlayer::STAT_RENOWN) {
            const TRenownRange range = ExtractRenownRange(required);
            // Compares the renown level, not the renown points. An entry that is not 0 but forms
            // no range, such as 7 or a negative number, keeps the page shut.
            if (!range.valid || player.renownlevel < range.min || player.renownlevel > range.max) return false;
            continue;
        }
        if (!CheckValues(required, *value, false)) return false;
    }
    return true;
}

TRenownRange ExtractRenownRange(std::int32_t entry) {
    TRenownRange range;
    // At least two digits: one for the lowest level, the rest for the highest.
    constexpr std::int32_t kTwoDigits = 10;
    if (entry < kTwoDigits) return range;
    std::int32_t power = 1;
    // Finds the place value of the first digit: 46 gives 10, so min is 4 and max 6; 510 gives 100,
    // so min is 5 and max 10. The lowest level is therefore one digit, 1 to 9. A reversed entry
    // such as 64 still counts as valid, but no level lies within it.
    for (std::int32_t rest = entry; rest >= 10; rest /= 10) power *= 10;
    range.valid = true;
    range.min = entry / power;
    range.max = entry - range.min * power;
    return range;
}

bool IsSellableItem(const std::string& name) {
    return std::find(SELLABLE_ITEMS.begin(), SELLABLE_ITEMS.end(), name) != SELLABLE_ITEMS.end();
}

bool IsMasterpieceKey(const std::string& name) { return name == "Unlock Masterpiece"; }

// Matches anywhere in the name and needs the space after "grade", so that the text alone without
// it is no match.
bool IsAGradePaintingKey(const std::string& name) { return name.find("Unlock A grade ") != std::string::npos; }

const char* ComicProjectOf(const std::string& name) {
    for (const TComicProject& comic : COMIC_PROJECTS) {
        // The project name is a string literal, so the pointer handed out stays good for the whole
        // run and must not be freed.
        if (comic.item == name) return comic.project;
    }
    return nullptr;
}
