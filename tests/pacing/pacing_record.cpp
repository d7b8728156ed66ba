/*
 * Turns game records into lines of text and back, and sums a set of them up into one report with
 * its list of faults. FormatRecord and ReadRecords share one format of key=value fields, so a
 * field added to one must be added to the other or it is lost between writing and judging. Judge
 * sorts the records by their aim: an empty aim feeds the median check, the work-every-turn label
 * feeds the first-week section, and the rest are matched against the endings asked for. Faults are
 * gathered along the way and printed last, once the sections that can add one are done.
 */
#include "tests/pacing/pacing_record.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

namespace pacing {

namespace {

// Turn kinds in the order the report lists them, with the group each belongs to.
struct Kind {
    const char* key;
    const char* label;
    const char* group;
};
// The key must match the key under which a record counts its turns. A kind missing here still
// counts in the total of all turns but gets no row, so the printed shares would then add up to
// less than 100%.
constexpr Kind kKinds[] = {
    {"job", "work on jobs", "working"},      {"project", "work on projects", "working"},
    {"apply", "applying", "applying"},       {"visit", "venue visits", "visiting"},
    {"call", "phone calls", "visiting"},     {"sleep", "sleep", "resting"},
    {"word", "word game", "resting"},        {"memory", "memory match", "mini-games"},
    {"craft", "craft puzzle", "mini-games"},
};
// These are compared as text with the group column above; a name spelled differently would print
// 0%.
constexpr const char* kGroups[] = {"working", "applying", "visiting", "resting", "mini-games"};

// Patterns may use fewer than three values, as snprintf ignores arguments left over, but each
// placeholder must be one for a double. Text beyond 255 characters is cut off.
std::string Format(const char* pattern, double a = 0, double b = 0, double c = 0) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Keys must hold no space and no '=': the reader splits the line at white space and each field at
// its first '='.
void PutMap(std::ostringstream& out, const char* prefix, const std::map<std::string, int>& values) {
    for (const auto& [key, value] : values) out << ' ' << prefix << key << '=' << value;
}

bool IsOwnWay(const GameRecord& record) { return record.aim.empty(); }

constexpr int kFirstWeek = 7;
// Stands in the aim field of a record but names no ending. Being non-empty, it keeps those games
// out of the own-way figures.
constexpr const char* kEveryTurnLabel = "work-every-turn";

}  // namespace

// An empty aim or ending is written as "-", which ReadRecords turns back into an empty string. A
// problem text must stay on one line, since the reader knows it by the word at the start of its
// line.
std::string FormatRecord(const GameRecord& r) {
    std::ostringstream out;
    out << "game seed=" << r.seed << " aim=" << (r.aim.empty() ? "-" : r.aim) << " won=" << r.won << " days=" << r.days
        << " ending=" << (r.ending.empty() ? "-" : r.ending) << " premium=" << r.premium << " pro=" << r.pro
        << " technical=" << r.technical << " social=" << r.social << " renown=" << r.renown
        << " jobs_done=" << r.jobs_done << " jobs_failed=" << r.jobs_failed << " applied=" << r.applied
        << " accepted=" << r.accepted;
    // The day is part of the key: 500 at the end of day 7 becomes "m7=500".
    for (const auto& [day, money] : r.money) out << " m" << day << '=' << money;
    PutMap(out, "t.", r.turns);
    PutMap(out, "e.", r.earned);
    out << '\n';
    for (const std::string& problem : r.problems) out << "problem " << problem << '\n';
    return out.str();
}

// Replaces a file already there. A stream that failed to open stays failed through the writes, so
// the one test at the end covers that too.
bool WriteRecords(const std::vector<GameRecord>& records, const std::string& path) {
    std::ofstream out(path);
    for (const GameRecord& record : records) out << FormatRecord(record);
    return static_cast<bool>(out);
}

// Adds to the records given instead of clearing them, so several files can be read into one
// vector. After a false return, the games read before the bad line are still in it.
bool ReadRecords(const std::string& path, std::vector<GameRecord>& records) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("problem ", 0) == 0) {
            // A problem belongs to the game line before it, so with no game read yet it has no
            // owner and the read fails.
            if (records.empty()) return false;
            records.back().problems.push_back(line.substr(8));
            continue;
        }
        // Lines of other kinds, blank ones included, are passed over, while a broken field inside
        // a game line fails the read.
        if (line.rfind("game ", 0) != 0) continue;
        GameRecord r;
        std::istringstream fields(line.substr(5));
        std::string field;
        while (fields >> field) {
            const auto eq = field.find('=');
            if (eq == std::string::npos) return false;
            const std::string key = field.substr(0, eq);
            const std::string value = field.substr(eq + 1);
            // Done for text values as well, where it usually gives 0; the aim and ending branches
            // use the string instead.
            const int number = std::atoi(value.c_str());
            // Fixed names are tried first and the prefixes after them. The bare 'm' test has to
            // stay last, or it would swallow a named field beginning with m. So "t.job=40" sets
            // turns["job"] to 40, and "m30=1200" sets money[30] to 1200. A key that fits no branch
            // is ignored.
            if (key == "seed")
                r.seed = static_cast<unsigned>(number);
            else if (key == "aim")
                r.aim = value == "-" ? "" : value;
            else if (key == "won")
                r.won = number;
            else if (key == "days")
                r.days = number;
            else if (key == "ending")
                r.ending = value == "-" ? "" : value;
            else if (key == "premium")
                r.premium = number;
            else if (key == "pro")
                r.pro = number;
            else if (key == "technical")
                r.technical = number;
            else if (key == "social")
                r.social = number;
            else if (key == "renown")
                r.renown = number;
            else if (key == "jobs_done")
                r.jobs_done = number;
            else if (key == "jobs_failed")
                r.jobs_failed = number;
            else if (key == "applied")
                r.applied = number;
            else if (key == "accepted")
                r.accepted = number;
            else if (key.rfind("t.", 0) == 0)
                r.turns[key.substr(2)] = number;
            else if (key.rfind("e.", 0) == 0)
                r.earned[key.substr(2)] = number;
            else if (key[0] == 'm')
                r.money[std::atoi(key.c_str() + 1)] = number;
        }
        records.push_back(r);
    }
    return true;
}

