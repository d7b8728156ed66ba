// The memory match's play tick: the ready sign, the result dialog, the countdown, the cards and
// their clicks, the judged pairs, the signs, the tech-point pop-ups, pause and quit.
#include "framework/base/globals.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/go_pop_up.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/minigames/memory_match/card.h"
#include "game/minigames/memory_match/memory_match_screen.h"

namespace {

constexpr float kSignX = 225.0f, kSignY = 305.0f;
constexpr int kSignMs = 3000;
constexpr float kTechPointRise = 50.0f;
constexpr int kTechPointMs = 500;
constexpr std::uint16_t kTechPointStep = 2;
constexpr std::uint16_t kDrawingLoopsAfterPick = 3;
constexpr std::uint16_t kErasingLoopsAfterMiss = 2;
constexpr std::uint16_t kWaitLoopsAfterTimeUp = 2;
constexpr int kPencilTurnMs = 240;
constexpr int kForward = 1;
constexpr int kWhite = 255;

// Sets both flags together, so a hidden button can't be clicked and a shown one can. A button the
// menu doesn't have is ignored.
void Show(const std::shared_ptr<TButton>& button, int shown) {
    if (!button) return;
    button->Active = shown;
    button->visible = shown;
}

}  // namespace

// Works by mode, and the first that applies takes the tick: ready sign, result dialog, pause, then
// play. In play the clock runs first, then the cards, the cleared-board check, the fade and the
// signs; once roundover is set only the figures, the pop-ups and the way out remain.
int TMemoryMatchScreen::MainLogic() {
    if (runreadysequence == 1) {
        ManageAvatarFacialAnimations();
        readysequence->Manage();
        if (readysequence->Finished != 0) {
            runreadysequence = 0;
            readysequence->Stop();
        }
        return 0;
    }
    if (runfinish == 1) {
        ManageAvatarFacialAnimations();
        if (FinishDialog && FinishDialog->Manage() != 0) {
            FinishDialog->Kill();
            FinishDialog.reset();
            runfinish = 0;
            // The result dialog has been answered. From the next tick the card steps are skipped
            // and the fade to the main screen is asked for.
            roundover = 1;
            // The heroine rests on her first frames while the screen fades out.
            for (const auto& face : {avatarcalm, avataroo, avatarnuts}) {
                if (face) face->StopAnim();
            }
        }
        return 0;
    }
    TScreen::Logic();
    // While paused nothing below runs, so the clock, cards, figures and signs all stand still.
    if (paused == 1) {
        ManagePause();
        return 0;
    }
    // The clock stops with the last match, so time can't run out while that pair is still fading.
    if (matchesmade < PAIRS) CountDown();
    if (Menu->Clicked("timer_pause") == 1) {
        ActivatePauseScreen();
        // Takes effect on the next tick; the rest of this one still runs, cards included.
        paused = 1;
    }
    ManageAvatarFacialAnimations();
    ManageAvatarDrawingBoardAnimations();
    if (roundover != 1) {
        CardLoop();
        CheckBoardCleared();
        ManagePairFade();
        ManageSigns();
    }
    ManagePopUps();
    if (roundover == 1) Game->FadeToScreen(MainScreen);
    return 0;
}

// The timer is started again after each second counted, except the last. Zero is still shown for
// one full interval: at 1 the next firing gives 0, and the one after gives -1, which is set back
// to 0 and ends the round.
void TMemoryMatchScreen::CountDown() {
    if (!timer || timer->Manage() != 1) return;
    --time;
    if (time < 0) {
        time = 0;
        TimeUp();
    } else {
        timer->Activate();
    }
}

void TMemoryMatchScreen::CardLoop() {
    if (pausecards == 1) return;
    // A scan acts at most once per tick, so one scan before the cards move is the same as one
    // before each card.
    if (totalflipped < 2) ScanCards();
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (card[slot]->Manage() != TCard::ARRIVED) continue;
        // An empty name marks a pick not yet made. The first card to arrive fills firstpick, the
        // next fills secondpick and is judged at once.
        if (firstpick->name.empty()) {
            firstpick = card[slot];
            p1 = static_cast<std::uint16_t>(slot);
            StartDrawing(kDrawingLoopsAfterPick);
        } else if (secondpick->name.empty()) {
            secondpick = card[slot];
            p2 = static_cast<std::uint16_t>(slot);
            JudgePair();
            // Fresh empty cards replace the picks only after judging, which reads both. The cards
            // on the board are separate owners and stay as they are.
            firstpick = std::make_shared<TCard>();
            secondpick = std::make_shared<TCard>();
            totalflipped = 0;
        }
        // Handles one arrival per tick. Cards in later slots miss this tick's step and go on
        // turning in the next.
        return;
    }
}

