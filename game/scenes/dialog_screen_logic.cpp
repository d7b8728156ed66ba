// The page player's tick and its drawing.
#include "game/scenes/dialog_screen.h"

#include <algorithm>

#include "framework/base/bitmap_font.h"
#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/cross_fade.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/writing_animation.h"
#include "game/hub/action_dialog.h"
#include "game/model/shared_prompts.h"
#include "game/scenes/key_pad_dialog.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

namespace {

// Applies to the conversation lines only; Draw sets the scale back to 1 before the choices are
// drawn.
constexpr float kTextScale = 1.05f;
// A choice that cannot be picked is drawn in this grey.
constexpr int kDimmedChoice = 90;
constexpr const char* kQuitJobQuestion = "Do you want to quit this job?";
constexpr const char* kExitQuestion = "Exit to Title Screen?";

// The attached sprite is a pass of its own, drawn over the portrait. A missing portrait, one
// without a sprite and an inactive sprite are all skipped, so callers need no checks.
void DrawStrip(const std::shared_ptr<TGameObject>& portrait) {
    if (portrait && portrait->AttachedSprite && portrait->AttachedSprite->active) portrait->AttachedSprite->Draw();
}

}  // namespace

// One tick of the page, in an order that matters. Until ManageChoices runs, mousewasdown still
// holds last tick's button state, and whatever wants to swallow a release must set clickskipped
// before then. The typewriter goes last, so the tick in which it ends the last line cannot also
// pick a choice.
int TDialogScreen::Logic() {
    TScreen::Logic();
    if (pageplaying == 0) return 0;
    if (avatar && avatar->AttachedSprite) ManageAvatarBlinkCycle();
    if (phoneavatar && phoneavatar->AttachedSprite) ManagePhoneAvatarBlinkCycle();
    if (speaker && speaker->AttachedSprite) ManageSpeakerBlinkCycle();
    ManageMusic();
    // The keypad takes input for as long as it is shown.
    if (keypadisrunning && keypad) keypad->Manage();
    if (ActiveCommissionDisplay()) {
        const int code = CommissionDisplay->Manage();
        if (code == COMMISSION_CLOSE) {
            HideCommissionDisplay();
        } else if (code == COMMISSION_QUIT_JOB) {
            // The list is switched off but kept while the question is up; yesno_requester records
            // what the answer is for.
            DialogYesNO = MakeDialogYesNo(kQuitJobQuestion);
            yesno_requester = QUIT_JOB;
            CommissionDisplay->Active = 0;
        }
        // The release that closed the list was the list's own: it picks no choice beneath.
        if (!ActiveCommissionDisplay() && mousewasdown) clickskipped = 1;
    }
    if (Fade.crossfaderunning) ManageCrossFade();
    if (Fade.dofadetowhite && Fade.faderunning) ManageWhiteFade();
    // ManageFadeToBlack returns 1 only at the end of the rise. At the dark end it loads the new
    // page and returns 0, so the flag stays up and the same fade brings that page in.
    if (Fade.dofadetoblack && ManageFadeToBlack()) Fade.dofadetoblack = 0;
    ManageAdvanceInput();
    ManageChoices();
    ManageTypewriter();
    return 0;
}

// A press acts here, but its release reaches ManageChoices later, so the branches a press takes
// set clickskipped. A press that no branch takes is left to pick a choice when it is released.
void TDialogScreen::ManageAdvanceInput() {
    const bool pressed = Game->Mouse->h1 >= 1;
    const bool advance = InputKeyHit(platform::KEY_SPACE) != 0 || pressed;
    if (!advance) return;
    // A press made while a fade or the cross-fade runs, or while the scene is left, does
    // nothing; its release must not pick a choice either.
    if (TransitionRunning()) {
        if (pressed) clickskipped = 1;
        return;
    }
    // There is no return here: the input that starts the fade to black also finishes any lines
    // still being typed.
    if (Fade.isfadetoblack) Fade.dofadetoblack = 1;
    if (lineat < ALL_LINES_SHOWN) {
        SkipWritingAnim();
        // Only a press has a release to swallow; after a Space skip the next click chooses.
        if (pressed) clickskipped = 1;
    } else if (clickanywheretoprogress && !Fade.isfadetoblack) {
        if (pressed) clickskipped = 1;
        if (CurrentDif->pagetype == TDIF_File::END_PAGE) {
            LeaveScene(false);
        } else {
            // Cleared before the page changes, so that a flag raised while the new page is set up
            // is not wiped.
            clickanywheretoprogress = 0;
            Choices.chosenlink = CurrentDif->Selection(0)[2];
            if (dofademusic) CutMusicFadeOut(0);
            ChangePage(Choices.chosenlink);
        }
    } else if (Fade.iscrossfade) {
        if (pressed) clickskipped = 1;
        StartCrossFade();
    } else if (Fade.dofadetoblack && pressed) {
        clickskipped = 1;
    }
}

