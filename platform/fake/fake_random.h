#pragma once
// A random source that plays back what the test scripted and records what was asked.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace platform {

class FakeRandom : public RandomSource {
public:
    // Values handed out by Int in order. A value outside the asked bounds is clamped into
    // them; with the script empty, Int answers the lower bound.
    void PushInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
    void PushInt(int v) { ints_.push_back(v); }
    // Values handed out by Unit; with the script empty, Unit answers 0.
    void PushUnits(std::initializer_list<double> values) { units_.insert(units_.end(), values); }
    void PushUnit(double v) { units_.push_back(v); }

    int Int(int lo, int hi) override {
        int_calls.emplace_back(lo, hi);
        if (ints_.empty()) return lo;
        int v = ints_.front();
        ints_.pop_front();
        return std::clamp(v, lo, hi);
    }
    double Unit() override {
        ++unit_calls;
        if (units_.empty()) return 0.0;
        double v = units_.front();
        units_.pop_front();
        return v;
    }
    void Seed(std::uint32_t seed) override { seeds.push_back(seed); }

    std::size_t IntsLeft() const { return ints_.size(); }
    std::size_t UnitsLeft() const { return units_.size(); }

    std::vector<std::pair<int, int>> int_calls;
    int unit_calls = 0;
    std::vector<std::uint32_t> seeds;

private:
    std::deque<int> ints_;
    std::deque<double> units_;
};

// Installs a scripted source for the life of a test and puts the real one back afterwards.
class ScopedFakeRandom {
public:
    ScopedFakeRandom() { SetRandomSource(&source_); }
    ~ScopedFakeRandom() { SetRandomSource(nullptr); }
    ScopedFakeRandom(const ScopedFakeRandom&) = delete;
    ScopedFakeRandom& operator=(const ScopedFakeRandom&) = delete;
    FakeRandom& operator*() { return source_; }
    FakeRandom* operator->() { return &source_; }

private:
    FakeRandom source_;
};

}  // namespace platform
