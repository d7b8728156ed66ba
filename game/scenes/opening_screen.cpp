/*
 * Plays the story's first pages from OpeningDirectory on the shared dialogue player. Load scans
 * for a page that may open the visit and prepares it, or fades to MainScreen when none qualifies.
 * Logic gives the exit question each tick before the page. Kill hands over to the day by letting
 * the main screen's music play, restoring the volume and clearing the job state.
 */
#include "game/scenes/opening_screen.h"

#include "framework/shell/game.h"
#include "game/hub/main_screen.h"
#include "game/model/dialog_directory.h"
#include "game/model/player.h"
#include "game/music_tracks.h"
#include "game/scenes/page_rules.h"
#include "game/screens/title_screen.h"
#include "platform/trace.h"

namespace {
constexpr float kPageTextX = 230.0f;
constexpr float kChoiceX = 260.0f;
}  // namespace

TOpeningScreen::TOpeningScreen() { name = "opening"; }

std::uint16_t TOpeningScreen::CorrectOpening() { return ScanOpeningPages(OpeningDirectory, OpeningScanForm::Museum); }

int TOpeningScreen::Load() {
    BeginVisit();
    ImageLoad("BACKGROUNDS_BLACK.jpg", -1);
    // With the handle at half its size the picture is placed by its centre, not its corner.
    if (Image) Image->SetHandle(Image->Width() / 2.0f, Image->Height() / 2.0f);
    constartx = kPageTextX;
    Choices.selstartx = kChoiceX;
    lineat = 0;
    OrigMusicVolume = SavedMusicVolume;
    if (CorrectOpening() != 0) {
        SelectCurrentPage();
        bgr = bgg = bgb = 255;
        LoadOpeningBlinkAnims();
        SetupTestScreenText();
        pageplaying = 1;
    } else {
        platform::Trace("no valid dialog file.");
        Game->FadeToScreen(MainScreen, 1);
    }
    // The branch without a page comes through here as well, so CurrentDif may be empty.
    if (CurrentDif) PreviousPage = CurrentDif->dif_addy;
    // The music the title was playing goes on.
    letmusicplay = 1;
    return 0;
}

int TOpeningScreen::Start() { return TDialogScreen::Start(); }

int TOpeningScreen::MainLogic() { return TDialogScreen::Logic(); }

int TOpeningScreen::Logic() {
    const int answer = ManageExitQuestion();
    // The page advances only while no question is pending; an answer of 1 leaves for the title.
    if (answer == 0) return MainLogic();
    if (answer == 1) {
        leaving = 1;
        Game->FadeToScreen(TitleScreen, 0);
    }
    return 0;
}

int TOpeningScreen::Draw() { return DrawSceneOrQuestion(); }

int TOpeningScreen::Kill() {
    MainScreen->letmusicPlay = 1;
    Game->MusicVolume = SavedMusicVolume;
    // Whatever the opening pages did, the first day starts with no job under way.
    Player->ResetTasks();
    Player->ResetPendingTasks();
    return TDialogScreen::Kill();
}
