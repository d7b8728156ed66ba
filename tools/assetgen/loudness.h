#pragma once
// Loudness as people hear it (EBU R 128 through libebur128) and a peak limiter, so that every
// track plays at one level and every spoken line sits a little above the music.
#include "sound.h"

namespace assetgen {

struct Loudness {
    double integrated = -70;    // LUFS over the whole file, gated
    double shortTermMax = -70;  // LUFS, the loudest 3 s (or the whole file when it is shorter)
    double truePeak = -70;      // dBTP, four times oversampled
    double samplePeak = -70;    // dBFS
};

Loudness MeasureLoudness(const Audio& audio);

// How a looping track joins its end to its start, as a listener would hear a click or a jump.
struct Seam {
    double step = 0;                       // the largest step between the last and first sample of a channel
    double usualStep = 0;                  // the 99.9th percentile of the track's own sample-to-sample steps
    double firstDb = -200, lastDb = -200;  // RMS of the first and last 50 ms, dBFS
};
// Steps are counted in 16-bit units, as the game plays them.
Seam MeasureSeam(const Audio& audio);

// Scales a looping track to `lufs` integrated and limits it below `peakDbtp` true peak. The
// limiter reads the track as a circle, so the loop's seam gets the gain its neighbours have.
void NormaliseLoop(Audio& audio, double lufs, double peakDbtp);

// Scales a spoken line so that its loudest stretch reads `lufs`, limited below `peakDbtp`.
void NormaliseLine(Audio& audio, double lufs, double peakDbtp);

// A look-ahead peak limiter: no sample of the result exceeds `ceiling` (linear), and the gain
// moves smoothly (a few milliseconds down, a tenth of a second back up).
void LimitPeaks(Audio& audio, double ceiling, bool circular);

}  // namespace assetgen
