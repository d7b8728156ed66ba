#include "tablet/tablet_driver.h"

#include "platform/input.h"

std::shared_ptr<TTabletDriver> TabletDriver;

int TTabletDriver::Available() { return 1; }

int TTabletDriver::Poll() {
    auto& input = platform::GetInput();
    x = input.MouseX();
    y = input.MouseY();
    pressure = input.MouseDown(1) ? 1.0f : 0.0f;
    tiltx = tilty = 0.0f;
    rotation = 0.0f;
    return 0;
}

int InitTabletInput() {
    static bool done = false;
    if (done) return 0;
    done = true;
    TabletDriver = std::make_shared<TWin32TabletDriver>();
    return 0;
}
