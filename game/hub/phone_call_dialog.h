#pragma once
// The ringing phone on the hub: it rings three times, flashes its icon and offers to answer or
// decline. It holds no state of the game: the hub reads the answer from `choice`.
#include <cstdint>
#include <memory>

#include "framework/toolkit/dialog.h"

class TAnimation;
class TCounter;
class TGameObject;
class TGameSound;

class TPhoneCallDialog : public TDialog {
public:
    static constexpr std::uint16_t RING_WAITING = 0, RING_START = 1, RINGING = 2, RING_DONE = 3;
    static constexpr int ANSWER = 1, DECLINE = -1;
    // Rings after the first.
    static constexpr std::uint16_t REPEATS = 2;

    std::shared_ptr<TGameSound> RingSound;
    ChannelPtr RingChannel;
    std::shared_ptr<TCounter> RingTimer;
    std::shared_ptr<TGameObject> supportimage;
    std::shared_ptr<TAnimation> supportanimation;
    std::uint16_t ontick = 0;
    std::uint16_t totalticks = 7;
    std::uint16_t doring = RING_WAITING;
    std::uint16_t timesrung = 0;
    int choice = 0;

    static std::shared_ptr<TPhoneCallDialog> Create();
    // 1 answered, -1 declined, else 0 (also kept in `choice`).
    int Manage() override;
    int Draw() override;
    int Kill() override;

    int ManageProcessingMessage();
    int SetUpSupportGraphic(float x, float y);

private:
    void Ring();
};
