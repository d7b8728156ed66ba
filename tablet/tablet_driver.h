#pragma once
// Pen-tablet input. The base driver stands in for a tablet with the mouse: position from the
// pointer, full pressure while the left button is held, no tilt or rotation. The vendor
// interface of the other platform cannot exist here, so its driver keeps the mouse behaviour.
#include <memory>

class TTabletDriver {
public:
    virtual ~TTabletDriver() = default;

    int x = 0, y = 0;
    float pressure = 0.0f;  // 0..1
    float tiltx = 0.0f, tilty = 0.0f;
    float rotation = 0.0f;

    // 1 when a tablet (or the mouse standing in for one) can be read.
    virtual int Available();
    // Reads the current state.
    virtual int Poll();
};

class TWin32TabletDriver : public TTabletDriver {};

extern std::shared_ptr<TTabletDriver> TabletDriver;

// Makes the tablet driver current the first time; later calls return at once.
int InitTabletInput();
