/*
 * Runs the exit question through a pointer the caller keeps: empty means closed, and a filled one
 * is managed on each call until it is answered, then emptied.
 */
#include "game/minigames/exit_question.h"

#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "game/model/shared_prompts.h"
#include "game/screens/screens.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

namespace {

constexpr const char* kExitQuestion = "Exit to Title Screen?";
constexpr int kYes = 1;
constexpr int kKeepMusic = 0;

}  // namespace

bool ManageExitQuestion(std::shared_ptr<TDialogYesNo>& question) {
    if (!question && InputKeyHit(platform::KEY_ESCAPE) != 0) question = MakeDialogYesNo(kExitQuestion);
    if (!question) return false;
    const int answer = question->Manage();
    if (answer == 0) return true;
    question->Kill();
    question.reset();
    // Another nonzero answer only closes the dialog, so the game goes on from the next tick.
    if (answer == kYes) Game->FadeToScreen(TitleScreen, kKeepMusic);
    return true;
}

void DrawExitQuestion(TDialogYesNo& question) {
    platform::GetGraphics().Cls();
    question.Draw();
}
