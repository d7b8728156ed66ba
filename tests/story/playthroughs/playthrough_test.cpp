// The sixteen endings, each reached by a scripted playthrough of the running game: a new game,
// the visits and calls of its route file played page by page through the real main loop, the
// keys the pages gave checked, then the win at the hub and the ending played to the
// end-of-game choice. With STORY_ROUTE_LOG_DIR set, each writes the pages it showed there
// ("route-<ending>.walk"), for the story walk's coverage to count with its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/story/route_player.h"
#include "tests/support/walk_log.h"

namespace {

using story::RoutePlayer;

class Playthrough : public RoutePlayer, public ::testing::WithParamInterface<const char*> {};

std::string Faults(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

// Where this route's log goes, or empty when no coverage is being counted. A log left by an
// earlier run is removed first, so that a playthrough that stops half-way leaves none.
std::string RouteLogPath(const std::string& ending) {
    const char* folder = std::getenv("STORY_ROUTE_LOG_DIR");
    if (!folder || !*folder) return {};
    const std::string path = std::string(folder) + "/route-" + ending + ".walk";
    std::filesystem::remove(path);
    return path;
}

TEST_P(Playthrough, ReachesItsEndingFromANewGame) {
    story::Route route = story::ReadRoute(std::string(QUILLMERE_ROUTES_DIR) + "/" + GetParam() + ".txt");
    ASSERT_TRUE(route.errors.empty()) << Faults(route.errors);
    const std::string name = GetParam();
    // A route named after its ending is that ending's playthrough; the others take the choices
    // those leave aside, and their names say so.
    ASSERT_TRUE(route.ending == name || name.rfind("Coverage_", 0) == 0)
        << "a route file is named after its ending, or begins with Coverage_";
    const std::string log_path = RouteLogPath(GetParam());
    ASSERT_TRUE(PlaySteps(route)) << Faults(faults);
    RecordProperty("pages_shown", static_cast<int>(pages.size()));
    CheckKeys();
    ASSERT_TRUE(faults.empty()) << Faults(faults);
    ASSERT_TRUE(Win()) << Faults(faults);
    CheckEnding();
    EXPECT_TRUE(faults.empty()) << Faults(faults);

    if (log_path.empty()) return;
    WalkLog log;
    log.games = 1;
    log.visits = visits;
    log.calls = calls;
    log.pages = static_cast<int>(pages.size() + ending_pages.size());
    log.seen.insert(pages.begin(), pages.end());
    log.seen.insert(ending_pages.begin(), ending_pages.end());
    log.seen.erase(std::string());
    log.opened.insert(openers.begin(), openers.end());
    log.routes.push_back({0, ending_pages.empty() ? std::string() : ending_pages.front(),
                          "route file " + std::filesystem::path(route.file).filename().string()});
    log.problems = faults;
    std::filesystem::create_directories(std::filesystem::path(log_path).parent_path());
    EXPECT_TRUE(WriteWalkLog(log, log_path)) << log_path;
}

constexpr const char* kEndings[] = {
    "Ending_Hartley01",
    "Ending_Tobias01",
    "Ending_Isolde01",
    "Ending_Dressmaker01",
    "Ending_Generic01",
    "Ending_Generic02",
    "Ending_Generic03",
    "Ending_Generic04",
    "Ending_Generic05",
    "Ending_Generic06",
    "Ending_Generic07",
    "Ending_Generic08",
    "Ending_Generic09",
    "Ending_Generic10",
    "Ending_Generic11",
    "Ending_Generic12",
    // Routes for the pages the sixteen above leave unshown.
    "Coverage_TobiasSequel",
    "Coverage_Market",
    "Coverage_GalleryB",
    "Coverage_GalleryC",
    "Coverage_HartleyLaunch",
    "Coverage_MarketBroke",
    "Coverage_MuseumAfter",
    "Coverage_RenownCalls",
    "Coverage_HartleyDeclined",
    "Coverage_TobiasDeclined",
    "Coverage_TobiasSequelPool",
    "Coverage_TobiasFriendDays",
    "Coverage_GalleryNamed",
    "Coverage_GalleryPoor",
    "Coverage_Wardrobe",
};

INSTANTIATE_TEST_SUITE_P(Endings, Playthrough, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<const char*>& param_info) {
                             return std::string(param_info.param);
                         });

}  // namespace
