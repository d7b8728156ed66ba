#include "game/scenes/closing_screen.h"

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/game_object.h"
#include "game/model/dialog_directory.h"
#include "game/music_tracks.h"
#include "game/scenes/page_rules.h"
#include "game/screens/title_screen.h"
#include "platform/trace.h"

namespace {
constexpr float kPageTextX = 405.0f;
constexpr float kChoiceX = 435.0f;
// Where the ending's portraits stand.
constexpr float kPortraitX = 75.0f;
constexpr float kPortraitY = 290.0f;
}  // namespace

TClosingScreen::TClosingScreen() { name = "closing"; }

std::uint16_t TClosingScreen::CorrectOpening() { return ScanOpeningPages(OpeningDirectory, OpeningScanForm::Museum); }

ScreenPtr TClosingScreen::EndPageDestination() const { return EndSaveOptionScreen; }

int TClosingScreen::Load() {
    BeginVisit();
    Game->MusicSetVolume(SavedMusicVolume, 1);
    Game->MusicSample = MusicIntimateWalk;
    lineat = 0;
    constartx = kPageTextX;
    Choices.selstartx = kChoiceX;
    // The portraits take the tint when the page is laid out.
    bgr = bgg = bgb = 255;
    // The endings are written over the places' pictures: the reading panel of the day overlay
    // keeps their white text readable, as it does on every other scene.
    background_overlay = TGameObject::Create(ImageBank->Find("background_overlay_day"),
                                             static_cast<float>(ScreenWidth / 2), static_cast<float>(ScreenHeight / 2));
    if (CurrentDif) {
        SetupTestScreenText();
        pageplaying = 1;
        PreviousPage = CurrentDif->dif_addy;
    } else {
        platform::Trace("no valid dialog file.");
        Game->FadeToScreen(EndSaveOptionScreen, 1);
    }
    return 0;
}

int TClosingScreen::Start() {
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    TDialogScreen::Start();
    if (pageplaying == 0) return 0;
    // The ending's track always starts from its beginning.
    Game->MusicStop();
    Game->MusicSample = MusicIntimateWalk;
    Game->MusicPlay(1);
    bgr = bgg = bgb = 255;
    Game->IgnoreEscapeKey = 1;
    Game->SetDriver(1);
    return 0;
}

int TClosingScreen::MainLogic() {
    TDialogScreen::Logic();
    if (avatar) avatar->SetPosition(kPortraitX, kPortraitY);
    if (speaker) speaker->SetPosition(kPortraitX, kPortraitY);
    return 0;
}

int TClosingScreen::Logic() {
    const bool asking = DialogYesNO != nullptr;
    const int answer = ManageExitQuestion();
    if (answer == 0) return MainLogic();
    if (answer == QUESTION_OPEN) {
        if (!asking) Game->MusicSetVolume(SavedMusicVolume, 1);
        return 0;
    }
    if (answer == 1) {
        leaving = 1;
        Game->FadeToScreen(EndSaveOptionScreen, 0);
        // Leaving the ending switches the music back on, and that is how it stays.
        if (Game->Music == 0) Game->MusicOn();
        visitmusic = 1;
        Game->MusicSetVolume(SavedMusicVolume, 1);
    }
    return 0;
}

int TClosingScreen::Draw() { return DrawSceneOrQuestion(); }

int TClosingScreen::Kill() {
    TitleScreen->donotresetmusic = 0;
    return TDialogScreen::Kill();
}
