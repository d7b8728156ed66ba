#pragma once
// Background sounds played at random: every interval a percentage chance picks one of the set
// and plays it on the game's channel pool.
#include <array>
#include <memory>
#include <string>

class TGameSound;

class TAmbientSounds {
public:
    static constexpr int MAX_SOUNDS = 20;

    virtual ~TAmbientSounds() = default;

    int Chance = 0;
    float SoundCounter = 0.0f;
    int SoundCounterMax = 0;
    std::array<std::shared_ptr<TGameSound>, MAX_SOUNDS> Sounds;
    int TotalSounds = 0;

    // A full set takes no more.
    virtual int AddSound(const std::shared_ptr<TGameSound>& sound);
    // Adds prefix + 0 + suffix, prefix + 1 + suffix, ... (count sounds).
    virtual int Fill(const std::string& prefix, int count, const std::string& suffix);
    virtual int Init(int intervalMs, int chance);
    virtual int Kill();
    virtual int Manage();
};