// Turns up the card under the mouse on release. pressedover remembers the press between ticks, and
// is cleared whether or not a card is hit.
int TMemoryMatchScreen::ScanCards() {
    // A click counts when the button comes up.
    if (Game->Mouse->b1 != 0) {
        pressedover = 1;
        return 0;
    }
    if (pressedover == 0) return 0;
    pressedover = 0;
    const float mx = static_cast<float>(Game->Mouse->x);
    const float my = static_cast<float>(Game->Mouse->y);
    for (const auto& slot : card) {
        // Only a face-down card can be picked, so the same card can't be both picks and matched
        // cards stay out. The test for zero frames also protects the division below.
        if (slot->flipstate != TCard::FACE_DOWN || slot->allframes == 0) continue;
        const TSprite& sp = *slot->sp;
        // The strip is the sprite's width; one cell of it is the card.
        const float cell = static_cast<float>(sp.w) / static_cast<float>(slot->allframes);
        if (mx < sp.x || mx > sp.x + cell || my < sp.y || my > sp.y + static_cast<float>(sp.h)) {
            continue;
        }
        slot->TurnUp();
        ++totalflipped;
        Game->GameSoundPlay(flipchannel, flipsound, 0);
        return 0;
    }
    return 0;
}

void TMemoryMatchScreen::JudgePair() {
    runningtwoflips = 1;
    // Names decide a match, while ids tell Miss which cards to turn back.
    if (firstpick->name == secondpick->name) {
        Match();
    } else {
        Miss();
    }
    runningtwoflips = 0;
}

void TMemoryMatchScreen::Match() {
    Game->GameSoundPlay(matchchannel, matchsound, 0);
    ++matchesmade;
    dbs = HAND_DRAWING;
    twomatches += kTechPointStep;
    // One match adds the whole step of 2, so counting from 0 the threshold is met each time: every
    // match gives a pop-up and a point, and the count returns to 0.
    if (twomatches >= kTechPointStep) {
        drawtechpoint = 1;
        const float x = secondpick->sp->x, y = secondpick->sp->y;
        auto point = TGameObject::Create(ImageBank->Find("techpoint01"), x, y);
        techpoint = TGOPopUp::Create(point, x, y - kTechPointRise, kTechPointMs, 0, 0, 0, kWhite, kWhite, kWhite);
        techpoint->Start();
        techpointlist.push_back(techpoint);
        ++score;
        twomatches = 0;
    }
    // Cleared before StartDrawing, which doesn't do it, so loops left from the first pick don't
    // shorten the new run.
    countloops = 0;
    StartDrawing(kDrawingLoopsAfterPick);
    ShowFace(FACE_PLEASED);
    runfade = 1;
    // From Alpha 1, steps of 0.04 take about 25 ticks to bring the pair to zero.
    faderate = 0.04f;
}

void TMemoryMatchScreen::Miss() {
    Game->GameSoundPlay(mismatchchannel, mismatchsound, 0);
    dbs = HAND_PENCIL_TURN;
    pencilflip->SetupAnim(6, kPencilTurnMs, kForward, 0, 0, 0, 0);
    ShowFace(FACE_UPSET);
    waitloops = kErasingLoopsAfterMiss;
    // Goes through the board by id, so both cards turn back whichever was picked first. They are
    // face down, and can be picked again, once their strips have played out.
    for (const auto& slot : card) {
        if (slot->id == firstpick->id || slot->id == secondpick->id) slot->TurnDown();
    }
}

void TMemoryMatchScreen::ManagePairFade() {
    if (runfade != 1 || pausecards != 0) return;
    // A fixed step per tick, so the pair is gone after the same number of ticks on any machine.
    auto& first = *card[p1]->sp;
    auto& second = *card[p2]->sp;
    first.Alpha -= faderate;
    second.Alpha -= faderate;
    if (first.Alpha < 0 && second.Alpha < 0) {
        first.visible = 0;
        second.visible = 0;
        runfade = 0;
    }
}

// Waits for the last pair to fade. As it runs before ManagePairFade, the sign comes up on the tick
// after the fade ends. The sign and dialog flags let the token be added only once.
void TMemoryMatchScreen::CheckBoardCleared() {
    if (matchesmade != PAIRS || runfade != 0 || drawallclearsign != 0 || runfinish != 0) return;
    AddSketchbookToken();
    allclearsign = TGameObject::Create(ImageBank->Find("win01"), kSignX, kSignY);
    allclearcounter = TCounter::Create(kSignMs, 1);
    drawallclearsign = 1;
}

void TMemoryMatchScreen::TimeUp() {
    timeoutsign = TGameObject::Create(ImageBank->Find("timeup01"), kSignX, kSignY);
    timeoutcounter = TCounter::Create(kSignMs, 1);
    drawtimeoutsign = 1;
    ShowFace(FACE_UPSET);
    waitloops = kWaitLoopsAfterTimeUp;
    // Stops clicks, turning cards and a running fade, so the board stays as it was when time ran
    // out.
    pausecards = 1;
}

