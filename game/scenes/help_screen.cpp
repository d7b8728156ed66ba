/*
 * Runs the tutorial pages of HelpDirectory on the shared dialogue player. Load scans the directory
 * for a page that may open the visit; if none qualifies it starts no page and fades to MainScreen.
 * Start then completes the first page's text, and each tick Logic puts the exit question before
 * MainLogic.
 */
#include "game/scenes/help_screen.h"

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/main_screen.h"
#include "game/model/dialog_directory.h"
#include "game/music_tracks.h"
#include "game/scenes/page_rules.h"
#include "game/screens/title_screen.h"
#include "platform/trace.h"

namespace {
constexpr float kPageTextX = 230.0f;
constexpr float kChoiceX = 260.0f;
}  // namespace

THelpScreen::THelpScreen() { name = "tutorial"; }

// The Museum form skips no statistic entry: an entry of 0 is tested as at least 0.
std::uint16_t THelpScreen::CorrectOpening() { return ScanOpeningPages(HelpDirectory, OpeningScanForm::Museum); }

int THelpScreen::Load() {
    BeginVisit();
    constartx = kPageTextX;
    Choices.selstartx = kChoiceX;
    lineat = 0;
    if (CorrectOpening() != 0) {
        SelectCurrentPage();
        bgr = bgg = bgb = 255;
        background_overlay =
            TGameObject::Create(ImageBank->Find("background_overlay_day"), static_cast<float>(ScreenWidth / 2),
                                static_cast<float>(ScreenHeight / 2));
        SetupTestScreenText();
        pageplaying = 1;
    } else {
        platform::Trace("no valid dialog file.");
        Game->FadeToScreen(MainScreen, 0);
    }
    // Reached without an opening page too, when CurrentDif may be empty.
    if (CurrentDif) PreviousPage = CurrentDif->dif_addy;
    return 0;
}

int THelpScreen::Start() {
    TDialogScreen::Start();
    // Every page of the tutorial is shown whole.
    alwaysskipwritinganimation = 1;
    SkipWritingAnim();
    Game->IgnoreEscapeKey = 1;
    return 0;
}

int THelpScreen::MainLogic() { return TDialogScreen::Logic(); }

int THelpScreen::Logic() {
    const int answer = ManageExitQuestion();
    if (answer == 0) return MainLogic();
    if (answer == 1) {
        leaving = 1;
        Game->FadeToScreen(TitleScreen, 0);
        // Restored here, on the way to the title; the opening does the same in its Kill.
        Game->MusicVolume = SavedMusicVolume;
    }
    return 0;
}

int THelpScreen::Draw() { return DrawSceneOrQuestion(); }

int THelpScreen::Kill() {
    MainScreen->letmusicPlay = 1;
    return TDialogScreen::Kill();
}
