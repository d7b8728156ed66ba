#pragma once
// One-shot countdowns in logic ticks, and a list of them managed together.
#include <list>
#include <memory>

class TCounter {
public:
    virtual ~TCounter() = default;

    int Active = 0;
    float Counter = 0.0f;
    int CounterLength = 1000;

    // A counter of `ms` milliseconds in whole ticks, started when `activate` is not 0.
    static std::shared_ptr<TCounter> Create(int ms, int activate);

    virtual int Activate();
    // 1 on the tick the countdown ends, else 0.
    virtual int Manage();
    virtual int Stop();
};

class TCounterList {
public:
    virtual ~TCounterList() = default;

    std::list<std::shared_ptr<TCounter>> Items;

    virtual std::shared_ptr<TCounter> AddNew(int ms);
    // Counters that end this tick leave the list when `remove` is not 0.
    virtual int Manage(int remove);
};
