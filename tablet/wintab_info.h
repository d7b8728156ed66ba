#pragma once
// The information items the driver asks the tablet library for: a category and an index within
// it, by the numbers the library knows them by.
#include <cstdint>

namespace wintab_info {

constexpr std::uint32_t kCategoryInterface = 0;
constexpr std::uint32_t kCategoryDefaultContext = 4;
constexpr std::uint32_t kCategoryDevice = 100;  // + device number
constexpr std::uint32_t kCategoryCursor = 200;  // + cursor number

// In the default context.
constexpr std::uint32_t kContextWhole = 0;
constexpr std::uint32_t kContextOutExtX = 22;
constexpr std::uint32_t kContextOutExtY = 23;
constexpr std::uint32_t kContextOutExtZ = 24;

// In a device.
constexpr std::uint32_t kDeviceName = 1;
constexpr std::uint32_t kDeviceHardware = 2;
constexpr std::uint32_t kDeviceCursorTypes = 3;
constexpr std::uint32_t kDeviceFirstCursor = 4;
constexpr std::uint32_t kDevicePacketRate = 5;
constexpr std::uint32_t kDevicePacketData = 6;
constexpr std::uint32_t kDevicePacketMode = 7;
constexpr std::uint32_t kDeviceCursorData = 8;
constexpr std::uint32_t kDeviceMarginX = 9;
constexpr std::uint32_t kDeviceMarginY = 10;
constexpr std::uint32_t kDeviceMarginZ = 11;
constexpr std::uint32_t kDeviceAxisX = 12;
constexpr std::uint32_t kDeviceAxisY = 13;
constexpr std::uint32_t kDeviceAxisZ = 14;
constexpr std::uint32_t kDeviceNormalPressure = 15;
constexpr std::uint32_t kDeviceTangentPressure = 16;
constexpr std::uint32_t kDeviceOrientation = 17;  // three axes: azimuth, altitude, twist
constexpr std::uint32_t kDeviceRotation = 18;     // three axes: pitch, roll, yaw
constexpr std::uint32_t kDevicePlugAndPlayId = 19;

// In a cursor.
constexpr std::uint32_t kCursorName = 1;
constexpr std::uint32_t kCursorActive = 2;
constexpr std::uint32_t kCursorPacketItems = 3;

}  // namespace wintab_info
