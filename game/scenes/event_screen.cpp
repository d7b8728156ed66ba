/*
 * Plays a single page whose file name comes from the current job's qualifying item, and uses that
 * item up. Load notes in loadfail whether there was anything to play. Logic and Draw look at that
 * flag first, so after a failed load the screen is just cleared and fades to MainScreen. With a
 * page loaded, the exit question gets each tick before the dialogue does.
 */
#include "game/scenes/event_screen.h"

#include "framework/base/error_log.h"
#include "framework/shell/game.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/task.h"
#include "game/screens/title_screen.h"
#include "platform/graphics.h"

namespace {
constexpr float kPageTextX = 230.0f;
constexpr float kChoiceX = 260.0f;
}  // namespace

TEventScreen::TEventScreen() { name = "event"; }

int TEventScreen::Load() {
    BeginVisit();
    loadfail = LOADED;
    const auto item = task && Player ? Player->FindItem(task->qualifying_item) : nullptr;
    if (!item) {
        loadfail = ITEM_MISSING;
        return 0;
    }
    if (item->count <= 0) {
        loadfail = ITEM_USED_UP;
        return 0;
    }
    const std::string page_name = item->name + ".dif";
    CurrentDif = TDIF_File::LoadDifBinaryFile(page_name);
    if (!CurrentDif) LoadFailed("Error loading file incbin::Data/dif files/" + page_name);
    CurrentDif->Speaker_addy = ScanforAvatar(CurrentDif->Speaker_addy);
    CurrentDif->supportgraphic_addy = ScanforAvatar(CurrentDif->supportgraphic_addy);
    // Looked up with find, so a job she does not have is passed over and no empty entry is added.
    const auto job = Player->tasks.find(task->name);
    if (job != Player->tasks.end() && job->second) job->second->Deactivate(TTask::CURRENT);
    // The whole stack goes, not one piece: another visit ends in ITEM_USED_UP until she gains the
    // item again.
    item->count = 0;
    constartx = kPageTextX;
    Choices.selstartx = kChoiceX;
    bgr = bgg = bgb = 255;
    SetupTestScreenText();
    pageplaying = 1;
    PreviousPage = CurrentDif->dif_addy;
    return 0;
}

int TEventScreen::Start() { return TDialogScreen::Start(); }

int TEventScreen::Logic() {
    if (loadfail != LOADED) {
        Game->FadeToScreen(MainScreen, 1);
        return 0;
    }
    const int answer = ManageExitQuestion();
    // 0 lets the page run and 1 leaves for the title; any other answer holds the page still for
    // this tick.
    if (answer == 0) return TDialogScreen::Logic();
    if (answer == 1) {
        leaving = 1;
        Game->FadeToScreen(TitleScreen, 0);
    }
    return 0;
}

int TEventScreen::Draw() {
    if (loadfail != LOADED) {
        platform::GetGraphics().Cls();
        return 0;
    }
    return DrawSceneOrQuestion();
}

int TEventScreen::Kill() {
    loadfail = LOADED;
    return TDialogScreen::Kill();
}
