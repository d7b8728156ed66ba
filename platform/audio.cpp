/*
 * Supplies a silent backend for the time when no other is installed, along with the sound and
 * channel helpers that need no particular backend. GetAudio returns whatever SetAudio last
 * installed, or the silent one after a null. CueSound and PlaySound reach a backend only through
 * the virtual calls of Audio and Channel.
 */
#include "platform/audio.h"

namespace platform {

namespace {

// The channel of the "None" driver: remembers nothing and never plays.
class SilentChannel : public Channel {
public:
    void Cue(const SoundPtr&) override {}
    void Resume() override {}
    void Pause() override {}
    void Stop() override {}
    bool Playing() override { return false; }
    void SetVolume(float) override {}
    void SetPan(float) override {}
    void SetRate(float) override {}
};

// A machine without a sound device: the OpenAL driver can be chosen, and nothing is heard.
class SilentAudio : public Audio {
public:
    std::vector<std::string> DriverNames() override {
        if (openal_known_) return {"None", kOpenALGenericSoftware};
        return {"None"};
    }
    void EnableOpenALDrivers() override { openal_known_ = true; }
    bool SetDriver(const std::string& name) override {
        // Until EnableOpenALDrivers has run, the OpenAL name is refused like an unknown one, and a
        // refusal drops an earlier choice too.
        const bool ok = name == "None" || (openal_known_ && name == kOpenALGenericSoftware);
        driver_ = ok ? name : "None";
        return ok;
    }
    std::string DriverName() const override { return driver_; }
    ChannelPtr AllocChannel() override { return std::make_shared<SilentChannel>(); }

private:
    bool openal_known_ = false;
    std::string driver_ = "None";
};

SilentAudio& Silent() {
    static SilentAudio silent;
    return silent;
}

Audio* current = nullptr;

}  // namespace

double Sound::Seconds() const {
    if (channels_ <= 0 || rate_ <= 0 || streamed_) return 0.0;
    // The guard above keeps both divisors positive. 88200 samples in 2 channels at 44100 Hz give
    // 88200 / 2 / 44100 = 1.0 second.
    return static_cast<double>(Samples().size()) / channels_ / rate_;
}

ChannelPtr Audio::CueSound(const SoundPtr& sound, ChannelPtr channel) {
    if (!channel) channel = AllocChannel();
    channel->Cue(sound);
    return channel;
}

ChannelPtr Audio::PlaySound(const SoundPtr& sound, ChannelPtr channel) {
    channel = CueSound(sound, channel);
    channel->Resume();
    return channel;
}

Audio& GetAudio() { return current ? *current : Silent(); }

void SetAudio(Audio* audio) { current = audio; }

}  // namespace platform
