/*
 * Times, places, fades and draws a pointer tip. Collide advances the rest counter and the fade and
 * decides Visible, calling PlaceAtPointer when the position may change; Draw only reads that state
 * and puts the drawing state back. SetText wraps with the current font and TextDrawWidth, so both
 * must be set before it, and a later change to either needs another call.
 */
#include "framework/toolkit/tool_tip.h"

#include "framework/base/font.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/ticks.h"
#include "platform/graphics.h"

namespace {
constexpr int kFrame = 0;
constexpr std::uint8_t kCentred = 1;
constexpr std::uint8_t kNotRight = 0;
constexpr int kRoundX = 1;
constexpr int kNoRoundY = 0;
constexpr int kAutoGap = 0;
constexpr int kCentreVertically = 1;
}  // namespace

int TToolTip::PictureWidth() const { return image ? image->w : 0; }
int TToolTip::PictureHeight() const { return image ? image->h : 0; }

int TToolTip::SetText(const std::string& text) {
    // A refused call leaves the old Text as well as the old wrapping. When Fade is 0 the text can
    // be replaced even while the tip is showing.
    if (Fade == 1 && FadeLevel > 0.0f) return 0;
    Text = text;
    TextWrapped = WrapTextToWidth({text}, TextDrawWidth, font ? font->BitmapFont : nullptr, 1.0f);
    return 1;
}

int TToolTip::SetCollideCounterMax(int ms) {
    // The fraction of a tick is cut off, and the count is not recalculated if the game's rate
    // changes later.
    CollideCounterMax = static_cast<int>(MsToTicks(ms));
    return 0;
}

void TToolTip::PlaceAtPointer() {
    const TMousePointer& mouse = *Game->Mouse;
    const int w = PictureWidth();
    const int h = PictureHeight();
    // On a screen 600 high, a pointer at y 560 with height 32, gap 5 and a tip 40 high would reach
    // 637, so the tip goes above, at 515.
    if (AlwaysShowAboveMouse == 1 || mouse.y + mouse.h + GapFromMouse + h >= ScreenHeight) {
        y = static_cast<float>(mouse.y - GapFromMouse - h);
    } else {
        y = static_cast<float>(mouse.y + mouse.h + GapFromMouse);
    }
    if (mouse.x + w >= ScreenWidth) {
        x = static_cast<float>(ScreenWidth - w);
    } else {
        x = static_cast<float>(mouse.x + XOffset);
    }
}

int TToolTip::Collide(int over) {
    bool shown = false;
    if (over != 0) {
        CollideCounter += Delta;
        const int was = Visible;
        if (CollideCounter > static_cast<float>(CollideCounterMax)) {
            Visible = 1;
            // Holding the counter at the limit means the next tick's Delta takes it past again, so
            // the tip stays shown without the counter growing.
            CollideCounter = static_cast<float>(CollideCounterMax);
            shown = true;
            if (!was && ToolTipSound && Game->Channels) {
                Game->Channels->PlayGameSound(ToolTipSound, nullptr, 1.0f, 0.0f);
            }
        }
        // Visible stays 1 during the fade-out, so a tip that is called back before it has vanished
        // keeps its old place, and its sound is not repeated.
        if (DrawUnderMouseCursor != 0 && (SetCoordsOnceOnly == 0 || !was)) PlaceAtPointer();
    } else {
        CollideCounter = 0;
    }

    if (shown) {
        if (Fade != 0) {
            FadeLevel += FadeInSpeed * Delta;
            if (FadeLevel > 1.0f) FadeLevel = 1.0f;
        }
    } else if (Fade != 0) {
        // This also runs while the pointer is still waiting out the delay, so returning to the
        // target does not stop a fade-out until the counter passes its limit again.
        FadeLevel -= FadeOutSpeed * Delta;
        if (FadeLevel <= 0.0f) {
            FadeLevel = 0;
            Visible = 0;
        }
    } else {
        Visible = 0;
    }
    return 0;
}

int TToolTip::Draw() {
    if (Visible == 0) return 0;
    auto& gfx = platform::GetGraphics();
    // Styles may share one colour object, so its own alpha is put back afterwards.
    const std::shared_ptr<TColor> colour = font ? font->Color : nullptr;
    const float colourAlpha = colour ? colour->Alpha : 1.0f;
    if (Fade != 0) {
        gfx.SetAlpha(FadeLevel);
        // The fade level replaces the colour's own alpha rather than scaling it.
        if (colour) colour->Alpha = FadeLevel;
    }
    if (image && image->image) gfx.DrawImage(*image->image, x, y, kFrame);
    // A style with only an image font has nothing to wrap or draw the text with.
    if (font && font->BitmapFont) {
        font->Apply();
        font->BitmapFont->DrawStringArray(
            TextWrapped, x + PictureWidth() / 2.0f, y + PictureHeight() / 2.0f + static_cast<float>(TextYOffset),
            kCentred, kNotRight, kRoundX, kNoRoundY, font->Shadow ? 1 : 0, kAutoGap, kCentreVertically);
    }
    if (colour) {
        colour->Restore();
        colour->Alpha = colourAlpha;
    } else {
        gfx.SetColor(255, 255, 255);
        gfx.SetAlpha(1.0f);
    }
    if (Fade != 0) {
        gfx.SetAlpha(1.0f);
        TextAlpha = 1.0f;
    }
    return 1;
}

int TToolTip::Kill() {
    ToolTipSound.reset();
    return 0;
}
