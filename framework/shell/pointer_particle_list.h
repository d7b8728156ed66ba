#pragma once
// What the pointer needs of its particle list. The particle system lives above the shell, so
// it registers a factory here before the game object exists; the pointer asks the factory for
// its (empty) list when it is created. Without a factory the pointer has no list.
#include <functional>
#include <memory>

class TPointerParticleList {
public:
    virtual ~TPointerParticleList() = default;
    // Empties the list.
    virtual int Clear() = 0;
    // One logic tick of every particle.
    virtual int Manage() = 0;
    virtual int Draw() = 0;
};

using PointerParticleListFactory = std::function<std::shared_ptr<TPointerParticleList>()>;

void SetPointerParticleListFactory(PointerParticleListFactory factory);
// A new list from the registered factory; nullptr when none is registered.
std::shared_ptr<TPointerParticleList> MakePointerParticleList();
