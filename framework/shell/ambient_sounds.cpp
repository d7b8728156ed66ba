/*
 * Keeps a capped set of sounds and, as Manage is called over time, counts Delta down to the next
 * chance to play one; Init must set the interval and chance first, and needs Game.
 */
#include "framework/shell/ambient_sounds.h"

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_sound.h"
#include "platform/random.h"

int TAmbientSounds::AddSound(const std::shared_ptr<TGameSound>& sound) {
    if (TotalSounds >= MAX_SOUNDS) return 0;
    Sounds[static_cast<std::size_t>(TotalSounds)] = sound;
    ++TotalSounds;
    return 0;
}

int TAmbientSounds::Fill(const std::string& prefix, int count, const std::string& suffix) {
    for (int i = 0; i < count; ++i) {
        AddSound(TGameSound::Create(prefix + std::to_string(i) + suffix, 0));
    }
    return 0;
}

int TAmbientSounds::Init(int intervalMs, int chance) {
    SoundCounterMax = static_cast<int>(Game->CalcAnimLength(intervalMs));
    SoundCounter = static_cast<float>(SoundCounterMax);
    Chance = chance;
    return 0;
}

// Drops this set's references but leaves TotalSounds as it is, which is why Manage tests the
// picked slot for null.
int TAmbientSounds::Kill() {
    for (int i = 0; i < TotalSounds && i < MAX_SOUNDS; ++i) Sounds[static_cast<std::size_t>(i)].reset();
    return 0;
}

int TAmbientSounds::Manage() {
    SoundCounter -= Delta;
    if (SoundCounter > 0.0f) return 0;
    // Adding the interval instead of resetting to it carries the overshoot over: -0.5 with an
    // interval of 200 restarts at 199.5.
    SoundCounter += static_cast<float>(SoundCounterMax);
    if (platform::Rand(1, 100) <= Chance && TotalSounds > 0) {
        const int pick = platform::Rand(0, TotalSounds - 1);
        const auto& sound = Sounds[static_cast<std::size_t>(pick)];
        if (sound && Game->Channels) Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
    }
    return 0;
}
