/*
 * Hands out sound channels from a pool in rotation and keeps the loudness of the whole pool within
 * a limit. Current marks where the rotation stands: GetChannel searches onward from it and
 * StopGameChannel moves it to the replacement channel. PlayGameSound joins the two halves: it
 * picks a channel, records that channel's own volume, rebalances the pool and then starts the
 * sound. Manage rebalances with nothing extra, so the remaining sounds rise again as others end.
 */
#include "framework/shell/game_channel.h"

#include <algorithm>

#include "framework/base/audio_helpers.h"
#include "framework/shell/game.h"
#include "framework/shell/game_sound.h"

std::shared_ptr<TGameChannel> TGameChannel::Create() {
    auto channel = std::make_shared<TGameChannel>();
    channel->Channel = platform::GetAudio().AllocChannel();
    return channel;
}

int TGameChannel::Kill() {
    if (Channel) Channel->Stop();
    Channel.reset();
    return 0;
}

std::shared_ptr<TChannelArray> TChannelArray::Create(int count) {
    auto pool = std::make_shared<TChannelArray>();
    for (int i = 0; i < count; ++i) pool->Items.push_back(TGameChannel::Create());
    // Current counts as handed out last, so in a pool of four the first GetChannel call begins
    // with the second item.
    if (!pool->Items.empty()) pool->Current = pool->Items.front();
    return pool;
}

std::shared_ptr<TGameChannel> TChannelArray::ChannelByIndex(int index) {
    if (index < 1 || index > static_cast<int>(Items.size())) return nullptr;
    return Items[static_cast<std::size_t>(index - 1)];
}

int TChannelArray::CountPlaying() const {
    int playing = 0;
    for (auto& item : Items) {
        if (item && item->Channel && item->Channel->Playing()) ++playing;
    }
    return playing;
}

std::shared_ptr<TGameChannel> TChannelArray::GetChannel() {
    const int n = static_cast<int>(Items.size());
    if (n == 0) return nullptr;
    const auto at = std::find(Items.begin(), Items.end(), Current);
    // The channel handed out last is tried last of all and not at all by this call; when it is
    // no longer in the pool, every channel is a candidate.
    const int start = at == Items.end() ? -1 : static_cast<int>(at - Items.begin());
    const int tries = start < 0 ? n : n - 1;
    // With n = 4 and start = 1 this visits 2, 3 and 0. With start = -1 it visits 0 to 3.
    for (int k = 1; k <= tries; ++k) {
        const auto& candidate = Items[static_cast<std::size_t>((start + k + n) % n)];
        // Current moves along even over rejected candidates; the restore after the loop undoes
        // that when the search finds nothing.
        Current = candidate;
        if (candidate->Reserved != 0) continue;
        // A channel with PlayWhenFinished at 0 may be handed out while it is still playing.
        if (candidate->PlayWhenFinished == 0 || !candidate->Channel || !candidate->Channel->Playing()) {
            return candidate;
        }
    }
    if (start >= 0) Current = Items[static_cast<std::size_t>(start)];
    return nullptr;
}

float TChannelArray::BalanceVolumes(int extra) {
    const int n = CountPlaying() + extra;
    float v = 1.0f;
    // With MaxVol at 1.5, one sound gives 1.0 and three give 0.5 each. The zero test keeps the
    // division defined when nothing plays.
    if (n != 0) v = std::min(1.0f, MaxVol / static_cast<float>(n));
    SetVolume(v);
    return v;
}

int TChannelArray::SetVolume(float v) {
    const float sound = Game ? VolumeGain(Game->SoundVolume) : 1.0f;
    for (auto& item : Items) {
        if (item && item->Channel) ChannelSetVolume(item->Channel, item->OriginalVolume * v * sound);
    }
    return 0;
}

std::shared_ptr<TGameChannel> TChannelArray::PlayGameSound(const std::shared_ptr<TGameSound>& sound,
                                                           const std::shared_ptr<TGameChannel>& channel, float volume,
                                                           float pan) {
    std::shared_ptr<TGameChannel> use = channel ? channel : GetChannel();
    if (!use) return nullptr;
    use->OriginalVolume = volume;
    if (sound) {
        // The extra 1 stands for this sound, which is not playing yet when the pool is counted.
        sound->volume = BalanceVolumes(1) * volume;
        sound->PlayInChannel(use->Channel, pan);
    }
    return use;
}

int TChannelArray::StopGameChannel(const std::shared_ptr<TGameChannel>& channel) {
    // Later items move down one index and the new channel goes to the end: stopping the second of
    // four makes the old third one ChannelByIndex(2).
    Items.erase(std::remove(Items.begin(), Items.end(), channel), Items.end());
    if (channel && channel->Channel) channel->Channel->Stop();
    auto fresh = TGameChannel::Create();
    Items.push_back(fresh);
    Current = fresh;
    return 0;
}

int TChannelArray::Manage() {
    BalanceVolumes(0);
    return 0;
}

int TChannelArray::Kill() {
    for (auto& item : Items) {
        if (item) item->Kill();
    }
    Items.clear();
    Current.reset();
    return 0;
}
