#pragma once
// The gallery's lists, read by its run, its judge and its tests alike:
//   states.txt         every screen state a player meets, one a line: "<name> <kind> <what>"
//                      (tab-separated; kind "screen" or "story": a story page, whose white text
//                      stands straight on the scene's picture)
//   awaiting_art.txt   texts whose low contrast is known and left to mend elsewhere, one a line:
//                      "<state> <text prefix> <reason>" (tab-separated; a state ending in "*"
//                      matches every state starting so; a text "ink=r,g,b" matches every text
//                      of that ink)
// and the "text" lines of the screen file kept beside each screenshot.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/contrast.h"

namespace gallery {

struct State {
    std::string name;
    bool story = false;
    std::string what;
};

struct ReportedText {
    std::string font;
    contrast::Rgb ink;
    double alpha = 1;
    int x = 0, y = 0, w = 0, h = 0;
    std::string text;
};

struct AwaitingArt {
    std::string state, text, reason;
};

// The tab-separated fields of the lines of a list, without comments and blank lines.
inline std::vector<std::vector<std::string>> Rows(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
            fields.push_back(line.substr(start, tab - start));
        }
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

inline std::vector<State> ReadStates(const std::string& file) {
    std::vector<State> states;
    for (const auto& row : Rows(file)) {
        if (row.size() != 3 || (row[1] != "screen" && row[1] != "story"))
            throw std::runtime_error(file + ": a state needs a name, a kind (screen or story) and what it shows");
        states.push_back({row[0], row[1] == "story", row[2]});
    }
    return states;
}

inline std::vector<AwaitingArt> ReadAwaitingArt(const std::string& file) {
    std::vector<AwaitingArt> entries;
    for (const auto& row : Rows(file)) {
        if (row.size() != 3 || row[2].empty())
            throw std::runtime_error(file + ": an entry needs a state, a text and its reason");
        entries.push_back({row[0], row[1], row[2]});
    }
    return entries;
}

// The reason a low contrast is the pictures' to mend, or nullptr.
inline const std::string* AwaitedArt(const std::vector<AwaitingArt>& entries, const std::string& state,
                                     const std::string& text, const contrast::Rgb& ink) {
    const std::string inkName =
        "ink=" + std::to_string(ink.r) + "," + std::to_string(ink.g) + "," + std::to_string(ink.b);
    for (const AwaitingArt& e : entries) {
        const bool prefix = !e.state.empty() && e.state.back() == '*';
        const std::string head = prefix ? e.state.substr(0, e.state.size() - 1) : e.state;
        const bool stateMatches = prefix ? state.compare(0, head.size(), head) == 0 : state == head;
        const bool textMatches =
            e.text.rfind("ink=", 0) == 0 ? e.text == inkName : text.compare(0, e.text.size(), e.text) == 0;
        if (stateMatches && textMatches) return &e.reason;
    }
    return nullptr;
}

// A screen file line "text <font> r g b a x y w h <text>"; false for any other line.
inline bool ParseText(const std::string& line, ReportedText& t) {
    std::istringstream in(line);
    std::string kind;
    if (!(in >> kind) || kind != "text") return false;
    if (!(in >> t.font >> t.ink.r >> t.ink.g >> t.ink.b >> t.alpha >> t.x >> t.y >> t.w >> t.h)) return false;
    // One space, then the text as it was drawn (it may hold spaces of its own).
    const auto at = in.tellg();
    t.text = at < 0 ? std::string()
                    : line.substr(static_cast<std::size_t>(at) + 1 <= line.size() ? static_cast<std::size_t>(at) + 1
                                                                                  : line.size());
    return true;
}

inline std::vector<ReportedText> ReadTexts(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::vector<ReportedText> texts;
    for (std::string line; std::getline(in, line);) {
        ReportedText t;
        if (ParseText(line, t)) texts.push_back(t);
    }
    return texts;
}

}  // namespace gallery
