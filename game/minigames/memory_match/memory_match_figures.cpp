// The heroine beside the board: her face (calm with blinks, pleased after a match, upset after a
// miss or when the time is up) and her hand (drawing, turning the pencil, erasing).
#include "framework/toolkit/counter.h"
#include "framework/toolkit/sprite.h"
#include "game/minigames/memory_match/card.h"
#include "game/minigames/memory_match/memory_match_screen.h"
#include "platform/random.h"

namespace {

constexpr int kBlinkFrames = 3;
constexpr int kBlinkMinMs = 120, kBlinkMaxMs = 450;
constexpr int kBlinkWaitMinMs = 300, kBlinkWaitMaxMs = 2000;
constexpr int kMoodMinMs = 1000, kMoodMaxMs = 1250;
constexpr int kHandFrames = 6;
constexpr int kDrawingMs = 240;
constexpr int kQuickDrawingMs = 60, kSlowDrawingMs = 180;
constexpr int kErasingMs = 420;
constexpr int kPencilBackMs = 420;
constexpr int kForward = 1;
constexpr int kOn = 1, kOff = 0;

// Starts a hand strip again at the given pace. The hand strips that loop go through here, so they
// share the same frame count and switches.
void Retime(TSprite& hand, int ms) { hand.SetupAnim(kHandFrames, ms, kForward, kOff, kOff, kOn, kOn); }

}  // namespace

// Sets how many loops must be exceeded before the hand rests. countloops is left alone, so a
// caller that wants a full run clears it first, as Match does.
void TMemoryMatchScreen::StartDrawing(std::uint16_t loops) {
    Retime(*drawing, kDrawingMs);
    waitloops = loops;
    dbs = HAND_DRAWING;
}

// Puts up a mood face for 1000 to 1250 ms. It replaces the blink counter, so a blink that was due
// is dropped and the wait starts afresh after the mood.
void TMemoryMatchScreen::ShowFace(std::uint16_t state) {
    avs = state;
    blinkcounter = TCounter::Create(platform::Rand(kMoodMinMs, kMoodMaxMs), 1);
}

void TMemoryMatchScreen::RestartBlinkWait() {
    blinkcounter = TCounter::Create(platform::Rand(kBlinkWaitMinMs, kBlinkWaitMaxMs), 1);
    avs = FACE_CALM;
}

// Calm waits for the counter and then blinks; a blink ends with its animation, a mood face with
// the counter. Both go back through RestartBlinkWait, which draws a new random wait so that blinks
// don't fall into a rhythm.
int TMemoryMatchScreen::ManageAvatarFacialAnimations() {
    switch (avs) {
        case FACE_CALM:
            if (blinkcounter->Manage() == 1) {
                blinkcounter->Stop();
                // The blink runs from closed eyes back to open ones.
                avatarcalm->SetupAnim(kBlinkFrames, platform::Rand(kBlinkMinMs, kBlinkMaxMs), kForward, kOn, kOff, kOff,
                                      kOff);
                avs = FACE_BLINKING;
            }
            break;
        case FACE_BLINKING:
            if (avatarcalm->ManageAnim() == 1) RestartBlinkWait();
            break;
        default:
            avatarcalm->ManageAnim();
            if (blinkcounter->Manage() == 1) RestartBlinkWait();
            break;
    }
    return 0;
}

// Drawing ends in idle. After a miss the hand turns the pencil, erases, turns it back and then
// idles. Idle does nothing until StartDrawing or Miss sets a new state.
int TMemoryMatchScreen::ManageAvatarDrawingBoardAnimations() {
    switch (dbs) {
        case HAND_DRAWING: {
            if (firstpick && firstpick->flipstate == TCard::TURNING_DOWN) {
                drawing->ManageAnim();
                break;
            }
            // Stops only on frame 0, so a stroke is never cut short. Counting from 0 with
            // waitloops at 3, the count must reach 4, which means four finished loops.
            if (drawing->GetAnimFrame() == 0 && countloops > waitloops) {
                drawing->StopAnim();
                dbs = HAND_IDLE;
                countloops = waitloops = 0;
                break;
            }
            if (drawing->ManageAnim() == 1) {
                ++countloops;
                // Quick strokes while she looks for the second card, slower ones otherwise.
                const bool one_picked = !firstpick->name.empty() && secondpick->name.empty();
                // The first loop runs at 240 ms, the second at 60 or 180 by the picks, and from
                // the third on at 180. Retiming happens only as a loop ends, where starting the
                // strip again doesn't show.
                if (countloops == 1) Retime(*drawing, one_picked ? kQuickDrawingMs : kSlowDrawingMs);
                if (countloops == 2) Retime(*drawing, kSlowDrawingMs);
            }
            break;
        }
        case HAND_PENCIL_TURN:
            if (pencilflip->ManageAnim() == 1) {
                pencilflip->StopAnim();
                Retime(*erasing, kErasingMs);
                dbs = HAND_ERASING;
            }
            break;
        case HAND_ERASING:
            if (erasing->ManageAnim() == 1) ++countloops;
            // Tested after the count, so the hand can leave on the very tick its last loop ends.
            // From a count of 0 with waitloops at 2, that is the third loop.
            if (erasing->GetAnimFrame() == 0 && countloops > waitloops) {
                erasing->StopAnim();
                pencilflip->SetupAnim(kHandFrames, kPencilBackMs, kForward, kOff, kOn, kOff, kOff);
                dbs = HAND_PENCIL_BACK;
                // Cleared together, so the next drawing or erasing counts from zero.
                countloops = waitloops = 0;
            }
            break;
        case HAND_PENCIL_BACK:
            if (pencilflip->ManageAnim() == 1) {
                pencilflip->StopAnim();
                dbs = HAND_IDLE;
            }
            break;
        default: break;
    }
    return 0;
}

int TMemoryMatchScreen::DrawAvatarFacialAnimations() {
    switch (avs) {
        case FACE_PLEASED: avataroo->Draw(); break;
        case FACE_UPSET: avatarnuts->Draw(); break;
        // Calm and blinking share one sprite, so both are drawn here.
        default: avatarcalm->Draw(); break;
    }
    return 0;
}

int TMemoryMatchScreen::DrawDrawingBoardAnimations() {
    switch (dbs) {
        case HAND_PENCIL_TURN:
        case HAND_PENCIL_BACK: pencilflip->Draw(); break;
        case HAND_ERASING: erasing->Draw(); break;
        // Also the idle hand, which is the drawing strip at rest.
        default: drawing->Draw(); break;
    }
    return 0;
}
