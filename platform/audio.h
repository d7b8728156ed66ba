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
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The name of the OpenAL Soft driver.
inline constexpr const char* kOpenALGenericSoftware = "OpenAL Generic Software";

enum SoundFlags : int {
    SOUND_LOOP = 1,
    // Long music: decoded piece by piece while it plays instead of held whole (Ogg Vorbis
    // loaded from a file; anything else is decoded as usual).
    SOUND_STREAM = 2,
};

// Backend-owned buffer data; a sound keeps whatever the backend hands it.
struct SoundCache {
    virtual ~SoundCache() = default;
};

// Where an encoded sound's bytes are: embedded bytes live as long as the program; a file's
// bytes are held here.
struct EncodedSound {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::shared_ptr<const std::vector<unsigned char>> held;
    std::string path;  // names it in a decoding failure
};

// A sound read piece by piece from its encoded bytes, for a backend that streams it.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Fills `out` with up to `frames` frames of interleaved 16-bit samples and returns how many;
    // fewer only at the end of a sound that does not loop (0 once it has ended). A looping
    // sound goes on from its beginning without a gap; one that gives nothing in a whole pass
    // (damaged throughout) ends. Damage partway ends the pass there.
    virtual std::size_t Read(std::int16_t* out, std::size_t frames) = 0;
};

class Sound {
public:
    // 16-bit samples, interleaved when stereo.
    Sound(std::vector<std::int16_t> samples, int channels, int rate, bool loop)
        : samples_(std::move(samples)), channels_(channels), rate_(rate), loop_(loop) {}
    // An Ogg Vorbis sound whose header was read, decoded from its bytes when first used, or,
    // streamed, never held whole: a backend reads it through OpenStream while it plays.
    static std::shared_ptr<Sound> FromOgg(EncodedSound bytes, int channels, int rate, bool loop, bool streamed);

    // The samples, decoded on first use for a sound registered from its bytes (empty when they
    // turn out not to decode, which is reported; always empty for a streamed sound).
    const std::vector<std::int16_t>& Samples() const;
    int ChannelCount() const { return channels_; }
    int Rate() const { return rate_; }
    bool Loop() const { return loop_; }
    // The length of the samples (0 for a streamed sound, which is never decoded whole).
    double Seconds() const;
    bool Streamed() const { return streamed_; }
    // A stream over a streamed sound's bytes from their start; nullptr (reported) when they do
    // not open, or for a sound that is not streamed.
    std::unique_ptr<SoundStream> OpenStream() const;
    std::string name;  // the path it came from, for traces and tests

    std::unique_ptr<SoundCache>& Cache() { return cache_; }

private:
    Sound(int channels, int rate, bool loop) : channels_(channels), rate_(rate), loop_(loop) {}

    mutable std::vector<std::int16_t> samples_;
    int channels_;
    int rate_;
    bool loop_;
    bool streamed_ = false;
    mutable std::unique_ptr<EncodedSound> encoded_;  // until decoded, or for good when streamed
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
// nullptr when the file is missing or cannot be decoded. An Ogg Vorbis file is only checked
// here (its first header): it is decoded when first played, or streamed with SOUND_STREAM.
SoundPtr LoadSound(const std::string& path, int flags);
// Decoded at once from the bytes.
SoundPtr DecodeSound(const unsigned char* data, std::size_t size, int flags);

// Called on the thread that uses it when an Ogg Vorbis sound loaded by LoadSound cannot be
// decoded after all, with its path; the sound then stays silent. The game reports it as the
// failed load it is.
void SetSoundDecodeFailureHandler(std::function<void(const std::string& path)> handler);

// The backend in use. Before one is installed this is a silent one whose driver is "None".
Audio& GetAudio();
// The caller keeps ownership; nullptr restores the silent backend.
void SetAudio(Audio* audio);

// The OpenAL Soft backend (one per process); starts with the driver "None".
std::unique_ptr<Audio> CreateOpenALAudio();

// For tests: the OpenAL Soft backend mixing into memory when asked (its loopback device)
// rather than playing on a device in real time; streamed sounds are fed before each piece is
// mixed, as the backend's own feeding thread would feed them.
class LoopbackAudio : public Audio {
public:
    // Mixes the next `frames` stereo frames into `out` (2 x frames samples).
    virtual void Render(std::int16_t* out, int frames) = 0;
};
// Opened at that rate with the OpenAL driver chosen; nullptr without a loopback device.
std::unique_ptr<LoopbackAudio> CreateOpenALLoopbackAudio(int rate);

}  // namespace platform
