#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

// The monotonic clock counts from boot, so two runs of the game see different values; the
// random generator relies on that when it seeds itself from the clock.
class SteadyClock : public Clock {
public:
    std::int64_t Millisecs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void Delay(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

SteadyClock real_clock;
Clock* current_clock = &real_clock;

}  // namespace

Clock& GetClock() { return *current_clock; }

void SetClock(Clock* clock) { current_clock = clock ? clock : &real_clock; }

}  // namespace platform
