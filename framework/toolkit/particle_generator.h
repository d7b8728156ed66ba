#pragma once
// Generators make particles through the owner's maker function at a fixed interval until
// their quantity is used up; a generator list keeps only those with something left to make.
#include <functional>
#include <list>
#include <memory>

class TParticleGenerator;

using GeneratorHook = std::function<void(TParticleGenerator*)>;

class TParticleGenerator {
public:
    static constexpr int kInactive = -1;
    static constexpr int kUsedUp = 1;

    int Active = 1;
    float x = 0, y = 0;    // emission point, for the maker to read
    float dx = 0, dy = 0;  // its movement per tick
    int Qty = 0;           // particles still to make
    float Interval = 0;    // ticks between two particles
    float IntervalCounter = 0;
    GeneratorHook MakeParticleFunction;
    int Data1 = 0, Data2 = 0;  // free for the maker

    // Qty is quantity - 1: the first particle is the one made at once when makeFirst is set.
    // Made with a quantity of 1 or less, a generator never runs out.
    static std::shared_ptr<TParticleGenerator> Create(float x, float y, int quantity, float intervalMs,
                                                      GeneratorHook maker, int data1, int data2, int makeFirst);

    // One logic tick: -1 inactive, 1 on the tick the quantity is used up, else 0. Makes
    // several particles in one tick when the interval is shorter than the tick.
    int Manage();
};

class TParticleGeneratorList {
public:
    std::list<std::shared_ptr<TParticleGenerator>> Items;

    // A generator that makes its first particle at once; kept only while it has more to make.
    std::shared_ptr<TParticleGenerator> Add(float x, float y, int quantity, float intervalMs, GeneratorHook maker);
    // Manages every generator; each one leaves on the tick it is used up. Generators added by
    // a maker during the walk are first managed on the next tick.
    int Manage();

    int Count() const { return static_cast<int>(Items.size()); }
};
