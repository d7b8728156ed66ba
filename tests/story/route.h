#pragma once
// A scripted playthrough read from a route file: the ending it must reach, the story keys the
// heroine must hold at the win, and the steps that get her there: visits, calls, and the few
// preparations a test may make (money, statistics, the calendar, the phone's countdown, a
// project finished at home), each written as such.
//
//   # a comment; blank lines are ignored
//   ending Ending_Generic02              the page the win must open
//   expect Comic - NAMED = 1             a key's count at the win (unnamed keys: new-game count)
//   choose lib_series_02 = 2             on that page, wherever shown, take choice 2 (1 to 4)
//   choose lib_name_05 = "sleep on it"   ... or the active choice whose text contains this
//   prepare money 500
//   prepare stat technical 300           technical, social, health, stress, inspiration, renown
//   prepare calendar Sat morning         on to the next Saturday morning (or now, if it is)
//   prepare phone due                    the phone rings at the next arrival home
//   prepare finish Make My Own Comic Book
//   visit library [Library_opening001]   go out; the bracketed page, when given, must open it
//     choose Event_Library_opening081 = 2   indented: for this visit only
//   call                                 answer the ringing phone and play the call
//   call phone_openings_wanda02          ... the call must be this one: it must be due, and the
//                                        draw among the calls that are due is steered to it
//     choose call_wanda02_02 = 2            indented: for this call only
//   include lines/comic_named.txt        the steps and choices of a shared file, in place
//
// Pages the route does not name take their first active choice.
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace story {

struct ChoiceRule {
    std::string page;  // without ".dif"
    int number = 0;    // 1 to 4; 0 when chosen by text
    std::string text;
    std::string file;
    int line = 0;
    bool shown = false;  // set while playing: the page was shown to the rule
};

enum class StepKind { Visit, Call, Money, Stat, Calendar, Phone, Finish };

struct RouteStep {
    StepKind kind = StepKind::Visit;
    std::string file;
    int line = 0;
    std::string name;               // visit: the place; stat: the statistic; finish: the project
    std::string entry;              // visit, call: the page that must open it (may be empty)
    std::int32_t value = 0;         // money, stat value; calendar: weekday 0 to 6
    std::int32_t turn = 0;          // calendar: part of the day
    std::vector<ChoiceRule> rules;  // this visit's own choices
};

struct Route {
    std::string file;
    std::string ending;
    std::map<std::string, std::int32_t> expect;
    std::vector<ChoiceRule> rules;
    std::vector<RouteStep> steps;
    std::vector<std::string> errors;  // "file:line: reason"
};

template <typename Located>
std::string Where(const Located& at) {
    return at.file + ":" + std::to_string(at.line) + ": ";
}

namespace detail {

inline std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

inline std::string PageName(std::string name) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dif") == 0) name.resize(name.size() - 4);
    return name;
}

// "name = value" split at the last " = ".
inline bool SplitAssignment(const std::string& text, std::string& name, std::string& value) {
    const auto at = text.rfind(" = ");
    if (at == std::string::npos) return false;
    name = Trim(text.substr(0, at));
    value = Trim(text.substr(at + 3));
    return !name.empty() && !value.empty();
}

inline bool ParseNumber(const std::string& text, std::int32_t& value) {
    try {
        std::size_t used = 0;
        const long number = std::stol(text, &used);
        if (used != text.size()) return false;
        value = static_cast<std::int32_t>(number);
        return true;
    } catch (...) {
        return false;
    }
}

inline constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
inline constexpr const char* kTurns[] = {"morning", "afternoon", "night"};
inline constexpr const char* kPlaces[] = {"library", "museum", "park"};
inline constexpr const char* kStats[] = {"technical", "social", "health", "stress", "inspiration", "renown"};

template <std::size_t N>
int IndexOf(const char* const (&names)[N], const std::string& word) {
    for (std::size_t i = 0; i < N; ++i) {
        if (word == names[i]) return static_cast<int>(i);
    }
    return -1;
}

inline bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path);
    if (!in.is_open()) return false;
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

inline void ParseInto(Route& route, const std::string& text, const std::string& file, int depth);

}  // namespace detail

// Reads a route from its text; `file` names it in messages and is where included files are
// found from. Faults go to `errors`.
inline Route ParseRoute(const std::string& text, const std::string& file) {
    Route route;
    route.file = file;
    detail::ParseInto(route, text, file, 0);
    if (route.ending.empty()) route.errors.push_back(file + ": no ending named");
    return route;
}

inline Route ReadRoute(const std::string& path) {
    std::string text;
    if (!detail::ReadText(path, text)) {
        Route route;
        route.file = path;
        route.errors.push_back(path + ": cannot be read");
        return route;
    }
    return ParseRoute(text, path);
}

