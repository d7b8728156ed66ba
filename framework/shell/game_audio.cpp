// Music, speech, sounds and channels.
#include <algorithm>

#include "framework/base/audio_helpers.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_fade.h"
#include "framework/shell/game_sound.h"
#include "platform/audio.h"

namespace {

// The 0 to 100 scale is the one the options use: a step of +10 from 95 gives 105, which becomes
// 100.
int ClampVolume(int volume) { return std::clamp(volume, 0, 100); }

platform::Audio& Audio() { return platform::GetAudio(); }

// r of a fade: how far a counter running down from the length in ticks has got.
float FadeRatio(float lengthMs, float counter) {
    // Length and counter are both in ticks at the current speed, so their ratio has no unit. If
    // the length comes to 60 ticks and 45 are left, the fade is (60 - 45) / 60 = 0.25 done.
    const float length = Game->CalcAnimLength(static_cast<int>(lengthMs));
    // A fade without length counts as finished, which also keeps the division below from dividing
    // by zero.
    if (length <= 0.0f) return 1.0f;
    return (length - counter) / length;
}

void Cue(const ChannelPtr& channel, const SoundPtr& sound) {
    if (channel) channel->Cue(sound);
}

void ResumeChannel(const ChannelPtr& channel) {
    if (channel) channel->Resume();
}

void PauseChannel(const ChannelPtr& channel) {
    if (channel) channel->Pause();
}

}  // namespace

// ---------------------------------------------------------------- channel helpers

int ChannelPlaying(const ChannelPtr& channel) { return channel && channel->Playing() ? 1 : 0; }

