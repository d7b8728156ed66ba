// The audio backend over OpenAL Soft. Channels are sources; sounds upload to buffers on their
// first cue, and streamed sounds (long music) pass through a few buffers that a feeding thread
// refills while they play. Until a device is open (driver "None", or no device) channels only
// remember their settings and never play, so every call stays safe.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/trace.h"

namespace platform {

namespace {

class OpenALAudio;
OpenALAudio* instance = nullptr;

// A streamed sound holds this much decoded ahead of what is heard: the feeding thread wakes
// often enough to keep it full, and a stall of the game's own thread does not reach it.
constexpr int kStreamBuffers = 4;
constexpr int kStreamBufferMs = 250;
constexpr auto kFeedPeriod = std::chrono::milliseconds(50);

// A streamed sound on its way through a channel: its decoder and the buffers that take turns
// on the source.
struct ChannelStream {
    std::unique_ptr<SoundStream> decoder;
    std::array<ALuint, kStreamBuffers> buffers{};
    std::vector<std::int16_t> chunk;
    ALenum format = AL_FORMAT_MONO16;
    int channels = 1;
    int rate = 0;
    bool ended = false;   // the decoder has given all it has
    bool wanted = false;  // resumed and not paused since: a source that ran dry plays on
};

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
    void Forget() {
        source_ = 0;
        generation_ = 0;
    }
    // Refills the buffers a streamed sound has played and restarts a source that ran dry
    // (the backend's lock held).
    void Feed();

private:
    bool Source();
    // Live on the open device.
    bool Usable() const;
    void CueLocked(const SoundPtr& sound, std::unique_ptr<SoundStream> decoder);
    void StopLocked();
    bool Fill(ALuint buffer);
    void EndStream();
    void ApplyVolume();
    void ApplyPan();
    void ApplyRate();

    ALuint source_ = 0;
    std::uint64_t generation_ = 0;
    SoundPtr sound_;
    std::unique_ptr<ChannelStream> stream_;
    bool active_ = false;
    float volume_ = 1.0f, pan_ = 0.0f, rate_ = 1.0f;
};

class OpenALAudio : public LoopbackAudio {
public:
    // A loopback rate of 0 plays on the system's device.
    explicit OpenALAudio(int loopback_rate = 0) : loopback_rate_(loopback_rate) { instance = this; }
    ~OpenALAudio() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (feeder_.joinable()) feeder_.join();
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
        device_ = loopback_rate_ > 0 ? OpenLoopbackDevice() : alcOpenDevice(nullptr);
        if (device_ == nullptr) {
            Trace("audio: " + name + " without a device");
            return true;
        }
        const ALCint loopback[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_SHORT_SOFT,
                                   ALC_FREQUENCY,
                                   loopback_rate_,
                                   0};
        context_ = alcCreateContext(device_, loopback_rate_ > 0 ? loopback : nullptr);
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

    // Guards the channels' sources and streams against the feeding thread.
    std::mutex& Mutex() { return mutex_; }
    // A channel that streams (the lock held); the feeding thread starts with the first.
    void AddStream(ALChannel* channel) {
        streams_.insert(channel);
        if (loopback_rate_ == 0 && !feeder_.joinable()) feeder_ = std::thread([this] { FeedStreams(); });
    }
    void RemoveStream(ALChannel* channel) { streams_.erase(channel); }

    void Render(std::int16_t* out, int frames) override {
        if (loopback_rate_ == 0 || device_ == nullptr || !Live()) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (ALChannel* channel : streams_) channel->Feed();
        }
        static auto render =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
        if (render != nullptr) render(device_, out, frames);
    }

    // The buffer holding the sound on the open device (0 when there is none).
    ALuint BufferFor(Sound& sound) {
        if (!Live()) return 0;
        auto* cache = dynamic_cast<BufferCache*>(sound.Cache().get());
        if (cache != nullptr && cache->generation == generation_) return cache->buffer;
        auto fresh = std::make_unique<BufferCache>();
        alGenBuffers(1, &fresh->buffer);
        const ALenum format = sound.ChannelCount() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(fresh->buffer, format, sound.Samples().data(),
                     static_cast<ALsizei>(sound.Samples().size() * sizeof(std::int16_t)), sound.Rate());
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
    ALCdevice* OpenLoopbackDevice() {
        auto open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        return open != nullptr ? open(nullptr) : nullptr;
    }

    void FeedStreams() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, kFeedPeriod, [this] { return stopping_; })) {
            for (ALChannel* channel : streams_) channel->Feed();
        }
    }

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

    int loopback_rate_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread feeder_;
    bool stopping_ = false;
    std::set<ALChannel*> streams_;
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
    std::lock_guard<std::mutex> lock(instance->Mutex());
    EndStream();
    if (source_ != 0 && Usable()) {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
    }
    instance->Unregister(this);
}

