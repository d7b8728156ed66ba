/*
 * Counts down by Delta on each Manage call and reports the end once; the list does this for many
 * counters and can drop the finished ones.
 */
#include "framework/toolkit/counter.h"

#include "framework/toolkit/ticks.h"

std::shared_ptr<TCounter> TCounter::Create(int ms, int activate) {
    auto counter = std::make_shared<TCounter>();
    counter->CounterLength = static_cast<int>(MsToTicks(ms));
    if (activate != 0) counter->Activate();
    return counter;
}

int TCounter::Activate() {
    Counter = static_cast<float>(CounterLength);
    Active = 1;
    return 0;
}

int TCounter::Manage() {
    if (Counter > 0.0f) {
        Counter -= Delta;
        // The last step may overshoot zero. Stop sets the counter to exactly 0, so later calls
        // skip this block and 1 isn't returned again.
        if (Counter <= 0.0f) {
            Stop();
            return 1;
        }
    }
    return 0;
}

int TCounter::Stop() {
    Counter = 0.0f;
    Active = 0;
    return 0;
}

std::shared_ptr<TCounter> TCounterList::AddNew(int ms) {
    auto counter = TCounter::Create(ms, 1);
    Items.push_back(counter);
    return counter;
}

int TCounterList::Manage(int remove) {
    for (auto it = Items.begin(); it != Items.end();) {
        if (*it && (*it)->Manage() == 1 && remove != 0) {
            // erase already yields the next element, so the iterator must not advance here.
            it = Items.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}
