/*
 * Moves the context and packet records between named members and the byte blocks exchanged with
 * the tablet library. Tables of member pointers set the layout: toBank and fromBank walk the same
 * table, so both directions agree on each field's offset. toBank resizes the bank it is given and
 * fills it in place, while fromBank expects one at least that long. A packet can also be printed
 * as text.
 */
#include "tablet/wintab_records.h"

#include <algorithm>

namespace {

using ContextField = std::int32_t tagLOGCONTEXT::*;
using PacketField = std::int32_t tagPACKET::*;

// The context's integers in their order in the block, after the name.
constexpr std::array<ContextField, tagLOGCONTEXT::kIntegerCount> kContextFields = {
    &tagLOGCONTEXT::lcOptions,  &tagLOGCONTEXT::lcStatus,    &tagLOGCONTEXT::lcLocks,     &tagLOGCONTEXT::lcMsgBase,
    &tagLOGCONTEXT::lcDevice,   &tagLOGCONTEXT::lcPktRate,   &tagLOGCONTEXT::lcPktData,   &tagLOGCONTEXT::lcPktMode,
    &tagLOGCONTEXT::lcMoveMask, &tagLOGCONTEXT::lcBtnDnMask, &tagLOGCONTEXT::lcBtnUpMask, &tagLOGCONTEXT::lcInOrgX,
    &tagLOGCONTEXT::lcInOrgY,   &tagLOGCONTEXT::lcInOrgZ,    &tagLOGCONTEXT::lcInExtX,    &tagLOGCONTEXT::lcInExtY,
    &tagLOGCONTEXT::lcInExtZ,   &tagLOGCONTEXT::lcOutOrgX,   &tagLOGCONTEXT::lcOutOrgY,   &tagLOGCONTEXT::lcOutOrgZ,
    &tagLOGCONTEXT::lcOutExtX,  &tagLOGCONTEXT::lcOutExtY,   &tagLOGCONTEXT::lcOutExtZ,   &tagLOGCONTEXT::lcSensX,
    &tagLOGCONTEXT::lcSensY,    &tagLOGCONTEXT::lcSensZ,     &tagLOGCONTEXT::lcSysMode,   &tagLOGCONTEXT::lcSysOrgX,
    &tagLOGCONTEXT::lcSysOrgY,  &tagLOGCONTEXT::lcSysExtX,   &tagLOGCONTEXT::lcSysExtY,   &tagLOGCONTEXT::lcSysSensX,
    &tagLOGCONTEXT::lcSysSensY,
};

// Position in the table is position in the packet: pkX is entry 7 and lies at byte 28. The order
// follows the packet item bits from the lowest, with orientation and rotation taking three
// integers each, so entries cannot be reordered freely.
constexpr std::array<PacketField, tagPACKET::kIntegerCount> kPacketFields = {
    &tagPACKET::pkContext,
    &tagPACKET::pkStatus,
    &tagPACKET::pkTime,
    &tagPACKET::pkChanged,
    &tagPACKET::pkSerialNumber,
    &tagPACKET::pkCursor,
    &tagPACKET::pkButtons,
    &tagPACKET::pkX,
    &tagPACKET::pkY,
    &tagPACKET::pkZ,
    &tagPACKET::pkNormalPressure,
    &tagPACKET::pkTangentPressure,
    &tagPACKET::pkOrAzimuth,
    &tagPACKET::pkOrAltitude,
    &tagPACKET::pkOrTwist,
    &tagPACKET::pkRoPitch,
    &tagPACKET::pkRoRoll,
    &tagPACKET::pkRoYaw,
};

// The packet's lines up to the orientation, which joins three fields on one line.
struct PacketLine {
    const char* label;
    PacketField field;
};
constexpr std::array<PacketLine, 12> kPacketLines = {{
    {"Context: ", &tagPACKET::pkContext},
    {"Status: ", &tagPACKET::pkStatus},
    {"Time: ", &tagPACKET::pkTime},
    {"Changed: ", &tagPACKET::pkChanged},
    {"Serial Number: ", &tagPACKET::pkSerialNumber},
    {"Cursor: ", &tagPACKET::pkCursor},
    {"Buttons: ", &tagPACKET::pkButtons},
    {"X: ", &tagPACKET::pkX},
    {"Y: ", &tagPACKET::pkY},
    {"Z: ", &tagPACKET::pkZ},
    {"Normal Pressure: ", &tagPACKET::pkNormalPressure},
    {"Tangent Pressure: ", &tagPACKET::pkTangentPressure},
}};

// Resizes the caller's bank rather than replacing it, so a caller that ignores toBank's result
// still sees the data; a null bank gets a new one.
std::shared_ptr<TBank> Sized(std::shared_ptr<TBank> bank, std::size_t size) {
    if (!bank) return TBank::Create(size);
    bank->Resize(size);
    return bank;
}

std::string Triple(std::int32_t a, std::int32_t b, std::int32_t c) {
    return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
}

}  // namespace

