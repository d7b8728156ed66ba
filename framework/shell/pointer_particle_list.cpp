/*
 * Keeps the registered factory in a function-local static, built on first use, and calls it afresh
 * for each list.
 */
#include "framework/shell/pointer_particle_list.h"

#include <utility>

namespace {
PointerParticleListFactory& Factory() {
    static PointerParticleListFactory factory;
    return factory;
}
}  // namespace

void SetPointerParticleListFactory(PointerParticleListFactory factory) { Factory() = std::move(factory); }

std::shared_ptr<TPointerParticleList> MakePointerParticleList() { return Factory() ? Factory()() : nullptr; }
