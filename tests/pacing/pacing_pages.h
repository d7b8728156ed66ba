#pragma once
// How the pacing player reads a page before it clicks: what the page does (the items its
// commands add, the money it pays or costs, the sales it holds, the stress it takes away) and
// what the pages a choice leads to are worth to its aim, looking a few pages ahead.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/model/dif_file.h"
#include "game/model/player.h"
#include "tests/pacing/pacing_aims.h"

namespace pacing {

struct PageEffects {
    std::vector<std::pair<std::string, int>> items;  // "&ADDITEM name,n&"
    std::vector<std::string> removed;                // "&SUBITEM name,...&"
    int money = 0;                                   // "&MONEY n&" and the page's reward money
    int sales = 0;                                   // "&SELL ...&" offers
    int stress = 0;                                  // the page's stress reward
};

// What the page's commands and rewards do when it is shown.
PageEffects EffectsOf(const TDIF_File& page);

class PageJudge {
public:
    explicit PageJudge(const Aim& aim) : aim_(aim) {}

    // What the page leads to is worth to the aim, for the heroine as she is now: its own effects
    // and the best of its choices, pages further on counting a little less.
    double WorthOfPage(const std::string& link, const TPlayer& player);
    // The same for one choice of the page: the page its link (or its condition's link) leads to.
    double WorthOfChoice(const TDIF_File& page, int k, const TPlayer& player);
    // The link choice k of the page takes now; empty when it has none.
    static std::string LinkOf(const TDIF_File& page, int k, const TPlayer& player);
    // Whether any page within reach of this one gives a key the aim wants.
    double WorthOfEffects(const PageEffects& effects, const TPlayer& player) const;

private:
    std::shared_ptr<TDIF_File> Page(const std::string& link);
    double Worth(const std::string& link, const TPlayer& player, int depth, std::vector<std::string>& path);

    Aim aim_;
    std::map<std::string, std::shared_ptr<TDIF_File>> pages_;
};

}  // namespace pacing