// Sorts its own copy, so the caller's order is kept. The result is one of the values and no
// average: four values give index (4 - 1) / 2 = 1. Judge depends on that, because it passes
// INT_MAX for games never won and must get it back unchanged.
int Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

// An empty fault list is the pass. The sections only read the records, and each adds its own text
// and, where it checks something, its own faults.
Verdict Judge(const std::vector<GameRecord>& records, const std::vector<std::string>& aims) {
    Verdict verdict;
    std::ostringstream out;
    std::vector<const GameRecord*> own;
    for (const GameRecord& record : records) {
        if (IsOwnWay(record)) own.push_back(&record);
        // Problems count from aimed games too, so a single one in one game is enough to fail the
        // check.
        for (const std::string& problem : record.problems) verdict.faults.push_back(problem);
    }

    out << "The pacing of a new game, played by a sensible player on the real rules\n"
        << "(tests/pacing: the game on the platform fakes, its own screens and pages, a driven clock)\n\n";

    // ---- the player's own way ----
    out << "== The player's own way: " << own.size() << " games ==\n";
    std::vector<int> wins;
    int won = 0;
    for (const GameRecord* r : own) {
        // A game never won sorts after every real day. Two such games out of four still leave a
        // real lower middle; three out of four make the median INT_MAX.
        wins.push_back(r->won > 0 ? r->won : INT_MAX);
        if (r->won > 0) ++won;
    }
    const int median = Median(wins);
    out << "won: " << won << " of " << own.size() << "\n";
    // Tested first because the median of no games is 0, which would otherwise be reported as a win
    // on day 0.
    if (own.empty()) {
        verdict.faults.push_back("no game of the player's own way was played");
    } else if (median == INT_MAX) {
        out << "day of the win: median not reached (more than half the games never won)\n";
        verdict.faults.push_back("the median game never won");
    } else {
        // The median is a real day here, so at least one game was won and the fastest is real too.
        // The slowest may still be INT_MAX, which is printed as "never".
        const int fastest = *std::min_element(wins.begin(), wins.end());
        const int slowest = *std::max_element(wins.begin(), wins.end());
        out << "day of the win: median " << median << ", fastest " << fastest << ", slowest "
            << (slowest == INT_MAX ? std::string("never") : std::to_string(slowest)) << "\n";
        // Only the band can add a fault; the narrower aim is just reported. A median of 80 prints
        // "not met" and "inside", and passes.
        const bool inAim = median >= kAimFirst && median <= kAimLast;
        out << "the aim, a median between day " << kAimFirst << " and " << kAimLast << ": "
            << (inAim ? "met" : "not met") << "; the check's band, " << kBandFirst << " to " << kBandLast << ": "
            << (median >= kBandFirst && median <= kBandLast ? "inside" : "OUTSIDE") << "\n";
        if (median < kBandFirst || median > kBandLast) {
            verdict.faults.push_back("the median day of the win, " + std::to_string(median) + ", is outside " +
                                     std::to_string(kBandFirst) + " to " + std::to_string(kBandLast));
        }
    }
    out << "\nmoney at the end of the day (median / lowest / highest; a game already won counts its winning money):\n";
    for (const int day : kMoneyDays) {
        std::vector<int> money;
        for (const GameRecord* r : own) {
            const auto at = r->money.lower_bound(day);
            // The win is tested before the day's own entry. A game won on day 45 has no later days
            // to record, so for days 60 and 100 it counts with its last entry and winners do not
            // drop out of the later rows. A game that stopped unwon before the day is left out.
            if (r->won > 0 && r->won <= day) {
                money.push_back(r->money.empty() ? 0 : r->money.rbegin()->second);
            } else if (at != r->money.end() && at->first == day) {
                money.push_back(at->second);
            }
        }
        // The lowest and highest below are read through iterators, which need at least one value.
        if (money.empty()) {
            out << "  day " << day << ": not played\n";
            continue;
        }
        out << "  day " << day << ": $" << Median(money) << " / $" << *std::min_element(money.begin(), money.end())
            << " / $" << *std::max_element(money.begin(), money.end()) << "\n";
    }

    std::map<std::string, long> turns, earned;
    long allTurns = 0;
    for (const GameRecord* r : own) {
        for (const auto& [kind, count] : r->turns) {
            turns[kind] += count;
            allTurns += count;
        }
        for (const auto& [kind, money] : r->earned) earned[kind] += money;
    }
    // Keeps the means from dividing by zero when there are no own-way games; the sums are 0 then
    // as well.
    const double games = own.empty() ? 1.0 : static_cast<double>(own.size());
    out << "\nturns a game (mean, and the share of all turns):\n";
    for (const Kind& kind : kKinds) {
        // A kind no game used is added here with 0, so its row is still printed.
        const long count = turns[kind.key];
        out << "  " << kind.label << ": "
            << Format("%.1f (%.0f%%)", static_cast<double>(count) / games,
                      allTurns ? 100.0 * static_cast<double>(count) / static_cast<double>(allTurns) : 0.0)
            << "\n";
    }
    out << "grouped:";
    for (const char* group : kGroups) {
        long count = 0;
        for (const Kind& kind : kKinds) {
            if (std::string(kind.group) == group) count += turns[kind.key];
        }
        // Each group is rounded by itself, so the printed shares may miss 100 by a little.
        out << " " << group << " "
            << Format("%.0f%%", allTurns ? 100.0 * static_cast<double>(count) / static_cast<double>(allTurns) : 0.0);
    }
    out << "\n\nmoney a game by what brought it (mean; costs count against it):\n";
    // Taken from the records and not from a fixed table, so a new source of money shows up here by
    // itself, in alphabetical order.
    for (const auto& [kind, money] : earned) {
        out << "  " << kind << ": $" << Format("%.0f", static_cast<double>(money) / games) << "\n";
    }

    std::vector<int> premium, pro, technical, social, renown, done, failed, applied, accepted;
    for (const GameRecord* r : own) {
        // Day 0 means never bought and is left out, so the median is over buyers only: 0, 20 and
        // 30 give day 20 over 2 games.
        if (r->premium) premium.push_back(r->premium);
        if (r->pro) pro.push_back(r->pro);
        technical.push_back(r->technical);
        social.push_back(r->social);
        renown.push_back(r->renown);
        done.push_back(r->jobs_done);
        failed.push_back(r->jobs_failed);
        applied.push_back(r->applied);
        accepted.push_back(r->accepted);
    }
    out << "\nmemberships bought (median day): premium "
        << (premium.empty() ? std::string("never") : std::to_string(Median(premium))) << " (" << premium.size()
        << " games), professional " << (pro.empty() ? std::string("never") : std::to_string(Median(pro))) << " ("
        << pro.size() << " games)\n";
    // Each median is taken by itself, so the three numbers need not come from the same game.
    out << "at the end (median): technical " << Median(technical) << ", social " << Median(social) << ", renown "
        << Median(renown) << "\n";
    out << "jobs a game (median): applied " << Median(applied) << ", accepted " << Median(accepted) << ", finished "
        << Median(done) << ", deadline missed " << Median(failed) << "\n";

    std::map<std::string, int> endings;
    for (const GameRecord* r : own) ++endings[r->ending.empty() ? "(no win)" : r->ending];
    out << "\nendings:";
    for (const auto& [ending, count] : endings) out << " " << ending << " x" << count;
    out << "\n";

    // ---- the first week of a player who works every turn ----
    std::vector<int> week;
    // Goes through all the records, as these games carry a label and are not among the own-way
    // ones. A game with no money noted for day 7 is left out.
    for (const GameRecord& record : records) {
        const auto at = record.money.find(kFirstWeek);
        if (record.aim == kEveryTurnLabel && at != record.money.end()) week.push_back(at->second);
    }
    out << "\n== A player who works every day turn (sleeps every night, rests by day only when sick, no visits): "
        << week.size() << " games ==\n";
    if (!week.empty()) {
        out << "money at the end of day " << kFirstWeek << ": median $" << Median(week) << ", lowest $"
            << *std::min_element(week.begin(), week.end()) << ", highest $"
            << *std::max_element(week.begin(), week.end()) << "\n";
    }

    // ---- the aimed endings ----
    out << "\n== Aimed endings: each must be reached, won by day " << kBandLast << ", in some seed ==\n";
    for (const std::string& aim : aims) {
        std::vector<const GameRecord*> tries;
        for (const GameRecord& record : records) {
            if (record.aim == aim) tries.push_back(&record);
        }
        const GameRecord* reached = nullptr;
        for (const GameRecord* r : tries) {
            // Keeps the earliest win that opened the wanted ending by the band's last day; on
            // equal days the first record stays. A win with another ending, or one on day 181,
            // only shows among the tries. There is no lower limit, so a very quick win counts.
            if (r->ending == aim && r->won > 0 && r->won <= kBandLast && (!reached || r->won < reached->won))
                reached = r;
        }
        out << "  " << aim << ": ";
        if (reached) {
            out << "reached, seed " << reached->seed << ", day " << reached->won;
        } else {
            out << "NOT reached";
            // One fault for each aim missed, however many seeds tried it, and also when none did.
            verdict.faults.push_back(aim + " was not reached at a normal pace in any seed tried");
        }
        out << " (tries:";
        for (const GameRecord* r : tries) {
            out << " seed " << r->seed << " " << (r->ending.empty() ? "no win" : r->ending) << " day "
                << (r->won ? std::to_string(r->won) : std::string("-")) << ";";
        }
        out << ")\n";
    }

    // ---- every game ----
    out << "\n== Every game ==\n";
    for (const GameRecord& r : records) {
        out << "  seed " << r.seed
            << (r.aim.empty()              ? std::string(" own way")
                : r.aim == kEveryTurnLabel ? " working every turn"
                                           : " aiming at " + r.aim)
            << ": "
            << (r.won ? "won on day " + std::to_string(r.won) + ", " + r.ending
                      : "no win in " + std::to_string(r.days) + " days")
            << ";";
        // Prints only days the record really holds; a winner's last money is not carried forward
        // here.
        for (const int day : kMoneyDays) {
            const auto at = r.money.find(day);
            if (at != r.money.end()) out << " d" << day << " $" << at->second;
        }
        out << "; premium " << r.premium << ", pro " << r.pro << ", technical " << r.technical << "\n";
    }
    if (!verdict.faults.empty()) {
        out << "\n== Faults ==\n";
        for (const std::string& fault : verdict.faults) out << "  " << fault << "\n";
    }
    verdict.report = out.str();
    return verdict;
}

}  // namespace pacing
