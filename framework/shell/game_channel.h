#pragma once
// The pool of effect channels: channels are handed out in turn, each only once its sound has
// ended, and the pool's volumes are balanced against the number playing.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

class TGameSound;

class TGameChannel {
public:
    virtual ~TGameChannel() = default;

    platform::ChannelPtr Channel;
    std::string name;
    int Reserved = 0;
    int PlayWhenFinished = 1;
    float OriginalVolume = 1.0f;

    // A new pool channel with a freshly allocated platform channel.
    static std::shared_ptr<TGameChannel> Create();
    virtual int Kill();
};

class TChannelArray {
public:
    virtual ~TChannelArray() = default;

    std::vector<std::shared_ptr<TGameChannel>> Items;
    float MaxVol = 1.5f;
    std::shared_ptr<TGameChannel> Current;

    static std::shared_ptr<TChannelArray> Create(int count);

    // Scales every channel to MaxVol / (playing + extra), at most 1; returns that factor.
    virtual float BalanceVolumes(int extra);
    // 1-based; nullptr outside the pool.
    virtual std::shared_ptr<TGameChannel> ChannelByIndex(int index);
    virtual int CountPlaying() const;
    // The next free channel after the one handed out last, or nullptr.
    virtual std::shared_ptr<TGameChannel> GetChannel();
    virtual int Kill();
    virtual int Manage();
    // Plays on the channel given, else on the next free one; nullptr when none is free.
    virtual std::shared_ptr<TGameChannel> PlayGameSound(const std::shared_ptr<TGameSound>& sound,
                                                        const std::shared_ptr<TGameChannel>& channel, float volume,
                                                        float pan);
    virtual int SetVolume(float v);
    // Replaces the channel with a new one, which becomes Current.
    virtual int StopGameChannel(const std::shared_ptr<TGameChannel>& channel);
};
