#pragma once
// The records that the vendor's tablet library exchanges with the driver, with their byte
// layouts. Each is written to and read from a TBank field by field, little-endian, so the
// layout never depends on how the compiler packs a struct.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "tablet/bank.h"

// A tablet context: what the context reports, in which units and to which window.
struct tagLOGCONTEXT {
    static constexpr std::size_t kNameSize = 40;
    static constexpr std::size_t kIntegerCount = 33;
    static constexpr std::size_t kSize = kNameSize + 4 * kIntegerCount;  // 172

    std::array<char, kNameSize> lcName{};
    std::int32_t lcOptions = 0, lcStatus = 0, lcLocks = 0, lcMsgBase = 0, lcDevice = 0, lcPktRate = 0, lcPktData = 0,
                 lcPktMode = 0, lcMoveMask = 0, lcBtnDnMask = 0, lcBtnUpMask = 0;
    std::int32_t lcInOrgX = 0, lcInOrgY = 0, lcInOrgZ = 0, lcInExtX = 0, lcInExtY = 0, lcInExtZ = 0;
    std::int32_t lcOutOrgX = 0, lcOutOrgY = 0, lcOutOrgZ = 0, lcOutExtX = 0, lcOutExtY = 0, lcOutExtZ = 0;
    std::int32_t lcSensX = 0, lcSensY = 0, lcSensZ = 0;
    std::int32_t lcSysMode = 0, lcSysOrgX = 0, lcSysOrgY = 0, lcSysExtX = 0, lcSysExtY = 0, lcSysSensX = 0,
                 lcSysSensY = 0;

    // The name up to its first zero byte.
    std::string Name() const;
    // Stores the name zero-terminated, cut to 39 characters.
    void SetName(const std::string& name);

    // Writes the record into `bank` (cut or grown to 172 bytes), or into a new block when there
    // is none, and returns that block.
    std::shared_ptr<TBank> toBank(std::shared_ptr<TBank> bank = nullptr) const;
    // Reads the record back from that layout; with no bank nothing changes. Returns 0.
    int fromBank(const std::shared_ptr<TBank>& bank);
};

// One axis of the tablet: its range, units and resolution (16.16 fixed point).
struct tagAXIS {
    static constexpr std::size_t kMinOffset = 0;
    static constexpr std::size_t kMaxOffset = 4;
    static constexpr std::size_t kUnitsOffset = 8;
    static constexpr std::size_t kResolutionOffset = 12;
    static constexpr std::size_t kSize = 16;

    std::int32_t axMin = 0, axMax = 0, axUnits = 0, axResolution = 0;
};

// One packet with every item the driver asks for, in the order the library writes them.
struct tagPACKET {
    static constexpr std::size_t kIntegerCount = 18;
    static constexpr std::size_t kSize = 4 * kIntegerCount;  // 72

    std::int32_t pkContext = 0, pkStatus = 0, pkTime = 0, pkChanged = 0, pkSerialNumber = 0, pkCursor = 0,
                 pkButtons = 0, pkX = 0, pkY = 0, pkZ = 0, pkNormalPressure = 0, pkTangentPressure = 0;
    // Orientation: azimuth, altitude, twist.
    std::int32_t pkOrAzimuth = 0, pkOrAltitude = 0, pkOrTwist = 0;
    // Rotation: pitch, roll, yaw.
    std::int32_t pkRoPitch = 0, pkRoRoll = 0, pkRoYaw = 0;

    // One line per item, each ended by "\n".
    std::string ToString() const;

    // The same exchange as the context's, in the packet's 72-byte layout.
    std::shared_ptr<TBank> toBank(std::shared_ptr<TBank> bank = nullptr) const;
    int fromBank(const std::shared_ptr<TBank>& bank);
};
