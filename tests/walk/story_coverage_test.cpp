// The story walk's shares and the scripted playthroughs added up: every page of the game's
// "Data/dif files" tree against the pages the seeded games and the route files showed, every
// directory page of the venues and the phone opened at least once, and the share of pages shown.
// The walk's sixty random days seldom finish a story line; the route files finish every one, so
// together they reach the ends the walk leaves dark. The report (the pages each showed and
// together, the pages never shown with the pages that lead to them, and the routes to each
// ending) is written for people to read.
//
// STORY_WALK_LOGS lists the walk's share logs and STORY_ROUTE_LOGS the playthroughs' (each
// separated by ":"), STORY_WALK_REPORT the report; without the walk's logs or the report the test
// has nothing to add up and is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/model/dif_file.h"
#include "game/model/page_command.h"
#include "platform/embedded_store.h"
#include "tests/support/walk_log.h"
#include "tests/walk/walk_rules.h"

namespace {

// The share of pages the walk and the playthroughs together must show: the walk's random days
// see the common pages, the route files the ends of the story lines, the choices that lead
// away from an ending and the late calls. The report says which pages stay dark and why.
constexpr double kLeastCoverage = 0.95;
const std::string kPageFolder = "Data/dif files/";

// A page of the tree with the pages it may lead to.
struct TreePage {
    std::vector<std::string> leadsto;  // page files
};

// Every page in the game's tree, read with the game's own page reader; the folder on disk is
// the tree the build embeds, and a page must be embedded under its name to count.
std::map<std::string, TreePage> ReadTree(const std::string& folder, std::vector<std::string>& unreadable) {
    std::map<std::string, TreePage> tree;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".dif") continue;
        const auto page =
            platform::EmbeddedStore::Instance().Find(kPageFolder + file) ? TDIF_File::LoadDifFile(file) : nullptr;
        if (!page) {
            unreadable.push_back(file);
            continue;
        }
        TreePage& node = tree[file];
        for (int k = 0; k < TDIF_File::CHOICES; ++k) {
            for (const std::string& link : {page->Selection(k)[2], page->iflink[k], page->elselink[k]}) {
                if (!link.empty()) node.leadsto.push_back(PageFileName(link));
            }
        }
        // Random follow-ups are named in the texts: the game's own scanner finds them.
        TPageTextActions actions;
        actions.inlineValue = [](PageInlineToken, const std::string&) { return std::string(); };
        actions.runCommand = [&node](const std::string& upper, const std::string& written) {
            const TPageCommand command = ParsePageCommand(upper, written);
            if (command.kind != PageCommandKind::RandIf) return;
            for (const std::string& name : command.pages) node.leadsto.push_back(name + ".dif");
        };
        for (const std::string& line : page->Speakers_Lines) ScanPageText(line, actions);
        for (int k = 0; k < TDIF_File::CHOICES; ++k) ScanPageText(page->Selection(k)[0], actions);
    }
    return tree;
}