bool ALChannel::Usable() const {
    return source_ != 0 && instance != nullptr && instance->Live() && generation_ == instance->Generation();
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
    // Decoding and opening happen before the lock: a failure is reported from here, and the
    // feeding thread need not wait for either.
    std::unique_ptr<SoundStream> decoder;
    if (sound && sound->Streamed()) {
        if (instance != nullptr && instance->Live()) decoder = sound->OpenStream();
    } else if (sound && instance != nullptr && instance->Live()) {
        sound->Samples();
    }
    if (instance == nullptr) {
        sound_ = sound;
        active_ = sound != nullptr;
        return;
    }
    std::lock_guard<std::mutex> lock(instance->Mutex());
    CueLocked(sound, std::move(decoder));
}

void ALChannel::CueLocked(const SoundPtr& sound, std::unique_ptr<SoundStream> decoder) {
    EndStream();
    // The old sound lives until its buffer is off the source.
    SoundPtr old = std::move(sound_);
    sound_ = sound;
    active_ = sound != nullptr;
    if (!Source()) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    if (!sound) return;
    if (sound->Streamed()) {
        if (!decoder) {
            active_ = false;
            return;
        }
        auto stream = std::make_unique<ChannelStream>();
        stream->decoder = std::move(decoder);
        stream->channels = sound->ChannelCount();
        stream->rate = sound->Rate();
        stream->format = stream->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        stream->chunk.resize(static_cast<std::size_t>(stream->rate) * kStreamBufferMs / 1000 *
                             static_cast<std::size_t>(stream->channels));
        alGenBuffers(kStreamBuffers, stream->buffers.data());
        stream_ = std::move(stream);
        alSourcei(source_, AL_LOOPING, AL_FALSE);
        for (ALuint buffer : stream_->buffers) {
            if (!Fill(buffer)) break;
            alSourceQueueBuffers(source_, 1, &buffer);
        }
        alSourceRewind(source_);
        instance->AddStream(this);
        return;
    }
    const ALuint buffer = instance->BufferFor(*sound);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, sound->Loop() ? AL_TRUE : AL_FALSE);
    alSourceRewind(source_);
}

bool ALChannel::Fill(ALuint buffer) {
    ChannelStream& s = *stream_;
    if (s.ended) return false;
    const std::size_t frames = s.chunk.size() / static_cast<std::size_t>(s.channels);
    const std::size_t got = s.decoder->Read(s.chunk.data(), frames);
    if (got == 0) {
        s.ended = true;
        return false;
    }
    alBufferData(buffer, s.format, s.chunk.data(),
                 static_cast<ALsizei>(got * static_cast<std::size_t>(s.channels) * sizeof(std::int16_t)), s.rate);
    return true;
}

void ALChannel::Feed() {
    if (!stream_ || !Usable()) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (Fill(buffer)) alSourceQueueBuffers(source_, 1, &buffer);
    }
    if (!stream_->wanted) return;
    ALint state = 0, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source_);
}

void ALChannel::EndStream() {
    if (!stream_) return;
    if (instance != nullptr) instance->RemoveStream(this);
    if (Usable()) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteBuffers(kStreamBuffers, stream_->buffers.data());
    }
    stream_.reset();
}

void ALChannel::Resume() {
    if (instance == nullptr) return;
    std::lock_guard<std::mutex> lock(instance->Mutex());
    if (!active_ || source_ == 0 || !Source()) return;
    if (stream_) stream_->wanted = true;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source_);
}

void ALChannel::Pause() {
    if (instance == nullptr) return;
    std::lock_guard<std::mutex> lock(instance->Mutex());
    if (source_ == 0 || !Source()) return;
    if (stream_) stream_->wanted = false;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) alSourcePause(source_);
}

void ALChannel::Stop() {
    if (instance == nullptr) {
        active_ = false;
        sound_.reset();
        return;
    }
    std::lock_guard<std::mutex> lock(instance->Mutex());
    StopLocked();
}

void ALChannel::StopLocked() {
    active_ = false;
    EndStream();
    SoundPtr old = std::move(sound_);
    if (!Usable()) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
}

bool ALChannel::Playing() {
    if (instance == nullptr) return false;
    std::lock_guard<std::mutex> lock(instance->Mutex());
    if (!active_ || !Usable()) return false;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // Cued and paused sounds have not ended; a stream that ran dry before its end plays on.
    if (state == AL_STOPPED && (!stream_ || stream_->ended)) {
        active_ = false;
        return false;
    }
    return true;
}

void ALChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (instance == nullptr) return;
    std::lock_guard<std::mutex> lock(instance->Mutex());
    if (source_ != 0 && Source()) ApplyVolume();
}

void ALChannel::SetPan(float pan) {
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    if (instance == nullptr) return;
    std::lock_guard<std::mutex> lock(instance->Mutex());
    if (source_ != 0 && Source()) ApplyPan();
}

void ALChannel::SetRate(float rate) {
    rate_ = rate > 0.0f ? rate : 1.0f;
    if (instance == nullptr) return;
    std::lock_guard<std::mutex> lock(instance->Mutex());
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

std::unique_ptr<LoopbackAudio> CreateOpenALLoopbackAudio(int rate) {
    auto audio = std::make_unique<OpenALAudio>(rate);
    audio->EnableOpenALDrivers();
    audio->SetDriver(kOpenALGenericSoftware);
    if (!audio->Live()) return nullptr;
    return audio;
}

}  // namespace platform
