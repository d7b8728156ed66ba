#include "platform/decode_pool.h"

#include <algorithm>

namespace platform {
namespace {
// Enough to decode a screen's pictures side by side without crowding out the game itself.
constexpr unsigned kMostWorkers = 4;
}  // namespace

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
            const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
            const unsigned count = std::clamp(cores - 1, 1u, kMostWorkers);
            for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
        }
    }
    wake_.notify_one();
}

void DecodePool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace platform