// Page files compare without case: random follow-ups are named in upper case.
std::string Folded(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

// Reads and adds up the logs named in the variable (separated by ":"); each log read is also
// kept on its own. False, with the reason, when one is missing or incomplete.
::testing::AssertionResult ReadLogs(const char* variable, WalkLog& total, std::vector<WalkLog>* each = nullptr) {
    const char* files = std::getenv(variable);
    if (!files) return ::testing::AssertionFailure() << variable << " is not set";
    int read = 0;
    std::istringstream list(files);
    for (std::string file; std::getline(list, file, ':');) {
        if (file.empty()) continue;
        WalkLog log;
        if (!ReadWalkLog(file, log)) return ::testing::AssertionFailure() << file << " is missing or incomplete";
        total.Merge(log);
        if (each) each->push_back(log);
        ++read;
    }
    if (read == 0) return ::testing::AssertionFailure() << "no logs in " << variable;
    return ::testing::AssertionSuccess();
}

// The pages of the set, compared without case.
std::set<std::string> FoldedSet(const std::set<std::string>& pages) {
    std::set<std::string> folded;
    for (const std::string& page : pages) folded.insert(Folded(page));
    return folded;
}

// A share of the tree as people read it: "shown of all (rate %)".
std::string Share(std::size_t shown, std::size_t all) {
    char rate[16];
    std::snprintf(rate, sizeof rate, "%.1f", static_cast<double>(shown) * 100 / static_cast<double>(all));
    return std::to_string(shown) + " of " + std::to_string(all) + " (" + rate + " %)";
}

TEST(StoryCoverage, TheWalkAndTheRoutesOpenEveryEntryAndShowNearlyEveryPage) {
    const char* report_path = std::getenv("STORY_WALK_REPORT");
    if (!std::getenv("STORY_WALK_LOGS") || !report_path) GTEST_SKIP() << "no walk to add up";
    platform::RegisterEmbeddedData();

    WalkLog walk;
    std::vector<WalkLog> shares;
    ASSERT_TRUE(ReadLogs("STORY_WALK_LOGS", walk, &shares));
    WalkLog routes;
    std::vector<WalkLog> playthroughs;
    ASSERT_TRUE(ReadLogs("STORY_ROUTE_LOGS", routes, &playthroughs));
    WalkLog both = walk;
    both.Merge(routes);

    std::vector<std::string> unreadable;
    const auto tree = ReadTree(QUILLMERE_TEST_DATA_DIR "/dif files", unreadable);
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " pages cannot be read, first " << unreadable.front();
    ASSERT_FALSE(tree.empty());

    // How many pages of the tree a set of shown pages holds.
    const auto shown_of = [&tree](const std::set<std::string>& seen) {
        const std::set<std::string> folded = FoldedSet(seen);
        return static_cast<std::size_t>(std::count_if(
            tree.begin(), tree.end(), [&](const auto& page) { return folded.count(Folded(page.first)) != 0; }));
    };
    const std::set<std::string> seen_folded = FoldedSet(both.seen);
    std::vector<std::string> never;
    for (const auto& [file, node] : tree) {
        if (!seen_folded.count(Folded(file))) never.push_back(file);
    }
    std::vector<std::string> closed;  // entries never opened that should have been
    for (const std::string& entry : VenueAndPhoneEntries()) {
        if (!both.opened.count(entry)) closed.push_back(entry);
    }
    const std::size_t shown = tree.size() - never.size();
    const double coverage = static_cast<double>(shown) / static_cast<double>(tree.size());

    // Who leads to each page never shown, so the reader sees why it stayed dark.
    std::map<std::string, std::vector<std::string>> leadsfrom;
    for (const auto& [file, node] : tree) {
        for (const std::string& to : node.leadsto) leadsfrom[Folded(to)].push_back(file);
    }

    std::filesystem::create_directories(std::filesystem::path(report_path).parent_path());
    std::ofstream report(report_path, std::ios::trunc);
    report << "The story through the running game: the random walk and the scripted playthroughs\n\n";
    report << "The walk: " << walk.games << " games (" << walk.days << " days), " << walk.visits << " venue visits, "
           << walk.calls << " calls, " << walk.pages << " pages played, in " << shares.size()
           << " shares; the slowest took " << static_cast<int>(walk.seconds) << " s.\n";
    report << "The playthroughs: " << routes.games << " route files, " << routes.visits << " venue visits, "
           << routes.calls << " calls, " << routes.pages << " pages played.\n\n";
    report << "Pages shown by the walk: " << Share(shown_of(walk.seen), tree.size()) << ".\n";
    report << "Pages shown by the playthroughs: " << Share(shown_of(routes.seen), tree.size()) << ".\n";
    report << "Pages shown by either: " << Share(shown, tree.size()) << "; meant: at least " << kLeastCoverage * 100
           << " %.\n";
    report << "Directory pages of the venues and the phone never opened: " << closed.size() << ".\n";
    for (const std::string& entry : closed) report << "  never opened: " << entry << "\n";
    report << "Rules broken: " << both.problems.size() << ".\n";
    for (const std::string& problem : both.problems) report << "  " << problem << "\n";

    // Each ending with the route that reached it: the playthrough's route file, and the first of
    // the walk's games that got there.
    std::map<std::string, std::vector<const WalkGame*>> reached_by_walk;
    for (const WalkGame& game : walk.routes) {
        if (!game.ending.empty()) reached_by_walk[game.ending].push_back(&game);
    }
    std::map<std::string, std::vector<const WalkLog*>> reached_by_route;
    for (const WalkLog& playthrough : playthroughs) {
        for (const WalkGame& game : playthrough.routes) {
            if (!game.ending.empty()) reached_by_route[game.ending].push_back(&playthrough);
        }
    }
    std::set<std::string> endings;
    for (const auto& [ending, games] : reached_by_walk) endings.insert(ending);
    for (const auto& [ending, logs] : reached_by_route) endings.insert(ending);
    report << "\nEndings reached (" << endings.size() << "), each with the routes that reached it:\n";
    for (const std::string& ending : endings) {
        report << "\n" << ending << ":\n";
        for (const WalkLog* playthrough : reached_by_route[ending]) {
            report << "  " << playthrough->routes.front().route << ": " << playthrough->visits << " visits, "
                   << playthrough->calls << " calls, " << playthrough->seen.size() << " different pages\n";
        }
        auto& games = reached_by_walk[ending];
        if (games.empty()) continue;
        std::sort(games.begin(), games.end(), [](const WalkGame* a, const WalkGame* b) { return a->seed < b->seed; });
        report << "  the walk: " << games.size() << " games; seed " << games.front()->seed << ":\n    "
               << games.front()->route << "\n";
    }
    // Why a page stayed dark: a page leading to it was shown but its choice or condition was
    // never taken that way, or none was, and the page lies beyond where the games got.
    int behindchoice = 0;
    for (const std::string& file : never) {
        const auto from = leadsfrom.find(Folded(file));
        if (from != leadsfrom.end() &&
            std::any_of(from->second.begin(), from->second.end(),
                        [&](const std::string& parent) { return seen_folded.count(Folded(parent)) != 0; })) {
            ++behindchoice;
        }
    }
    report << "\nPages never shown (" << never.size() << "): " << behindchoice
           << " behind a choice or condition of a page shown, never taken that way; " << never.size() - behindchoice
           << " further along a story line than any game got. Each with the pages that lead to it (* shown):\n";
    for (const std::string& file : never) {
        report << "  " << file << " <-";
        const auto from = leadsfrom.find(Folded(file));
        if (from == leadsfrom.end()) report << " (a directory page)";
        if (from != leadsfrom.end()) {
            for (const std::string& parent : from->second)
                report << " " << parent << (seen_folded.count(Folded(parent)) ? "*" : "");
        }
        report << "\n";
    }
    report.close();
    std::printf(
        "story coverage: the walk %zu, the playthroughs %zu, either %zu of %zu pages (%.1f %%), %zu entries "
        "never opened; report %s\n",
        shown_of(walk.seen), shown_of(routes.seen), shown, tree.size(), coverage * 100, closed.size(), report_path);

    EXPECT_TRUE(both.problems.empty()) << both.problems.size() << " rules broken, first: " << both.problems.front();
    EXPECT_TRUE(closed.empty()) << closed.size() << " directory pages never opened, first " << closed.front();
    EXPECT_GE(coverage, kLeastCoverage) << shown << " of " << tree.size() << " pages shown; see " << report_path;
}

}  // namespace
