/*
 * Draws two kinds of fade. TCrossFade keeps no loop of its own: the caller runs Manage and Draw,
 * and its animation supplies the opacity of the second picture. TFade blocks instead: FadeDo and
 * WaitForTime loop over the clock, input, background motion and Draw until the time is up or the
 * player hits something. Its timing starts at Reset, which Init calls, and FadeScreenGrab wraps
 * the whole sequence for the current screen.
 */
#include "framework/toolkit/cross_fade.h"

#include "framework/base/audio_helpers.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "platform/clock.h"
#include "platform/graphics.h"

namespace {

platform::Graphics& Gfx() { return platform::GetGraphics(); }

void ResetDrawState() {
    Gfx().SetBlend(platform::SOLIDBLEND);
    Gfx().SetAlpha(1);
    Gfx().SetColor(255, 255, 255);
}

void FlushHits() { InputFlushAll(); }

// The blocking loops keep pumping window events; a hit on any mouse button or key ends them.
bool PlayerCutShort() {
    // Events are pumped before the hit counts are read, so that this pass can see new input.
    if (Game) Game->DoPeekEvent();
    if (MouseHitCount() != 0) return true;
    return AnyKeyHit() != 0;
}

float Now() { return static_cast<float>(platform::GetClock().Millisecs()); }

}  // namespace

// ---- TCrossFade ----

std::shared_ptr<TCrossFade> TCrossFade::Create(const platform::ImagePtr& image1, const platform::ImagePtr& image2,
                                               int ms) {
    auto fade = std::make_shared<TCrossFade>();
    fade->Init(image1, image2, ms);
    return fade;
}

int TCrossFade::Init(const platform::ImagePtr& image1, const platform::ImagePtr& image2, int ms) {
    Image1 = image1;
    Image2 = image2;
    Anim = TAnimation::Create(ms, 0, 0, 0);
    Anim->Start();
    return 0;
}

int TCrossFade::SetImage1Coords(float x, float y) {
    X1 = x;
    Y1 = y;
    return 0;
}

int TCrossFade::SetImage2Coords(float x, float y) {
    X2 = x;
    Y2 = y;
    return 0;
}

int TCrossFade::Manage() {
    if (Anim) Anim->Manage();
    return 0;
}

// The first picture is drawn solid and the second blended over it, so this order matters. Without
// an animation the second is fully opaque.
int TCrossFade::Draw() {
    auto& gfx = Gfx();
    gfx.SetBlend(platform::SOLIDBLEND);
    if (Image1) gfx.DrawImage(*Image1, X1, Y1, 0);
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetAlpha(Anim ? Anim->GetRatioInv() : 1.0f);
    if (Image2) gfx.DrawImage(*Image2, X2, Y2, 0);
    gfx.SetAlpha(1);
    return 0;
}

// ---- TFade ----

int TFade::Init(float lengthMs, const platform::ImagePtr& image, const platform::ChannelPtr& channel) {
    Length = lengthMs;
    Image = image;
    Channel = channel;
    return Reset();
}

// FadeDo measures from here and doesn't call this itself. After a completed fade Elapsed is past
// Length, so another FadeDo without a Reset would skip its loop and return 1 at once.
int TFade::Reset() {
    StartTime = Now();
    Elapsed = 0;
    LastTime = StartTime;
    return 0;
}

int TFade::CentreImage() {
    if (!Image) return 0;
    X = (ScreenWidth - Image->Width()) / 2;
    Y = (ScreenHeight - Image->Height()) / 2;
    return 0;
}

int TFade::FadeDo(int out) {
    Out = out;
    // Hits left over from before the fade would otherwise end it on the first pass.
    FlushHits();
    while (Elapsed <= Length) {
        if (PlayerCutShort()) {
            ResetDrawState();
            FlushHits();
            return -1;
        }
        const float now = Now();
        Elapsed = now - StartTime;
        // A fade of no length is over at once.
        Ratio = Length > 0 ? Elapsed / Length : 1.0f;
        // The last frame usually lands a little past Length, so the ratio is held within 0 to 1.
        // For a fade out it is then flipped: 250 ms into 1000 gives 0.25, drawn as 0.75.
        if (Ratio < 0) Ratio = 0;
        if (Ratio > 1) Ratio = 1;
        if (Out != 0) Ratio = 1 - Ratio;
        if (Background) MoveBackground(now, Elapsed);
        Draw();
        // Elapsed can still be 0 here, which would satisfy the loop condition again; a fade of no
        // length draws one frame and leaves.
        if (Length <= 0) break;
    }
    ResetDrawState();
    return 1;
}

