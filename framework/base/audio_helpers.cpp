/*
 * Turns volume percentages and note steps into gains and pitch ratios, and stops a channel when
 * there is one.
 */
#include "framework/base/audio_helpers.h"

#include <cmath>

float VolumeGain(int volume, float scale) { return scale * static_cast<float>(volume) / 100.0f; }

float SemitoneRatio(int n) { return static_cast<float>(std::pow(2.0, n / 12.0)); }

// Degree 3 passes thresholds 1 and 2, so 3 + 2 = 5 semitones, a ratio of about 1.335.
float ScaleDegreeRatio(int degree) {
    static constexpr int kThresholds[] = {1, 2, 4, 5, 6, 8, 9, 11, 12, 13};
    int semitones = degree;
    for (int t : kThresholds) {
        if (degree >= t) ++semitones;
    }
    return static_cast<float>(std::pow(2.0, semitones / 12.0));
}

void StopChannelIfAny(const platform::ChannelPtr& channel) {
    if (channel) channel->Stop();
}
