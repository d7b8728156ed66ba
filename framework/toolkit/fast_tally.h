#pragma once
// A number that counts from a start value to an end value in odometer-like steps of ones
// (111, 11, 1...), one step per interval. The owner prints `value`.
#include <cstdint>
#include <memory>

class TCounter;

class TFastTally {
public:
    virtual ~TFastTally() = default;

    int startvalue = 0;
    int endvalue = 0;
    int value = 0;
    int delta = 0;  // what the next step adds
    int dif = 0;    // endvalue - value
    int wait = 0;   // milliseconds between steps
    std::shared_ptr<TCounter> counter;

    static std::shared_ptr<TFastTally> Create(int startvalue, int endvalue, int wait);

    // The first step comes one `wait` later.
    virtual int Start();
    // 1 on the tick the end value is reached, else 0. Does nothing after Kill.
    virtual std::uint8_t Manage();
    virtual int Kill();
    // A run of ones as long as ceil(log10(n)), signed like `dif`; 1 gives 1, 0 gives 0.
    virtual int BunchaOnes(int n);
    virtual int UpdateTally();
};
