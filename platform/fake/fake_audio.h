#pragma once
// An audio backend for tests: it plays nothing and records every channel operation. Sounds
// play until a test ends them (Finish), so tests decide when a channel falls quiet.
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform::fake {

class FakeAudio;

class FakeChannel : public Channel {
public:
    FakeChannel(FakeAudio* owner, int id) : owner_(owner), id_(id) {}

    void Cue(const SoundPtr& sound) override;
    void Resume() override;
    void Pause() override;
    void Stop() override;
    bool Playing() override;
    void SetVolume(float volume) override;
    void SetPan(float pan) override;
    void SetRate(float rate) override;

    // The sound plays to its end.
    void Finish() { finished_ = true; }

    int Id() const { return id_; }
    const SoundPtr& CuedSound() const { return sound_; }
    bool Paused() const { return paused_; }
    float Volume() const { return volume_; }
    float Pan() const { return pan_; }
    float Rate() const { return rate_; }

private:
    void Log(const std::string& op, const std::string& arg = "");

    FakeAudio* owner_;
    int id_;
    SoundPtr sound_;
    bool paused_ = true;
    bool finished_ = false;
    float volume_ = 1.0f, pan_ = 0.0f, rate_ = 1.0f;
};

class FakeAudio : public Audio {
public:
    std::vector<std::string> DriverNames() override;
    void EnableOpenALDrivers() override { openal_known_ = true; }
    bool SetDriver(const std::string& name) override;
    std::string DriverName() const override { return driver_; }
    ChannelPtr AllocChannel() override;

    // Every operation as "op channel-id [argument]": "alloc 3", "cue 3 name", "resume 3",
    // "pause 3", "stop 3", "volume 3 0.5", "pan 3 -0.25", "rate 3 1.5".
    std::vector<std::string> log;
    // Every channel handed out, in order.
    std::vector<std::shared_ptr<FakeChannel>> channels;
    bool openal_known_ = false;
    std::string driver_ = "None";
    // Names SetDriver accepts once the OpenAL drivers are known.
    std::vector<std::string> selectable{"OpenAL Generic Software"};

    // How many logged operations start with `prefix`.
    int Count(const std::string& prefix) const;
    // Ends every sound.
    void FinishAll();
};

}  // namespace platform::fake
