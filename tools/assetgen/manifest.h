#pragma once
// The asset manifest: one line per generated file with its kind, size, strip cells, build group,
// recipe and recipe parameters ("key=value;key=value").
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct Entry {
    std::string path;  // "Data/graphics/title.jpg"
    std::string kind;  // png, jpg, fnt, wav, ogg
    int width = 0, height = 0;
    int cellW = 0, cellH = 0, cells = 0;
    std::string group;
    std::string recipe;
    std::map<std::string, std::string> params;

    std::string Param(const std::string& key, const std::string& fallback = "") const;
    int IntParam(const std::string& key, int fallback = 0) const;
    // File name without folder and extension.
    std::string Base() const;
};

// Throws std::runtime_error with the line number on a malformed line.
std::vector<Entry> ReadManifest(const std::string& file);

// A stable 64-bit hash (FNV-1a) used to seed each file's own random numbers.
unsigned long long StableHash(const std::string& text);

// Small deterministic generator (splitmix64): the same seed gives the same numbers everywhere.
class Rng {
public:
    explicit Rng(unsigned long long seed) : state_(seed) {}
    unsigned long long Next();
    double Uniform();                    // [0, 1)
    double Range(double lo, double hi);  // [lo, hi)
private:
    unsigned long long state_;
};

}  // namespace assetgen
