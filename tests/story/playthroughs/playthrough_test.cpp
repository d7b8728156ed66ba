// The sixteen endings, each reached by a scripted playthrough of the running game: a new game,
// the visits and calls of its route file played page by page through the real main loop, the
// keys the pages gave checked, then the win at the hub and the ending played to the
// end-of-game choice.
#include <gtest/gtest.h>

#include <string>

#include "tests/story/route_player.h"

namespace {

using story::RoutePlayer;

class Playthrough : public RoutePlayer, public ::testing::WithParamInterface<const char*> {};

std::string Faults(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

TEST_P(Playthrough, ReachesItsEndingFromANewGame) {
    story::Route route = story::ReadRoute(std::string(QUILLMERE_ROUTES_DIR) + "/" + GetParam() + ".txt");
    ASSERT_TRUE(route.errors.empty()) << Faults(route.errors);
    ASSERT_EQ(route.ending, GetParam()) << "a route file is named after its ending";
    ASSERT_TRUE(PlaySteps(route)) << Faults(faults);
    RecordProperty("pages_shown", static_cast<int>(pages.size()));
    CheckKeys();
    ASSERT_TRUE(faults.empty()) << Faults(faults);
    ASSERT_TRUE(Win()) << Faults(faults);
    CheckEnding();
    EXPECT_TRUE(faults.empty()) << Faults(faults);
}

constexpr const char* kEndings[] = {
    "Ending_Hartley01",  "Ending_Tobias01",   "Ending_Isolde01",   "Ending_Dressmaker01",
    "Ending_Generic01",  "Ending_Generic02",  "Ending_Generic03",  "Ending_Generic04",
    "Ending_Generic05",  "Ending_Generic06",  "Ending_Generic07",  "Ending_Generic08",
    "Ending_Generic09",  "Ending_Generic10",  "Ending_Generic11",  "Ending_Generic12",
};

INSTANTIATE_TEST_SUITE_P(Endings, Playthrough, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
