/*
 * Gives screens their default life cycle. PreStart runs Load and then Start, and Start ends in
 * CoreStart, which makes the screen current. Logic and Draw then serve the menu and header where
 * these exist, and Kill drops the picture, header and menu.
 */
#include "framework/shell/screen.h"

#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "platform/graphics.h"
#include "platform/work_meter.h"

int TScreen::ImageLoad(const std::string& file, int flags) {
    Image = LoadImageOrDie(Game->ImagePath + file, flags);
    if (Image) {
        Image->SetHandle(0, 0);
        Image->Prefetch();
    }
    return 0;
}

int TScreen::PreStart() {
    // A non-zero StopInit re-enters the screen as it stands: Load and Start are both skipped, and
    // SwitchTimes keeps its earlier figures.
    if (StopInit == 0) {
        const std::uint64_t begun = platform::MonotonicNs();
        Load();
        const std::uint64_t loaded = platform::MonotonicNs();
        Start();
        Game->SwitchTimes.load = loaded - begun;
        Game->SwitchTimes.start = platform::MonotonicNs() - loaded;
    } else {
        CoreStart();
    }
    return 0;
}

int TScreen::ResetStops() {
    StopKill = 0;
    StopInit = 0;
    return 0;
}

int TScreen::Load() { return 0; }

int TScreen::Start() {
    Game->Mouse->On();
    Game->IgnoreEscapeKey = 0;
    CoreStart();
    return 0;
}

int TScreen::CoreStart() {
    // The screen must already be owned by a shared_ptr here, or shared_from_this throws
    // std::bad_weak_ptr. It therefore cannot run from a constructor.
    Game->CurrentTScreen = shared_from_this();
    if (Menu) MenuManageNoSound();
    InputFlushAll();
    Game->Mouse->ClearButtons();
    Game->FixedRateLogic->Init();
    return 0;
}

int TScreen::PostFadeIn() { return 0; }

int TScreen::Kill() {
    Image.reset();
    Header.reset();
    if (Menu) {
        MenuKill();
        Menu.reset();
    }
    return 0;
}

int TScreen::Logic() {
    if (Menu) MenuManage();
    return 0;
}

int TScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    if (Image) {
        gfx.SetBlend(platform::SOLIDBLEND);
        gfx.DrawImage(*Image, 0, 0);
    } else {
        gfx.Cls();
    }
    if (Header) {
        gfx.SetBlend(platform::ALPHABLEND);
        HeaderDraw();
    }
    if (Menu) MenuDraw();
    return 0;
}

int TScreen::SetEscDestination() {
    Game->DestinationTScreen = Game->ExitScreen;
    return 0;
}

int TScreen::SpecificKeys() { return 0; }
