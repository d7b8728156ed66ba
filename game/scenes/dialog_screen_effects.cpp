// The page effects that commands arm and the tick runs: the portraits' fade through white, the
// background's fade to black, the cross-fade of backgrounds, and the music fades, volume steps,
// song changes and spoken lines. Each step is a whole tick's, whatever the tick's length.
#include "game/scenes/dialog_screen.h"

#include <algorithm>
#include <cmath>

#include "framework/base/globals.h"
#include "framework/base/number_helpers.h"
#include "framework/shell/game.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/loading_screen.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/cross_fade.h"
#include "framework/toolkit/game_object.h"
#include "game/model/page_command.h"
#include "game/music_tracks.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/trace.h"

namespace {

// The fade to black moves the background's alpha this much a tick: 100 ticks each way.
constexpr float kBlackStep = 0.01f;
// Music fades step every third tick, volume steps and fade-ins every second.
constexpr int kFadeOutTicks = 3;
constexpr int kStepTicks = 2;
constexpr int kMaxVolume = 100;
constexpr const char* kFullVolume = "100";
constexpr const char* kGraphicsFolder = "incbin::Data/graphics/";

// Song-fade phases.
constexpr int kSongFadingOut = 0;
constexpr int kSongStarting = 1;
constexpr int kSongFadingIn = 2;
constexpr int kSongDone = 3;

// Alphas are summed a step at a time; a fade has reached an end once it is within half a step
// of it, so that a half of n steps takes n ticks however the steps round.
bool AtOrBelow(float value, float end, float step) { return value <= end + std::fabs(step) * 0.5f; }
bool AtOrAbove(float value, float end, float step) { return value >= end - std::fabs(step) * 0.5f; }

void CentreHandle(const platform::ImagePtr& image) {
    if (image) image->SetHandle(image->Width() / 2.0f, image->Height() / 2.0f);
}

void SetPortraitAlpha(const std::shared_ptr<TGameObject>& portrait, float alpha) {
    if (!portrait) return;
    portrait->Alpha = alpha;
    if (portrait->AttachedSprite) portrait->AttachedSprite->Alpha = alpha;
}

}  // namespace

// ---------------------------------------------------------------- fade through white

void TDialogScreen::ArmWhiteFade(std::int32_t milliseconds) {
    // One tick at the least: a fade of no length still swaps the page.
    const float ticks = std::max(1.0f, static_cast<float>(milliseconds) / Game->FixedRateLogic->MS);
    Fade.fadeduration = milliseconds;
    Fade.whitein = 1.0f / ticks;
    Fade.whiteout = -Fade.whitein;
    Fade.dofadetowhite = 1;
    platform::GetGraphics().SetClsColor(255, 255, 255);
    // A fade already under way keeps its own rate and stays armed for the page it brings in.
    if (Fade.faderunning) {
        Fade.whitefadearmedagain = 1;
    } else {
        Fade.faderate = Fade.whiteout;
    }
}

void TDialogScreen::ManageWhiteFade() {
    Fade.fadealpha += Fade.faderate;
    SetPortraitAlpha(speaker, Fade.fadealpha);
    SetPortraitAlpha(avatar, Fade.fadealpha);
    if (Fade.faderate < 0.0f && AtOrBelow(Fade.fadealpha, 0.0f, Fade.faderate)) {
        Fade.fadealpha = 0.0f;
        Fade.faderate = Fade.whitein;
        commissiondisplaycheck = 0;
        clickanywheretoprogress = 0;
        CloseKeyPad();
        CurrentDif = LoadPage(CurrentDif->dif_addy);
        SetupTestScreenText();
        StartTyping();
        SetPortraitAlpha(speaker, 0.0f);
        SetPortraitAlpha(avatar, 0.0f);
    } else if (Fade.faderate > 0.0f && AtOrAbove(Fade.fadealpha, 1.0f, Fade.faderate)) {
        Fade.fadealpha = 1.0f;
        SetPortraitAlpha(speaker, Fade.fadealpha);
        SetPortraitAlpha(avatar, Fade.fadealpha);
        Fade.faderunning = 0;
        if (Fade.whitefadearmedagain) {
            Fade.whitefadearmedagain = 0;
            Fade.faderate = Fade.whiteout;
        } else {
            Fade.dofadetowhite = 0;
        }
    }
}

// ---------------------------------------------------------------- fade to black

int TDialogScreen::ActivateFadeToBlackMode() {
    Fade.isfadetoblack = 1;
    // A fade that is bringing this page in rises on; the next input fades this page out.
    if (!Fade.dofadetoblack) Fade.blackdelta = -kBlackStep;
    return 0;
}

