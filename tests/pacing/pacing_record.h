#pragma once
// What one game of the pacing player came to, kept one line a game in a share file so that
// shares run side by side and one last test adds them up into the pacing report.
#include <map>
#include <string>
#include <vector>

namespace pacing {

// The days whose closing money the report gives.
inline constexpr int kMoneyDays[] = {7, 10, 30, 60, 100};
// The band the median day of the win must stay in, and the aim inside it.
inline constexpr int kBandFirst = 75, kBandLast = 180;
inline constexpr int kAimFirst = 90, kAimLast = 150;

struct GameRecord {
    unsigned seed = 0;
    std::string aim;                            // the ending aimed at; empty for the player's own way
    int won = 0;                                // the day of the win; 0 when the game ended without one
    int days = 0;                               // days played
    std::string ending;                         // the ending the win opened
    std::map<int, int> money;                   // closing money of a day
    std::map<std::string, int> turns;           // turns by what they were spent on
    std::map<std::string, int> earned;          // money by what brought it (or cost it)
    int premium = 0, pro = 0;                   // the days the memberships were bought
    int technical = 0, social = 0, renown = 0;  // at the end
    int jobs_done = 0, jobs_failed = 0, applied = 0, accepted = 0;
    std::vector<std::string> problems;
};

// One line for the record (problems on lines of their own after it).
std::string FormatRecord(const GameRecord& record);
// The records of a share file; false when it cannot be read.
bool ReadRecords(const std::string& path, std::vector<GameRecord>& records);
bool WriteRecords(const std::vector<GameRecord>& records, const std::string& path);

// The middle value (the lower of the two middle ones for an even count); 0 for none.
int Median(std::vector<int> values);

struct Verdict {
    std::string report;               // the whole report, as written to pacing.txt
    std::vector<std::string> faults;  // why the check fails; empty when it passes
};
// The report of the player's own games and of the aimed ones, and the check on them.
Verdict Judge(const std::vector<GameRecord>& records, const std::vector<std::string>& aims);

}  // namespace pacing
