/*
 * Steps a number towards its target, one step per elapsed counter. Each step is worked out from
 * the distance left, so the steps shrink near the end: 250 to go runs 139, 28, 17, 6, 5 and on
 * down to 0.
 */
#include "framework/toolkit/fast_tally.h"

#include <cmath>
#include <cstdlib>

#include "framework/toolkit/counter.h"
#include "platform/trace.h"

std::shared_ptr<TFastTally> TFastTally::Create(int startvalue, int endvalue, int wait) {
    auto tally = std::make_shared<TFastTally>();
    tally->startvalue = startvalue;
    tally->endvalue = endvalue;
    tally->wait = wait;
    tally->value = startvalue;
    tally->dif = endvalue - startvalue;
    tally->counter = TCounter::Create(wait, 0);
    // Needs dif set first, since BunchaOnes takes its sign from there and not from n.
    tally->delta = tally->BunchaOnes(std::abs(tally->dif));
    return tally;
}

int TFastTally::Start() {
    if (counter) counter->Activate();
    return 0;
}

std::uint8_t TFastTally::Manage() {
    if (!counter) return 0;
    if (counter->Manage() != 1) return 0;
    UpdateTally();
    if (value == endvalue) {
        platform::Trace("TFastTally.Manage(): Tally ended.");
        return 1;
    }
    counter = TCounter::Create(wait, 1);
    return 0;
}

int TFastTally::Kill() {
    counter = nullptr;
    return 0;
}

int TFastTally::BunchaOnes(int n) {
    const int sign = dif < 0 ? -1 : 1;
    // log10 of 1 is 0, which would give no digits and a tally stuck one short.
    if (n == 1) return sign;
    if (n <= 0) return 0;  // log10 of 0 is minus infinity: no digits at all
    const int digits = static_cast<int>(std::ceil(std::log10(static_cast<double>(n))));
    int ones = 0;
    for (int i = 0; i < digits; ++i) ones = ones * 10 + 1;
    return sign * ones;
}

int TFastTally::UpdateTally() {
    value += delta;
    dif = endvalue - value;
    delta = BunchaOnes(std::abs(dif));
    return 0;
}
