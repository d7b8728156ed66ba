/*
 * Runs a slide's effects against a tick counter and draws the picture to match. Create picks the
 * first effect present; Manage scrolls and zooms, counts the ticks and moves on to the next
 * effect. Draw turns the same counter into a ratio that sets the fade, the dimming or the mask
 * size. A cross-fade also advances and draws LastSlide, which has to be set from outside before
 * that effect runs.
 */
#include "framework/toolkit/slide.h"

#include "framework/base/draw_helpers.h"
#include "framework/base/globals.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/ticks.h"
#include "platform/graphics.h"

namespace {
constexpr int kFrame = 0;
// The hook result that freezes scroll and zoom; the effect's time still runs on.
constexpr int kHoldScroll = 0;

// Scrolls and zooms a slide by an effect for one tick.
void Advance(TSlide& slide, const TTransitionEffect& effect) {
    // Positive speeds move the picture left and up: a speed of 2 takes 20 off x in ten ticks when
    // Delta is 1.
    slide.x -= effect.ScrollSpeedX * Delta;
    slide.y -= effect.ScrollSpeedY * Delta;
    slide.scale += effect.ZoomSpeed * Delta;
}
}  // namespace

// ---- TTransitionEffect ----

std::shared_ptr<TTransitionEffect> TTransitionEffect::Create(int type, int ms) {
    auto effect = std::make_shared<TTransitionEffect>();
    effect->EffectType = type;
    effect->Length = static_cast<int>(MsToTicks(ms));
    return effect;
}

std::shared_ptr<TTransitionEffect> TTransitionEffect::CreateCopy() const {
    auto copy = std::make_shared<TTransitionEffect>();
    copy->EffectType = EffectType;
    copy->Length = Length;
    copy->ScrollSpeedX = ScrollSpeedX;
    copy->ScrollSpeedY = ScrollSpeedY;
    copy->MaskImage = MaskImage;
    copy->MaskStartSize = MaskStartSize;
    copy->MaskEndSize = MaskEndSize;
    return copy;
}

// ---- TSlide: set-up ----

std::shared_ptr<TSlide> TSlide::Create(const std::string& path, int flags, int centred,
                                       const std::shared_ptr<TTransitionEffect>& in,
                                       const std::shared_ptr<TTransitionEffect>& hold,
                                       const std::shared_ptr<TTransitionEffect>& out) {
    auto slide = std::make_shared<TSlide>();
    if (!path.empty()) slide->Image = TGameImage::Create(path, flags, centred);
    slide->InEffect = in;
    slide->HoldEffect = hold;
    slide->OutEffect = out;
    slide->Centred = centred;
    if (centred != 0) slide->CentreCoords();
    // The stage and the effect are chosen by the same test and must agree. NextEffect goes by the
    // stage, since comparing pointers would fail when one effect object fills two places.
    slide->stage_ = in ? kIn : hold ? kHold : kOut;
    slide->CurrentEffect = in ? in : hold ? hold : out;
    return slide;
}

// A slide without a picture keeps its position.
int TSlide::CentreCoords() {
    if (Image) {
        x = static_cast<float>(ScreenWidth / 2);
        y = static_cast<float>(ScreenHeight / 2);
    }
    return 0;
}

// Dropping LastSlide also breaks the chain in which a slide keeps the one before it alive.
int TSlide::Kill() {
    Image.reset();
    LastSlide.reset();
    return 0;
}

int TSlide::StoreOriginalCoords() {
    ox = x;
    oy = y;
    return 0;
}

// ---- TSlide: one tick ----

bool TSlide::NextEffect() {
    // An absent hold effect is skipped, so the in effect can pass straight to the out effect.
    if (stage_ == kIn && HoldEffect) {
        stage_ = kHold;
        CurrentEffect = HoldEffect;
        return true;
    }
    if (stage_ != kOut && OutEffect) {
        stage_ = kOut;
        CurrentEffect = OutEffect;
        return true;
    }
    return false;
}

