/*
 * Makes particles at a steady pace by counting ticks down and calling a maker hook when the
 * counter runs out. Create turns the interval into ticks and can make one particle before it
 * returns. Manage moves the emission point first, then catches up on the intervals that have
 * passed and reports when the quantity is gone. The list relies on that report to drop finished
 * generators.
 */
#include "framework/toolkit/particle_generator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/toolkit/ticks.h"

std::shared_ptr<TParticleGenerator> TParticleGenerator::Create(float x, float y, int quantity, float intervalMs,
                                                               GeneratorHook maker, int data1, int data2,
                                                               int makeFirst) {
    auto generator = std::make_shared<TParticleGenerator>();
    generator->x = x;
    generator->y = y;
    generator->Qty = quantity - 1;
    generator->Interval = MsToTicksF(intervalMs);
    generator->IntervalCounter = generator->Interval;
    generator->MakeParticleFunction = std::move(maker);
    generator->Data1 = data1;
    generator->Data2 = data2;
    if (makeFirst != 0 && generator->MakeParticleFunction) {
        // The maker runs before the caller has the generator, so it must work through the pointer
        // it is given.
        generator->MakeParticleFunction(generator.get());
    }
    return generator;
}

int TParticleGenerator::Manage() {
    if (Active == 0) return kInactive;
    x += dx * Delta;
    y += dy * Delta;
    // No interval: nothing is ever made here.
    if (IntervalCounter <= 0.0f) return 0;
    IntervalCounter -= Delta;
    // The overshoot carries over, which keeps the average rate exact. With Interval 0.4, a full
    // counter and Delta 1, the counter goes to -0.6, -0.2 and 0.2: two particles, and 0.2 left to
    // wait.
    while (IntervalCounter <= 0.0f) {
        IntervalCounter += Interval;
        --Qty;
        if (MakeParticleFunction) MakeParticleFunction(this);
        if (Qty == 0) {
            Active = 0;
            return kUsedUp;
        }
        // An interval changed to 0 or less after creation would never refill the counter;
        // one particle, then the generator rests as one with no interval does.
        if (!(Interval > 0.0f)) {
            IntervalCounter = 0;
            break;
        }
    }
    return 0;
}

std::shared_ptr<TParticleGenerator> TParticleGeneratorList::Add(float x, float y, int quantity, float intervalMs,
                                                                GeneratorHook maker) {
    auto generator = TParticleGenerator::Create(x, y, quantity, intervalMs, std::move(maker), 0, 0, 1);
    if (generator->Qty > 0) Items.push_back(generator);
    return generator;
}

int TParticleGeneratorList::Manage() {
    // The copy keeps generators alive and the loop valid even when a maker changes Items; the
    // search below skips those removed meanwhile.
    const std::vector<std::shared_ptr<TParticleGenerator>> members(Items.begin(), Items.end());
    for (const auto& generator : members) {
        if (std::find(Items.begin(), Items.end(), generator) == Items.end()) continue;
        if (generator->Manage() == TParticleGenerator::kUsedUp) Items.remove(generator);
    }
    return 0;
}
