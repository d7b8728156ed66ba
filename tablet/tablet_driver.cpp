/*
 * The free Tablet functions pass each call to whichever driver the shared TabletDriver pointer
 * holds. The base class is itself a working driver that imitates a tablet with the mouse, while
 * the Win32 one is installed by InitTabletInput. One of the two installing functions must run
 * before any forwarded call, because the pointer starts out null and is dereferenced unchecked.
 * Switching drivers only replaces the pointer; neither Open nor Close is called here.
 */
#include "tablet/tablet_driver.h"

#include "platform/graphics.h"
#include "platform/input.h"
#include "tablet/win32_tablet_driver.h"

namespace {

constexpr float kUprightAltitude = 90.0f;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 3;

// Reduced to exactly 0 or 1 so that GetButtons can weight it as a bit and GetNormalPressure can
// use it as full pressure.
int Held(int button) { return platform::GetInput().MouseDown(button) != 0 ? 1 : 0; }

// A pointer coordinate as a fraction of the screen's extent; 0 when there is no extent.
float Fraction(int position, int extent) {
    // Both sides become floats first, since integer division would give 0 for nearly every
    // position: 400 of 800 is 0.5. The result is not clamped.
    return extent > 0 ? static_cast<float>(position) / static_cast<float>(extent) : 0.0f;
}

// Calls one operation on the current driver while holding it.
template <typename Operation>
auto Forward(Operation operation) {
    // The local copy keeps the driver alive until the operation returns, even if that operation
    // installs another one in TabletDriver.
    const std::shared_ptr<TTabletDriver> driver = TabletDriver;
    return ((*driver).*operation)();
}

}  // namespace

std::shared_ptr<TTabletDriver> TabletDriver;

int TTabletDriver::Open() { return 0; }
int TTabletDriver::Close() { return 1; }

float TTabletDriver::GetX() { return Fraction(platform::GetInput().MouseX(), platform::GetGraphics().LogicalWidth()); }

// Screen y already grows downward, as the tablet's does here.
float TTabletDriver::GetY() { return Fraction(platform::GetInput().MouseY(), platform::GetGraphics().LogicalHeight()); }

float TTabletDriver::GetZ() { return 0.0f; }

// One bit per button, left 1, right 2, middle 4: left and middle together give 5.
int TTabletDriver::GetButtons() { return Held(kLeftButton) + 2 * Held(kRightButton) + 4 * Held(kMiddleButton); }

int TTabletDriver::GetCursor() { return 0; }
float TTabletDriver::GetNormalPressure() { return static_cast<float>(Held(kLeftButton)); }
float TTabletDriver::GetTangentPressure() { return 0.0f; }
float TTabletDriver::GetTiltX() { return 0.0f; }
// The mouse has no tilt, so the simulated pen reports a constant 90 here and 0 on the other two
// axes.
float TTabletDriver::GetTiltY() { return kUprightAltitude; }
float TTabletDriver::GetTiltZ() { return 0.0f; }
float TTabletDriver::GetRotationX() { return 0.0f; }
float TTabletDriver::GetRotationY() { return 0.0f; }
float TTabletDriver::GetRotationZ() { return 0.0f; }
std::string TTabletDriver::GetInfo() { return "Tablet not connected, running in MouseSim Mode!"; }

// Unlike InitTabletInput this has no guard: each call installs a fresh mouse driver, whatever was
// there before.
int UseMouseSimTablet() {
    TabletDriver = std::make_shared<TTabletDriver>();
    return 0;
}

int InitTabletInput() {
    static bool done = false;
    // Later calls leave the current driver alone, even a mouse driver installed since. The first
    // call does replace a mouse driver chosen before it, so UseMouseSimTablet must come after it
    // to last.
    if (done) return 0;
    done = true;
    TabletDriver = std::make_shared<TWin32TabletDriver>();
    return 0;
}

int TabletOpen() { return Forward(&TTabletDriver::Open); }
int TabletClose() { return Forward(&TTabletDriver::Close); }
float TabletX() { return Forward(&TTabletDriver::GetX); }
float TabletY() { return Forward(&TTabletDriver::GetY); }
float TabletZ() { return Forward(&TTabletDriver::GetZ); }
int TabletButtons() { return Forward(&TTabletDriver::GetButtons); }
int TabletCursor() { return Forward(&TTabletDriver::GetCursor); }
float TabletNormalPressure() { return Forward(&TTabletDriver::GetNormalPressure); }
float TabletTangentPressure() { return Forward(&TTabletDriver::GetTangentPressure); }
float TabletTiltX() { return Forward(&TTabletDriver::GetTiltX); }
float TabletTiltY() { return Forward(&TTabletDriver::GetTiltY); }
float TabletTiltZ() { return Forward(&TTabletDriver::GetTiltZ); }
float TabletRotationX() { return Forward(&TTabletDriver::GetRotationX); }
float TabletRotationY() { return Forward(&TTabletDriver::GetRotationY); }
float TabletRotationZ() { return Forward(&TTabletDriver::GetRotationZ); }
std::string TabletInfo() { return Forward(&TTabletDriver::GetInfo); }
