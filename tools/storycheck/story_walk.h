#pragma once
// A seeded random walk over the compiled story: many games of visits, calls and choices made
// at random, with the opening scans, choice conditions, page commands and rewards applied to a
// small stand-in for the heroine. It finds visits that never end, counts that leave their
// bounds, and the pages no game reached. Work at home is stood in for: money, skills and the
// project rewards that pages wait for ("Comic Book", "Issue#6", "Book Complete", the dresses)
// arrive at random.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/storycheck/story.h"

namespace storycheck {

struct WalkOptions {
    int games = 100;
    int days = 60;
    std::uint32_t seed = 1;
};

struct WalkReport {
    int games = 0;
    int visits = 0;
    int calls = 0;
    // Kind of problem ("a visit never ends", "two comic types" ...) to its count and one example.
    std::map<std::string, std::pair<int, std::string>> problems;
    std::set<std::string> visited;
    std::set<std::string> opened;  // directory pages a scan chose
    std::vector<std::string> unvisited;
    std::map<std::string, int> endings;  // ending page chosen by the ending rules at the last day
    double Coverage(std::size_t pages) const {
        return pages ? static_cast<double>(visited.size()) / static_cast<double>(pages) : 0;
    }
};

WalkReport WalkStory(const Story& story, const WalkOptions& options);

}  // namespace storycheck
