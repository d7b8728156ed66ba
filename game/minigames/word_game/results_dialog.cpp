/*
 * Shows the result panel of the word game and reports when its OK button is clicked. Create stores
 * both numbers before Init and Start, so the caller receives a running dialog. The owner then
 * calls Manage each tick and Draw each frame, and closes the dialog once Manage returns 1. The
 * numbers are only displayed here; the screen pays them.
 */
#include "game/minigames/word_game/results_dialog.h"

#include <string>

#include "framework/base/font.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/menu.h"
#include "game/minigames/word_game/writing_game_screen.h"

namespace {

constexpr const char* kPicture = "incbin::Data/graphics/writing_outro.png";
constexpr const char* kClickSound = "incbin::Data/sound/buttonclick.wav";
constexpr const char* kOK = "OK";
constexpr int kAutoFlags = -1;
constexpr int kBoxHeight = 100;
constexpr int kMenuGap = 10;
constexpr float kOKX = 336, kOKY = 443;
constexpr float kTextX = 275, kStressY = 332, kBonusY = 362;

}  // namespace

std::shared_ptr<TResultsDialog> TResultsDialog::Create(int stress, int bonus) {
    auto dialog = std::make_shared<TResultsDialog>();
    dialog->StressReduction = stress;
    dialog->BonusPoints = bonus;
    dialog->Init("", TGameImage::Create(kPicture, kAutoFlags, 0), 0, kBoxHeight, 0, 0);
    // The picture is see-through above its panel, where the solved word stays in view: an edge
    // highlight on the dialog's top and left would hang over the board.
    dialog->DrawHighlight = 0;
    dialog->Menu = TMenu::Create("", "buttonclick", 0, 0, kMenuGap);
    auto ok = dialog->Menu->AddNew("button_ok", "button_ok", kOK, 0, 0, 1);
    ok->x = kOKX;
    ok->y = kOKY;
    ok->SoundClick = TGameSound::Create(kClickSound, 0);
    dialog->Start();
    return dialog;
}

int TResultsDialog::Manage() {
    TDialog::Manage();
    // The name is compared only on a tick when shift->Manage reports 1, and it must be the same
    // kOK text the button was given.
    if (shift->Manage(Menu, 1) == 1 && shift->name == kOK) return 1;
    return 0;
}

int TResultsDialog::Draw() {
    TDialog::Draw();
    std::string stress = "Stress reduced by: ";
    stress += std::to_string(StressReduction);
    stress += " points";
    FontMenu18->Draw(stress, kTextX, kStressY, 0, 0, 0, 0, 0);
    // The subject is read from the screen on each frame and is left empty if there is none. A
    // bonus of 12 for the second subject reads "Social Skill bonus: 12 points".
    std::string bonus = WritingGameScreen ? WritingGameScreen->Subject : "";
    bonus += " bonus: ";
    bonus += std::to_string(BonusPoints);
    bonus += " points";
    FontMenu18->Draw(bonus, kTextX, kBonusY, 0, 0, 0, 0, 0);
    return 0;
}

int TResultsDialog::Kill() { return TDialog::Kill(); }
