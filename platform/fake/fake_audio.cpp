/*
 * Turns driver choices, allocations and channel operations into text lines in a single log owned
 * by FakeAudio. Each channel writes there through a plain pointer to its owner, so the FakeAudio
 * must outlive any use of its channels.
 */
#include "platform/fake/fake_audio.h"

#include <algorithm>
#include <sstream>

namespace platform::fake {

namespace {
// Stream formatting keeps the log short: 0.5 gives "0.5" and 1.0 gives "1", where std::to_string
// would pad with zeros.
std::string Num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

void FakeChannel::Log(const std::string& op, const std::string& arg) {
    std::string line = op + " " + std::to_string(id_);
    if (!arg.empty()) line += " " + arg;
    owner_->log.push_back(line);
}

void FakeChannel::Cue(const SoundPtr& sound) {
    sound_ = sound;
    paused_ = true;
    // Without this reset, a channel that had finished once would stay quiet after a new cue.
    finished_ = false;
    Log("cue", sound ? sound->name : "none");
}

void FakeChannel::Resume() {
    paused_ = false;
    Log("resume");
}

void FakeChannel::Pause() {
    paused_ = true;
    Log("pause");
}

void FakeChannel::Stop() {
    sound_.reset();
    paused_ = true;
    Log("stop");
}

// The paused flag plays no part, so a sound that is cued but not resumed already counts.
bool FakeChannel::Playing() { return sound_ != nullptr && !finished_; }

void FakeChannel::SetVolume(float volume) {
    volume_ = volume;
    Log("volume", Num(volume));
}

void FakeChannel::SetPan(float pan) {
    pan_ = pan;
    Log("pan", Num(pan));
}

void FakeChannel::SetRate(float rate) {
    rate_ = rate;
    Log("rate", Num(rate));
}

std::vector<std::string> FakeAudio::DriverNames() {
    std::vector<std::string> names{"None"};
    if (openal_known_) names.insert(names.end(), selectable.begin(), selectable.end());
    return names;
}

bool FakeAudio::SetDriver(const std::string& name) {
    log.push_back("driver " + name);
    const auto names = DriverNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        driver_ = "None";
        return false;
    }
    driver_ = name;
    return true;
}

ChannelPtr FakeAudio::AllocChannel() {
    // Ids start at 1, so channel n sits at channels[n - 1].
    auto channel = std::make_shared<FakeChannel>(this, static_cast<int>(channels.size()) + 1);
    channels.push_back(channel);
    log.push_back("alloc " + std::to_string(channel->Id()));
    return channel;
}

int FakeAudio::Count(const std::string& prefix) const {
    // Only a match at position 0 counts. The prefix "cue 1" also matches "cue 10", so a trailing
    // space is needed to single out one channel.
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

void FakeAudio::FinishAll() {
    for (auto& channel : channels) channel->Finish();
}

}  // namespace platform::fake
