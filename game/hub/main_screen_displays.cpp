// What the hub asks of its status display and its money display together: whether the
// heroine's statistics changed since the snapshot, and the display cancelled by a click.
#include <string>

#include "framework/toolkit/fast_tally.h"
#include "game/hub/main_screen.h"
#include "game/model/game_time.h"
#include "game/model/player.h"

bool TMainScreen::PlayersStatsChange(bool refresh) {
    if (refresh) {
        if (Money.BankBalanceHasChanged()) {
            Money.MakeMoneyTally();
            Money.moneystring = std::to_string(Money.moneytally->startvalue);
        } else {
            Money.moneystring = std::to_string(Player->money);
        }
        Money.moneyx = Money.MoneyTextX();
        Money.SetMoneyDisplayColor();
        Player->CalculateMood(static_cast<std::uint16_t>(GameTime->onturn));
    }
    const TPlayer& was = *PlayerSnapshot;
    const TPlayer& is = *Player;
    return is.technicalskill != was.technicalskill || is.socialskill != was.socialskill || is.Health != was.Health ||
           is.stress != was.stress || is.inspiration != was.inspiration || is.renown != was.renown;
}

int TMainScreen::CancelStatDisplay() {
    if (Money.runtally && Money.moneytally) {
        Money.moneystring = std::to_string(Money.moneytally->endvalue);
        Money.SetUpMoneyFade();
    }
    Money.runtally = false;
    Status.onmove = HIDE_STATBARS;
    return 0;
}
