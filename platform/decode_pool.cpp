#include "platform/decode_pool.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace platform {
namespace {
// Enough to decode a screen's pictures side by side without crowding out the game itself.
constexpr unsigned kMostWorkers = 4;
}  // namespace

unsigned DecodePool::UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned DecodePool::WorkersFor(unsigned cores) { return std::clamp(cores > 0 ? cores - 1 : 0u, 1u, kMostWorkers); }

DecodePool& DecodePool::Instance() {
    static DecodePool pool;
    return pool;
}

DecodePool::~DecodePool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void DecodePool::Submit(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        if (workers_.empty()) {
            const unsigned count = WorkersFor(UsableCores());
            for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
        }
    }
    wake_.notify_one();
}

void DecodePool::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

int DecodePool::CurrentThreadNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))); }

void DecodePool::Work() {
    // Below the game's own thread: on a single core a frame then waits for no decode, and the
    // decodes run in the time the frames leave free.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), CurrentThreadNice() + kWorkerNiceness);
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            ++running_;
        }
        job();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --running_;
        }
        idle_.notify_all();
    }
}

}  // namespace platform
