/*
 * Runs a dialog from layout through opening and use to closing. Start lays it out and takes over
 * the Escape setting; after that ManageCore advances the transitions and the menu, and Draw paints
 * from the same state. Transitioning links the two: it decides which animation drives offset,
 * alpha and dimming, and whether the menu takes input. Close either finishes at once or starts the
 * closing animation, and Finalise then publishes the result and gives the Escape setting back.
 */
#include "framework/toolkit/dialog.h"

#include "framework/base/audio_helpers.h"
#include "framework/base/color.h"
#include "framework/base/draw_helpers.h"
#include "framework/base/globals.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/input.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/sprite.h"
#include "platform/graphics.h"
#include "platform/random.h"

int TDialog::Init(const std::string& caption, const std::shared_ptr<TGameImage>& background, int newW, int newH,
                  int newX, int newY) {
    Caption = TLabel::CreateSpecial(caption, 0, 0, 1, 0);
    Background = background;
    DialogColor = TColor::Create(150, 150, 150, 1.0f);
    w = newW;
    // A width of 0 lets CalcSize fit the box to the caption; any other width is kept and a long
    // caption is wrapped into it.
    FixedWidth = newW != 0 ? 1 : 0;
    h = newH;
    x = newX;
    y = newY;
    return 0;
}

int TDialog::Start() {
    CalcAll();
    MenuPosition();
    // The previous setting is saved before it is overwritten, so that Finalise can put it back.
    OldIgnoreEscapeKey = Game->IgnoreEscapeKey;
    Game->IgnoreEscapeKey = 1;
    Active = 1;
    // The random side is settled once here, as CalcOffset handles only 1 to 4. The offset is then
    // worked out at once, so a Draw before the first Manage already has the right place.
    if (Slide == 5) Slide = platform::Rand(1, 4);
    CalcOffset();
    return 0;
}

int TDialog::SetupCaption(const std::shared_ptr<platform::ImageFont>& imageFont, const std::shared_ptr<TColor>& color,
                          const std::shared_ptr<TShadow>& shadow, const std::shared_ptr<TBitmapFont>& bitmapFont) {
    Caption->Init(imageFont, color, shadow, 0, bitmapFont, nullptr, "");
    // A new font changes the caption's size, and with it the box and the menu position.
    CalcAll();
    MenuPosition();
    return 0;
}

