/*
 * Scores a page by what it does and where it leads. EffectsOf reads the commands and rewards of
 * one page, WorthOfEffects turns them into points for the aim, and Worth adds the best of the
 * choices, following links through LinkOf and loading pages through a cache. The player is never
 * changed on the way, so pages further on are judged by what she holds now, not by what earlier
 * pages of the path would have given her.
 */
#include "tests/pacing/pacing_pages.h"

#include <algorithm>
#include <cstdlib>

#include "game/scenes/page_rules.h"

namespace pacing {

namespace {

// A key the aim wants (or must not have) outweighs any money a page pays or asks.
constexpr double kKeyWeight = 20.0;
// $300 is worth 3 points; the cap is reached at $500 either way, so money alone cannot outweigh a
// key.
constexpr double kMoneyPerPoint = 100.0;
constexpr double kMoneyCap = 5.0;
// Counted once per page, however many sales it holds.
constexpr double kSaleWorth = 2.0;
// A page that opens the way to a line's next step: its pause lifted, or the place's first visit
// made.
constexpr double kLineStep = 5.0;
// A negative stress reward is relief and raises the worth: -10 adds 2 points.
constexpr double kStressPerPoint = 5.0;
// Pages further on count less, so that of two ways to the same key the shorter is taken.
constexpr double kFurtherOn = 0.85;
// Depth runs from 0 to 6, so WorthOfPage reads at most seven pages along a path, and
// WorthOfChoice, which starts at 1, six.
constexpr int kLookAhead = 6;

// The text between "&WORD " and the next "&", for every such command of the page.
std::vector<std::string> Commands(const std::string& text, const std::string& word) {
    std::vector<std::string> found;
    const std::string opener = "&" + word + " ";
    for (auto at = text.find(opener); at != std::string::npos; at = text.find(opener, at + 1)) {
        const auto start = at + opener.size();
        const auto end = text.find('&', start);
        // A command that is never closed ends the search; those found before it still count.
        if (end == std::string::npos) break;
        found.push_back(text.substr(start, end - start));
    }
    return found;
}

}  // namespace

PageEffects EffectsOf(const TDIF_File& page) {
    std::string text;
    // The lines are joined first, so a command that runs over from one line to the next is still
    // found.
    for (const std::string& line : page.Speakers_Lines) text += line;
    PageEffects effects;
    for (const std::string& command : Commands(text, "ADDITEM")) {
        // Splits at the last comma, so a name may hold commas itself.
        const auto comma = command.rfind(',');
        if (comma == std::string::npos) continue;
        effects.items.emplace_back(command.substr(0, comma), std::atoi(command.c_str() + comma + 1));
    }
    for (const std::string& command : Commands(text, "SUBITEM")) {
        const auto comma = command.rfind(',');
        // Without a comma, substr takes the whole command as the name.
        effects.removed.push_back(command.substr(0, comma));
    }
    for (const std::string& command : Commands(text, "MONEY")) effects.money += std::atoi(command.c_str());
    effects.money += page.rewardmoney;
    effects.sales = static_cast<int>(Commands(text, "SELL").size());
    effects.stress = page.rewardstats[TPlayer::STAT_STRESS];
    return effects;
}

// For example, a page giving a wanted key, $300 and -10 stress is worth 20 + 3 + 2 = 25.
double PageJudge::WorthOfEffects(const PageEffects& effects, const TPlayer& player) const {
    double worth = 0;
    for (const auto& [name, amount] : effects.items) {
        const auto item = player.FindItem(name);
        worth += kKeyWeight * KeyWorth(aim_, name, item ? item->count : 0, amount);
        // KeyWorth gives this item 0, so the step is its whole score, and only while she holds
        // none.
        if (name == "Pause - Park" && (!item || item->count == 0)) worth += kLineStep * LineWorth(aim_, name, player);
    }
    for (const std::string& name : effects.removed) {
        const auto item = player.FindItem(name);
        // Taking away what she does not hold opens nothing.
        if (!item || item->count == 0) continue;
        // The first visit inside opens the whole line, as a key would.
        const double step = name.rfind("New to ", 0) == 0 ? kKeyWeight : kLineStep;
        worth += step * LineWorth(aim_, name, player);
    }
    worth += std::clamp(effects.money / kMoneyPerPoint, -kMoneyCap, kMoneyCap);
    if (effects.sales > 0) worth += kSaleWorth;
    worth -= effects.stress / kStressPerPoint;
    return worth;
}

std::shared_ptr<TDIF_File> PageJudge::Page(const std::string& link) {
    const auto found = pages_.find(link);
    if (found != pages_.end()) return found->second;
    auto page = TDIF_File::LoadDifFile(link);
    // A null result is stored as well, so a link that failed to load is not tried again.
    pages_[link] = page;
    return page;
}

std::string PageJudge::LinkOf(const TDIF_File& page, int k, const TPlayer& player) {
    // A conditional choice may have an empty elselink; it then leads nowhere for now, and Worth
    // skips it.
    if (!page.iflink[k].empty()) return ChoiceQualifies(page, k, player) ? page.iflink[k] : page.elselink[k];
    return page.Selection(k)[2];
}

double PageJudge::Worth(const std::string& link, const TPlayer& player, int depth, std::vector<std::string>& path) {
    // The path holds only the pages between the start and here, so loops are cut, while a page
    // reached by two separate ways counts in both.
    if (link.empty() || std::find(path.begin(), path.end(), link) != path.end()) return 0;
    const auto page = Page(link);
    if (!page) return 0;
    double worth = WorthOfEffects(EffectsOf(*page), player);
    if (depth >= kLookAhead || page->pagetype == TDIF_File::END_PAGE) return worth;
    path.push_back(link);
    double best = -1e9;
    for (int k = 0; k < TDIF_File::CHOICES; ++k) {
        const std::string next = LinkOf(*page, k, player);
        if (next.empty()) continue;
        best = std::max(best, Worth(next, player, depth + 1, path));
    }
    // Must undo the push above, or sibling choices would take this page for a loop.
    path.pop_back();
    // A best below -1e9 never occurs in practice, so the start value means no choice had a link. A
    // key worth 20 adds 17 from one page away and 14.45 from two.
    return best > -1e9 ? worth + kFurtherOn * best : worth;
}

double PageJudge::WorthOfPage(const std::string& link, const TPlayer& player) {
    std::vector<std::string> path;
    return Worth(link, player, 0, path);
}

double PageJudge::WorthOfChoice(const TDIF_File& page, int k, const TPlayer& player) {
    // Starting the path with the page itself makes a choice that leads straight back to it worth
    // 0.
    std::vector<std::string> path{page.dif_addy};
    return Worth(LinkOf(page, k, player), player, 1, path);
}

}  // namespace pacing