void ChannelSetVolume(const ChannelPtr& channel, float volume) {
    // Volumes read from the options file are not clamped; the gain handed on always is.
    if (channel) channel->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void ChannelStop(const ChannelPtr& channel) {
    if (channel) channel->Stop();
}

void GameChannelSetVolume(const std::shared_ptr<TGameChannel>& channel, float volume) {
    if (channel) ChannelSetVolume(channel->Channel, volume);
}

void GameChannelStop(const std::shared_ptr<TGameChannel>& channel, int inPool) {
    if (!channel) return;
    // The pool is gone once ChannelsKill has run, and Game may not exist yet or any more; the
    // platform channel is then stopped directly.
    if (inPool != 0 && Game && Game->Channels) {
        Game->Channels->StopGameChannel(channel);
    } else {
        ChannelStop(channel->Channel);
    }
}

// ---------------------------------------------------------------- music

int TGame::MusicLoad(const std::string& name, int looped) {
    // With music switched off only the name and the loop flag are noted. MusicRestart set to 1
    // then makes MusicOn load the track.
    if (Music == 1) {
        MusicStop();
        // Music is streamed while it plays, never held whole.
        MusicSample =
            LoadSoundOrDie(MusicPath + name, platform::SOUND_STREAM | (looped != 0 ? platform::SOUND_LOOP : 0));
    }
    MusicLooped = looped;
    MusicRestart = 1;
    MusicFileName = name;
    return 0;
}

int TGame::MusicSet(const SoundPtr& sound, const std::string& name, int looped) {
    if (Music == 1) {
        MusicStop();
        MusicSample = sound;
    }
    MusicLooped = looped;
    MusicRestart = 1;
    MusicFileName = name;
    return 0;
}

// A stopped channel is replaced at once because MusicPlay does nothing without a channel to cue
// on. MusicRestart is set even if nothing was playing, so the next MusicOn loads the track again
// instead of resuming a channel.
int TGame::MusicStop() {
    if (Music == 1 && ChannelPlaying(MusicChannel)) {
        MusicChannel->Stop();
        MusicChannel = Audio().AllocChannel();
    }
    MusicRestart = 1;
    return 0;
}

int TGame::MusicPlay(int fade) {
    if (Music == 1) {
        if (MusicChannel && MusicSample) {
            // The counter starts 1 ms short of the full length, so the first gain is a little
            // above silence: with the default 50 ms it stands at 49 ms, a ratio of 1/50 = 0.02.
            // Without a fade it is 0, which gives ratio 1 and full volume.
            MusicFadeInCounter = fade != 0 ? CalcAnimLength(static_cast<int>(MusicFadeIn - 1.0f)) : 0.0f;
            Cue(MusicChannel, MusicSample);
            // The gain goes on between cue and resume, so the track is not heard at the channel's
            // earlier volume.
            MusicFadeInApply();
            ResumeChannel(MusicChannel);
            MusicRestart = 0;
            MusicStopped = 0;
        }
    } else {
        MusicRestart = 1;
    }
    // Noted even when music is off: MusicOn plays a track only if this name is set, which tells a
    // track asked to play from one merely loaded.
    MusicName = MusicFileName;
    return 0;
}

// Forgets the track without touching the channel; with both names "none", MusicOn finds nothing to
// load.
int TGame::MusicNone() {
    MusicFileName = "none";
    MusicName = "none";
    MusicRestart = 1;
    return 0;
}

float TGame::MusicFadeInCalc() { return FadeRatio(MusicFadeIn, MusicFadeInCounter); }

float TGame::MusicFadeOutCalc() { return FadeRatio(MusicFadeOut, MusicFadeOutCounter); }

int TGame::MusicFadeInApply() {
    const float r = MusicFadeIn > 0.0f ? MusicFadeInCalc() : 1.0f;
    ChannelSetVolume(MusicChannel, VolumeGain(MusicVolume, r));
    return 0;
}

int TGame::MusicFadeOutApply() {
    // The ratio counts how much of the fade is done, so its complement is the gain: 0.75 done
    // leaves 0.25. A length of 0 means silence.
    const float r = MusicFadeOut > 0.0f ? MusicFadeOutCalc() : 1.0f;
    ChannelSetVolume(MusicChannel, VolumeGain(MusicVolume, 1.0f - r));
    return 0;
}

int TGame::MusicFadeInManage() {
    if (MusicFadeInCounter > 0.0f) {
        // Stopping at 0 makes the last step land exactly on ratio 1: with 0.4 ticks left and a
        // Delta of 1 the counter becomes 0, not -0.6. From then on this method leaves the volume
        // alone.
        MusicFadeInCounter = std::max(0.0f, MusicFadeInCounter - Delta);
        MusicFadeInApply();
    }
    return 0;
}

int TGame::MusicFadeOutManage() {
    if (MusicFadeOutCounter > 0.0f) {
        MusicFadeOutCounter = std::max(0.0f, MusicFadeOutCounter - Delta);
        MusicFadeOutApply();
    }
    return 0;
}

// Length and counter start equal, so the fade begins at full volume, and MusicFadeOutManage moves
// it from there. With 0 ms the counter is 0 and that method changes nothing.
int TGame::MusicFadeOutSet(int ms) {
    MusicFadeOut = static_cast<float>(ms);
    MusicFadeOutCounter = CalcAnimLength(ms);
    return 0;
}

int TGame::MusicSetVolume(int volume, int save) {
    MusicVolume = ClampVolume(volume);
    // This sets the unfaded gain; a fade still running puts its own share back at its next step,
    // worked out from the new volume.
    ChannelSetVolume(MusicChannel, VolumeGain(MusicVolume));
    if (save == 1) {
        IniUpdate(1);
        // The tick timer starts afresh, so that the time spent on the options file is not made up
        // in logic ticks.
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::MusicChangeVolume(int delta) { return MusicSetVolume(ClampVolume(MusicVolume + delta), 1); }

int TGame::ToggleMusic() {
    // MusicOn could resume the channel in the middle of a pause.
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
    // Paused rather than stopped, so that MusicOn can go on from the same place.
    PauseChannel(MusicChannel);
    PauseChannel(SpecialChannel);
    MusicRestart = 0;
    return 1;
}

int TGame::MusicOn() {
    if (Music == 1) return 0;
    // Must come before the calls below: MusicLoad and MusicPlay touch the sample and channel only
    // while Music is 1.
    Music = 1;
    if (MusicRestart == 1 || !MusicChannel) {
        // With no track chosen there is nothing to load.
        if (MusicFileName != "none") {
            MusicLoad(MusicFileName, MusicLooped);
            if (MusicName != "none") MusicPlay(1);
        }
    } else {
        // A track that plays once and has already stopped stays silent; other tracks go on where
        // they were paused.
        if (!(MusicLooped == 0 && MusicStopped == 1)) ResumeChannel(MusicChannel);
        ResumeChannel(SpecialChannel);
    }
    return 1;
}

float TGame::PauseFadeCalc() { return FadeRatio(PauseFadeLength, PauseFadeCounter); }

int TGame::PauseFadeApply() {
    float f = 1.0f;
    if (PauseFadeLength > 0.0f) {
        const float r = PauseFadeCalc();
        // A nonzero direction fades up, zero fades down: at ratio 0.75 the gain factor is 0.75 or
        // 0.25.
        f = PauseFadeDirection != 0 ? r : 1.0f - r;
    }
    ChannelSetVolume(MusicChannel, VolumeGain(MusicVolume, f));
    return 0;
}

int TGame::PauseFadeManage() {
    if (PauseFadeCounter > 0.0f) {
        PauseFadeCounter = std::max(0.0f, PauseFadeCounter - Delta);
        PauseFadeApply();
    }
    return 0;
}

// ---------------------------------------------------------------- pool and driver

int TGame::ChannelsCreate(int count) {
    Channels = TChannelArray::Create(count);
    Channels->MaxVol = static_cast<float>(count);
    return 0;
}

int TGame::ChannelsKill() {
    if (Channels) {
        Channels->Kill();
        Channels.reset();
    }
    return 0;
}

int TGame::ChangeSoundDriver(const std::string& name, int save) {
    // Drivers whose name begins with "OpenAL" have to be enabled before SetDriver can choose one.
    if (name.compare(0, 6, "OpenAL") == 0) Audio().EnableOpenALDrivers();
    // If the driver is refused, "None" is what the options then hold, not the name asked for.
    SoundDriver = Audio().SetDriver(name) ? name : "None";
    IniUpdate(save);
    FixedRateLogic->Init();
    return 0;
}

// ---------------------------------------------------------------- effects

int TGame::SoundPlay(const SoundPtr& sound) {
    if (Sound != 1 || !sound) return 0;
    ChannelPtr channel = Audio().CueSound(sound);
    ChannelSetVolume(channel, VolumeGain(SoundVolume));
    ResumeChannel(channel);
    return 0;
}

// Reuses the caller's channel, so a new sound replaces the one before it; SoundPlayReturnChannel
// lets the two overlap.
int TGame::SoundPlaySameChannel(const ChannelPtr& channel, const SoundPtr& sound) {
    if (Sound != 1 || !channel) return 0;
    if (channel->Playing()) ChannelSetVolume(channel, 0.1f);
    channel->Cue(sound);
    ChannelSetVolume(channel, VolumeGain(SoundVolume));
    channel->Resume();
    return 0;
}

int TGame::SoundPlayReturnChannel(ChannelPtr& channel, const SoundPtr& sound, float rate) {
    if (Sound != 1) return 0;
    // The old sound is turned down and left to finish on its own channel.
    if (ChannelPlaying(channel)) ChannelSetVolume(channel, 0.1f);
    // The caller's handle now refers to the new sound. With sound off it keeps its old value.
    channel = Audio().CueSound(sound);
    ChannelSetVolume(channel, VolumeGain(SoundVolume));
    channel->SetRate(rate);
    channel->Resume();
    return 0;
}

int TGame::GameSoundPlay(ChannelPtr& channel, const std::shared_ptr<TGameSound>& sound, float pan) {
    if (Sound != 1 || !sound) return 0;
    // Without a channel nothing could be heard, so nothing is cued at all.
    if (!channel) return 0;
    if (channel->Playing()) ChannelSetVolume(channel, 0.1f);
    channel->Cue(sound->sound);
    float volume = VolumeGain(SoundVolume) * sound->volume;
    // The fade ratio is read once, as the sound starts; this sound's gain does not follow the rest
    // of the fade.
    if (GameFade && GameFade->Active) volume *= GameFade->Ratio;
    ChannelSetVolume(channel, volume);
    channel->SetPan(pan);
    channel->SetRate(sound->pitch);
    channel->Resume();
    return 0;
}

int TGame::SoundSetVolume(int volume, int save) {
    // Sounds already playing keep their gain; the new volume counts from the next one started.
    SoundVolume = ClampVolume(volume);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::SoundChangeVolume(int delta) { return SoundSetVolume(ClampVolume(SoundVolume + delta), 1); }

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
    // Only keeps new sounds from starting; those already playing run to their end.
    Sound = 0;
    return 0;
}

int TGame::SoundOn() {
    Sound = 1;
    return 0;
}

// ---------------------------------------------------------------- speech

int TGame::SpeechStop() {
    // As with music, a fresh channel takes the stopped one's place, because SpeechPlay needs one.
    if (Speech == 1 && ChannelPlaying(SpeechChannel)) {
        SpeechChannel->Stop();
        SpeechChannel = Audio().AllocChannel();
    }
    return 0;
}

int TGame::SpeechPlay(const std::shared_ptr<TGameSound>& sound, int interrupt) {
    if (Speech != 1 || !SpeechChannel || !sound) return 0;
    // A line is never cut by another unless asked.
    if (SpeechChannel->Playing() && interrupt == 0) return 0;
    SpeechChannel->Cue(sound->sound);
    ChannelSetVolume(SpeechChannel, VolumeGain(SpeechVolume));
    SpeechChannel->Resume();
    // Lets SpeechOn resume this line if speech is switched off while it runs.
    SpeechStopped = 0;
    return 0;
}

int TGame::SpeechSetVolume(int volume, int save) {
    SpeechVolume = ClampVolume(volume);
    ChannelSetVolume(SpeechChannel, VolumeGain(SpeechVolume));
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::SpeechChangeVolume(int delta) { return SpeechSetVolume(ClampVolume(SpeechVolume + delta), 1); }

int TGame::SpeechOff() {
    Speech = 0;
    PauseChannel(SpeechChannel);
    return 1;
}

int TGame::SpeechOn() {
    if (Speech == 1) return 0;
    Speech = 1;
    if (SpeechStopped != 1) ResumeChannel(SpeechChannel);
    return 1;
}

// Works whatever the Music and Speech switches say, unlike MusicStop and SpeechStop, and makes
// both channels even where there were none. The pool and the escape channel are left alone.
int TGame::StopChannels() {
    ChannelStop(MusicChannel);
    MusicChannel = Audio().AllocChannel();
    ChannelStop(SpeechChannel);
    SpeechChannel = Audio().AllocChannel();
    return 0;
}

int TGame::SetEscapeSound(const std::string& name) {
    // The name comes without folder or extension; both are added here, so SoundPath must be set
    // first.
    EscapeSound = TGameSound::Create(SoundPath + name + ".wav", 0);
    return 0;
}

int TGame::EscapeSoundPlay() {
    if (EscapeSound) EscapeSound->PlayInChannel(EscapeChannel, 0.0f);
    return 0;
}
