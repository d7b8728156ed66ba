/*
 * Shows a background, a progress bar and a loading notice while work is done, then waits for a
 * click if a button was set, and leads on to Destination. The loading code calls Progress after a
 * piece of work and Draw to show it; two flags passed between them let an unfinished screen redraw
 * just the bar's rectangle. Logic handles the confirmation. SpecialLoad comes before SetSteps and
 * before the bar is placed, because it initialises the bar.
 */
#include "framework/toolkit/loading_screen.h"

#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/loading_bar.h"
#include "platform/graphics.h"
#include "platform/stream.h"

namespace {

constexpr int kNoticeOnly = 0;
constexpr int kNoticeFrame = 1;

// "<folder><bar without extension><suffix>.<extension>", the place of an optional picture.
std::string BesideBar(const std::string& folder, const std::string& bar, const std::string& suffix) {
    const auto dot = bar.rfind('.');
    if (dot == std::string::npos) return folder + bar + suffix;
    return folder + bar.substr(0, dot) + suffix + bar.substr(dot);
}

platform::ImagePtr LoadIfThere(const std::string& path) {
    return platform::FileExists(path) ? LoadImageOrDie(path, -1) : nullptr;
}

}  // namespace

TLoadingScreen::TLoadingScreen() : LoadingBar(std::make_shared<TLoadingBar>()) {}

void RegisterLoadingScreen() {
    SetLoadingScreenFactory([] { return std::make_shared<TLoadingScreen>(); });
}

// Null when there is no game yet or when its loading screen is of another type, so callers have to
// test the result.
std::shared_ptr<TLoadingScreen> GameLoadingScreen() {
    return Game ? std::dynamic_pointer_cast<TLoadingScreen>(Game->LoadingScreen) : nullptr;
}

int TLoadingScreen::SpecialLoad(const std::string& background, const std::string& bar, const std::string& loading) {
    name = "loading";
    ImageLoad(background, 0);
    // Kill drops the bar, so a screen that is loaded again needs a new one.
    if (!LoadingBar) LoadingBar = std::make_shared<TLoadingBar>();
    if (!bar.empty()) {
        auto empty = LoadIfThere(BesideBar(Game->ImagePath, bar, "empty"));
        auto final = LoadIfThere(BesideBar(Game->ImagePath, bar, "final"));
        LoadingBar->Init(LoadImageOrDie(Game->ImagePath + bar, -1), empty, final);
    }
    LoadingTextImage = LoadImageOrDie(Game->ImagePath + loading, -1);
    LoadingX = ScreenWidth / 2;
    LoadingY = ScreenHeight / 2;
    LoadingTextImage->MidHandle();
    Finished = 0;
    Game->MusicNone();
    return 0;
}

int TLoadingScreen::SetSteps(int steps) {
    if (LoadingBar) LoadingBar->SetSteps(steps);
    return 0;
}

int TLoadingScreen::SetClickHereButton(const std::string& buttonName, const std::string& mouseOverPicture,
                                       const std::string& mouseOverSound, const std::string& clickSound, int y) {
    ClickHereButton = std::make_shared<TButton>();
    ClickHereButton->Load(buttonName, mouseOverPicture, mouseOverSound, clickSound, 0, 0, 1);
    ClickHereButton->CentreX(static_cast<float>(y));
    ClickHereButton->OKButton = 1;
    return 0;
}

int TLoadingScreen::Progress() {
    if (LoadingBar) {
        LoadingBar->Progress();
        Finished = LoadingBar->Finished;
    }
    // Limiting the next Draw to the bar relies on the rest of the last frame still standing, so it
    // needs a complete frame drawn before. The finishing step always asks for a whole frame,
    // because the notice goes and the button may appear.
    bar_only_ = whole_frame_drawn_ && !Finished && LoadingBar;
    if (Finished) {
        // Loading ran outside the main loop: what was pressed meanwhile waits in the window's
        // queue and must not confirm the finished screen unseen.
        InputFlushAll();
        InputDiscardPendingEvents();
        Game->Mouse->UpdateCoords();
    }
    return 0;
}

int TLoadingScreen::Logic() {
    if (Game->Fading()) return 0;
    // Without a button there is nothing to wait for: the screen leads on at the first call after
    // the fade, provided a Destination is set.
    bool confirmed = true;
    if (ClickHereButton) {
        ClickHereButton->Manage();
        const bool on_button = ClickHereButton->Clicked != 0;
        const bool anywhere = Game->Mouse->GetMh(0) != 0;
        confirmed = on_button || anywhere;
        // A click beside the button confirms as well, and is given the button's sound here.
        if (anywhere && !on_button) ClickHereButton->PlayClick();
    }
    if (confirmed && Destination) LeadOn();
    return 0;
}

int TLoadingScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    const platform::DrawState before = gfx.State();
    // The drawing calls below stay the same; the viewport confines them to the bar's rectangle
    // until it is put back.
    if (bar_only_) gfx.SetViewport(LoadingBar->x, LoadingBar->y, LoadingBar->w, LoadingBar->h);
    TScreen::Draw();
    if (!Finished || !ClickHereButton) {
        if (LoadingBar) LoadingBar->Draw();
        gfx.SetBlend(platform::ALPHABLEND);
        if (!Finished) DrawLoading(kNoticeOnly);
    } else {
        // Once the button is up, the bar stays only if it has a final picture to show.
        if (LoadingBar && LoadingBar->FinalImage) LoadingBar->Draw();
        ClickHereButton->Draw();
    }
    if (CustomDrawFunction) CustomDrawFunction();
    if (bar_only_) {
        gfx.SetViewport(before.viewport_x, before.viewport_y, before.viewport_w, before.viewport_h);
    }
    // Good for one Draw: without another Progress the next one paints the whole screen again.
    bar_only_ = false;
    whole_frame_drawn_ = !Finished;
    return 0;
}

// In kNoticeOnly it adds the picture to a frame already being drawn, as Draw needs. The other
// modes make a frame of their own, clearing first and flipping at the end, and kNoticeFrame shows
// the picture there only if the game has Music.
int TLoadingScreen::DrawLoading(int mode) {
    auto& gfx = platform::GetGraphics();
    if (mode != kNoticeOnly) gfx.Cls();
    if (mode == kNoticeOnly || (mode == kNoticeFrame && Game->Music)) {
        const platform::ImagePtr& picture =
            (LoadingTextImage2 && DrawLoadingTextImage2 != 0) ? LoadingTextImage2 : LoadingTextImage;
        if (picture) gfx.DrawImage(*picture, static_cast<float>(LoadingX), static_cast<float>(LoadingY), 0);
    }
    if (mode != kNoticeOnly) {
        if (Game->FadeMouse == 0) Game->Mouse->Draw();
        gfx.Flip(1);
    }
    return 0;
}

int TLoadingScreen::Kill() {
    TScreen::Kill();
    LoadingBar = nullptr;
    LoadingTextImage2 = nullptr;
    if (ClickHereButton) {
        ClickHereButton->Kill();
        ClickHereButton = nullptr;
    }
    // Runs last, when the bar and the button are already gone, so the function must not rely on
    // them.
    if (CustomKillFunction) CustomKillFunction();
    return 0;
}
