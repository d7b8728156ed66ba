#pragma once
// What any spoken line must be: a voice of a length the screens can wait for, not silence.
#include <cmath>
#include <string>

#include "sound.h"

namespace assettest {

// The shortest and longest line the game's screens wait on, and a level below which a line is
// as good as silent.
constexpr double kShortestLineSeconds = 0.4;
constexpr double kLongestLineSeconds = 3.5;
constexpr double kQuietestLineRms = 0.02;

// "" when the line decoded into a voice of a fitting length; else what is wrong with it.
inline std::string SpokenLineFault(const assetgen::Audio& line) {
    if (line.samples.empty()) return "does not decode";
    const double seconds = line.Seconds();
    if (seconds < kShortestLineSeconds || seconds > kLongestLineSeconds)
        return "lasts " + std::to_string(seconds) + " s";
    double sum = 0;
    for (float s : line.samples) sum += double(s) * s;
    const double rms = std::sqrt(sum / double(line.samples.size()));
    if (rms < kQuietestLineRms) return "is silent (RMS " + std::to_string(rms) + ")";
    return "";
}

}  // namespace assettest
