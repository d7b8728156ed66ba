/*
 * Adds up the findings of several runs and carries them between processes as a text file of
 * tab-separated records. The writer puts the counts first, then the lists, and a bare end record
 * last; the reader picks a field by each line's keyword and accepts the log only if that end
 * record was seen. A new field needs a change in the merge, the writer and the reader alike, since
 * the reader rejects keywords it does not know.
 */
#include "tests/support/walk_log.h"

#include <fstream>
#include <sstream>

void WalkLog::Merge(const WalkLog& other) {
    games += other.games;
    days += other.days;
    visits += other.visits;
    calls += other.calls;
    pages += other.pages;
    // Shares run side by side: the walk took as long as its slowest share.
    if (other.seconds > seconds) seconds = other.seconds;
    // Sets join without duplicates, so a page two shares both showed is listed once, while the
    // page count above adds both showings.
    seen.insert(other.seen.begin(), other.seen.end());
    opened.insert(other.opened.begin(), other.opened.end());
    routes.insert(routes.end(), other.routes.begin(), other.routes.end());
    problems.insert(problems.end(), other.problems.begin(), other.problems.end());
}

// One record a line: a keyword, a tab, and the fields separated by tabs. Page names, endings and
// routes hold no tabs or line breaks.
bool WriteWalkLog(const WalkLog& log, const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    out << "games\t" << log.games << "\ndays\t" << log.days << "\nvisits\t" << log.visits << "\ncalls\t" << log.calls
        << "\npages\t" << log.pages << "\nseconds\t" << log.seconds << "\n";
    for (const std::string& page : log.seen) out << "seen\t" << page << "\n";
    for (const std::string& page : log.opened) out << "opened\t" << page << "\n";
    for (const WalkGame& game : log.routes)
        out << "game\t" << game.seed << "\t" << game.ending << "\t" << game.route << "\n";
    for (const std::string& problem : log.problems) out << "problem\t" << problem << "\n";
    out << "end\n";
    return static_cast<bool>(out);
}

// Counts are overwritten but sets and lists are added to, so pass a fresh log; after false it may
// be partly filled.
bool ReadWalkLog(const std::string& path, WalkLog& log) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    bool ended = false;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        // With no tab, find gives npos and the whole line becomes the key, which is how "end"
        // matches. "days\t12" splits into "days" and "12".
        const std::string key = line.substr(0, tab);
        const std::string rest = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        if (key == "end") {
            ended = true;
        } else if (key == "games") {
            log.games = std::stoi(rest);
        } else if (key == "days") {
            log.days = std::stoi(rest);
        } else if (key == "visits") {
            log.visits = std::stoi(rest);
        } else if (key == "calls") {
            log.calls = std::stoi(rest);
        } else if (key == "pages") {
            log.pages = std::stoi(rest);
        } else if (key == "seconds") {
            log.seconds = std::stod(rest);
        } else if (key == "seen") {
            log.seen.insert(rest);
        } else if (key == "opened") {
            log.opened.insert(rest);
        } else if (key == "problem") {
            log.problems.push_back(rest);
        } else if (key == "game") {
            std::istringstream fields(rest);
            WalkGame game;
            std::string seed;
            if (!std::getline(fields, seed, '\t') || !std::getline(fields, game.ending, '\t')) return false;
            // The route takes all that is left and may be empty, so its read is not checked.
            std::getline(fields, game.route);
            game.seed = static_cast<unsigned>(std::stoul(seed));
            log.routes.push_back(game);
        } else {
            return false;
        }
    }
    // A share that stopped half-way wrote no end line.
    return ended;
}
