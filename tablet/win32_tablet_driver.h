#pragma once
// The vendor tablet driver: one context opened on the game's window, its packet queue drained
// whenever a value is asked for, and the raw packet turned into the driver interface's
// normalised values. Whenever the tablet cannot be used it says why on standard output and
// hands over to the mouse (UseMouseSimTablet).
#include <cstddef>
#include <cstdint>
#include <string>

#include "tablet/tablet_driver.h"
#include "tablet/wintab_api.h"
#include "tablet/wintab_records.h"

class TWin32TabletDriver : public TTabletDriver {
public:
    tagLOGCONTEXT context;
    tagPACKET packet;            // the last packet read
    WintabApi::Handle hctx = 0;  // the open context; 0 when none
    WintabApi::Handle hwnd = 0;  // the window the context belongs to; 0 until Open found one
    int needRestart = 0;         // 1 when the context must be opened anew before the next read
    std::string myInfo;          // the capability report being built

    float x = 0.0f, y = 0.0f, z = 0.0f;
    float scaleX = 0.0f, scaleY = 0.0f, scaleZ = 0.0f;
    float Np = 0.0f, Tp = 0.0f;
    float scaleNp = 0.0f, scaleTp = 0.0f;
    float tiltX = 0.0f, tiltY = 0.0f, tiltZ = 0.0f;
    float scaleTiltX = 0.0f, scaleTiltY = 0.0f, scaleTiltZ = 0.0f;
    float rotX = 0.0f, rotY = 0.0f, rotZ = 0.0f;
    float scaleRotX = 0.0f, scaleRotY = 0.0f, scaleRotZ = 0.0f;

    // Opens device 0; 1 on success, 0 after handing over to the mouse.
    int Open() override;
    // 1 when a context was closed; 0 when none was open or closing failed.
    int Close() override;
    float GetX() override;
    float GetY() override;
    float GetZ() override;
    int GetButtons() override;
    int GetCursor() override;
    float GetNormalPressure() override;
    float GetTangentPressure() override;
    float GetTiltX() override;
    float GetTiltY() override;
    float GetTiltZ() override;
    float GetRotationX() override;
    float GetRotationY() override;
    float GetRotationZ() override;
    // The capability report of device 0 and its cursors; the context is opened anew after it.
    std::string GetInfo() override;

    int GetContext();
    int GetStatus();
    int GetTime();
    int GetChanged();
    int GetSerialNumber();

    // (Re)opens the context and takes the scales from the device; 1 on success, 0 after
    // handing over to the mouse.
    int Init(int device);
    // The parts of the report; each appends to myInfo.
    int DeviceCapabilities(int device);
    int CursorCapabilities();
    // One line naming every packet item in `mask`, after `indent`.
    int DebugWTPkt(int mask, const std::string& indent);
    // Drains the packet queue and updates the values; 0 only when no context is open.
    int GetData();
    // A 16.16 fixed-point number as a float.
    static float Fix2Float(std::int32_t value);

private:
    // The float queries answer their value after a read, 0.0 when no context is open.
    float Read(const float& value);
    int Read(const std::int32_t& field);
    void TakeScales(int device, TBank& block);
    void AxisBlock(const TBank& block, int count, std::size_t offset, const std::string& indent);
};
