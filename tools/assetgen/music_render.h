#pragma once
// Plays a score on the FluidR3 General MIDI sound font through FluidSynth, offline.
#include <string>

#include "score.h"
#include "sound.h"

namespace assetgen {

// Debian's FluidR3 GM sound font (package fluid-soundfont-gm).
extern const char* const kSoundFont;

constexpr int kMusicRate = 32000;
// Vorbis quality of the tracks: about 80 kbit/s at this rate, clean for acoustic instruments.
constexpr float kMusicQuality = 0.2f;

// Renders the score; with `loop`, what still sounds after the end (reverb, releases, late
// notes) is folded back over the start, so the end runs into the start as it does in play.
// Without it the result keeps its ringing tail.
Audio RenderScore(const music::Piece& piece, const music::Score& score, bool loop, int rate = kMusicRate);

// A composed track, looped and levelled, with its form. The file begins `lead` seconds before
// the form's first bar, at a steady moment of the last beat: there the loop joins without a
// jump in level, where the first bar's downbeat would follow a dying chord.
struct Track {
    Audio audio;
    std::string form;
    double lead = 0;
};
Track MakeTrack(const std::string& name);

}  // namespace assetgen
