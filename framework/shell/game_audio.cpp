// Music, speech, sounds and channels.
// Placeholder: the full version comes with the audio work; until then there is no audio and
// these keep only the on/off switches the framework keys and the pause rely on.
#include "framework/shell/game.h"

int TGame::MusicLoad(const std::string& name, int looped) {
    MusicLooped = looped;
    MusicRestart = 1;
    MusicFileName = name;
    return 0;
}
int TGame::MusicSet(const SoundPtr& sound, const std::string& name, int looped) {
    (void)sound;
    return MusicLoad(name, looped);
}
int TGame::MusicStop() {
    MusicRestart = 1;
    return 0;
}
int TGame::MusicPlay(int fade) {
    (void)fade;
    return 0;
}
int TGame::MusicNone() {
    MusicFileName = "none";
    MusicName = "none";
    MusicRestart = 1;
    return 0;
}
float TGame::MusicFadeInCalc() { return 1.0f; }
float TGame::MusicFadeOutCalc() { return 1.0f; }
int TGame::MusicFadeInApply() { return 0; }
int TGame::MusicFadeOutApply() { return 0; }
int TGame::MusicFadeInManage() { return 0; }
int TGame::MusicFadeOutManage() { return 0; }
int TGame::MusicFadeOutSet(int ms) {
    MusicFadeOut = static_cast<float>(ms);
    return 0;
}
int TGame::MusicSetVolume(int volume, int save) {
    (void)save;
    MusicVolume = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
    return 0;
}
int TGame::MusicChangeVolume(int delta) { return MusicSetVolume(MusicVolume + delta, 1); }
int TGame::ToggleMusic() {
    if (Paused) return 0;
    if (Music == 1) {
        MusicOff();
    } else {
        MusicOn();
    }
    IniUpdate(1);
    FixedRateLogic->Init();
    return 0;
}
int TGame::MusicOff() {
    if (MusicRestart == 1) return 0;
    Music = 0;
    MusicRestart = 0;
    return 1;
}
int TGame::MusicOn() {
    if (Music == 1) return 0;
    Music = 1;
    return 1;
}
float TGame::PauseFadeCalc() { return 1.0f; }
int TGame::PauseFadeApply() { return 0; }
int TGame::PauseFadeManage() { return 0; }
int TGame::ChannelsCreate(int count) {
    (void)count;
    return 0;
}
int TGame::ChannelsKill() {
    Channels.reset();
    return 0;
}
int TGame::ChangeSoundDriver(const std::string& name, int save) {
    SoundDriver = name;
    IniUpdate(save);
    FixedRateLogic->Init();
    return 0;
}
int TGame::SoundPlay(const SoundPtr& sound) {
    (void)sound;
    return 0;
}
int TGame::SoundPlaySameChannel(const ChannelPtr& channel, const SoundPtr& sound) {
    (void)channel;
    (void)sound;
    return 0;
}
int TGame::SoundPlayReturnChannel(ChannelPtr& channel, const SoundPtr& sound, float rate) {
    (void)channel;
    (void)sound;
    (void)rate;
    return 0;
}
int TGame::GameSoundPlay(ChannelPtr& channel, const std::shared_ptr<TGameSound>& sound,
                         float pan) {
    (void)channel;
    (void)sound;
    (void)pan;
    return 0;
}
int TGame::SoundSetVolume(int volume, int save) {
    (void)save;
    SoundVolume = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
    return 0;
}
int TGame::SoundChangeVolume(int delta) { return SoundSetVolume(SoundVolume + delta, 1); }
int TGame::ToggleSound() {
    if (Sound == 1) {
        SoundOff();
    } else {
        SoundOn();
    }
    IniUpdate(1);
    FixedRateLogic->Init();
    return 0;
}
int TGame::SoundOff() {
    Sound = 0;
    return 0;
}
int TGame::SoundOn() {
    Sound = 1;
    return 0;
}
int TGame::SpeechStop() { return 0; }
int TGame::SpeechPlay(const std::shared_ptr<TGameSound>& sound, int interrupt) {
    (void)sound;
    (void)interrupt;
    return 0;
}
int TGame::SpeechSetVolume(int volume, int save) {
    (void)save;
    SpeechVolume = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
    return 0;
}
int TGame::SpeechChangeVolume(int delta) { return SpeechSetVolume(SpeechVolume + delta, 1); }
int TGame::SpeechOff() {
    Speech = 0;
    return 1;
}
int TGame::SpeechOn() {
    if (Speech == 1) return 0;
    Speech = 1;
    return 1;
}
int TGame::StopChannels() { return 0; }
int TGame::SetEscapeSound(const std::string& name) {
    (void)name;
    return 0;
}
int TGame::EscapeSoundPlay() { return 0; }

int ChannelPlaying(const ChannelPtr& channel) {
    (void)channel;
    return 0;
}
void ChannelSetVolume(const ChannelPtr& channel, float volume) {
    (void)channel;
    (void)volume;
}
void ChannelStop(const ChannelPtr& channel) { (void)channel; }
void GameChannelSetVolume(const std::shared_ptr<TGameChannel>& channel, float volume) {
    (void)channel;
    (void)volume;
}
void GameChannelStop(const std::shared_ptr<TGameChannel>& channel, int inPool) {
    (void)channel;
    (void)inPool;
}