namespace detail {

inline void ParseInto(Route& route, const std::string& text, const std::string& file, int depth) {
    constexpr int kMostNested = 4;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    const auto step_here = [&](StepKind kind) {
        RouteStep step;
        step.kind = kind;
        step.file = file;
        step.line = line;
        return step;
    };
    const auto fail = [&](const std::string& reason) {
        route.errors.push_back(file + ":" + std::to_string(line) + ": " + reason);
    };
    while (std::getline(in, raw)) {
        ++line;
        const bool indented = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
        std::string s = Trim(raw);
        if (s.empty() || s[0] == '#') continue;
        // A comment may follow a step after two blanks and a "#".
        if (const auto at = s.find("  #"); at != std::string::npos) s = Trim(s.substr(0, at));
        const auto space = s.find(' ');
        const std::string word = s.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : Trim(s.substr(space + 1));
        if (word == "include") {
            const auto slash = file.find_last_of('/');
            const std::string path = (slash == std::string::npos ? "" : file.substr(0, slash + 1)) + rest;
            std::string included;
            if (depth >= kMostNested || !ReadText(path, included)) {
                fail("cannot include \"" + rest + "\"");
            } else {
                ParseInto(route, included, path, depth + 1);
            }
        } else if (word == "ending") {
            route.ending = PageName(rest);
        } else if (word == "expect") {
            std::string item, count;
            std::int32_t value = 0;
            if (!SplitAssignment(rest, item, count) || !ParseNumber(count, value)) {
                fail("expect wants \"ITEM = COUNT\"");
            } else {
                route.expect[item] = value;
            }
        } else if (word == "choose") {
            ChoiceRule rule;
            rule.file = file;
            rule.line = line;
            std::string page, choice;
            if (!SplitAssignment(rest, page, choice)) {
                fail("choose wants \"PAGE = NUMBER\" or \"PAGE = \\\"TEXT\\\"\"");
                continue;
            }
            rule.page = PageName(page);
            if (choice.size() >= 2 && choice.front() == '"' && choice.back() == '"') {
                rule.text = choice.substr(1, choice.size() - 2);
            } else if (!ParseNumber(choice, rule.number) || rule.number < 1 || rule.number > 4) {
                fail("a choice is 1 to 4 or a quoted text");
                continue;
            }
            if (indented && !route.steps.empty() &&
                (route.steps.back().kind == StepKind::Visit || route.steps.back().kind == StepKind::Call)) {
                route.steps.back().rules.push_back(rule);
            } else if (indented) {
                fail("an indented choice belongs under a visit or a call");
            } else {
                route.rules.push_back(rule);
            }
        } else if (word == "visit") {
            RouteStep step = step_here(StepKind::Visit);
            std::istringstream words(rest);
            words >> step.name >> step.entry;
            step.entry = PageName(step.entry);
            if (IndexOf(kPlaces, step.name) < 0) fail("no place \"" + step.name + "\"");
            route.steps.push_back(step);
        } else if (word == "call") {
            RouteStep step = step_here(StepKind::Call);
            step.entry = PageName(rest);
            if (step.entry.find(' ') != std::string::npos) fail("call wants at most one page");
            route.steps.push_back(step);
        } else if (word == "prepare") {
            RouteStep step = step_here(StepKind::Money);
            std::istringstream words(rest);
            std::string what;
            words >> what;
            std::string args;
            std::getline(words, args);
            args = Trim(args);
            if (what == "money") {
                step.kind = StepKind::Money;
                if (!ParseNumber(args, step.value)) fail("prepare money wants an amount");
            } else if (what == "stat") {
                step.kind = StepKind::Stat;
                std::istringstream parts(args);
                std::string value;
                parts >> step.name >> value;
                if (IndexOf(kStats, step.name) < 0 || !ParseNumber(value, step.value)) {
                    fail("prepare stat wants a statistic and a value");
                }
            } else if (what == "calendar") {
                step.kind = StepKind::Calendar;
                std::istringstream parts(args);
                std::string day, turn;
                parts >> day >> turn;
                step.value = IndexOf(kWeekdays, day);
                step.turn = IndexOf(kTurns, turn);
                if (step.value < 0 || step.turn < 0)
                    fail("prepare calendar wants a weekday (Sun ... Sat) and morning, afternoon or night");
            } else if (what == "phone") {
                step.kind = StepKind::Phone;
                if (args != "due") fail("prepare phone wants \"due\"");
            } else if (what == "finish") {
                step.kind = StepKind::Finish;
                step.name = args;
                if (args.empty()) fail("prepare finish wants a project");
            } else {
                fail("nothing to prepare called \"" + what + "\"");
                continue;
            }
            route.steps.push_back(step);
        } else {
            fail("unknown step \"" + word + "\"");
        }
    }
}

}  // namespace detail

}  // namespace story
