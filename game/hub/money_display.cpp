// The hub's money display: the money counts from the snapshot's amount to the new one, flashes
// green for a gain or red for a loss and fades back to the resting shade; during the victory it
// pulses.
#include <cmath>
#include <string>

#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/fast_tally.h"
#include "game/hub/centred_text.h"
#include "game/hub/hub_tables.h"
#include "game/hub/money_display.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "platform/graphics.h"

namespace {

// The box runs from x 590 to 675, and MoneyTextX centres moneystring in it. That string holds
// digits only; the sign is put in front at drawing time.
constexpr float MONEY_BOX_X = 590;
constexpr float MONEY_BOX_WIDTH = 85;
constexpr float MONEY_Y = 96;
constexpr const char* MONEY_SIGN = "$";

struct MoneyColour {
    std::uint16_t r, g, b;
};
// By change and part of the day: loss, gain, none.
constexpr MoneyColour DAY_COLOURS[] = {{200, 20, 20}, {20, 200, 20}, {77, 77, 77}};
// Both colour tables are indexed by Change, so their order must follow the enum. The SAME entry
// equals the resting shade of its part of the day.
constexpr MoneyColour NIGHT_COLOURS[] = {{150, 0, 0}, {0, 100, 0}, {57, 57, 57}};
constexpr int DAY_SHADE = 77;
constexpr int NIGHT_SHADE = 57;
enum Change { LOSS = 0, GAIN = 1, SAME = 2 };

int StepTowards(int value, int target) { return target > value ? 1 : (target < value ? -1 : 0); }

}  // namespace

// More than a query: a difference also raises runtally and doplaymoneysound. Equal amounts leave
// both flags as they were.
bool TMoneyDisplay::BankBalanceHasChanged() {
    if (Player->money == PlayerSnapshot->money) return false;
    runtally = true;
    doplaymoneysound = true;
    return true;
}

void TMoneyDisplay::MakeMoneyTally() {
    const int from = PlayerSnapshot->money;
    const int to = Player->money;
    // A tally with the same two ends is kept, so one prepared ahead is used by SetUpMoneyTally
    // instead of being built a second time.
    if (moneytally && moneytally->startvalue == from && moneytally->endvalue == to) return;
    // A second change on one visit counts from where the money stood after the first.
    if (moneytally) moneytally->Kill();
    moneytally = TFastTally::Create(from, to, MONEY_STEP_MS);
}

float TMoneyDisplay::MoneyTextX() const { return CentredX(moneystring, MONEY_BOX_X, MONEY_BOX_WIDTH, *FontMenu16C); }

// Compares the snapshot with the current money, so it must run before ManageMoneyTally evens the
// two out. By day, 100 falling to 80 is a LOSS: colour 200, 20, 20 with a resting shade of 77.
int TMoneyDisplay::SetMoneyDisplayColor() {
    const bool night = GameTime->onturn == TGameTime::NIGHT;
    const Change change = PlayerSnapshot->money > Player->money   ? LOSS
                          : PlayerSnapshot->money < Player->money ? GAIN
                                                                  : SAME;
    const MoneyColour colour = (night ? NIGHT_COLOURS : DAY_COLOURS)[change];
    moneyr = colour.r;
    moneyg = colour.g;
    moneyb = colour.b;
    finalshade = night ? NIGHT_SHADE : DAY_SHADE;
    return 0;
}

// Needs the colour and finalshade from SetMoneyDisplayColor. A daytime gain of 20, 200, 20 gets
// the steps +1, -1, +1 towards 77, one for each tick of the logic rate.
int TMoneyDisplay::SetUpMoneyFade() {
    deltar = StepTowards(moneyr, finalshade);
    deltag = StepTowards(moneyg, finalshade);
    deltab = StepTowards(moneyb, finalshade);
    moneyfade = TAnimation::Create(static_cast<int>(Game->FixedRateLogic->MS), 1, 0, 1);
    runmoneyfade = true;
    moneyfade->Start();
    return 0;
}

int TMoneyDisplay::ManageMoneyFade() {
    if (!moneyfade || moneyfade->Manage() != 1) return 0;
    const auto step = [this](std::uint16_t& component, int& delta) {
        // The sum can't go below zero, because a step of -1 is given only to a component above the
        // resting shade. From 20 a component climbs to 77 in 57 steps.
        component = static_cast<std::uint16_t>(component + delta);
        // A component above the resting shade drops to it at once.
        if (component >= finalshade) {
            component = static_cast<std::uint16_t>(finalshade);
            delta = 0;
        }
    };
    step(moneyr, deltar);
    step(moneyg, deltag);
    step(moneyb, deltab);
    // Components arrive at different times, so the fade ends when the last of them has reached the
    // shade.
    if (moneyr == finalshade && moneyg == finalshade && moneyb == finalshade) runmoneyfade = false;
    return 0;
}

// The text starts at the old amount so that the count is seen from its beginning. Without a change
// the current money is shown at once and the colour is left alone.
int TMoneyDisplay::SetUpMoneyTally() {
    if (BankBalanceHasChanged()) {
        MakeMoneyTally();
        moneystring = std::to_string(moneytally->startvalue);
        SetMoneyDisplayColor();
        moneytally->Start();
    } else {
        moneystring = std::to_string(Player->money);
    }
    return 0;
}

void TMoneyDisplay::ManageMoneyTally() {
    if (!moneytally) return;
    if (moneytally->Manage() == 1) {
        runtally = false;
        moneystring = std::to_string(moneytally->value);
        // This settles the change: from here on BankBalanceHasChanged finds equal amounts, and a
        // colour chosen now would come out as SAME.
        PlayerSnapshot->money = Player->money;
        SetUpMoneyFade();
    } else {
        moneystring = std::to_string(moneytally->value);
    }
    // Centred again on each call, since the width changes as digits come and go, for example from
    // 99 to 100.
    moneyx = MoneyTextX();
}

void TMoneyDisplay::ManageMoneyPulse() {
    // Comparing floats exactly works here because moneyd is given plain copies of growd and
    // shrinkd at the turning points. A value equal to neither holds the scale still.
    if (moneyd == growd) {
        moneyscale += moneyd;
        if (moneyscale >= hub::PULSE_TOP) {
            moneyscale = hub::PULSE_TOP;
            moneyd = shrinkd;
        }
    } else if (moneyd == shrinkd) {
        moneyscale += moneyd;
        if (moneyscale <= hub::PULSE_BOTTOM) {
            moneyscale = hub::PULSE_BOTTOM;
            moneyd = growd;
        }
    }
    const std::string text = moneystring;
    const float w = static_cast<float>(FontMenu16C->StringWidth(text));
    const float h = static_cast<float>(FontMenu16C->StringHeight(text));
    // Moves the text back by half its growth so that it swells around its centre: 40 wide at scale
    // 1.5 gives 20 - 30 = -10.
    moneyoffsetX = w / 2 - (w / 2) * moneyscale;
    moneyoffsetY = h / 2 - (h / 2) * moneyscale;
}

void TMoneyDisplay::DrawMoney() {
    auto& gfx = platform::GetGraphics();
    gfx.SetColor(moneyr, moneyg, moneyb);
    gfx.SetScale(moneyscale, moneyscale);
    FontMenu16C->Draw(MONEY_SIGN + moneystring, moneyx + moneyoffsetX, MONEY_Y + moneyoffsetY, 0, 0, 0, 0, 0);
    // Scale and colour belong to the shared graphics state, so both are put back or later drawing
    // would inherit them.
    gfx.SetScale(1, 1);
    gfx.SetColor(255, 255, 255);
}
