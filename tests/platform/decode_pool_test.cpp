// The decode pool's size follows the cores the process may use, not the cores the machine has.
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/decode_pool.h"

using platform::DecodePool;

// One core is left to the game, with at least one worker and at most four: 3 cores give 2 workers,
// 1 still gives 1, and 64 give 4.
TEST(DecodePool, WorkersLeaveTheGameACoreButNeverFallToNone) {
    const struct { unsigned cores, workers; } cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 4}, {64, 4}};
    for (const auto& c : cases) EXPECT_EQ(DecodePool::WorkersFor(c.cores), c.workers) << c.cores << " cores";
}

TEST(DecodePool, UsableCoresFollowTheAffinityMask) {
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    // The process may already be barred from CPU 0, so the one to pin to is taken from its own
    // mask.
    int first = 0;
    while (!CPU_ISSET(first, &saved)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(DecodePool::UsableCores(), 1u);
    // Restoring the mask also gives the later tests their cores back.
    ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
    EXPECT_EQ(DecodePool::UsableCores(), static_cast<unsigned>(CPU_COUNT(&saved)));
}

TEST(DecodePool, WorkersRunBelowTheGamesOwnThread) {
    // -100 lies outside the nice range, so it can't pass for a value the job stored.
    std::atomic<int> nice{-100};
    DecodePool::Instance().Submit([&nice] { nice = DecodePool::CurrentThreadNice(); });
    DecodePool::Instance().WaitIdle();
    const int ours = DecodePool::CurrentThreadNice();
    // Linux stops at nice 19, so a process started near that limit gets the capped value.
    EXPECT_EQ(nice.load(), std::min(ours + DecodePool::kWorkerNiceness, 19));
}

TEST(DecodePool, WaitingForIdleReturnsOnlyOnceEveryJobHasRun) {
    std::atomic<int> done{0};
    // Six jobs outnumber the four workers the pool may have, so some are still queued when the
    // wait begins.
    for (int i = 0; i < 6; ++i) {
        DecodePool::Instance().Submit([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++done;
        });
    }
    DecodePool::Instance().WaitIdle();
    EXPECT_EQ(done.load(), 6);
}
