#pragma once
// Sound output: decoded sounds and the channels that play them.
//
// A channel is one voice: a sound is cued on it paused, then resumed, paused, stopped; while a
// sound is attached and has not ended (paused included) the channel counts as playing. Volume
// is a factor 0..1, pan -1 (left) to 1 (right), rate a pitch factor. Drivers are chosen by
// name; with the driver "None", or when no device opens, every call is a safe no-op and
// channels never play. The OpenAL driver stays chosen on a machine without a sound device, so
// the stored choice does not depend on the machine. Sounds decode without a device, so loading
// works either way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The name of the OpenAL Soft driver.
inline constexpr const char* kOpenALGenericSoftware = "OpenAL Generic Software";

enum SoundFlags : int {
    SOUND_LOOP = 1,
};

// Backend-owned buffer data; a sound keeps whatever the backend hands it.
struct SoundCache {
    virtual ~SoundCache() = default;
};

class Sound {
public:
    // 16-bit samples, interleaved when stereo.
    Sound(std::vector<std::int16_t> samples, int channels, int rate, bool loop)
        : samples_(std::move(samples)), channels_(channels), rate_(rate), loop_(loop) {}

    const std::vector<std::int16_t>& Samples() const { return samples_; }
    int ChannelCount() const { return channels_; }
    int Rate() const { return rate_; }
    bool Loop() const { return loop_; }
    double Seconds() const;
    std::string name;  // the path it came from, for traces and tests

    std::unique_ptr<SoundCache>& Cache() { return cache_; }

private:
    std::vector<std::int16_t> samples_;
    int channels_;
    int rate_;
    bool loop_;
    std::unique_ptr<SoundCache> cache_;
};

using SoundPtr = std::shared_ptr<Sound>;

class Channel {
public:
    virtual ~Channel() = default;
    // Attaches the sound from its start, paused. A null sound leaves the channel silent.
    virtual void Cue(const SoundPtr& sound) = 0;
    virtual void Resume() = 0;
    virtual void Pause() = 0;
    // Ends the sound; the channel may be cued again.
    virtual void Stop() = 0;
    virtual bool Playing() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPan(float pan) = 0;
    virtual void SetRate(float rate) = 0;
};

using ChannelPtr = std::shared_ptr<Channel>;

class Audio {
public:
    virtual ~Audio() = default;

    // The drivers that can be selected now ("None" always).
    virtual std::vector<std::string> DriverNames() = 0;
    // Makes the OpenAL drivers known ("OpenAL Generic Software").
    virtual void EnableOpenALDrivers() = 0;
    // True when the driver is now in use (with or without a device behind it); otherwise the
    // driver is "None".
    virtual bool SetDriver(const std::string& name) = 0;
    virtual std::string DriverName() const = 0;
    // Never null: without a device the channel is silent.
    virtual ChannelPtr AllocChannel() = 0;

    // Cues the sound on the channel given, or on a new one; returns that channel.
    ChannelPtr CueSound(const SoundPtr& sound, ChannelPtr channel = nullptr);
    // Cues and resumes.
    ChannelPtr PlaySound(const SoundPtr& sound, ChannelPtr channel = nullptr);
};

// WAV (PCM 8 or 16 bit) or Ogg Vorbis from any stream path; SOUND_LOOP in flags loops it.
// nullptr when the file is missing or cannot be decoded.
SoundPtr LoadSound(const std::string& path, int flags);
SoundPtr DecodeSound(const unsigned char* data, std::size_t size, int flags);

// The backend in use. Before one is installed this is a silent one whose driver is "None".
Audio& GetAudio();
// The caller keeps ownership; nullptr restores the silent backend.
void SetAudio(Audio* audio);

// The OpenAL Soft backend (one per process); starts with the driver "None".
std::unique_ptr<Audio> CreateOpenALAudio();

}  // namespace platform