std::uint8_t TDialogScreen::ManageFadeToBlack() {
    Fade.blackalpha += Fade.blackdelta;
    if (Fade.blackdelta < 0.0f && AtOrBelow(Fade.blackalpha, 0.0f, Fade.blackdelta)) {
        Fade.blackalpha = 0.0f;
        Fade.blackdelta = kBlackStep;
        Fade.isfadetoblack = 0;
        LoadNewPage();
    } else if (Fade.blackdelta > 0.0f && AtOrAbove(Fade.blackalpha, 1.0f, Fade.blackdelta)) {
        Fade.blackalpha = 1.0f;
        Fade.blackdelta = -kBlackStep;
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- cross-fade

void TDialogScreen::ArmCrossFade(float milliseconds) {
    const std::string& link = CurrentDif->Selection(0)[2];
    if (link.empty()) {
        platform::Trace("A cross-fade needs the link of choice 1; " + CurrentDif->dif_addy + " has none.");
        return;
    }
    Fade.crossfaderate = std::max(0.0f, milliseconds);
    Fade.docrossfade = 1;
    Fade.iscrossfade = 1;
    futurepage = LoadPage(link);
    futurepage->crossfadeaddy = futurepage->supportgraphic_addy + ".jpg";
}

void TDialogScreen::StartCrossFade() {
    // An end page is left at once; the next page is laid out when the pictures have crossed.
    if (CurrentDif->pagetype == TDIF_File::END_PAGE || !futurepage) {
        LoadNewPage();
        return;
    }
    platform::ImagePtr picture = platform::LoadImage(kGraphicsFolder + futurepage->crossfadeaddy);
    if (picture) {
        CentreHandle(picture);
    } else {
        platform::Trace("Oops, the tmpimage used for the crossfade didn't load.");
        picture = Image;
    }
    Fade.crossfade = TCrossFade::Create(Image, picture, TruncToInt(Fade.crossfaderate));
    const float cx = static_cast<float>(ScreenWidth / 2);
    const float cy = static_cast<float>(ScreenHeight / 2);
    Fade.crossfade->SetImage2Coords(cx, cy);
    Fade.crossfade->SetImage1Coords(cx, cy);
    Fade.crossfaderunning = 1;
    DropPortraits();
    Fade.docrossfade = 0;
}

void TDialogScreen::ManageCrossFade() {
    Fade.crossfade->Manage();
    if (Fade.crossfade->Anim && Fade.crossfade->Anim->Active) return;
    Fade.crossfaderunning = 0;
    // A picture that did not load left the old background in the cross-fade.
    Image = Fade.crossfade->Image2;
    Fade.crossfade = nullptr;
    Fade.iscrossfade = 0;
    layingoutcrossfadepage = 1;
    ChangePage(futurepage->dif_addy);
    layingoutcrossfadepage = 0;
}

// ---------------------------------------------------------------- music

void TDialogScreen::ManageMusic() {
    if (dofademusic) {
        if (++fadehelper >= kFadeOutTicks) {
            fadehelper = 0;
            FadeMusicVolume -= 1;
            Game->MusicSetVolume(std::max(FadeMusicVolume, 0), 0);
            if (FadeMusicVolume <= 0) {
                dofademusic = 0;
                FadeMusicVolume = 0;
                Game->MusicSetVolume(0, 0);
                Game->MusicStop();
            }
        }
    }
    if (!doplaysound.empty() && !Game->Fading()) {
        Game->SpeechPlay(SpeechBank->Find(doplaysound), 0);
        doplaysound.clear();
    }
    if (doadjustmusicvolume) {
        if (++musicvolumehelper >= kStepTicks) {
            musicvolumehelper = 0;
            Game->MusicSetVolume(Game->MusicVolume + musicvolumedelta, 0);
            const bool reached =
                musicvolumedelta > 0 ? Game->MusicVolume >= NewMusicVolume : Game->MusicVolume <= NewMusicVolume;
            if (reached) doadjustmusicvolume = 0;
        }
    }
    if (dofadeintosong) {
        switch (fadephase) {
            case kSongFadingOut:
                if (++fadehelper >= kFadeOutTicks) {
                    fadehelper = 0;
                    FadeMusicVolume -= 1;
                    Game->MusicSetVolume(std::max(FadeMusicVolume, 0), 0);
                    if (FadeMusicVolume <= 0) {
                        FadeMusicVolume = 0;
                        Game->MusicStop();
                        fadephase = kSongStarting;
                    }
                }
                break;
            case kSongStarting:
                PrepMusic(fadeintosong);
                fadephase = kSongFadingIn;
                break;
            case kSongFadingIn:
                if (++fadehelper >= kStepTicks) {
                    fadehelper = 0;
                    FadeMusicVolume += 1;
                    if (FadeMusicVolume >= NewMusicVolume) {
                        FadeMusicVolume = NewMusicVolume;
                        fadephase = kSongDone;
                    }
                    Game->MusicSetVolume(FadeMusicVolume, 0);
                }
                break;
            default:
                dofadeintosong = 0;
                fadephase = kSongFadingOut;
                break;
        }
    }
}

int TDialogScreen::PrepMusic(const std::string& song) {
    if (platform::SoundPtr* track = SongTrack(song)) {
        Game->MusicSample = *track;
    } else {
        platform::Trace(song + " is not a song key; the current track starts again.");
    }
    ChannelStop(Game->MusicChannel);
    Game->MusicChannel = platform::GetAudio().AllocChannel();
    Game->MusicPlay(1);
    return 0;
}

int TDialogScreen::PrepMusicVolume(const std::string& percent) {
    const std::string amount = percent.empty() ? kFullVolume : percent;
    const float share = static_cast<float>(ParsePageNumber(amount)) / 100.0f;
    NewMusicVolume = std::clamp(TruncToInt(static_cast<float>(OrigMusicVolume) * share), 0, kMaxVolume);
    musicvolumehelper = 0;
    if (NewMusicVolume < Game->MusicVolume) {
        musicvolumedelta = -1;
        doadjustmusicvolume = 1;
    } else if (NewMusicVolume > Game->MusicVolume) {
        musicvolumedelta = 1;
        doadjustmusicvolume = 1;
    } else {
        doadjustmusicvolume = 0;
    }
    return 0;
}

int TDialogScreen::LoadOutdoorSoundtrack() {
    if (Game->LoadingScreen) Game->LoadingScreen->DrawLoading(1);
    MusicOutsideDay = LoadMusicTrack("OUTSIDE_DAY.ogg");
    MusicOutsideNight = LoadMusicTrack("OUTSIDE_NIGHT.ogg");
    return 0;
}
