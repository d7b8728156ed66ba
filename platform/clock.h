#pragma once
// The millisecond clock. Tests install a fake and drive it.
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, never going backwards.
    virtual std::int64_t Millisecs() = 0;
    // Sleeps; a fake just advances its time.
    virtual void Delay(int ms) = 0;
};

Clock& GetClock();
// nullptr restores the real clock. The caller keeps ownership.
void SetClock(Clock* clock);

}  // namespace platform
