#include "framework/shell/game_fade.h"

#include "framework/base/audio_helpers.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "framework/shell/picture_preparer.h"
#include "platform/graphics.h"

namespace {
// The longest a fade-out stays at black for the next screen's pictures.
constexpr int kMostHeldAtBlackMs = 1000;
}  // namespace

int TGameFade::Init(float ms, int out, const std::shared_ptr<platform::Channel>& channel, int allowAnim,
                    int startCounter) {
    if (Active == 1) return 0;
    Length = static_cast<int>(Game->CalcAnimLength(static_cast<int>(ms)));
    Counter = static_cast<float>(startCounter);
    HeldFor = 0.0f;
    Active = 1;
    Out = out;
    // Keys and clicks made before the fade cannot end it.
    InputFlushAll();
    Done = 0;
    Channel = channel;
    Channel2.reset();
    AllowAnim = allowAnim;
    FadeInAborted = 0;
    FadeCounterBeforeAbort = 0.0f;
    SetToFullOnAbort = 1;
    AbortKey = -1;
    if (Out == 1) Game->FadeMusic = 1;
    Ratio = Out == 1 ? 1.0f : 0.0f;
    if (startCounter > 0) CalcRatio();
    if (Game->Fade == 0 || Game->NoFade == 1) Finish();
    return 1;
}

int TGameFade::Finish() {
    Active = 0;
    Done = 1;
    if (Out == 1) {
        Ratio = 0.0f;
    } else {
        if (SetToFullOnAbort == 1) Ratio = 1.0f;
        if (FadeInAborted == 1) FadeCounterBeforeAbort = Counter;
    }
    FadeChannels();
    if (Out == 1) {
        if (Channel2) GameChannelStop(Channel2, Channel2IsGameChannelArray);
        Game->SpeechStop();
        if (Game->Fade == 1 && Game->NoFade == 0) {
            // Leave the screen black while the next screen loads.
            auto& gfx = platform::GetGraphics();
            const platform::DrawState saved = gfx.State();
            gfx.SetClsColor(0, 0, 0);
            gfx.Cls();
            gfx.SetClsColor(saved.cls_red, saved.cls_green, saved.cls_blue);
            if (Game->FadeMouse == 0) Game->Mouse->Draw();
            gfx.Flip(1);
        }
    } else if (Game->CurrentTScreen) {
        Game->CurrentTScreen->PostFadeIn();
    }
    Game->NoFade = 0;
    InputFlushAll();
    return 0;
}

int TGameFade::Manage() {
    if (Active == 0) return 0;
    const int key = InputFirstKeyHit();
    if (Game->Mouse->GetMh(1) || key != -1) {
        if (Out == 0) {
            FadeInAborted = 1;
            AbortKey = key;
        }
        Finish();
        return -1;
    }
    if (Out == 0 && HeldAtBlack()) {
        HeldFor += Delta;
        return 0;
    }
    Counter += Delta;
    CalcRatio();
    FadeChannels();
    if (Counter >= static_cast<float>(Length)) {
        if (HeldAtBlack()) return 0;
        Finish();
        return 1;
    }
    return 0;
}

bool TGameFade::HeldAtBlack() const {
    // On a busy machine the pictures may still be on the decode pool when the fade-out ends, or
    // when the fade-in would begin: the screen stays black a little longer rather than have one
    // frame decode them all at once. A still black frame costs next to nothing. A fade-in also
    // waits for its scene to be drawn ahead under the black, a part a frame.
    if (!WaitForPictures || !Game->Pictures) return false;
    const float most = Game->CalcAnimLength(kMostHeldAtBlackMs);
    if (Out == 0) {
        const bool waiting = Game->Pictures->Waiting() > 0 || Game->CoveredScenePending;
        return waiting && Counter <= 0.0f && HeldFor < most;
    }
    if (Game->Pictures->Waiting() == 0) return false;
    if (!Game->DestinationTScreen || Game->DestinationTScreen == Game->ExitScreen) return false;
    return Counter < static_cast<float>(Length) + most;
}

int TGameFade::CalcRatio() {
    float r = Counter / static_cast<float>(Length);
    if (!(r >= 0.0f)) r = 0.0f;  // also catches the undefined 0/0
    if (r > 1.0f) r = 1.0f;
    Ratio = Out == 1 ? 1.0f - r : r;
    return 0;
}

int TGameFade::FadeChannels() {
    if (Channel) ChannelSetVolume(Channel, VolumeGain(Game->MusicVolume, Ratio));
    if (Channel2) {
        GameChannelSetVolume(Channel2, VolumeGain(Game->SoundVolume, Ratio));
    }
    if (Game->SpeechChannel) {
        ChannelSetVolume(Game->SpeechChannel, VolumeGain(Game->SpeechVolume, Ratio));
    }
    return 0;
}

int TGameFade::Draw() {
    if (Active == 0) return 0;
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetAlpha(1.0f - Ratio);
    gfx.SetColor(0, 0, 0);
    gfx.DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(ScreenHeight));
    gfx.SetAlpha(1.0f);
    gfx.SetColor(255, 255, 255);
    return 0;
}

int TGameFade::GetDone() {
    if (Done == 0) return 0;
    Done = 0;
    return 1;
}
