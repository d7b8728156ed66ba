#pragma once
// A named sound with the pitch and volume factor it plays at.
#include <memory>
#include <string>

#include "platform/audio.h"

class TGameSound : public std::enable_shared_from_this<TGameSound> {
public:
    virtual ~TGameSound() = default;

    std::string name;
    platform::SoundPtr sound;
    float pitch = 1.0f;
    float volume = 1.0f;

    // Loads the file; a missing one is fatal.
    static std::shared_ptr<TGameSound> Create(const std::string& path, int flags);

    virtual int Load(const std::string& path, int flags);
    // Plays on the channel held in the caller's variable, at this sound's volume and pitch.
    virtual int PlayInChannel(platform::ChannelPtr& channel, float pan);
};

// The sound, or a fatal "Error loading sample " + path.
platform::SoundPtr LoadSoundOrDie(const std::string& path, int flags);
