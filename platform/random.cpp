#include "platform/random.h"

#include <cmath>
#include <random>
#include <utility>

#include "platform/clock.h"

namespace platform {
namespace {

bool seeded = false;

class Generator : public RandomSource {
public:
    int Int(int lo, int hi) override {
        if (lo >= hi) return lo;
        // The span can be as wide as the whole int range, so work in 64 bits and reject the
        // top sliver that would make low values more likely.
        const std::uint64_t span =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo)) + 1;
        const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
        std::uint64_t v;
        do {
            v = Next();
        } while (v >= limit);
        return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(v % span));
    }
    double Unit() override { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    void Seed(std::uint32_t seed) override { engine_.seed(seed); }

private:
    std::uint64_t Next() {
        if (!seeded) SeedRandomFromClock();
        return engine_();
    }
    std::mt19937_64 engine_{5489u};
};

Generator real_generator;
RandomSource* current = &real_generator;

}  // namespace

RandomSource& GetRandom() { return *current; }

void SetRandomSource(RandomSource* source) { current = source ? source : &real_generator; }

void SeedRandomFromClock() {
    if (seeded) return;
    seeded = true;
    GetRandom().Seed(static_cast<std::uint32_t>(GetClock().Millisecs()));
}

void SeedRandom(std::uint32_t seed) {
    seeded = true;
    GetRandom().Seed(seed);
}

int Rand(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    return GetRandom().Int(lo, hi);
}

int Rand(int n) { return Rand(1, n); }

double Rnd() { return GetRandom().Unit(); }

double Rnd(double lo, double hi) { return lo + (hi - lo) * Rnd(); }

float RndFloat() {
    // Narrowing a double just below 1 to float can round it up to 1 exactly.
    float f = static_cast<float>(Rnd());
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

}  // namespace platform
