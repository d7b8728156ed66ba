#pragma once
// The one random generator. Seeded from the clock once; later re-seed requests do nothing.
#include <cstdint>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from lo to hi, both included (lo <= hi).
    virtual int Int(int lo, int hi) = 0;
    // A number in [0, 1).
    virtual double Unit() = 0;
    virtual void Seed(std::uint32_t seed) = 0;
};

// Draws include both bounds; the bounds may come in either order.
int Rand(int lo, int hi);
// One argument: 1 to n.
int Rand(int n);
// Uniform in [0, 1).
double Rnd();
// Uniform in [lo, hi).
double Rnd(double lo, double hi);
// Uniform in [0, 1), in single precision (never rounds up to 1).
float RndFloat();

// Seeds from the clock the first time, does nothing afterwards. The game asks for a fresh
// seed before many rolls; honouring that would make rolls in the same millisecond repeat.
void SeedRandomFromClock();
// An explicit seed always takes effect (tools and tests that want a fixed sequence).
void SeedRandom(std::uint32_t seed);

RandomSource& GetRandom();
// nullptr restores the real generator. The caller keeps ownership.
void SetRandomSource(RandomSource* source);

}  // namespace platform
