#pragma once
// Time the calling thread spends on the heavy kinds of work a frame can hold (decoding pictures
// and sounds, sending pixels to the GPU), so that a benchmark can say where a slow frame's time
// went. Each thread keeps its own totals; timing costs two clock reads per piece of work.
#include <cstdint>

namespace platform {

enum class Work : int {
    PictureDecode,  // decoding a picture on this thread
    PictureWait,    // waiting for a worker that was already decoding the picture
    TextureUpload,  // copying decoded pixels into textures
    SoundDecode,    // decoding sound samples
};
inline constexpr int kWorkKinds = 4;

// Monotonic nanoseconds.
std::uint64_t MonotonicNs();
// This thread's total for the kind so far.
std::uint64_t WorkNs(Work kind);

// Adds the time from its making to its end to this thread's total for the kind.
class WorkTimer {
public:
    explicit WorkTimer(Work kind) : kind_(kind), start_(MonotonicNs()) {}
    ~WorkTimer();
    WorkTimer(const WorkTimer&) = delete;
    WorkTimer& operator=(const WorkTimer&) = delete;

private:
    Work kind_;
    std::uint64_t start_;
};

}  // namespace platform
