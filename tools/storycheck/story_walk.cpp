/*
 * Plays whole games at random through the story's pages and reports the pages visited, the endings
 * reached and problems such as a stuck visit. WalkStory builds the model once and hands it to one
 * Walker, whose PlayGame starts a fresh Heroine, plays the opening and tutorial, runs the days of
 * home work, visits and calls, and closes with the page Ending chooses. Visits and calls pick an
 * entry for Play, which runs each page's commands and follows a random link until an end page. All
 * games share one Dice, so adding or moving a draw changes everything drawn after it.
 */
#include "tools/storycheck/story_walk.h"

#include <algorithm>
#include <array>

#include "tools/storycheck/story_checks.h"

namespace storycheck {

namespace {

constexpr int kTurnsPerDay = 3;
constexpr int kNightTurn = 2;
constexpr int kWeekdays = 7;
// Bounds one Play, so a loop of links ends as a reported problem instead of hanging the walk.
constexpr int kMaxPagesPerVisit = 200;
constexpr int kMaxVisitors = 20;
constexpr int kRenownIndex = 7;

// A small generator of our own, so a seed gives the same games on every platform.
class Dice {
public:
    // The added 1 gives seed 0 the state 1; from state 0 the shifts in Next would give only 0.
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 to n - 1.
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<std::uint32_t>(n)) : 0; }
    // True with the chance in thousandths.
    bool Chance(int per_mille) { return Below(1000) < per_mille; }

private:
    std::uint32_t state_;
};

// The travel items of each place: exactly one of each row is held at every moment.
constexpr std::array<std::array<std::string_view, 3>, 3> TRAVEL_ITEMS{{
    {"Library Travel First", "Library Travel Second", "Library Travel Third"},
    {"New to Museum", "Itinerary - Museum", "Museum Travel Final"},
    {"Standard Park Description", "Park Travel Second", "Park Travel Third"},
}};
constexpr std::array<std::string_view, 4> DRESSES{"Sun Dress", "Floral Dress", "Kimono Dress", "Mod Dress"};

struct StatRule {
    int index;   // the statistic index pages' conditions use
    int low;
    int high;
    int start;   // a new game's value
};
// Technical, social, health, stress, inspiration, renown.
constexpr std::array<StatRule, 6> STATS{{{0, 0, 1000, 100}, {1, 10, 100, 10}, {2, 0, 100, 100},
                                          {3, 0, 100, 0},   {5, 0, 100, 0},   {7, 10, 100, 10}}};
// "&STATnn": the statistic index each number changes; -1 for none. Stress and inspiration take
// no bounds from the command.
constexpr std::array<int, 11> STAT_COMMAND_INDEX{-1, 0, 1, 2, 3, 5, 7, -1, -1, -1, -1};

struct Heroine {
    std::map<std::string, std::int64_t> counts;
    std::int64_t money = 0;
    // Slots without a StatRule, such as 4, start at 0 and stay there, since nothing in the walk
    // changes them.
    std::array<std::int64_t, 10> stats{};
    int turn = 0;
    int weekday = 0;
    int series_done = 0;

    std::int64_t Count(const std::string& item) const {
        const auto found = counts.find(item);
        return found == counts.end() ? 0 : found->second;
    }
    // Anything below 20 is level 1, then each ten is a level: 20 gives 2, 57 gives 5 and 100 gives
    // 10. Without the first case a value below 10 would be level 0.
    int RenownLevel() const {
        constexpr int kFirstLevelRenown = 20;
        return stats[kRenownIndex] < kFirstLevelRenown ? 1 : static_cast<int>(stats[kRenownIndex] / 10);
    }
};

class Walker {
public:
    Walker(const Story& story, const StoryModel& model, const WalkOptions& options, WalkReport& report)
        : story_(story), model_(model), options_(options), report_(report), dice_(options.seed) {
        for (Scene scene : {Scene::Library, Scene::Museum, Scene::Park, Scene::Phone}) {
            for (const std::string& name : DirectoryPages(scene)) {
                // Names without a page are dropped here, which lets Visit and Call use pages.at
                // without a check. The directory order is kept because Visit takes the first page
                // that qualifies.
                if (model.pages.count(name)) directories_[scene].push_back(name);
            }
        }
    }

