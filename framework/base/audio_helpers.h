#pragma once
// Helpers for sound: pitch ratios and channels.
#include "platform/audio.h"

float SemitoneRatio(int n);
float ScaleDegreeRatio(int degree);
// Stops the channel; a null channel is left alone.
void StopChannelIfAny(const platform::ChannelPtr& channel);