// A choice is picked on release: the button is up now, while mousewasdown says it was down a tick
// ago. The hover is refreshed only when all lines are shown and the commission list is closed.
void TDialogScreen::ManageChoices() {
    if (lineat == ALL_LINES_SHOWN && !ActiveCommissionDisplay()) Choices.overselection = Selection_Over();
    if (Game->Mouse->mb < 1 && mousewasdown) {
        mousewasdown = 0;
        if (clickskipped) {
            clickskipped = 0;
        } else if (lineat == ALL_LINES_SHOWN && !ActiveCommissionDisplay() && !TransitionRunning()) {
            Choices.chosenlink = Selection_Is();
            // While commissiondisplaycheck is set, choice 3 opens the commission list instead of
            // following its link. For the other cases, a link equal to the current page's address
            // does nothing.
            if (Choices.overselection == SEL_3 && commissiondisplaycheck) {
                ShowCommissionDisplay();
            } else if (CurrentDif && Choices.chosenlink != CurrentDif->dif_addy) {
                if (CurrentDif->pagetype == TDIF_File::END_PAGE) {
                    LeaveScene(true);
                } else {
                    CloseKeyPad();
                    if (Fade.dofadetowhite) {
                        // The page is not changed here. ManageWhiteFade loads whatever
                        // CurrentDif->dif_addy names once the portraits have faded out, so the
                        // chosen link overwrites that address, after PreviousPage has saved the
                        // old one.
                        Fade.faderunning = 1;
                        PreviousPage = CurrentDif->dif_addy;
                        CurrentDif->dif_addy = Choices.chosenlink;
                    } else {
                        if (dofademusic) CutMusicFadeOut(0);
                        ChangePage(Choices.chosenlink);
                    }
                }
            }
        }
    }
    if (Game->Mouse->mb >= 1) mousewasdown = 1;
}

// Finishes at most one line a tick. A null line or one with empty text ends without a call to
// Manage; any other ends when Manage returns 1, and the next line is then started.
void TDialogScreen::ManageTypewriter() {
    if (lineat >= ALL_LINES_SHOWN) return;
    auto& line = Conversation[lineat];
    if (line && !line->text.empty() && line->Manage() != 1) return;
    if (line && line->writingtimer) line->writingtimer->Stop();
    ++lineat;
    if (lineat < ALL_LINES_SHOWN && Conversation[lineat]) Conversation[lineat]->Start();
}

// Returns 0 with no question up, QUESTION_OPEN while one waits, and the answer once the dialog has
// been dropped. It manages whichever question DialogYesNO holds, so the quit-job question opened
// in Logic is answered here too.
int TDialogScreen::ManageExitQuestion() {
    if (!DialogYesNO) {
        if (InputKeyHit(platform::KEY_ESCAPE) == 0) return 0;
        DialogYesNO = MakeDialogYesNo(kExitQuestion);
        return QUESTION_OPEN;
    }
    const int answer = DialogYesNO->Manage();
    if (answer == 0) return QUESTION_OPEN;
    DialogYesNO->Kill();
    DialogYesNO = nullptr;
    return answer;
}

// ---------------------------------------------------------------- drawing

int TDialogScreen::DrawSceneOrQuestion() {
    // The page player's own drawing: the scenes' Draw leads here.
    if (!DialogYesNO) return TDialogScreen::Draw();
    platform::GetGraphics().Cls();
    DialogYesNO->Draw();
    return 0;
}

// Drawn from back to front: the cross-fade goes over the page and the keypad, and a question goes
// over everything.
int TDialogScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.Cls();
    if (pageplaying == 0) return 0;
    gfx.SetBlend(platform::ALPHABLEND);
    // Only the background fades to black; everything over it keeps its own alpha.
    gfx.SetAlpha(Fade.blackalpha);
    gfx.SetColor(bgr, bgg, bgb);
    if (Image) gfx.DrawImage(*Image, static_cast<float>(ScreenWidth / 2), static_cast<float>(ScreenHeight / 2));
    gfx.SetAlpha(1.0f);
    gfx.SetColor(255, 255, 255);
    if (background_overlay) background_overlay->Draw();
    if (phoneavatar) {
        phoneavatar->Draw();
        DrawStrip(phoneavatar);
    }

    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetColor(255, 255, 255);
    gfx.SetScale(kTextScale, kTextScale);
    // The line being typed is drawn too, so the loop includes lineat itself, held to LINES - 1
    // once lineat has passed the last line.
    const int last = std::min<int>(lineat, LINES - 1);
    for (int i = 0; i <= last; ++i) {
        if (Conversation[i]) {
            Conversation[i]->WritingText(static_cast<int>(conXY[i][0]), static_cast<int>(conXY[i][1]), FontDialog14New,
                                         0, 0, 0, 0, 0);
        }
    }
    gfx.SetScale(1.0f, 1.0f);
    if (lineat == ALL_LINES_SHOWN) DrawChoices();

    if (!Fade.crossfaderunning) {
        if (speaker) speaker->Draw();
        if (avatar) avatar->Draw();
        DrawStrip(avatar);
        DrawStrip(speaker);
    }
    if (keypadisrunning && keypad) keypad->Draw();
    if (Fade.crossfaderunning && Fade.crossfade) Fade.crossfade->Draw();
    // The portraits are in mid-fade here, so full alpha is set again before a question is drawn.
    if (Fade.dofadetowhite && Fade.faderunning) gfx.SetAlpha(1.0f);
    if (DialogYesNO) DialogYesNO->Draw();
    return 0;
}

void TDialogScreen::DrawChoices() {
    auto& gfx = platform::GetGraphics();
    for (int k = 1; k <= TDIF_File::CHOICES; ++k) {
        const auto& font = Choices.overselection == k ? FontMenu14 : FontMenu12;
        // Choice 3 is drawn as pickable while it opens the commission list, even if its own active
        // flag is 0.
        const bool pickable = Choices.SelActiveOf(k) != 0 || (k == SEL_3 && commissiondisplaycheck);
        if (pickable) {
            gfx.SetColor(255, 255, 255);
        } else {
            gfx.SetColor(kDimmedChoice, kDimmedChoice, kDimmedChoice);
        }
        const auto& shown = Choices.SelectionOf(k);
        const auto& place = Choices.SelXYOf(k);
        if (font) {
            font->Draw(shown[0], place[0][0], place[0][1], 0, 0, 0, 0, 0);
            font->Draw(shown[1], place[1][0], place[1][1], 0, 0, 0, 0, 0);
        }
    }
    gfx.SetColor(255, 255, 255);
}
