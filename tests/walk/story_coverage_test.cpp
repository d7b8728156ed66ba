// The story walk's shares added up: every page of the game's "Data/dif files" tree against the
// pages the seeded games showed, every directory page of the venues and the phone opened at
// least once (but those only a line's end opens), and the share of pages shown. The report
// (coverage, the pages never shown with the pages that lead to them, and a route to each ending
// seen) is written for people to read.
//
// STORY_WALK_LOGS lists the share logs (separated by ":"), STORY_WALK_REPORT the report; without them
// the test has nothing to add up and is skipped.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/walk/walk_log.h"
#include "tests/walk/walk_rules.h"

namespace {

// The share of pages the walk is meant to show, and the share below which it fails: 60 random
// days rarely finish a whole story line, so the end of each line stays dark in most games. The
// report says which pages those are.
constexpr double kTargetCoverage = 0.95;
constexpr double kLeastCoverage = 0.83;
// Directory pages that only the end of a whole story line opens; every other entry must open.
struct LateEntry {
    const char* page;
    const char* why;
};
constexpr LateEntry kLateEntries[] = {
    {"1A_closed_Library_opening112.dif", "the last issue's launch: her comic's six issues finished"},
    {"phone_openings_hartley05.dif", "Hartley's calls after the launch"},
    {"Common_Park_Day_Tobias_Ending.dif", "days after she took up Tobias's sequel: the book finished and her story told"},
    {"Market_Phase04.dif", "the pitch by the bandstand: three market Saturdays and $160 of stall"},
    {"phone_openings_wanda02.dif", "Wanda's call once the stall has its canopy (stall 3)"},
    {"Market_Phase05.dif", "the famous stall: four market Saturdays and $410 of stall"},
};
bool IsLateEntry(const std::string& page) {
    return std::any_of(std::begin(kLateEntries), std::end(kLateEntries), [&](const LateEntry& late) { return page == late.page; });
}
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
        const auto page = platform::EmbeddedStore::Instance().Find(kPageFolder + file) ? TDIF_File::LoadDifFile(file) : nullptr;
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

TEST(StoryCoverage, TheWalkOpensEveryEntryAndShowsNearlyEveryPage) {
    const char* logs = std::getenv("STORY_WALK_LOGS");
    const char* report_path = std::getenv("STORY_WALK_REPORT");
    if (!logs || !report_path) GTEST_SKIP() << "no walk to add up";
    platform::RegisterEmbeddedData();

    WalkLog walk;
    int shares = 0;
    std::istringstream files(logs);
    for (std::string file; std::getline(files, file, ':');) {
        if (file.empty()) continue;
        WalkLog share;
        ASSERT_TRUE(ReadWalkLog(file, share)) << file << " is missing or incomplete";
        walk.Merge(share);
        ++shares;
    }
    ASSERT_GT(shares, 0) << "no share logs in " << logs;

    std::vector<std::string> unreadable;
    const auto tree = ReadTree(QUILLMERE_TEST_DATA_DIR "/dif files", unreadable);
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " pages cannot be read, first " << unreadable.front();
    ASSERT_FALSE(tree.empty());

    std::set<std::string> seen_folded;
    for (const std::string& page : walk.seen) seen_folded.insert(Folded(page));
    std::vector<std::string> never;
    for (const auto& [file, node] : tree) {
        if (!seen_folded.count(Folded(file))) never.push_back(file);
    }
    std::vector<std::string> closed;  // entries never opened that should have been
    std::vector<std::string> late;    // line ends never opened
    for (const std::string& entry : VenueAndPhoneEntries()) {
        if (!walk.opened.count(entry)) (IsLateEntry(entry) ? late : closed).push_back(entry);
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
    report << "The story walk through the running game\n\n";
    report << walk.games << " games (" << walk.days << " days), " << walk.visits << " venue visits, " << walk.calls
           << " calls, " << walk.pages << " pages played, in " << shares << " shares; the slowest took "
           << static_cast<int>(walk.seconds) << " s.\n";
    report << "Pages shown: " << shown << " of " << tree.size() << " (" << static_cast<int>(coverage * 1000) / 10.0
           << " %; meant: " << kTargetCoverage * 100 << " %, failing below " << kLeastCoverage * 100 << " %).\n";
    report << "Directory pages of the venues and the phone never opened: " << closed.size() + late.size() << ".\n";
    for (const std::string& entry : closed) report << "  never opened: " << entry << "\n";
    for (const LateEntry& entry : kLateEntries) {
        if (std::find(late.begin(), late.end(), entry.page) != late.end()) {
            report << "  never opened: " << entry.page << " (a line's end: " << entry.why << ")\n";
        }
    }
    report << "Rules broken: " << walk.problems.size() << ".\n";
    for (const std::string& problem : walk.problems) report << "  " << problem << "\n";

    std::map<std::string, std::vector<const WalkGame*>> endings;
    for (const WalkGame& game : walk.routes) {
        if (!game.ending.empty()) endings[game.ending].push_back(&game);
    }
    report << "\nEndings reached (games, then the route of the first):\n";
    for (auto& [ending, games] : endings) {
        std::sort(games.begin(), games.end(), [](const WalkGame* a, const WalkGame* b) { return a->seed < b->seed; });
        report << "\n" << ending << ": " << games.size() << " games; seed " << games.front()->seed << ":\n  "
               << games.front()->route << "\n";
    }
    // Why a page stayed dark: a page leading to it was shown but its choice or condition was
    // never taken that way, or none was, and the page lies beyond where the games got.
    int behindchoice = 0;
    for (const std::string& file : never) {
        const auto from = leadsfrom.find(Folded(file));
        if (from != leadsfrom.end() && std::any_of(from->second.begin(), from->second.end(), [&](const std::string& parent) {
                return seen_folded.count(Folded(parent)) != 0;
            })) {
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
            for (const std::string& parent : from->second) report << " " << parent << (seen_folded.count(Folded(parent)) ? "*" : "");
        }
        report << "\n";
    }
    report.close();
    std::printf("story walk: %d games, %zu of %zu pages shown (%.1f %%), %zu entries never opened; report %s\n",
                walk.games, shown, tree.size(), coverage * 100, closed.size() + late.size(), report_path);

    EXPECT_TRUE(walk.problems.empty()) << walk.problems.size() << " rules broken, first: " << walk.problems.front();
    EXPECT_TRUE(closed.empty()) << closed.size() << " directory pages never opened, first " << closed.front();
    EXPECT_GE(coverage, kLeastCoverage) << shown << " of " << tree.size() << " pages shown; see " << report_path;
}

}  // namespace
