#pragma once
// What a page's numbers mean for the heroine: the comparison rule of conditions and
// requirements, a choice's condition, the page's rewards, the tests by which a scene picks the
// page that opens a visit, and the story items the page commands recognise. Pure rules on the
// model's records, shared by every scene.
#include <cstdint>
#include <string>

class TDIF_File;
class TGameTime;
class TPlayer;

// The comparison rule: a negative requirement means at most its size, one above 999 exactly the
// requirement less 1000, any other at least the requirement. `atmost` asks for at most.
bool CheckValues(std::int32_t required, std::int32_t actual, bool atmost);

// The heroine's value of statistic index 0, 1, 2, 3, 5 or 7; nullptr for the indexes that name
// no statistic.
std::int32_t* StatisticOf(TPlayer& player, int index);
const std::int32_t* StatisticOf(const TPlayer& player, int index);
// Adds to statistic `index`, held between its lower and upper limit (the upper applied first),
// and recomputes the level where the statistic has one. Indexes that name nothing change nothing.
void AddToStatistic(TPlayer& player, int index, std::int64_t amount);

// Whether the heroine meets the condition of choice k (0 to 3): money at least, items and
// statistics by the comparison rule.
bool ChoiceQualifies(const TDIF_File& page, int k, const TPlayer& player);

// The page's money, item and statistic rewards.
void GivePageReward(const TDIF_File& page, TPlayer& player);

// How a scene tests the pages that may open a visit: the library skips statistic entries of 0;
// the museum (park, opening, closing, tutorial) tests every entry; the phone skips entries of 0,
// reads money as an upper limit and entry 7 as a range of renown levels.
enum class OpeningScanForm { Library, Museum, Phone };

bool PageOpensVisit(const TDIF_File& page, OpeningScanForm form, const TPlayer& player, const TGameTime& time);

// A range of renown levels written as digits: the first digit the lowest level, the others the
// highest ("46" is 4 to 6, "510" 5 to 10). A one-digit, zero or negative entry is no range.
struct TRenownRange {
    bool valid = false;
    std::int32_t min = 0;
    std::int32_t max = 0;
};
TRenownRange ExtractRenownRange(std::int32_t entry);

// Story items the page commands recognise.
// The five items whose removal by a page is a sale.
bool IsSellableItem(const std::string& name);
bool IsMasterpieceKey(const std::string& name);
bool IsAGradePaintingKey(const std::string& name);
// The comic project a comic item opens, or nullptr for any other item.
const char* ComicProjectOf(const std::string& name);
