/*
 * Parses the tab-separated manifest into Entry records and supplies repeatable random numbers.
 * ReadManifest assigns ten fields by position and breaks the last into the params map, which Param
 * and IntParam later query with a fallback. StableHash turns text into a number that can seed Rng,
 * so equal text leads to an equal sequence on each run.
 */
#include "manifest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

std::string Entry::Param(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

// The fallback covers a missing key only: "n=" or "n=abc" is present and gives 0 through atoi.
int Entry::IntParam(const std::string& key, int fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : std::atoi(it->second.c_str());
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name; "a/b.c.png" gives "b.c".
std::string Entry::Base() const {
    std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

static std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

static int ToInt(const std::string& s) { return s.empty() ? 0 : std::atoi(s.c_str()); }

std::vector<Entry> ReadManifest(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open manifest " + file);
    std::vector<Entry> entries;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto f = SplitTabs(line);
        // SplitTabs keeps empty columns, so a line needs exactly nine tabs even when it has no
        // parameters.
        if (f.size() != 10) throw std::runtime_error(file + ":" + std::to_string(number) + ": expected 10 fields");
        Entry e;
        e.path = f[0];
        e.kind = f[1];
        e.width = ToInt(f[2]);
        e.height = ToInt(f[3]);
        e.cellW = ToInt(f[4]);
        e.cellH = ToInt(f[5]);
        e.cells = ToInt(f[6]);
        e.group = f[7];
        e.recipe = f[8];
        std::stringstream ps(f[9]);
        std::string item;
        while (std::getline(ps, item, ';')) {
            auto eq = item.find('=');
            // The split is at the first '=', so a value may contain more of them; a repeated key
            // keeps its last value.
            if (eq == std::string::npos) continue;
            e.params[item.substr(0, eq)] = item.substr(eq + 1);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

unsigned long long StableHash(const std::string& text) {
    unsigned long long h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

unsigned long long Rng::Next() {
    unsigned long long z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53, so the result
// stays below 1.
double Rng::Uniform() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

}  // namespace assetgen
