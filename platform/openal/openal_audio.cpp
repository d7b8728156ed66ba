// The audio backend over OpenAL Soft. Channels are sources; sounds upload to buffers on their
// first cue. Until a device is open (driver "None", or no device) channels only remember their
// settings and never play, so every call stays safe.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/audio.h"
#include "platform/trace.h"

namespace platform {

namespace {

class OpenALAudio;
OpenALAudio* instance = nullptr;

struct BufferCache : SoundCache {
    ALuint buffer = 0;
    std::uint64_t generation = 0;
    ~BufferCache() override;
};

class ALChannel : public Channel {
public:
    ALChannel();
    ~ALChannel() override;

    void Cue(const SoundPtr& sound) override;
    void Resume() override;
    void Pause() override;
    void Stop() override;
    bool Playing() override;
    void SetVolume(float volume) override;
    void SetPan(float pan) override;
    void SetRate(float rate) override;

    // The device went away: the source went with it.
    void Forget() { source_ = 0; generation_ = 0; }

private:
    bool Source();
    void ApplyVolume();
    void ApplyPan();
    void ApplyRate();

    ALuint source_ = 0;
    std::uint64_t generation_ = 0;
    SoundPtr sound_;
    bool active_ = false;
    float volume_ = 1.0f, pan_ = 0.0f, rate_ = 1.0f;
};

class OpenALAudio : public Audio {
public:
    OpenALAudio() { instance = this; }
    ~OpenALAudio() override {
        CloseDevice();
        instance = nullptr;
    }

    std::vector<std::string> DriverNames() override {
        std::vector<std::string> names{"None"};
        if (openal_known_) names.push_back(kOpenALGenericSoftware);
        return names;
    }
    void EnableOpenALDrivers() override { openal_known_ = true; }

    bool SetDriver(const std::string& name) override {
        CloseDevice();
        driver_ = "None";
        if (name == "None") return true;
        if (!openal_known_ || name != kOpenALGenericSoftware) return false;
        driver_ = name;
        // Without a device the driver stays chosen and every channel stays silent.
        device_ = alcOpenDevice(nullptr);
        if (device_ == nullptr) {
            Trace("audio: " + name + " without a device");
            return true;
        }
        context_ = alcCreateContext(device_, nullptr);
        if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
            Trace("audio: " + name + " without a context");
            CloseDevice();
            return true;
        }
        ++generation_;
        Trace("audio: driver " + name);
        return true;
    }

    std::string DriverName() const override { return driver_; }

    ChannelPtr AllocChannel() override { return std::make_shared<ALChannel>(); }

    bool Live() const { return context_ != nullptr; }
    std::uint64_t Generation() const { return generation_; }
    void Register(ALChannel* channel) { channels_.insert(channel); }
    void Unregister(ALChannel* channel) { channels_.erase(channel); }

    // The buffer holding the sound on the open device (0 when there is none).
    ALuint BufferFor(Sound& sound) {
        if (!Live()) return 0;
        auto* cache = dynamic_cast<BufferCache*>(sound.Cache().get());
        if (cache != nullptr && cache->generation == generation_) return cache->buffer;
        auto fresh = std::make_unique<BufferCache>();
        alGenBuffers(1, &fresh->buffer);
        const ALenum format = sound.ChannelCount() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(fresh->buffer, format, sound.Samples().data(),
                     static_cast<ALsizei>(sound.Samples().size() * sizeof(std::int16_t)),
                     sound.Rate());
        fresh->generation = generation_;
        buffers_.push_back(fresh->buffer);
        const ALuint buffer = fresh->buffer;
        sound.Cache() = std::move(fresh);
        return buffer;
    }

    void ReleaseBuffer(ALuint buffer, std::uint64_t generation) {
        if (!Live() || generation != generation_) return;
        alDeleteBuffers(1, &buffer);
        buffers_.erase(std::remove(buffers_.begin(), buffers_.end(), buffer), buffers_.end());
    }

private:
    void CloseDevice() {
        if (context_ != nullptr) {
            for (ALChannel* channel : channels_) channel->Stop();
            for (ALChannel* channel : channels_) channel->Forget();
            // Sources were made by the channels; deleting the context frees them.
            if (!buffers_.empty()) {
                alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
            }
            buffers_.clear();
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
            context_ = nullptr;
        }
        if (device_ != nullptr) {
            alcCloseDevice(device_);
            device_ = nullptr;
        }
        ++generation_;
    }

    bool openal_known_ = false;
    std::string driver_ = "None";
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::uint64_t generation_ = 1;
    std::set<ALChannel*> channels_;
    std::vector<ALuint> buffers_;
};

BufferCache::~BufferCache() {
    if (instance != nullptr) instance->ReleaseBuffer(buffer, generation);
}

ALChannel::ALChannel() {
    if (instance != nullptr) instance->Register(this);
}

ALChannel::~ALChannel() {
    if (instance == nullptr) return;
    if (source_ != 0 && instance->Live() && generation_ == instance->Generation()) {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
    }
    instance->Unregister(this);
}

bool ALChannel::Source() {
    if (instance == nullptr || !instance->Live()) return false;
    if (source_ != 0 && generation_ == instance->Generation()) return true;
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
        source_ = 0;
        return false;
    }
    generation_ = instance->Generation();
    ApplyVolume();
    ApplyPan();
    ApplyRate();
    return true;
}

void ALChannel::Cue(const SoundPtr& sound) {
    // The old sound lives until its buffer is off the source.
    SoundPtr old = std::move(sound_);
    sound_ = sound;
    active_ = sound != nullptr;
    if (!Source()) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    if (!sound) return;
    const ALuint buffer = instance->BufferFor(*sound);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, sound->Loop() ? AL_TRUE : AL_FALSE);
    alSourceRewind(source_);
}

void ALChannel::Resume() {
    if (!active_ || source_ == 0 || !Source()) return;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source_);
}

void ALChannel::Pause() {
    if (source_ == 0 || !Source()) return;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) alSourcePause(source_);
}

void ALChannel::Stop() {
    active_ = false;
    SoundPtr old = std::move(sound_);
    if (source_ == 0 || instance == nullptr || !instance->Live() ||
        generation_ != instance->Generation()) {
        return;
    }
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
}

bool ALChannel::Playing() {
    if (!active_ || source_ == 0 || instance == nullptr || !instance->Live() ||
        generation_ != instance->Generation()) {
        return false;
    }
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // Cued and paused sounds have not ended.
    if (state == AL_STOPPED) {
        active_ = false;
        return false;
    }
    return true;
}

void ALChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (source_ != 0 && Source()) ApplyVolume();
}

void ALChannel::SetPan(float pan) {
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    if (source_ != 0 && Source()) ApplyPan();
}

void ALChannel::SetRate(float rate) {
    rate_ = rate > 0.0f ? rate : 1.0f;
    if (source_ != 0 && Source()) ApplyRate();
}

void ALChannel::ApplyVolume() { alSourcef(source_, AL_GAIN, volume_); }

void ALChannel::ApplyPan() {
    // A mono source placed on a unit circle in front of the listener; stereo ignores it.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, pan_, 0.0f, -std::sqrt(1.0f - pan_ * pan_));
}

void ALChannel::ApplyRate() { alSourcef(source_, AL_PITCH, rate_); }

}  // namespace

std::unique_ptr<Audio> CreateOpenALAudio() { return std::make_unique<OpenALAudio>(); }

}  // namespace platform
