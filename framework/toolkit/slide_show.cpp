/*
 * Steps through a list of slides and draws the current one. Manage advances that slide by a tick
 * and, when it ends, links it to its successor for a cross-fade or marks the show finished. Draw
 * then does nothing, while the index stays on the last slide so that it can still be fetched.
 */
#include "framework/toolkit/slide_show.h"

#include "framework/base/globals.h"
#include "framework/shell/game_image.h"
#include "platform/graphics.h"

std::shared_ptr<TSlideShow> TSlideShow::Create() { return std::make_shared<TSlideShow>(); }

std::shared_ptr<TSlide> TSlideShow::AddSlide(const std::string& path, int flags, int centred,
                                             const std::shared_ptr<TTransitionEffect>& in,
                                             const std::shared_ptr<TTransitionEffect>& hold,
                                             const std::shared_ptr<TTransitionEffect>& out) {
    auto slide = TSlide::Create(path, flags, centred, in, hold, out);
    Items.push_back(slide);
    return slide;
}

int TSlideShow::Kill() {
    for (const auto& slide : Items) slide->Kill();
    Items.clear();
    return 0;
}

std::shared_ptr<TSlide> TSlideShow::GetCurrentSlide() const {
    if (CurrentSlide < 0 || CurrentSlide >= static_cast<int>(Items.size())) return nullptr;
    return Items[static_cast<std::size_t>(CurrentSlide)];
}

int TSlideShow::PreCache() {
    for (const auto& slide : Items) {
        if (slide->Image) slide->Image->Precache();
    }
    return 0;
}

int TSlideShow::Manage() {
    // Later calls report kPlaying again, so the caller sees kEnded once and has to act on it then.
    if (Finished == 1) return kPlaying;
    const auto slide = GetCurrentSlide();
    if (!slide) return kPlaying;
    if (slide->Manage() != 1) return kPlaying;
    ++CurrentSlide;
    if (CurrentSlide == static_cast<int>(Items.size())) {
        Finished = 1;
        // With three slides the index has just become 3 and goes back to 2.
        CurrentSlide = static_cast<int>(Items.size()) - 1;
        return kEnded;
    }
    // Must be set before the new slide's first tick, since a cross-fade moves and draws its
    // predecessor.
    GetCurrentSlide()->LastSlide = slide;
    return kNextSlide;
}

int TSlideShow::Draw() {
    if (Finished == 1) return 0;
    const auto slide = GetCurrentSlide();
    if (!slide) return 0;
    slide->Draw();
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::SOLIDBLEND);
    if (LetterBoxHeight > 0) {
        // A 600-pixel screen with a 400-pixel band gives bars of 100, at 0 and at 500. An odd
        // remainder is rounded down, leaving the band a pixel taller.
        const int bar = (ScreenHeight - LetterBoxHeight) / 2;
        gfx.SetColor(0, 0, 0);
        gfx.DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(bar));
        gfx.DrawRect(0, static_cast<float>(ScreenHeight - bar), static_cast<float>(ScreenWidth),
                     static_cast<float>(bar));
    }
    gfx.SetColor(255, 255, 255);
    gfx.SetBlend(platform::ALPHABLEND);
    return 1;
}
