#pragma once
// A clock that moves only when the test moves it.
#include <cstdint>
#include <functional>

#include "platform/clock.h"

namespace platform {

class FakeClock : public Clock {
public:
    explicit FakeClock(std::int64_t start = 0) : now_(start) {}
    std::int64_t Millisecs() override { return now_; }
    // Sleeping just moves time on, so code that waits runs instantly in tests; a test may act
    // while the code waits (press the key a modal box waits for).
    void Delay(int ms) override {
        if (ms > 0) now_ += ms;
        ++delays_;
        if (on_delay) on_delay();
    }
    std::function<void()> on_delay;
    void Advance(std::int64_t ms) { now_ += ms; }
    void Set(std::int64_t ms) { now_ = ms; }
    int Delays() const { return delays_; }

private:
    std::int64_t now_;
    int delays_ = 0;
};

// Installs a fake clock for the life of a test and puts the real one back afterwards.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(std::int64_t start = 0) : clock_(start) { SetClock(&clock_); }
    ~ScopedFakeClock() { SetClock(nullptr); }
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
    FakeClock& operator*() { return clock_; }
    FakeClock* operator->() { return &clock_; }

private:
    FakeClock clock_;
};

}  // namespace platform
