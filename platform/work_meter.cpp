/*
 * Each timer, when destroyed, adds its elapsed steady-clock time to an array held per thread, so
 * no locking is needed.
 */
#include "platform/work_meter.h"

#include <array>
#include <chrono>

namespace platform {

namespace {
thread_local std::array<std::uint64_t, kWorkKinds> t_totals{};
}  // namespace

std::uint64_t MonotonicNs() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

std::uint64_t WorkNs(Work kind) { return t_totals[static_cast<std::size_t>(kind)]; }

// Nested timers of one kind each add their whole span, counting the shared time twice.
WorkTimer::~WorkTimer() { t_totals[static_cast<std::size_t>(kind_)] += MonotonicNs() - start_; }

}  // namespace platform