std::string tagLOGCONTEXT::Name() const {
    // Without a terminator the search stops at the end of the array, and the name is then all of
    // it.
    const auto end = std::find(lcName.begin(), lcName.end(), '\0');
    return std::string(lcName.begin(), end);
}

void tagLOGCONTEXT::SetName(const std::string& name) {
    // Clearing first removes the tail of a longer earlier name. At most kNameSize - 1 characters
    // are copied, so the last byte stays 0.
    lcName.fill('\0');
    std::copy_n(name.begin(), std::min(name.size(), kNameSize - 1), lcName.begin());
}

std::shared_ptr<TBank> tagLOGCONTEXT::toBank(std::shared_ptr<TBank> bank) const {
    bank = Sized(std::move(bank), kSize);
    // The cast keeps characters above 127 from turning into negative numbers where char is signed.
    for (std::size_t i = 0; i < kNameSize; ++i) bank->PokeByte(i, static_cast<unsigned char>(lcName[i]));
    // Integers follow the name, four bytes each, so lcOutExtX, entry 20, lies at kNameSize + 80.
    for (std::size_t i = 0; i < kIntegerCount; ++i) bank->PokeInt(kNameSize + 4 * i, this->*kContextFields[i]);
    return bank;
}

int tagLOGCONTEXT::fromBank(const std::shared_ptr<TBank>& bank) {
    // A null bank leaves the record unchanged; the result is 0 either way, so it does not tell
    // whether anything was read.
    if (!bank) return 0;
    for (std::size_t i = 0; i < kNameSize; ++i) lcName[i] = static_cast<char>(bank->PeekByte(i));
    for (std::size_t i = 0; i < kIntegerCount; ++i) this->*kContextFields[i] = bank->PeekInt(kNameSize + 4 * i);
    return 0;
}

std::string tagPACKET::ToString() const {
    std::string out;
    for (const PacketLine& line : kPacketLines) out += line.label + std::to_string(this->*line.field) + "\n";
    // Three numbers joined by commas without blanks, as in 900,450,0.
    out += "Orientation: " + Triple(pkOrAzimuth, pkOrAltitude, pkOrTwist) + "\n";
    out += "Rotation: " + Triple(pkRoPitch, pkRoRoll, pkRoYaw) + "\n";
    return out;
}

std::shared_ptr<TBank> tagPACKET::toBank(std::shared_ptr<TBank> bank) const {
    bank = Sized(std::move(bank), kSize);
    for (std::size_t i = 0; i < kIntegerCount; ++i) bank->PokeInt(4 * i, this->*kPacketFields[i]);
    return bank;
}

int tagPACKET::fromBank(const std::shared_ptr<TBank>& bank) {
    if (!bank) return 0;
    for (std::size_t i = 0; i < kIntegerCount; ++i) this->*kPacketFields[i] = bank->PeekInt(4 * i);
    return 0;
}
