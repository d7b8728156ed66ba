// Pitches, chord symbols and the voicing of chords: the harmony the arranger in score.cpp
// plays from.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "score.h"

namespace assetgen::music {

namespace {

// C++ keeps the sign of the dividend, so the second step lifts negatives: -1 stays -1, then 11.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

// Reads a letter and its accidentals and leaves `at` on the first character not used, so
// ParseChord can take the rest as the chord's kind. "Bbmaj7" gives 11 - 1 = 10 and leaves `at` at
// 2.
int PitchClassOf(const std::string& s, std::size_t& at) {
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (at >= s.size() || s[at] < 'A' || s[at] > 'G') throw std::runtime_error("no note name in \"" + s + "\"");
    int pc = letters[s[at] - 'A'];
    ++at;
    while (at < s.size() && (s[at] == '#' || s[at] == 'b')) pc += s[at++] == '#' ? 1 : -1;
    return Mod12(pc);
}

// Intervals are semitones above the root; a ninth is stored as 2 and an eleventh as 5, because
// only pitch classes matter here.
struct Quality {
    const char* name;
    std::vector<int> intervals;
};

// Longest names first, so that "maj7" is not read as "m".
const std::vector<Quality>& Qualities() {
    static const std::vector<Quality> q = {
        {"maj9", {0, 4, 7, 11, 2}}, {"maj7", {0, 4, 7, 11}},  {"m7b5", {0, 3, 6, 10}},
        {"madd9", {0, 3, 7, 2}},    {"7sus4", {0, 5, 7, 10}}, {"dim7", {0, 3, 6, 9}},
        {"add9", {0, 4, 7, 2}},     {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},
        {"m11", {0, 3, 7, 10, 5}},  {"m9", {0, 3, 7, 10, 2}}, {"m7", {0, 3, 7, 10}},
        {"m6", {0, 3, 7, 9}},       {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},
        {"sus", {0, 5, 7}},         {"9", {0, 4, 7, 10, 2}},  {"7", {0, 4, 7, 10}},
        {"6", {0, 4, 7, 9}},        {"m", {0, 3, 7}},         {"", {0, 4, 7}},
    };
    return q;
}

}  // namespace

int ParsePitch(const std::string& token) {
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (token.empty() || token[0] < 'A' || token[0] > 'G')
        throw std::runtime_error("no note name in \"" + token + "\"");
    // Accidentals may carry the note across the octave: Cb4 is B3 and B#3 is C4.
    int semitone = letters[token[0] - 'A'];
    std::size_t at = 1;
    while (at < token.size() && (token[at] == '#' || token[at] == 'b')) semitone += token[at++] == '#' ? 1 : -1;
    if (at >= token.size()) throw std::runtime_error("no octave in \"" + token + "\"");
    char* end = nullptr;
    long octave = std::strtol(token.c_str() + at, &end, 10);
    // Anything left after the number is refused, so "C4x" throws instead of passing as C4.
    if (*end != '\0' || octave < 0 || octave > 8) throw std::runtime_error("bad octave in \"" + token + "\"");
    // C4 gives 12 * 5 + 0 = 60. Cb4 gives 60 - 1 = 59, the same as B3, because the semitone is not
    // wrapped.
    return int(12 * (octave + 1) + semitone);
}

ChordShape ParseChord(const std::string& symbol) {
    std::size_t at = 0;
    ChordShape c;
    c.root = PitchClassOf(symbol, at);
    std::string rest = symbol.substr(at), slash;
    if (auto s = rest.find('/'); s != std::string::npos) {
        slash = rest.substr(s + 1);
        rest = rest.substr(0, s);
    }
    const Quality* quality = nullptr;
    // The whole remainder must equal a name, so an unknown ending throws rather than falling back
    // to a shorter match.
    for (const Quality& q : Qualities())
        if (rest == q.name) quality = &q;
    if (!quality) throw std::runtime_error("unknown chord \"" + symbol + "\"");
    // Sorts the tones into roles that VoiceChord weighs later. G7 has root 7 and tones 7, 11, 2,
    // 5: third 11, fifth 2, seventh 5. A 9 is a seventh only in "dim7"; in "6" and "m6" it is just
    // a tone.
    for (int i : quality->intervals) {
        int pc = Mod12(c.root + i);
        c.tones.push_back(pc);
        if (i == 3 || i == 4) c.third = pc;
        if (i == 6 || i == 7 || i == 8) c.fifth = pc;
        if (i == 10 || i == 11 || (i == 9 && std::string(quality->name) == "dim7")) c.seventh = pc;
    }
    // The bass is kept apart from the tones: "G/B" has bass 11 and root 7, and a slash note
    // foreign to the chord does not enter the voicing.
    c.bass = c.root;
    if (!slash.empty()) {
        std::size_t b = 0;
        c.bass = PitchClassOf(slash, b);
        if (b != slash.size()) throw std::runtime_error("bad bass note in \"" + symbol + "\"");
    }
    return c;
}

// Tries every set of `voices` chord tones between low and high and returns the cheapest, lowest
// pitch first. Cost is mainly movement from `previous`, plus penalties for poor spacing and
// doubling. chord.bass plays no part.
std::vector<int> VoiceChord(const ChordShape& chord, int voices, int low, int high, const std::vector<int>& previous) {
    // Which pitch classes a voicing must hold: all of them when there is room, else the fifth
    // goes first and then the root, which the bass carries anyway.
    std::vector<int> required = chord.tones;
    // Does nothing once the tones fit, and a negative pc means the chord lacks that tone. G7 in
    // three voices loses only its fifth, 2, and must hold 7, 11 and 5.
    auto drop = [&](int pc) {
        if (int(required.size()) > voices && pc >= 0)
            required.erase(std::remove(required.begin(), required.end(), pc), required.end());
    };
    drop(chord.fifth);
    drop(chord.root);
    while (int(required.size()) > voices) required.pop_back();

    std::vector<int> candidates;
    for (int k = low; k <= high; ++k)
        if (std::find(chord.tones.begin(), chord.tones.end(), Mod12(k)) != chord.tones.end()) candidates.push_back(k);
    // The search below starts from the first `voices` candidates, so there must be at least that
    // many.
    if (int(candidates.size()) < voices) throw std::runtime_error("register too narrow for the chord");

    std::vector<int> best, pick(voices);
    double bestScore = 1e18;
    const double middle = (low + high) / 2.0;
    // Every choice of `voices` candidates in ascending order.
    std::vector<int> idx(voices);
    for (int i = 0; i < voices; ++i) idx[i] = i;
    const int n = int(candidates.size());
    while (true) {
        for (int i = 0; i < voices; ++i) pick[i] = candidates[idx[i]];
        bool covers = true;
        for (int pc : required)
            covers = covers && std::any_of(pick.begin(), pick.end(), [&](int k) { return Mod12(k) == pc; });
        if (covers) {
            double score = 0;
            // With equal voice counts, voice i is taken to move to voice i and each semitone costs
            // 1. Otherwise the voicing is pulled towards the middle of the register, and each note
            // also towards its nearest earlier note, if there are any.
            if (previous.size() == pick.size()) {
                for (int i = 0; i < voices; ++i) score += std::abs(pick[i] - previous[i]);
                for (int i = 0; i < voices; ++i)
                    for (int j = i + 1; j < voices; ++j) {
                        // Two voices a fifth or an octave apart that move the same way and stay so
                        // cost 10 extra: 60 and 67 going to 62 and 69 have interval 7 before and
                        // after.
                        int before = Mod12(previous[j] - previous[i]), now = Mod12(pick[j] - pick[i]);
                        int mi = pick[i] - previous[i], mj = pick[j] - previous[j];
                        bool parallel = before == now && (now == 0 || now == 7) && mi != 0 && (mi > 0) == (mj > 0);
                        if (parallel) score += 10;
                    }
            } else {
                double mean = 0;
                for (int k : pick) mean += k;
                score += std::fabs(mean / voices - middle);
                for (int k : pick)
                    if (!previous.empty()) {
                        int nearest = 99;
                        for (int p : previous) nearest = std::min(nearest, std::abs(k - p));
                        score += nearest;
                    }
            }
            // Close position wins a tie: a chord reads as one sound, not as scattered notes.
            score += 0.1 * (pick.back() - pick.front());
            // Neighbours more than an octave apart leave a hole, and a semitone between neighbours
            // clashes; both are allowed but cost more.
            for (int i = 0; i + 1 < voices; ++i) {
                int gap = pick[i + 1] - pick[i];
                if (gap > 12) score += 8;
                if (gap == 1) score += 6;
            }
            std::map<int, int> count;
            for (int k : pick) ++count[Mod12(k)];
            // Doubling the third or seventh is charged, while a doubled root or fifth is free.
            if (chord.third >= 0 && count[chord.third] > 1) score += 6;
            if (chord.seventh >= 0 && count[chord.seventh] > 1) score += 8;
            // Strictly less, so of equal scores the first one found stays.
            if (score < bestScore) {
                bestScore = score;
                best = pick;
            }
        }
        // Steps to the next choice: find the last index that can still rise, raise it and pack the
        // later ones right behind it. With n = 5 and three voices, 0 1 4 becomes 0 2 3. When no
        // index can rise, all choices have been tried.
        int i = voices - 1;
        while (i >= 0 && idx[i] == n - voices + i) --i;
        if (i < 0) break;
        ++idx[i];
        for (int j = i + 1; j < voices; ++j) idx[j] = idx[j - 1] + 1;
    }
    // There were enough notes, but no choice of them held every required pitch class.
    if (best.empty()) throw std::runtime_error("no voicing holds the chord in that register");
    return best;
}

}  // namespace assetgen::music