// Holds the picture at full strength. Out is set to -1 so that MoveBackground keeps the background
// opaque while it goes on moving.
int TFade::WaitForTime(float ms) {
    Out = -1;
    Reset();
    Ratio = 1;
    while (Elapsed <= ms) {
        const float now = Now();
        Elapsed = now - StartTime;
        if (PlayerCutShort()) return -1;
        if (Background) MoveBackground(now, Elapsed);
        Draw();
        if (ms <= 0) break;
    }
    return 0;
}

int TFade::MoveBackground(float now, float elapsed) {
    // Speeds are per second, so the clock's milliseconds are divided by 1000. The step is the time
    // since the previous frame, which makes the motion independent of the frame rate.
    const float dt = (now - LastTime) / 1000.0f;
    BackgroundX += BackgroundXSpeed * dt;
    BackgroundY += BackgroundYSpeed * dt;
    BackgroundZoom += BackgroundZoomSpeed * dt;
    if (Out == -1) {
        BackgroundAlpha = 1;
    } else if (Out == 0) {
        BackgroundAlpha = BackgroundFadeTime > 0 ? elapsed / BackgroundFadeTime : 1.0f;
        if (BackgroundAlpha > 1) BackgroundAlpha = 1;
    } else if (Out == 1) {
        // The background fades during the last BackgroundFadeTime of the fade. With Length 3000
        // and a fade time of 1000, at 2500 ms this is 1 - (2500 - 2000) / 1000 = 0.5.
        BackgroundAlpha =
            BackgroundFadeTime > 0 ? 1 - (elapsed - (Length - BackgroundFadeTime)) / BackgroundFadeTime : 0.0f;
        if (BackgroundAlpha < 0) BackgroundAlpha = 0;
    }
    LastTime = now;
    return 0;
}

int TFade::Draw() {
    auto& gfx = Gfx();
    gfx.Cls();
    if (Background) {
        gfx.SetBlend(platform::ALPHABLEND);
        gfx.SetScale(BackgroundZoom, BackgroundZoom);
        gfx.SetAlpha(BackgroundAlpha);
        // The background position is in unscaled picture pixels, so it is multiplied by the zoom:
        // position 10 at zoom 2 draws at -20.
        gfx.DrawImage(*Background, -BackgroundX * BackgroundZoom, -BackgroundY * BackgroundZoom, 0);
        gfx.SetScale(1, 1);
    }
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetAlpha(Ratio);
    if (Image) gfx.DrawImage(*Image, static_cast<float>(X), static_cast<float>(Y), 0);
    // The sound follows the same ratio as the picture, so both fade together.
    if (Channel) Channel->SetVolume(VolumeGain(Game->SoundVolume, Ratio));
    gfx.Flip(Game->VSync);
    return 0;
}

int TFade::Full() {
    Ratio = 1;
    return Draw();
}

int TFade::Zero() {
    Ratio = 0;
    return Draw();
}

int FadeScreenGrab(int ms, int out, const platform::ChannelPtr& channel) {
    platform::Pixmap grab = Gfx().GrabBackBuffer(0, 0, ScreenWidth, ScreenHeight);
    auto image = platform::Image::FromPixmap(grab, ScreenWidth, ScreenHeight, 0, 1,
                                             platform::MASKEDIMAGE | platform::FILTEREDIMAGE);
    if (image) image->SetHandle(0, 0);
    TFade fade;
    fade.Init(static_cast<float>(ms), image, channel);
    fade.FadeDo(out);
    // Draws the end state once more, since a fade cut short stops at some ratio in between. An out
    // fade ends black, an in fade at full strength.
    if (out != 0) {
        fade.Zero();
    } else {
        fade.Full();
    }
    ResetDrawState();
    return 0;
}
