#pragma once
// The heroine's voice: Festival with the CMU SLT HTS voice (Debian packages festival and
// festvox-us-slt-hts), each line with its own wording, pace, stressed words and pitch.
//
// What moves this voice: the words and their punctuation (each comma, stop or "..." is a
// phrase of its own, with its own fall), the pace, and the pitch we set afterwards. Festival's
// accents move it only a little, and its closing tones not at all.
#include <string>
#include <vector>

#include "sound.h"

namespace assetgen {

struct Delivery {
    std::string text;
    double pace = 1.0;                // the voice's speed: below 1 slower, above 1 quicker
    std::vector<std::string> stress;  // words that carry an accent
    double lift = 0;                  // semitones the whole line is raised (or lowered, below 0)
};

// Reads a manifest line's "text", "pace", "stress" and "lift"; throws on a word list or number
// it cannot use.
Delivery DeliveryOf(const std::string& text, const std::string& pace, const std::string& stress,
                    const std::string& lift);

// Raises the pitch by `semitones` (lowers it below 0) by reading the audio faster, which also
// shortens it by the same ratio.
Audio Resampled(const Audio& a, double semitones);

// The line spoken, trimmed to the voice with a breath of room at each end, at 32 kHz mono.
Audio Speak(const Delivery& line);

// Speaks many lines in one run of the synthesiser and keeps them for Speak, which otherwise
// starts it for each line.
void SpeakAhead(const std::vector<Delivery>& lines);

// A spoken line levelled for play: its loudest stretch at -16 LUFS, peaks below -1 dBTP.
Audio MakeSpokenLine(const Delivery& line);

// The victory line over a short flourish of harp and bells.
Audio MakeVictoryLine(const Delivery& line);

}  // namespace assetgen
