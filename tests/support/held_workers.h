#pragma once
// Holds every decode worker until it goes out of scope, so that the decodes asked for meanwhile
// wait in the pool's queue: a test sees what happens while pictures are still on their way.
#include <future>
#include <memory>

#include "platform/decode_pool.h"

class HeldWorkers {
public:
    HeldWorkers() {
        for (unsigned i = 0; i < platform::DecodePool::Size(); ++i) {
            platform::DecodePool::Instance().Submit([gate = gate_] { gate->wait(); });
        }
    }
    ~HeldWorkers() {
        Release();
        platform::DecodePool::Instance().WaitIdle();
    }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    // Lets the workers go on, without waiting for them.
    void Release() {
        if (released_) return;
        released_ = true;
        release_.set_value();
    }

private:
    bool released_ = false;
    std::promise<void> release_;
    std::shared_ptr<std::shared_future<void>> gate_ =
        std::make_shared<std::shared_future<void>>(release_.get_future().share());
};
