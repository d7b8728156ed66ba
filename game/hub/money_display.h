#pragma once
// The hub's money display: the money counts from the snapshot's amount to the new one, flashes
// green for a gain or red for a loss and fades back to the resting shade; during the victory it
// pulses.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/shell/game.h"

class TAnimation;
class TFastTally;
class TGameSound;

class TMoneyDisplay {
public:
    // The tally's step.
    static constexpr int MONEY_STEP_MS = 60;

    std::shared_ptr<TFastTally> moneytally;
    bool runtally = false;
    std::shared_ptr<TAnimation> moneyfade;
    bool runmoneyfade = false;
    std::uint16_t moneyr = 255, moneyg = 255, moneyb = 255;
    float moneyscale = 1.0f;
    float moneyd = 0.0f;
    bool runmoneyscale = false;
    float moneyoffsetX = 0.0f, moneyoffsetY = 0.0f;
    float growd = 0.0f, shrinkd = 0.0f;
    float moneyx = 0.0f;
    int deltar = 0, deltag = 0, deltab = 0;
    int finalshade = 0;
    std::string moneystring;
    std::shared_ptr<TGameSound> moneysound;
    ChannelPtr moneychannel;
    bool doplaymoneysound = false;

    bool BankBalanceHasChanged();
    int SetMoneyDisplayColor();
    int SetUpMoneyFade();
    int ManageMoneyFade();
    int SetUpMoneyTally();
    void ManageMoneyTally();
    void ManageMoneyPulse();
    void DrawMoney();
    // A tally from the snapshot's money to the current money, unless the one there already
    // counts exactly that change.
    void MakeMoneyTally();
    float MoneyTextX() const;
};
