/*
 * Runs a modal yes/no question held in the caller's pointer, where a non-null pointer means it is
 * open.
 */
#include "game/screens/screen_question.h"

#include "framework/shell/input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "game/model/shared_prompts.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

bool OpenQuestionOnEscape(std::shared_ptr<TDialogYesNo>& dialog, const std::string& question) {
    // An open question returns first, so Escape is not even read here and cannot replace it.
    if (dialog || InputKeyHit(platform::KEY_ESCAPE) == 0) return false;
    dialog = MakeDialogYesNo(question);
    return dialog != nullptr;
}

int TakeAnswer(std::shared_ptr<TDialogYesNo>& dialog) {
    if (!dialog) return 0;
    const int answer = dialog->Manage();
    if (answer == 0) return 0;
    dialog->Kill();
    dialog.reset();
    return answer;
}

void DrawQuestionAlone(TDialogYesNo& dialog) {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.Cls();
    dialog.Draw();
}
