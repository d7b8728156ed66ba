#pragma once
// Pen-tablet input.
//
// The game reads a tablet through one current driver, TabletDriver. TTabletDriver is both the
// interface every tablet driver fills in and a driver of its own that lets the mouse stand in
// for a pen: position from the pointer over the logical screen, buttons from the mouse buttons,
// full pressure while the left button is held, and a pen standing upright. The vendor driver
// (TWin32TabletDriver) falls back to it whenever a tablet cannot be used.
#include <memory>
#include <string>

class TTabletDriver {
public:
    virtual ~TTabletDriver() = default;

    // 1 when the device can be read; the mouse has nothing to open.
    virtual int Open();
    // 1 when closed.
    virtual int Close();
    // Position from 0.0 at the left or top edge to 1.0 at the right or bottom edge.
    virtual float GetX();
    virtual float GetY();
    // Height above the tablet, scaled to its range.
    virtual float GetZ();
    // Buttons held: bit 0 left, bit 1 right, bit 2 middle.
    virtual int GetButtons();
    // The active cursor (pen, eraser, puck).
    virtual int GetCursor();
    // Tip and barrel pressure, 0.0 to 1.0.
    virtual float GetNormalPressure();
    virtual float GetTangentPressure();
    // Azimuth, altitude (90.0 is upright) and twist, in degrees.
    virtual float GetTiltX();
    virtual float GetTiltY();
    virtual float GetTiltZ();
    // Pitch, roll and yaw, scaled to their ranges.
    virtual float GetRotationX();
    virtual float GetRotationY();
    virtual float GetRotationZ();
    // A text that describes the device.
    virtual std::string GetInfo();
};

// The current driver: empty until InitTabletInput, afterwards always a driver. It alone owns
// the driver, so replacing it releases the previous one.
extern std::shared_ptr<TTabletDriver> TabletDriver;

// Makes the mouse the current driver from now on. Returns 0.
int UseMouseSimTablet();
// Start-up: makes an unopened vendor driver current the first time; later calls return at once.
// Returns 0.
int InitTabletInput();

// One forwarder per driver operation, answering from the current driver (so only after
// InitTabletInput). Each holds its own
// reference for the length of the call, because a driver that gives up on its tablet replaces
// itself with the mouse from inside its own operation and must outlive that operation.
int TabletOpen();
int TabletClose();
float TabletX();
float TabletY();
float TabletZ();
int TabletButtons();
int TabletCursor();
float TabletNormalPressure();
float TabletTangentPressure();
float TabletTiltX();
float TabletTiltY();
float TabletTiltZ();
float TabletRotationX();
float TabletRotationY();
float TabletRotationZ();
std::string TabletInfo();
