#pragma once
// A few worker threads that decode pictures ahead of their first use, so that a screen's first
// frame does not decode its pictures one after the other. The workers touch only what a job
// carries; whoever holds a job's future takes the result on the main thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class DecodePool {
public:
    static DecodePool& Instance();
    ~DecodePool();

    // Runs the job on a worker; the workers start with the first job.
    void Submit(std::function<void()> job);
    // Returns once every job submitted so far has run: whoever frees the bytes a job may still
    // read (a test's in-memory files) waits for this first.
    void WaitIdle();

    // The cores this process may run on (its affinity mask, which a launcher such as taskset
    // narrows), at least 1.
    static unsigned UsableCores();
    // How many workers suit that many cores: one fewer than the cores, so the game keeps one,
    // but at least one and at most four.
    static unsigned WorkersFor(unsigned cores);
    // How many workers this process starts.
    static unsigned Size() { return WorkersFor(UsableCores()); }
    // How much nicer than the thread that starts them the workers run.
    static constexpr int kWorkerNiceness = 10;
    // The calling thread's nice value.
    static int CurrentThreadNice();

private:
    DecodePool() = default;
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    unsigned running_ = 0;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace platform
