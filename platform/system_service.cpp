// The system service in use (the SDL one is in sdl/sdl_system.cpp).
#include "platform/fake/fake_system.h"
#include "platform/system.h"

namespace platform {

namespace {
System* g_system = nullptr;

System& BuiltInFake() {
    static fake::FakeSystem system;
    return system;
}
}  // namespace

System& GetSystem() { return g_system ? *g_system : BuiltInFake(); }

void SetSystem(System* system) { g_system = system; }

}  // namespace platform