    void PlayGame() {
        Heroine h;
        for (const auto& [name, item] : story_.items) h.counts[name] = 0;
        for (std::string_view item : NEW_GAME_ITEMS) h.counts[std::string(item)] = 1;
        for (const StatRule& rule : STATS) h.stats[rule.index] = rule.start;
        // Has to come before the first Play, since the page methods reach the game's state through
        // this pointer. It points at a local, so it holds only while this call runs.
        heroine_ = &h;
        Play(DirectoryPages(Scene::Opening).front(), Scene::Opening);
        Play(DirectoryPages(Scene::Tutorial).front(), Scene::Tutorial);
        for (int day = 0; day < options_.days; ++day) {
            for (int turn = 0; turn < kTurnsPerDay; ++turn) {
                h.turn = turn;
                WorkAtHome(h);
                // Of the 100 values, 0 to 54 mean a venue visit, 55 to 61 a call, and the other 38
                // a turn with nothing but work at home.
                const int action = dice_.Below(100);
                if (action < 55) {
                    static constexpr Scene kVenues[] = {Scene::Library, Scene::Museum, Scene::Park};
                    Visit(kVenues[dice_.Below(3)]);
                } else if (action < 62) {
                    Call();
                }
                CheckCounts(h, day);
            }
            h.weekday = (h.weekday + 1) % kWeekdays;
        }
        const std::string ending = Ending(h);
        ++report_.endings[ending];
        Play(ending, Scene::Closing);
        ++report_.games;
    }

private:
    void Problem(const std::string& kind, const std::string& example) {
        // A new kind starts with count 0, so only its first example is stored and later ones just
        // raise the count. Text that varies inside kind splits the tally; such detail belongs in
        // example.
        auto& [count, first] = report_.problems[kind];
        if (count++ == 0) first = example;
    }

    // Items the story does not define are ignored. The count stays between 0 and the item's
    // maxcount: 3 held plus 4 with a maxcount of 5 gives 5.
    void Add(const std::string& item, std::int64_t amount) {
        const auto found = story_.items.find(item);
        if (found == story_.items.end()) return;
        std::int64_t& count = heroine_->counts[item];
        count = std::clamp<std::int64_t>(count + amount, 0, found->second->maxcount);
    }

    // Money, skills and project rewards that would come from work at home.
    void WorkAtHome(Heroine& h) {
        static constexpr int kPay[] = {0, 0, 50, 120, 300};
        h.money += kPay[dice_.Below(5)];
        // Adds 0 to 12, 6 on average, so work at home alone needs about 150 turns, or 50 days, to
        // go from 100 to 1000.
        h.stats[0] = std::min<std::int64_t>(1000, h.stats[0] + dice_.Below(13));
        h.stats[1] = std::min<std::int64_t>(100, h.stats[1] + dice_.Below(2));
        h.stats[kRenownIndex] = std::min<std::int64_t>(100, h.stats[kRenownIndex] + (dice_.Chance(300) ? 1 : 0));
        if (h.Count("Comic Book") == 0 && dice_.Chance(20)) Add("Comic Book", 1);
        const bool series = std::any_of(COMIC_TYPES.begin(), COMIC_TYPES.end(),
                                        [&](std::string_view type) { return h.Count(std::string(type)) > 0; });
        // The order of the tests matters: series_done rises only when a comic type is held and the
        // 1.5% draw succeeds. The fifth success, about 333 such turns in on average, adds the
        // item.
        if (series && dice_.Chance(15) && ++h.series_done >= 5) Add("Issue#6", 1);
        if (h.Count("Unlock Book") > 0 && dice_.Chance(15)) Add("Book Complete", 1);
        for (std::string_view dress : DRESSES) {
            if (dice_.Chance(3)) Add(std::string(dress), 1);
        }
        for (std::string_view token : {"Token - C Grade", "Token - Crafts", "Token - B Grade"}) {
            if (dice_.Chance(100)) Add(std::string(token), 1 + dice_.Below(5));
        }
    }

