#pragma once
// Helpers for sound: pitch ratios and channels.
#include "platform/audio.h"

// The channel gain of a volume in percent, times `scale` (a fade's ratio). Worked out in this
// one order everywhere, so a gain is the same to the last bit wherever it is asked for.
float VolumeGain(int volume, float scale = 1.0f);

float SemitoneRatio(int n);
float ScaleDegreeRatio(int degree);
// Stops the channel; a null channel is left alone.
void StopChannelIfAny(const platform::ChannelPtr& channel);
