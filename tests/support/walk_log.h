#pragma once
// What a run through the story found, kept in a small text file so that several runs (the
// random walk's shares, the scripted playthroughs) can go side by side and one last test can add
// them up: the games played with their routes, the pages shown, the directory pages that opened a
// visit, and every rule a game broke.
#include <map>
#include <set>
#include <string>
#include <vector>

struct WalkGame {
    unsigned seed = 0;   // 0 for a scripted playthrough
    std::string ending;  // the closing chain's first page
    // One line: every visit with the day and turn, the place and each page with the choice
    // clicked on it ("*" for a click anywhere); for a scripted playthrough, its route file.
    std::string route;
};

struct WalkLog {
    int games = 0;
    int days = 0;                  // played, over all games
    int visits = 0;                // venue visits
    int calls = 0;                 // phone calls answered
    int pages = 0;                 // pages shown, repeats counted
    double seconds = 0;            // wall time
    std::set<std::string> seen;    // page files shown
    std::set<std::string> opened;  // directory pages that opened a visit or a call
    std::vector<WalkGame> routes;
    std::vector<std::string> problems;

    // Adds another share's findings.
    void Merge(const WalkLog& other);
};

// Writes the log; false when the file cannot be written.
bool WriteWalkLog(const WalkLog& log, const std::string& path);
// Reads a log written by WriteWalkLog; false when the file is missing or malformed.
bool ReadWalkLog(const std::string& path, WalkLog& log);