int TSlide::Manage() {
    // The hook runs even for a slide without effects, before the early return.
    const int go = UserManage ? UserManage(this) : 1;
    // A slide without any effect has nothing to run.
    if (!CurrentEffect) return 1;
    if (go != kHoldScroll) {
        Advance(*this, *CurrentEffect);
        // The old slide keeps moving by its own last effect while the new one fades in over it.
        if (CurrentEffect->EffectType == TTransitionEffect::kCrossFade && LastSlide && LastSlide->CurrentEffect) {
            Advance(*LastSlide, *LastSlide->CurrentEffect);
        }
    }
    Counter += Delta;
    // With a length of 50, a counter of 50.5 starts the next effect at 0.5. At most one effect
    // ends per call, so an effect of length 0 still takes one tick.
    if (Counter < static_cast<float>(CurrentEffect->Length)) return 0;
    Counter -= static_cast<float>(CurrentEffect->Length);  // the overshoot carries on
    return NextEffect() ? 0 : 1;
}

// ---- TSlide: drawing ----

float TSlide::Ratio() const {
    if (!CurrentEffect || CurrentEffect->Length <= 0) return 1.0f;
    return Counter / static_cast<float>(CurrentEffect->Length);
}

// Leaves its alpha and scale set in the graphics state; Draw resets them afterwards.
void TSlide::DrawPicture(float alpha) const {
    auto& gfx = platform::GetGraphics();
    gfx.SetAlpha(alpha);
    gfx.SetScale(scale, scale);
    if (Image && Image->image) gfx.DrawImage(*Image->image, x, y, kFrame);
}

// The mask is placed at the screen centre whatever the slide's position. Alpha is not set here, so
// Draw puts it back to 1 first.
int TSlide::DrawMask(float size) const {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetScale(size, size);
    if (CurrentEffect && CurrentEffect->MaskImage && CurrentEffect->MaskImage->image) {
        gfx.DrawImage(*CurrentEffect->MaskImage->image, static_cast<float>(ScreenWidth / 2),
                      static_cast<float>(ScreenHeight / 2), kFrame);
    }
    gfx.SetScale(1.0f, 1.0f);
    return 0;
}

int TSlide::Draw() {
    auto& gfx = platform::GetGraphics();
    const float ratio = Ratio();
    const int type = CurrentEffect ? CurrentEffect->EffectType : TTransitionEffect::kPlain;
    float alpha = 1.0f;
    gfx.SetBlend(platform::SOLIDBLEND);
    // Without a previous slide a cross-fade has nothing to fade from and draws as plain.
    if (type == TTransitionEffect::kCrossFade && LastSlide) {
        // The old slide goes down first at full strength and the new one over it at the ratio: at
        // 0.25 the new picture counts for a quarter of the mix.
        LastSlide->DrawPicture(1.0f);
        if (LastSlide->UserDraw) {
            gfx.SetBlend(platform::ALPHABLEND);
            LastSlide->UserDraw(LastSlide.get());
        }
        gfx.SetScale(1.0f, 1.0f);
        gfx.SetBlend(platform::ALPHABLEND);
        alpha = ratio;
    }
    DrawPicture(alpha);
    gfx.SetBlend(platform::ALPHABLEND);
    // Called before scale and alpha are reset, so the hook's drawing starts out with the slide's
    // zoom and fade.
    if (UserDraw) UserDraw(this);
    gfx.SetScale(1.0f, 1.0f);
    gfx.SetAlpha(1.0f);

    if (!CurrentEffect) return 0;
    const bool mask = CurrentEffect->MaskImage != nullptr;
    const float start = CurrentEffect->MaskStartSize;
    const float end = CurrentEffect->MaskEndSize;
    switch (type) {
        case TTransitionEffect::kPlain:
        case TTransitionEffect::kCrossFade:
            // These types do not animate the mask, so a hold effect keeps it still at its end
            // size.
            if (mask) DrawMask(end);
            break;
        case TTransitionEffect::kFromBlack:
        case TTransitionEffect::kToBlack: {
            // Falls from 1 to 0 when coming out of black and rises from 0 to 1 when going into it.
            const float dim = type == TTransitionEffect::kFromBlack ? 1.0f - ratio : ratio;
            if (mask) {
                // From size 1 to 3, a ratio of 0.5 draws the mask at 2.
                DrawMask(start + (end - start) * ratio);
                if (CurrentEffect->MaskAndFade == 1) DimScreen(dim);
            } else {
                DimScreen(dim);
            }
            break;
        }
        default: break;
    }
    return 0;
}