    bool Qualifies(const TDIF_File& page, bool phone) const {
        const Heroine& h = *heroine_;
        if (!OpensAt(page, h.turn == kNightTurn ? 1 : 0, h.weekday)) return false;
        // With a requirement of 500, a venue page needs at least 500 and a call at most 500. For a
        // call, 0 means no limit.
        if (phone ? page.requirementmoney > 0 && h.money > page.requirementmoney : h.money < page.requirementmoney) {
            return false;
        }
        for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
            const std::string& item = page.requirementitem[i];
            if (!item.empty() && (!story_.items.count(item) || !Passes(page.requirementitembonus[i], h.Count(item)))) {
                return false;
            }
            const std::int32_t stat = page.requirementstats[i];
            if (stat == 0) continue;
            if (phone && i == kRenownIndex) {
                const std::string digits = std::to_string(stat);
                // One digit gives a lowest level but no highest, and std::stoi would throw on the
                // empty rest. With two or more, 25 lets in levels 2 to 5 and 110 levels 1 to 10.
                if (digits.size() < 2) return false;
                const int level = h.RenownLevel();
                if (level < digits[0] - '0' || level > std::stoi(digits.substr(1))) return false;
            } else if (!Passes(stat, h.stats[i])) {
                return false;
            }
        }
        return true;
    }

    // The first qualifying page in directory order wins, so an earlier entry can hide a later one.
    // When none qualifies, the problem is recorded and the turn goes on.
    void Visit(Scene scene) {
        for (const std::string& name : directories_[scene]) {
            if (!Qualifies(*model_.pages.at(name).page, false)) continue;
            ++report_.visits;
            Play(name, scene);
            return;
        }
        Problem("no page opens a " + std::string(SCENE_NAMES[static_cast<int>(scene)]) + " visit",
                "weekday " + std::to_string(heroine_->weekday) + ", turn " + std::to_string(heroine_->turn));
    }

    // Unlike Visit, draws evenly among all the calls that qualify; having none is not recorded as
    // a problem.
    void Call() {
        std::vector<std::string> calls;
        for (const std::string& name : directories_[Scene::Phone]) {
            if (Qualifies(*model_.pages.at(name).page, true)) calls.push_back(name);
        }
        if (calls.empty()) return;
        ++report_.calls;
        Play(calls[dice_.Below(static_cast<int>(calls.size()))], Scene::Phone);
    }

    // Runs a page's commands; returns the links random-link commands set, by choice.
    std::map<int, std::string> RunCommands(const PageModel& page) {
        Heroine& h = *heroine_;
        std::map<int, std::string> drawn;
        // Commands act in page order on the live counts, so a Sell after an AddItem can sell what
        // was just added.
        for (const PageCommandAt& at : page.commands) {
            const TPageCommand& c = at.command;
            if (!c.valid) continue;
            switch (c.kind) {
            case PageCommandKind::AddItem:
                Add(c.name, c.number);
                // The key's count goes straight back to 0, so no later requirement or condition
                // sees it as held.
                if (c.name == "Unlock Masterpiece") h.counts[c.name] = 0;
                break;
            case PageCommandKind::SubItem:
                if (story_.items.count(c.name)) {
                    std::int64_t& count = h.counts[c.name];
                    count = c.all ? 0 : std::max<std::int64_t>(0, count - c.number);
                }
                break;
            case PageCommandKind::Money:
                h.money += c.number;
                break;
            case PageCommandKind::Stat:
                if (const int index = STAT_COMMAND_INDEX[c.stat]; index >= 0) {
                    const auto rule = std::find_if(STATS.begin(), STATS.end(), [&](const StatRule& r) { return r.index == index; });
                    // Stress and inspiration can leave their range here: stress 95 plus 10 is 105,
                    // which CheckCounts reports if nothing brings it back before the turn ends.
                    const bool bounded = index != 3 && index != 5;
                    h.stats[index] += c.number;
                    if (bounded) h.stats[index] = std::clamp<std::int64_t>(h.stats[index], rule->low, rule->high);
                }
                break;
            case PageCommandKind::Sell: {
                if (!story_.items.count(c.name)) break;
                std::int64_t& stock = h.counts[c.name];
                // Fixed before the loop, which lowers stock as it sells. There is one draw for
                // each item offered, so stock cannot drop below 0: with 25 held and a chance of
                // 40, 20 draws sell 8 on average.
                const std::int64_t offered = std::min<std::int64_t>(stock, kMaxVisitors);
                for (std::int64_t i = 0; i < offered; ++i) {
                    if (dice_.Below(100) < c.chance) {
                        --stock;
                        h.money += c.price;
                    }
                }
                break;
            }
            case PageCommandKind::RandIf:
                // Keyed from 0 like k in Destination, while the command counts choices from 1. A
                // second RandIf for the same choice replaces the first draw.
                drawn[c.number - 1] = c.pages[dice_.Below(static_cast<int>(c.pages.size()))];
                break;
            default:
                break;
            }
        }
        return drawn;
    }

    // All tests must pass, as in Qualifies, but here money is a floor and renown an ordinary
    // statistic in every scene, calls included.
    bool ConditionHolds(const TDIF_File& page, int k) const {
        const Heroine& h = *heroine_;
        if (h.money < page.ifmoney[k]) return false;
        for (int m = 0; m < TDIF_File::CHOICE_TESTS; ++m) {
            const std::string& item = page.ifitem[k][m];
            if (!item.empty() && (!story_.items.count(item) || !Passes(page.ifitemamount[k][m], h.Count(item)))) {
                return false;
            }
        }
        for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
            if (page.ifstat[k][i] != 0 && !Passes(page.ifstat[k][i], h.stats[i])) return false;
        }
        return true;
    }

    // Where choice k leads now; empty when nowhere.
    std::string Destination(const PageModel& page, int k, const std::map<int, std::string>& drawn,
                            const std::vector<std::string>& path) const {
        const TDIF_File& record = *page.page;
        // A choice with a conditional link never falls through to its plain link, even when the
        // condition fails.
        if (!record.iflink[k].empty()) return LinkTarget(ConditionHolds(record, k) ? record.iflink[k] : record.elselink[k]);
        if (const auto found = drawn.find(k); found != drawn.end()) return found->second;
        for (const PageCommandAt& at : page.commands) {
            if (at.command.valid && at.command.kind == PageCommandKind::Back && at.command.number == k + 1) {
                // The path ends with the page being played, so the one before it is second from
                // the end, and a first page has none. Going back adds to the path too: after A, B
                // and A again, a Back on A leads to B.
                return path.size() >= 2 ? path[path.size() - 2] : "";
            }
        }
        return LinkTarget(record.Selection(k)[2]);
    }

    void GiveRewards(const TDIF_File& page) {
        Heroine& h = *heroine_;
        h.money += page.rewardmoney;
        for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
            const auto item = story_.items.find(page.rewarditem[i]);
            if (!page.rewarditem[i].empty() && item != story_.items.end()) {
                std::int64_t& count = h.counts[page.rewarditem[i]];
                count += page.rewarditembonus[i];
                if (count < 1) count = 0;
                count = std::min<std::int64_t>(count, item->second->maxcount);
            }
            const auto rule = std::find_if(STATS.begin(), STATS.end(), [&](const StatRule& r) { return r.index == i; });
            if (page.rewardstats[i] != 0 && rule != STATS.end()) {
                // Rewards keep every statistic that has a rule in its range, stress and
                // inspiration too: stress 95 plus 10 stops at 100 here.
                h.stats[i] = std::clamp<std::int64_t>(h.stats[i] + page.rewardstats[i], rule->low, rule->high);
            }
        }
    }

    void Play(const std::string& first, Scene scene) {
        std::vector<std::string> path;
        std::string current = first;
        for (int step = 0; step < kMaxPagesPerVisit; ++step) {
            const auto found = model_.pages.find(current);
            if (found == model_.pages.end()) {
                Problem("a link leads to no page", current);
                return;
            }
            const PageModel& page = found->second;
            report_.visited.insert(current);
            // Only the first page of a visit counts as opened; a root reached later by a link is
            // just visited.
            if (step == 0 && page.root) report_.opened.insert(current);
            path.push_back(current);
            // Runs before the end test, so an end page's commands still act, and before
            // Destination, so conditions see the counts these commands leave.
            const auto drawn = RunCommands(page);
            if (page.end) {
                const bool pays = scene != Scene::Opening && scene != Scene::Tutorial && scene != Scene::Closing;
                if (pays) GiveRewards(*page.page);
                return;
            }
            std::vector<std::string> options;
            const bool follows_one = page.Has(PageCommandKind::Anywhere) || page.Has(PageCommandKind::Black) ||
                                     page.Has(PageCommandKind::CrossFade);
            for (int k = 0; k < TDIF_File::CHOICES; ++k) {
                // A page with Anywhere, Black or CrossFade offers just the first choice, text or
                // not; other pages offer the choices that have text.
                if (follows_one ? k != 0 : !page.ChoiceHasText(k)) continue;
                if (std::string to = Destination(page, k, drawn, path); !to.empty()) options.push_back(to);
            }
            if (options.empty()) {
                Problem("a visit is stuck", current);
                return;
            }
            current = options[dice_.Below(static_cast<int>(options.size()))];
        }
        Problem("a visit never ends", first + " ... " + current);
    }

    void CheckCounts(const Heroine& h, int day) {
        const std::string when = "day " + std::to_string(day + 1);
        for (const auto& place : TRAVEL_ITEMS) {
            const auto held = std::count_if(place.begin(), place.end(),
                                            [&](std::string_view item) { return h.Count(std::string(item)) > 0; });
            // Holding 0 and holding 2 are tallied apart, because the number is part of the kind.
            if (held != 1) Problem("travel items of one place held: " + std::to_string(held), std::string(place[0]) + ", " + when);
        }
        if (h.Count("Comic - NAMED") > 1 || h.Count("Tobias - Friendship") > 1) Problem("K or F above 1", when);
        if (h.Count("Player_Story") > 2) Problem("Player_Story above 2", when);
        const auto types = std::count_if(COMIC_TYPES.begin(), COMIC_TYPES.end(),
                                         [&](std::string_view type) { return h.Count(std::string(type)) > 0; });
        if (types > 1) Problem("two comic types", when);
        for (const StatRule& rule : STATS) {
            if (h.stats[rule.index] < rule.low || h.stats[rule.index] > rule.high) {
                Problem("statistic " + std::to_string(rule.index) + " out of bounds", when);
            }
        }
    }

    // The ending page the rules choose from the counts at the win.
    static std::string Ending(const Heroine& h) {
        const std::int64_t g = h.Count("New to Gallery"), k = h.Count("Comic - NAMED");
        const std::int64_t f = h.Count("Tobias - Friendship"), p = h.Count("Player_Story");
        // The order of the tests is part of the rule: these three endings win over any other
        // counts, then g up to 3 is settled, and the lines after that see only 4 and more.
        if (h.Count("Play Perfect Ending - Harly")) return "Ending_Hartley01";
        if (h.Count("Play Perfect Ending - Tobias")) return "Ending_Tobias01";
        if (h.Count("Play Perfect Ending - Isolde")) return "Ending_Isolde01";
        if (g <= 3) {
            if (f == 1) return k == 1 ? "Ending_Generic10" : p < 2 ? "Ending_Generic03" : "Ending_Generic12";
            return k == 1 ? "Ending_Generic02" : "Ending_Generic01";
        }
        const bool dresses = std::all_of(DRESSES.begin(), DRESSES.end(),
                                         [&](std::string_view d) { return h.Count(std::string(d)) > 0; });
        // When both k and f are held but g is below 7, none of these three tests match and the
        // last line decides: 6 gives Ending_Generic05 and 5 gives Ending_Generic04.
        if (k && f && g >= 7) return dresses ? "Ending_Dressmaker01" : "Ending_Generic11";
        if (k && !f) return g <= 5 ? "Ending_Generic06" : "Ending_Generic07";
        if (!k && f == 1) return g <= 5 ? "Ending_Generic08" : "Ending_Generic09";
        return g <= 5 ? "Ending_Generic04" : "Ending_Generic05";
    }

    const Story& story_;
    const StoryModel& model_;
    const WalkOptions& options_;
    WalkReport& report_;
    Dice dice_;
    std::map<Scene, std::vector<std::string>> directories_;
    Heroine* heroine_ = nullptr;
};

}  // namespace

WalkReport WalkStory(const Story& story, const WalkOptions& options) {
    WalkReport report;
    const StoryModel model = BuildStoryModel(story);
    // One walker plays all the games and its dice run on between them, so a seed repeats the whole
    // run, and a later game depends on the draws of those before it.
    Walker walker(story, model, options, report);
    for (int game = 0; game < options.games; ++game) walker.PlayGame();
    // With few games or days, a page that can be reached may still be listed here by chance.
    for (const auto& [name, page] : model.pages) {
        if (!report.visited.count(name)) report.unvisited.push_back(name);
    }
    return report;
}

}  // namespace storycheck