std::shared_ptr<TGameChannel> TDialog::PlayDialogSound(const std::shared_ptr<TGameSound>& sound) {
    if (!sound || !Game->Channels) return nullptr;
    return Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

int TDialog::SetTransitions(int inMs, int outMs, float dim, int fade) {
    if (inMs > 0) {
        TransitionIn = TAnimation::Create(inMs, 0, 0, 0);
        TransitionIn->Start();
        Transitioning = 1;
        PlayDialogSound(SlideInSound);
    }
    // Only created here; Close starts it. If it doesn't exist, Close finishes the dialog
    // immediately.
    if (outMs > 0) TransitionOut = TAnimation::Create(outMs, 0, 0, 0);
    DimBackground = dim;
    FadeDialog = fade;
    return 0;
}

int TDialog::CalcAll() {
    CalcSize();
    SetLabelsXY();
    return 0;
}

// A background picture sets the size and overrides both given values. Without one, an automatic
// width is the caption plus a border on each side: 200 wide with Border 20 gives 240.
int TDialog::CalcSize() {
    Caption->CalcWidth();
    Caption->CalcHeight();
    if (Background) {
        Background->MidHandle(0);
        w = Background->w;
        h = Background->h;
    } else if (FixedWidth == 0) {
        w = static_cast<int>(Caption->W + 2 * Border);
    }
    // At width 300 and Border 20 a caption wider than 260 is wrapped at 260. Its height is
    // measured again because wrapping changes it.
    if (FixedWidth == 1 && Caption->W + 2 * Border > w) {
        Caption->WordWrap = w - 2 * Border;
        Caption->PreCalcWordWrap();
        Caption->CalcHeight();
    }
    // Centring needs the final width and height, so it comes last.
    CalcXY();
    return 0;
}

int TDialog::CalcXY() {
    // Centring replaces the x and y given to Init: a 300 wide box on an 800 wide screen goes to x
    // 250.
    if (Centre != 0) {
        x = (ScreenWidth - w) / 2;
        y = (ScreenHeight - h) / 2;
    }
    return 0;
}

int TDialog::CalcOffset() {
    OffsetX = 0;
    OffsetY = 0;
    if (Transitioning <= 0 || Slide <= 0) return 0;
    float r = 1.0f;
    if (Transitioning == 1 && TransitionIn) r = TransitionIn->GetRatio();
    if (Transitioning == 2 && TransitionOut) r = 1 - TransitionOut->GetRatio();
    switch (Slide) {
        case 1: OffsetY = -(y + h + SlideExtra) * r; break;
        case 2: OffsetX = (ScreenWidth - x + SlideExtra) * r; break;
        case 3: OffsetY = (ScreenHeight - y + SlideExtra) * r; break;
        case 4: OffsetX = -(x + w + SlideExtra) * r; break;
        default: break;
    }
    return 0;
}

int TDialog::CaptionGetCentredX() { return x + w / 2; }

int TDialog::HeaderLoad(const std::string& name, float hx, float hy) {
    Header = TSprite::Create(TGameImage::Create(Game->ImagePath + name + Ext, -1, 1), hx, hy);
    return 0;
}

int TDialog::SetLabelsXY() {
    // Both values at 0 mean no position was set and the caption is placed inside the box.
    // Otherwise they are screen coordinates, not relative to the box. The extra offsets are added
    // in both cases.
    if (CaptionOX == 0 && CaptionOY == 0) {
        Caption->X = static_cast<float>(CaptionGetCentredX());
        if (Caption->WordWrap > 0 || CaptionCentreVert != 0) {
            Caption->Y = static_cast<float>(y + h / 2) - Caption->H / 2;
        } else {
            Caption->Y = static_cast<float>(y + Border);
        }
    } else {
        Caption->X = static_cast<float>(CaptionOX);
        Caption->Y = static_cast<float>(CaptionOY);
    }
    Caption->X += CaptionOffsetX;
    Caption->Y += CaptionOffsetY;
    return 0;
}

int TDialog::MenuPosition() {
    if (Menu) Menu->ManageNoSound();
    return 0;
}

int TDialog::MenuGetCentredX() { return x + (w - Menu->CalcWidth()) / 2; }

int TDialog::Manage() { return ManageCore(); }

void TDialog::ReleaseFadeChannel() {
    if (!FadeChannel) return;
    // A pooled channel can be given to another sound. Without the handle comparison the closing
    // fade would change the volume of that other sound.
    if (FadeChannel->Channel != FadeChannelHandle || ChannelPlaying(FadeChannel->Channel) == 0) {
        FadeChannel = nullptr;
        FadeChannelHandle = nullptr;
    }
}

// Returns 0 when the dialog is inactive and 1 otherwise, including the tick on which closing ends.
// Subclasses rely on that last 1 to go on and pick up CloseResult.
int TDialog::ManageCore() {
    if (Active == 0) return 0;
    if (TransitionIn && TransitionIn->Manage() == 1) {
        Transitioning = 0;
        // Draw passes on alpha only while it differs from 1, so the end of the opening has to
        // restore full opacity here.
        if (FadeDialog != 0) SetAlphas(1);
        FadeChannel = PlayDialogSound(ActivateSound);
        FadeChannelHandle = FadeChannel ? FadeChannel->Channel : nullptr;
        // Nothing pressed during the opening reaches the dialog.
        InputFlushAll();
    }
    ReleaseFadeChannel();
    if (TransitionOut) {
        if (TransitionOut->Manage() == 1) {
            if (FadeDialog != 0) SetAlphas(0);
            Transitioning = 0;
            InputFlushAll();
            Finalise();
            if (FadeChannel) {
                FadeChannel->OriginalVolume = 0;
                ChannelSetVolume(FadeChannel->Channel, 0);
            }
            return 1;
        }
        if (Transitioning == 2 && FadeChannel) {
            const float ratio = TransitionOut->GetRatio();
            // The activation sound fades with the dialog: at ratio 0.25 it plays at a quarter of
            // its normal volume.
            FadeChannel->OriginalVolume = ratio;
            ChannelSetVolume(FadeChannel->Channel, VolumeGain(Game->SoundVolume) * ratio);
        }
    }
    CalcOffset();
    if (Menu) {
        // A disabled or closing dialog keeps only the fixed glow running. While opening, the menu
        // isn't managed at all, so it can't be clicked before it is in place.
        if (Disabled != 0 || Transitioning == 2) {
            Menu->ManageFixedGlowOnly();
        } else if (Transitioning == 0) {
            Menu->Manage();
        }
    }
    return 1;
}

int TDialog::SetAlphas(float alpha) {
    if (Header) Header->Alpha = alpha;
    if (Menu) Menu->SetAlpha(alpha);
    if (Caption && Caption->Color) Caption->Color->Alpha = alpha;
    return 0;
}

// Draws a half-transparent white edge along the top and left sides, moved along with the slide.
int TDialog::DoDrawHighlight(float alpha) {
    if (DrawHighlight != 1) return 0;
    auto& gfx = platform::GetGraphics();
    gfx.SetColor(255, 255, 255);
    gfx.SetAlpha(0.5f * alpha);
    const float left = x + OffsetX;
    const float top = y + OffsetY;
    // Each line stops short of its end pixel.
    gfx.DrawLine(left, top, left + w - 1, top);
    gfx.DrawLine(left, top, left, top + h - 1);
    gfx.SetAlpha(alpha);
    return 0;
}

void TDialog::DrawPicture(const std::shared_ptr<TGameImage>& picture, int px, int py, float scale, float angle,
                          const std::shared_ptr<TShadow>& shadow) {
    if (!picture || !picture->image) return;
    auto& gfx = platform::GetGraphics();
    gfx.SetScale(scale, scale);
    gfx.SetRotation(angle);
    if (shadow) {
        // The shadow object may be shared and is drawn with the dialog's alpha, so its own alpha
        // is put back afterwards. Otherwise it would shrink further on every faded frame.
        const float stored = shadow->Alpha;
        shadow->Alpha = stored * Alpha;
        shadow->Apply();
        gfx.DrawImage(*picture->image, px + shadow->X + OffsetX, py + shadow->Y + OffsetY, 0);
        shadow->Restore();
        shadow->Alpha = stored;
    }
    gfx.SetAlpha(Alpha);
    gfx.DrawImage(*picture->image, px + OffsetX, py + OffsetY, 0);
    // Scale and rotation are graphics state and would carry over into whatever is drawn next.
    gfx.SetScale(1, 1);
    gfx.SetRotation(0);
}

int TDialog::Draw() {
    if (Active == 0) return 0;
    auto& gfx = platform::GetGraphics();
    Alpha = 1;
    float dim = DimBackground;
    if (Transitioning == 1 && TransitionIn) {
        const float ratio = TransitionIn->GetRatio();
        if (FadeDialog != 0) Alpha = 1 - ratio;
        // Dimming follows the transition even if the dialog itself doesn't fade. With
        // DimBackground 0.6, an opening ratio of 0.25 gives 0.45 and a closing ratio of 0.25 gives
        // 0.15.
        if (DimBackground != 0) dim = (1 - ratio) * DimBackground;
    } else if (Transitioning == 2 && TransitionOut) {
        const float ratio = TransitionOut->GetRatio();
        if (FadeDialog != 0) Alpha = ratio;
        if (DimBackground != 0) dim = ratio * DimBackground;
    }
    // Dimming comes before any part of the dialog, so it darkens only what is behind it.
    if (dim > 0) DimScreen(dim);
    gfx.SetAlpha(Alpha);
    if (Alpha != 1) SetAlphas(Alpha);

    if (Background) {
        if (Background->image) DrawImageWithShadow(*Background->image, x + OffsetX, y + OffsetY, Shadow.get());
    } else {
        DialogColor->Apply();
        // The box keeps the dialog's alpha, whatever the colour's own.
        gfx.SetAlpha(Alpha * DialogColor->Alpha);
        DrawRectWithShadow(x + OffsetX, y + OffsetY, static_cast<float>(w), static_cast<float>(h), Shadow.get());
        DialogColor->Restore();
        gfx.SetAlpha(Alpha);
    }
    DoDrawHighlight(Alpha);

    if (Header) {
        // The header takes its slide offset from its own fields, unlike the caption and menu,
        // which get it as arguments.
        if (Slide != 0) {
            Header->UseOffset = 1;
            Header->offx = OffsetX;
            Header->offy = OffsetY;
        } else {
            Header->UseOffset = 0;
        }
        Header->Draw();
    }
    Caption->Draw(OffsetX, OffsetY, 1);
    TextAlpha = 1;
    if (Menu && MenuShow == 1) Menu->Draw(OffsetX, OffsetY);
    DrawPicture(Picture, PictureX, PictureY, PictureScale, PictureAngle, PictureShadow);
    DrawPicture(Picture2, Picture2X, Picture2Y, Picture2Scale, Picture2Angle, Picture2Shadow);
    gfx.SetAlpha(1);
    return 1;
}

int TDialog::Close(int result) {
    // The result is held back here until Finalise, so CloseResult doesn't change while the dialog
    // is still sliding out.
    CloseResultTemp = result;
    if (TransitionOut) {
        TransitionOut->Start();
        Transitioning = 2;
        PlayDialogSound(SlideOutSound);
        return 0;
    }
    Finalise();
    return result;
}

int TDialog::Finalise() {
    Active = 0;
    if (ReenableEscapeKey != 0) Game->IgnoreEscapeKey = OldIgnoreEscapeKey;
    CloseResult = CloseResultTemp;
    return 0;
}

int TDialog::Kill() {
    if (Caption) Caption->Kill();
    Background = nullptr;
    Shadow = nullptr;
    DialogColor = nullptr;
    if (Menu) Menu->Kill();
    Menu = nullptr;
    Picture = nullptr;
    Picture2 = nullptr;
    ActivateSound = nullptr;
    SlideInSound = nullptr;
    SlideOutSound = nullptr;
    return 0;
}
