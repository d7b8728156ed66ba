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

class SilentAudio : public Audio {
public:
    std::vector<std::string> DriverNames() override { return {"None"}; }
    void EnableOpenALDrivers() override {}
    bool SetDriver(const std::string& name) override { return name == "None"; }
    std::string DriverName() const override { return "None"; }
    ChannelPtr AllocChannel() override { return std::make_shared<SilentChannel>(); }
};

SilentAudio& Silent() {
    static SilentAudio silent;
    return silent;
}

Audio* current = nullptr;

}  // namespace

double Sound::Seconds() const {
    if (channels_ <= 0 || rate_ <= 0) return 0.0;
    return static_cast<double>(samples_.size()) / channels_ / rate_;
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
