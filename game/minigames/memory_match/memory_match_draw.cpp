// The memory match's frame: background, prize picture, cards, the heroine, panels and numbers.
// Texts stand with the left end of their top line at the given point.
#include <string>

#include "framework/shell/fonts.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/go_pop_up.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/minigames/memory_match/card.h"
#include "game/minigames/memory_match/memory_match_screen.h"
#include "platform/graphics.h"

namespace {

constexpr int kInk = 46;  // the dark grey of the numbers
constexpr float kTokensX = 340, kTokensY = 350;
constexpr float kTimeX = 599, kTimeY = 38;
// Numbers on the result dialogs.
constexpr float kScoreX = 476, kScoreY = 246;
constexpr float kUngradedInspirationX = 557, kUngradedInspirationY = 400;
constexpr float kGradedScoreX = 462, kGradedScoreY = 165;
constexpr float kGradedInspirationX = 456, kGradedInspirationY = 229;
constexpr float kGradedTokensX = 510, kGradedTokensY = 344;

platform::Graphics& Gfx() { return platform::GetGraphics(); }

void Text(TBitmapFont& font, const std::string& text, float x, float y) { font.Draw(text, x, y, 0, 0, 0, 0, 0); }

// A number behind its mark (":", "X "), appended rather than glued in front of a temporary.
std::string Marked(const char* mark, int value) {
    std::string text = mark;
    text += std::to_string(value);
    return text;
}

// Lets MainDraw name signs and panels that may not have been created yet; an empty pointer draws
// nothing.
void DrawObject(const std::shared_ptr<TGameObject>& object) {
    if (object) object->Draw();
}

}  // namespace

// Draws from back to front in one of three layouts: the ready sign, the result dialog, or normal
// play. The first two return early, so the clock, menus and pause panels appear only in the third.
int TMemoryMatchScreen::MainDraw() {
    auto& gfx = Gfx();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.Cls();
    if (Image) gfx.DrawImage(*Image, 0, 0);
    if (runreadysequence == 0 && backboards[be]) backboards[be]->Draw();
    // Drawn before the layouts split, so the picture count shows in each of them, beneath whatever
    // is drawn later.
    if (rewardgiven > 0) {
        gfx.SetColor(kInk, kInk, kInk);
        Text(*FontMenu30, Marked("X ", picswon), kTokensX, kTokensY);
        gfx.SetColor(255, 255, 255);
    }

    // The cards are drawn here without a look at visible, which only ManagePairFade clears once
    // play has begun.
    if (runreadysequence == 1) {
        for (const auto& slot : card) {
            gfx.SetAlpha(slot->sp->Alpha);
            slot->sp->Draw();
        }
        // Alpha stays set until changed. Without this the figures and signs would take on the last
        // card's transparency.
        gfx.SetAlpha(1);
        DrawAvatarFacialAnimations();
        DrawDrawingBoardAnimations();
        DrawObject(mask_strip);
        DrawObject(readysequence->CurrentPhase == 0 ? ready : go);
        return 0;
    }

    if (runfinish == 1) {
        DrawAvatarFacialAnimations();
        DrawDrawingBoardAnimations();
        DrawObject(mask_strip);
        if (FinishDialog) FinishDialog->DrawActionDialog();
        gfx.SetColor(kInk, kInk, kInk);
        // Three results: no reward given yet shows the score, plus inspiration if time was left; a
        // reward and a full board shows score, inspiration and picture count; a reward without a
        // full board shows the score alone.
        if (rewardgiven == 0) {
            Text(*FontMenu14, std::to_string(score), kScoreX, kScoreY);
            if (time > 0) {
                Text(*FontMenu14, std::to_string(InspireReward), kUngradedInspirationX, kUngradedInspirationY);
            }
        } else if (matchesmade == PAIRS) {
            Text(*FontMenu14, std::to_string(score), kGradedScoreX, kGradedScoreY);
            Text(*FontMenu14, std::to_string(InspireReward), kGradedInspirationX, kGradedInspirationY);
            Text(*FontMenu14, Marked("X", picswon), kGradedTokensX, kGradedTokensY);
        } else {
            Text(*FontMenu14, std::to_string(score), kScoreX, kScoreY);
        }
        // Back to white, or the dark ink would tint what is drawn next.
        gfx.SetColor(255, 255, 255);
        return 0;
    }

    if (drawallclearsign == 1) DrawObject(allclearsign);
    if (drawtimeoutsign == 1) DrawObject(timeoutsign);
    for (const auto& slot : card) {
        // A matched pair is skipped here once its fade has ended.
        if (slot->sp->visible == 0) continue;
        gfx.SetAlpha(slot->sp->Alpha);
        slot->sp->Draw();
    }
    // Needed most while a pair fades: if the last card drawn stood at 0.4, everything after it
    // would be drawn at 0.4 too.
    gfx.SetAlpha(1);
    if (drawtechpoint == 1) {
        for (const auto& point : techpointlist) point->Draw();
    }
    DrawAvatarFacialAnimations();
    DrawDrawingBoardAnimations();
    DrawObject(mask_strip);
    // AcceptInput doubles as the sign that a panel is open, for this one and for the quit panel
    // below.
    if (PauseMenu->AcceptInput != 0) {
        DrawObject(pausescreen);
        PauseMenu->Draw(0, 0);
    }
    Menu->Draw(0, 0);
    if (QuitMenu->AcceptInput != 0) {
        DrawObject(quitscreen);
        QuitMenu->Draw(0, 0);
    }
    // The number gets no leading zero, so 9 seconds reads ":9".
    Text(*FontMenu30, Marked(":", time), kTimeX, kTimeY);
    // Once more over the panels, so the sign is never hidden.
    if (drawtimeoutsign == 1) DrawObject(timeoutsign);
    return 0;
}
