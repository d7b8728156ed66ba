#include "game/minigames/memory_match/card.h"

#include "framework/toolkit/sprite.h"

std::array<std::shared_ptr<TCard>, 10> CardFaces;
std::array<std::shared_ptr<TCard>, 5> LevelCardFaces;
std::shared_ptr<TSprite> MemoryGirl1, MemoryGirl2, MemoryGirl3;
std::shared_ptr<TSprite> MemoryBook1, MemoryBook2, MemoryBook3;

namespace {

// SetupAnim's switches, by name.
constexpr int kForward = 1;
constexpr int kOff = 0;

}  // namespace

void TCard::TurnUp() {
    sp->SetupAnim(FRAMES, TURN_MS, kForward, kOff, kOff, kOff, kOff);
    flipstate = TURNING_UP;
    flipping = 1;
}

void TCard::TurnDown() {
    flipstate = TURNING_DOWN;
    flipping = 1;
}

std::uint16_t TCard::Manage() {
    if (!sp) return 0;
    if (flipstate == TURNING_UP) {
        if (sp->ManageAnim() == 1) flipping = 0;
        // The turn pauses on the face; turning down plays the rest of the strip.
        if (sp->GetAnimFrame() == FACE_FRAME) {
            flipstate = FACE_UP;
            flipping = 0;
            return ARRIVED;
        }
    } else if (flipstate == TURNING_DOWN) {
        if (sp->ManageAnim() == 1) {
            flipping = 0;
            flipstate = FACE_DOWN;
            // Back to the card's back, which is frame 0 of the strip.
            sp->SetupAnim(1, TURN_MS, kForward, kOff, kOff, kOff, kOff);
            sp->ImageFrame = 0;
        }
    }
    return 0;
}

bool TCard::AnimDone() const { return flipping == 0; }
