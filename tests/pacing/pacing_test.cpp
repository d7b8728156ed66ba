// The pacing of a new game, measured by a sensible player on the running game: shares of
// seeded games of its own way and of games aimed at each ending run side by side, each writing
// its records; one last test adds them up into the pacing report and checks the pace.
//
// A share is chosen by the environment: PACING_SEEDS "first:count" with PACING_AIMS (a comma
// list of ending pages; each aim is tried on the seeds in turn until one reaches it) or without
// (the player's own way, or with PACING_MODE=work-every-turn a player who works every turn she
// can), PACING_DAYS (the last day played) and PACING_LOG (the share file).
// The report test reads PACING_LOGS (a colon list) and writes PACING_REPORT.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pacing/pacing_player.h"

namespace pacing {
namespace {

constexpr int kDefaultDays = 250;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class Pacing : public PacingPlayer {
protected:
    void WriteShare(const std::vector<GameRecord>& records) {
        const std::string path = Env("PACING_LOG");
        if (path.empty()) return;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(WriteRecords(records, path)) << path;
    }
};

TEST_F(Pacing, PlaysItsShareOfSeededGames) {
    unsigned first = 1;
    int count = 1;
    if (const auto seeds = Split(Env("PACING_SEEDS"), ':'); !seeds.empty()) {
        first = static_cast<unsigned>(std::stoul(seeds[0]));
        if (seeds.size() > 1) count = std::stoi(seeds[1]);
    }
    const int days = Env("PACING_DAYS").empty() ? kDefaultDays : std::stoi(Env("PACING_DAYS"));
    const auto aims = Split(Env("PACING_AIMS"), ',');
    const auto start = std::chrono::steady_clock::now();
    std::vector<GameRecord> records;
    const bool everyturn = Env("PACING_MODE") == Aim::kEveryTurn;
    if (aims.empty()) {
        const Aim aim = everyturn ? WorkEveryTurn() : OwnWay();
        for (int game = 0; game < count; ++game)
            records.push_back(PlayGame(first + static_cast<unsigned>(game), aim, days));
    }
    for (const std::string& ending : aims) {
        const Aim* aim = AimFor(ending);
        ASSERT_NE(aim, nullptr) << "no row of the ending table opens " << ending;
        for (int game = 0; game < count; ++game) {
            records.push_back(PlayGame(first + static_cast<unsigned>(game), *aim, days));
            const GameRecord& last = records.back();
            if (last.ending == ending && last.won > 0 && last.won <= kBandLast) break;
        }
    }
    WriteShare(records);
    for (const GameRecord& record : records) {
        for (const std::string& problem : record.problems) ADD_FAILURE() << problem;
        std::printf("%s", FormatRecord(record).c_str());
    }
    std::printf("%zu games in %.1f s\n", records.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

TEST(PacingReport, AddsUpTheSharesAndChecksThePace) {
    std::vector<GameRecord> records;
    for (const std::string& path : Split(Env("PACING_LOGS"), ':')) {
        EXPECT_TRUE(ReadRecords(path, records)) << "a share wrote no records: " << path;
    }
    std::vector<std::string> aims;
    for (const Aim& aim : EndingAims()) aims.push_back(aim.ending);
    const Verdict verdict = Judge(records, aims);
    if (const std::string path = Env("PACING_REPORT"); !path.empty()) {
        std::ofstream(path) << verdict.report;
        std::printf("the pacing report: %s\n", path.c_str());
    }
    std::printf("%s", verdict.report.c_str());
    for (const std::string& fault : verdict.faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace pacing