// Each sign stands until its counter ends, then gives way to the result dialog. The reward is
// worked out first, because the dialog's numbers are drawn from it.
void TMemoryMatchScreen::ManageSigns() {
    if (drawtimeoutsign == 1 && timeoutcounter->Manage() == 1) {
        DetermineInspirationReward();
        FinishDialog = TActionDialog::Create("finish01", "button_ok", "", "", 1, "");
        FinishDialog->Start();
        drawtimeoutsign = 0;
        runfinish = 1;
    }
    if (drawallclearsign == 1 && allclearcounter->Manage() == 1) {
        DetermineInspirationReward();
        CreateFinishDialog();
        FinishDialog->Start();
        drawallclearsign = 0;
        runfinish = 1;
    }
}

void TMemoryMatchScreen::ManagePopUps() {
    if (drawtechpoint != 1) return;
    // The flag is cleared on the tick after the last pop-up is removed; until then the empty list
    // simply draws nothing.
    if (techpointlist.empty()) {
        drawtechpoint = 0;
        return;
    }
    for (auto it = techpointlist.begin(); it != techpointlist.end();) {
        techpoint = *it;
        techpoint->Manage();
        if (!techpoint->popanim || techpoint->popanim->Active == 0) {
            // erase gives the next element, so the iterator moves on by itself only when nothing
            // was removed.
            it = techpointlist.erase(it);
        } else {
            ++it;
        }
    }
}

// Moves between the pause and quit panels. Choosing quit closes the first and opens the second
// while paused stays 1, so the game is still halted behind the question; answering no brings the
// pause panel back.
void TMemoryMatchScreen::ManagePause() {
    if (PauseMenu->AcceptInput != 0) {
        PauseMenu->Manage();
        if (shift->Manage(PauseMenu, 1) == 1) {
            if (shift->name == "BUTTON_RESUME") {
                DeactivatePauseScreen();
                paused = 0;
            } else if (shift->name == "BUTTON_QUIT") {
                DeactivatePauseScreen();
                ActivateQuitScreen();
            }
        }
    }
    if (QuitMenu->AcceptInput != 0) {
        QuitMenu->Manage();
        if (shift->Manage(QuitMenu, 1) == 1) {
            if (shift->name == "BUTTON_NO") {
                DeactivateQuitScreen();
                ActivatePauseScreen();
            } else if (shift->name == "BUTTON_YES") {
                didquit = 1;
                Game->FadeToScreen(MainScreen);
            }
        }
    }
    // The play button on the main menu also resumes. It is out of reach while the quit panel is
    // open, which turns that menu's input off.
    if (Menu->AcceptInput != 0 && Menu->Clicked("timer_play") == 1) {
        DeactivatePauseScreen();
        paused = 0;
    }
}

// Opens the panel only; the caller sets paused. The play button takes the place of the pause
// button until DeactivatePauseScreen changes them back.
int TMemoryMatchScreen::ActivatePauseScreen() {
    pausescreen->visible = 1;
    PauseMenu->AcceptInput = 1;
    Show(Menu->FindButton("timer_play"), 1);
    Show(Menu->FindButton("timer_pause"), 0);
    Show(PauseMenu->FindButton("BUTTON_RESUME"), 1);
    Show(PauseMenu->FindButton("BUTTON_QUIT"), 1);
    Game->Mouse->ClearButtons();
    Game->GameSoundPlay(pausedialogchannel, pausedialogsound, 0);
    return 0;
}

int TMemoryMatchScreen::DeactivatePauseScreen() {
    Show(Menu->FindButton("timer_play"), 0);
    Show(Menu->FindButton("timer_pause"), 1);
    pausescreen->visible = 0;
    PauseMenu->AcceptInput = 0;
    // Hover and click are forgotten, so the panel doesn't open next time with an old click still
    // pending.
    PauseMenu->ClearMouseOver();
    PauseMenu->ClearMouseClick();
    Show(PauseMenu->FindButton("BUTTON_RESUME"), 0);
    Show(PauseMenu->FindButton("BUTTON_QUIT"), 0);
    // The press that paused the game was seen by the board too; it is not a click on a card.
    pressedover = 0;
    return 0;
}

int TMemoryMatchScreen::ActivateQuitScreen() {
    quitscreen->visible = 1;
    QuitMenu->AcceptInput = 1;
    Show(QuitMenu->FindButton("BUTTON_NO"), 1);
    Show(QuitMenu->FindButton("BUTTON_YES"), 1);
    // Only the quit panel takes input now. DeactivateQuitScreen must turn this back on, or the
    // pause button would stay dead.
    Menu->AcceptInput = 0;
    return 0;
}

int TMemoryMatchScreen::DeactivateQuitScreen() {
    quitscreen->visible = 0;
    QuitMenu->AcceptInput = 0;
    QuitMenu->ClearMouseOver();
    QuitMenu->ClearMouseClick();
    Show(QuitMenu->FindButton("BUTTON_NO"), 0);
    Show(QuitMenu->FindButton("BUTTON_YES"), 0);
    Menu->AcceptInput = 1;
    return 0;
}
