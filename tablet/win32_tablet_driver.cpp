/*
 * Turns pen packets from the tablet library into scaled values and builds a text report of what
 * the device can do. Open finds the window and leads to Init, which opens a context and stores the
 * 1/range factors that GetData later multiplies raw fields by. The getters go through Read, which
 * drains the queue first, so two getters called in a row may answer from different packets. The
 * report methods append to the shared myInfo, and GetInfo reopens the context afterwards. A
 * failure to open or close ends in GiveUp, which makes the mouse the current driver.
 */
#include "tablet/win32_tablet_driver.h"

#include <array>
#include <cstdio>
#include <iostream>

#include "tablet/bank.h"
#include "tablet/wintab_entry.h"
#include "tablet/wintab_info.h"

namespace {

using namespace wintab_info;

// Answers are read through a block of this size; anything longer is cut at its end.
constexpr std::size_t kInfoBlockSize = 1024;

// How the driver sets up its context.
constexpr const char* kContextName = "QuiverNox Tablet";
// Fourteen low bits, one for each entry of kPacketItemNames. tagPACKET reads its fields at fixed
// offsets, so leaving an item out would shift those that follow it.
constexpr std::int32_t kAllPacketItems = 0x3FFF;
constexpr std::int32_t kAbsoluteItems = 0;
constexpr std::int32_t kOptionMessages = 0x0004;
constexpr std::int32_t kMessageBase = 0x7FF0;
constexpr std::int32_t kPenButtons = 5;  // buttons 0 and 2
constexpr int kEnable = 1;
// The packet buffer is one record long, so whatever a larger request brought would be cut off.
constexpr int kOnePacket = 1;

// Packets were lost before this one.
constexpr std::int32_t kStatusOverflow = 0x0002;

constexpr float kFullTurn = 360.0f;
constexpr float kUpright = 90.0f;
constexpr float kFixedOne = 65536.0f;

struct Flag {
    std::int32_t bit;
    const char* text;
};

// Bits are tested on their own: an answer of 5 (1 + 4) prints the screen line and the enter/leave
// line.
constexpr std::array<Flag, 4> kHardwareFlags = {{
    {0x1, "    Has integrated screen\n"},
    {0x2, "    Requires physical contact to report cursor position\n"},
    {0x4, "    Reports cursor enter/leave\n"},
    {0x8, "    Can identify active cursor in hardware\n"},
}};

// Packet items by bit, from the lowest.
constexpr std::array<const char*, 14> kPacketItemNames = {
    "Context", "Status", "Time", "Changed",         "Serial Number",    "Cursor",      "Buttons",
    "X",       "Y",      "Z",    "Normal Pressure", "Tangent Pressure", "Orientation", "Rotation",
};

struct LabelledItem {
    std::uint32_t index;
    const char* label;
};

// Items reported as one packet mask each.
constexpr std::array<LabelledItem, 3> kMaskItems = {{
    {kDevicePacketData, "    Packet Data Support: \n"},
    {kDevicePacketMode, "    Device Mode Support: \n"},
    {kDeviceCursorData, "    Cursor Data: \n"},
}};

constexpr std::array<LabelledItem, 3> kMarginItems = {{
    {kDeviceMarginX, "    X Margin: "},
    {kDeviceMarginY, "    Y Margin: "},
    {kDeviceMarginZ, "    Z Margin: "},
}};

// Items that are one axis record each.
constexpr std::array<LabelledItem, 5> kAxisItems = {{
    {kDeviceAxisX, "    X Axis:\n"},
    {kDeviceAxisY, "    Y Axis:\n"},
    {kDeviceAxisZ, "    Z Axis:\n"},
    {kDeviceNormalPressure, "    Normal Pressure: \n"},
    {kDeviceTangentPressure, "    Tangent Pressure: \n"},
}};

// Items that are three axis records one after the other.
constexpr std::array<LabelledItem, 2> kTripleAxisItems = {{
    {kDeviceOrientation, "    Orientation Features:\n"},
    {kDeviceRotation, "    Rotation Features:\n"},
}};
constexpr std::array<const char*, 3> kTripleAxisLabels = {"      X Axis:\n", "      Y Axis:\n", "      Z Axis:\n"};

constexpr const char* kSixBlanks = "      ";
constexpr const char* kEightBlanks = "        ";

// One line on standard output, flushed at once so it is seen even if the game stops.
void Say(const std::string& message) { std::cout << message << '\n' << std::flush; }

// Hands the game over to the mouse; the forwarder that called in keeps this driver alive.
int GiveUp(const std::string& message) {
    Say(message);
    UseMouseSimTablet();
    return 0;
}

// The integer at `offset` of an answer `count` bytes long; 0 when the answer ends before it,
// so a short answer never reads what an earlier one left in the block.
std::int32_t AnswerInt(const TBank& block, int count, std::size_t offset) {
    // The sign is tested first because a negative count cast to std::size_t would become huge and
    // pass. With 6 bytes, offset 0 is read, but offset 4 needs 8 bytes and gives 0.
    if (count < 0 || offset + 4 > static_cast<std::size_t>(count)) return 0;
    return block.PeekInt(offset);
}

// The zero-terminated text at the start of an answer, never past its end.
std::string AnswerText(const TBank& block, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int c = block.PeekByte(static_cast<std::size_t>(i));
        if (c == 0) break;
        text += static_cast<char>(c);
    }
    return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string FloatText(float value) {
    char buffer[64];
    // Nine significant digits are enough to tell any two floats apart, and # keeps the trailing
    // zeros, so 1.0 prints as 1.00000000.
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    return buffer;
}

// A scale is 1 over its range; a range the tablet did not give (or gave as 0) keeps the last one.
void SetScale(float& scale, std::int32_t range) {
    // A range of 1000 gives 0.001, so a raw 250 later becomes 0.25.
    if (range != 0) scale = 1.0f / static_cast<float>(range);
}

std::uint32_t DeviceCategory(int device) { return kCategoryDevice + static_cast<std::uint32_t>(device); }

}  // namespace

int TWin32TabletDriver::Open() {
    // Without a block the stub answers the size of the item, so 0 covers both a library that
    // cannot be bound and an interface that reports nothing.
    if (WTInfoA(kCategoryInterface, 0, nullptr) == 0) return GiveUp("No tablets connected!");
    hwnd = GetWintabApi().GetActiveWindow();
    if (hwnd == 0) return GiveUp("Failed to initialize tablet, no windows open!");
    const auto block = TBank::Create(kInfoBlockSize);
    if (WTInfoA(DeviceCategory(0), kDeviceName, block.get()) == 0) return GiveUp("Failed to examine tablet!");
    return Init(0);
}

int TWin32TabletDriver::Close() {
    if (hctx == 0) return 0;
    if (WTClose(hctx) == 0) return GiveUp("Tablet failed to close!");
    hctx = 0;
    return 1;
}

int TWin32TabletDriver::Init(int device) {
    // Comes before hctx is overwritten below. The answer is ignored because 0 is also the normal
    // result when nothing was open.
    Close();
    auto block = TBank::Create(kInfoBlockSize);
    // Sizes the block to one context record and fills it with the current values, so an answer
    // that comes up short leaves the remaining fields as they were.
    context.toBank(block);
    if (WTInfoA(kCategoryDefaultContext, kContextWhole, block.get()) == 0)
        return GiveUp("Tablet failed to initialize!");
    context.fromBank(block);

    // These settings come after the defaults are read, since fromBank overwrites the name and all
    // the integers.
    context.SetName(kContextName);
    context.lcPktData = kAllPacketItems;
    context.lcPktMode = kAbsoluteItems;
    // Added with OR to keep the options the default context came with.
    context.lcOptions |= kOptionMessages;
    context.lcMsgBase = kMessageBase;
    context.lcMoveMask = context.lcPktData;
    context.lcBtnDnMask = kPenButtons;
    context.lcBtnUpMask = kPenButtons;

    context.toBank(block);
    hctx = WTOpenA(hwnd, *block, kEnable);
    if (hctx == 0) return GiveUp("Tablet failed to initialize!");
    // The library may rewrite the description while opening, so the context is read back to match
    // it.
    context.fromBank(block);

    TakeScales(device, *block);
    return 1;
}

// Reuses the block for one question after another, so each answer has to be read before the next
// WTInfoA. Positions are scaled by the default context's output extents, the other values by the
// maximum in the device's axis records.
void TWin32TabletDriver::TakeScales(int device, TBank& block) {
    int n = WTInfoA(kCategoryDefaultContext, kContextOutExtX, &block);
    SetScale(scaleX, AnswerInt(block, n, 0));
    n = WTInfoA(kCategoryDefaultContext, kContextOutExtY, &block);
    SetScale(scaleY, AnswerInt(block, n, 0));
    n = WTInfoA(kCategoryDefaultContext, kContextOutExtZ, &block);
    SetScale(scaleZ, AnswerInt(block, n, 0));

    const std::uint32_t category = DeviceCategory(device);
    n = WTInfoA(category, kDeviceNormalPressure, &block);
    SetScale(scaleNp, AnswerInt(block, n, tagAXIS::kMaxOffset));
    n = WTInfoA(category, kDeviceTangentPressure, &block);
    SetScale(scaleTp, AnswerInt(block, n, tagAXIS::kMaxOffset));

    const std::array<float*, 3> tilts = {&scaleTiltX, &scaleTiltY, &scaleTiltZ};
    n = WTInfoA(category, kDeviceOrientation, &block);
    // Record i starts i * tagAXIS::kSize bytes in. If the answer holds just the first record, the
    // other two read as 0 and SetScale keeps their earlier factors.
    for (std::size_t i = 0; i < tilts.size(); ++i)
        SetScale(*tilts[i], AnswerInt(block, n, i * tagAXIS::kSize + tagAXIS::kMaxOffset));

    const std::array<float*, 3> rotations = {&scaleRotX, &scaleRotY, &scaleRotZ};
    n = WTInfoA(category, kDeviceRotation, &block);
    for (std::size_t i = 0; i < rotations.size(); ++i)
        SetScale(*rotations[i], AnswerInt(block, n, i * tagAXIS::kSize + tagAXIS::kMaxOffset));
}

// Answers 1 even when no packet came, so the getters repeat the last values while the pen is
// still.
int TWin32TabletDriver::GetData() {
    if (hctx == 0) return 0;
    // Without a window there is nothing to read into yet; the context is remade once there is.
    if (hwnd == 0) {
        needRestart = 1;
        return 1;
    }
    if (needRestart != 0) {
        Init(0);
        needRestart = 0;
    }

    // Only the last packet drained counts, and only when nothing was lost before it.
    const auto buffer = packet.toBank();
    bool fresh = false;
    while (WTPacketsGet(hctx, kOnePacket, *buffer) > 0) {
        packet.fromBank(buffer);
        // The raw packet is replaced even when its status shows a loss, so buttons and cursor
        // follow it while the scaled values below stay as they were. Statuses 0 then 2 end with
        // fresh false, 2 then 0 with true.
        fresh = (packet.pkStatus & kStatusOverflow) == 0;
    }
    if (!fresh) return 1;

    const auto f = [](std::int32_t v) { return static_cast<float>(v); };
    // With an extent of 1000 on both axes, raw 250, 250 gives x 0.25 and y 0.75.
    x = f(packet.pkX) * scaleX;
    // The tablet's y grows upward; ours grows down from the top edge.
    y = 1.0f - f(packet.pkY) * scaleY;
    z = f(packet.pkZ) * scaleZ;
    Np = f(packet.pkNormalPressure) * scaleNp;
    Tp = f(packet.pkTangentPressure) * scaleTp;
    // The share of the range becomes degrees: azimuth 900 of 3600 gives 90, altitude 450 of 900
    // gives 45.
    tiltX = f(packet.pkOrAzimuth) * scaleTiltX * kFullTurn;
    tiltY = f(packet.pkOrAltitude) * scaleTiltY * kUpright;
    tiltZ = f(packet.pkOrTwist) * scaleTiltZ * kFullTurn;
    rotX = f(packet.pkRoPitch) * scaleRotX;
    rotY = f(packet.pkRoRoll) * scaleRotY;
    rotZ = f(packet.pkRoYaw) * scaleRotZ;
    return 1;
}

// The value must come in by reference: GetData changes the member during the call, and a copy made
// beforehand would be one read behind.
float TWin32TabletDriver::Read(const float& value) { return GetData() != 0 ? value : 0.0f; }
int TWin32TabletDriver::Read(const std::int32_t& field) { return GetData() != 0 ? field : 0; }

float TWin32TabletDriver::GetX() { return Read(x); }
float TWin32TabletDriver::GetY() { return Read(y); }
float TWin32TabletDriver::GetZ() { return Read(z); }
int TWin32TabletDriver::GetButtons() { return Read(packet.pkButtons); }
int TWin32TabletDriver::GetCursor() { return Read(packet.pkCursor); }
float TWin32TabletDriver::GetNormalPressure() { return Read(Np); }
float TWin32TabletDriver::GetTangentPressure() { return Read(Tp); }
float TWin32TabletDriver::GetTiltX() { return Read(tiltX); }
float TWin32TabletDriver::GetTiltY() { return Read(tiltY); }
float TWin32TabletDriver::GetTiltZ() { return Read(tiltZ); }
float TWin32TabletDriver::GetRotationX() { return Read(rotX); }
float TWin32TabletDriver::GetRotationY() { return Read(rotY); }
float TWin32TabletDriver::GetRotationZ() { return Read(rotZ); }
int TWin32TabletDriver::GetContext() { return Read(packet.pkContext); }
int TWin32TabletDriver::GetStatus() { return Read(packet.pkStatus); }
int TWin32TabletDriver::GetTime() { return Read(packet.pkTime); }
int TWin32TabletDriver::GetChanged() { return Read(packet.pkChanged); }
int TWin32TabletDriver::GetSerialNumber() { return Read(packet.pkSerialNumber); }

std::string TWin32TabletDriver::GetInfo() {
    // Emptied first, because the report parts append and a second call would otherwise repeat the
    // first report.
    myInfo.clear();
    DeviceCapabilities(0);
    // Runs even if the report stayed empty. On failure it hands over to the mouse, yet the text
    // gathered so far is still returned.
    Init(0);
    return myInfo;
}

// 65536 gives 1.0 and 98304 gives 1.5.
float TWin32TabletDriver::Fix2Float(std::int32_t value) { return static_cast<float>(value) * (1.0f / kFixedOne); }

// `offset` is where the axis record starts in the answer. A field past the end of the answer
// prints as 0 rather than being left out.
void TWin32TabletDriver::AxisBlock(const TBank& block, int count, std::size_t offset, const std::string& indent) {
    const auto field = [&](std::size_t at) { return AnswerInt(block, count, offset + at); };
    myInfo += indent + "Minimum: " + std::to_string(field(tagAXIS::kMinOffset)) + "\n";
    myInfo += indent + "Maximum: " + std::to_string(field(tagAXIS::kMaxOffset)) + "\n";
    myInfo += indent + "Units: " + std::to_string(field(tagAXIS::kUnitsOffset)) + "\n";
    myInfo += indent + "Resolution: " + FloatText(Fix2Float(field(tagAXIS::kResolutionOffset))) + "\n";
}

// The name decides whether the device exists: without it nothing is appended and the cursors are
// skipped as well. Any other item without an answer just loses its part of the report.
int TWin32TabletDriver::DeviceCapabilities(int device) {
    const std::uint32_t category = DeviceCategory(device);
    const auto block = TBank::Create(kInfoBlockSize);
    // All questions share one block, so an answer has to be turned into text before the next is
    // asked; the result is its length in bytes.
    const auto ask = [&](std::uint32_t index) { return WTInfoA(category, index, block.get()); };
    const auto number = [&](int count) { return std::to_string(AnswerInt(*block, count, 0)); };

    int n = ask(kDeviceName);
    if (n == 0) return 0;
    myInfo += "  Tablet Device " + std::to_string(device) + " has the following capabilities\n";
    myInfo += "    Name: " + Quoted(AnswerText(*block, n)) + "\n";

    if ((n = ask(kDeviceHardware)) != 0) {
        const std::int32_t flags = AnswerInt(*block, n, 0);
        for (const Flag& flag : kHardwareFlags)
            if ((flags & flag.bit) != 0) myInfo += flag.text;
    }
    if ((n = ask(kDeviceCursorTypes)) != 0) myInfo += "    Supports " + number(n) + " cursors\n";
    if ((n = ask(kDeviceFirstCursor)) != 0) myInfo += "    First cursor type number: " + number(n) + "\n";
    if ((n = ask(kDevicePacketRate)) != 0) myInfo += "    Maximum packet report rate: " + number(n) + "Hz\n";
    for (const LabelledItem& item : kMaskItems) {
        if ((n = ask(item.index)) == 0) continue;
        myInfo += item.label;
        DebugWTPkt(AnswerInt(*block, n, 0), kSixBlanks);
    }
    for (const LabelledItem& item : kMarginItems)
        if ((n = ask(item.index)) != 0) myInfo += item.label + number(n) + "\n";
    for (const LabelledItem& item : kAxisItems) {
        if ((n = ask(item.index)) == 0) continue;
        myInfo += item.label;
        AxisBlock(*block, n, 0, kSixBlanks);
    }
    for (const LabelledItem& item : kTripleAxisItems) {
        if ((n = ask(item.index)) == 0) continue;
        myInfo += item.label;
        for (std::size_t i = 0; i < kTripleAxisLabels.size(); ++i) {
            myInfo += kTripleAxisLabels[i];
            AxisBlock(*block, n, i * tagAXIS::kSize, kEightBlanks);
        }
    }
    if ((n = ask(kDevicePlugAndPlayId)) != 0) myInfo += "    Plug and Play ID: " + Quoted(AnswerText(*block, n)) + "\n";

    CursorCapabilities();
    return 1;
}

// Cursors are numbered from 0 and the walk ends at the first one without a name, so names at 0, 1
// and 3 list two cursors.
int TWin32TabletDriver::CursorCapabilities() {
    const auto block = TBank::Create(kInfoBlockSize);
    for (std::uint32_t cursor = 0;; ++cursor) {
        const std::uint32_t category = kCategoryCursor + cursor;
        int n = WTInfoA(category, kCursorName, block.get());
        if (n == 0) break;
        myInfo += "    Cursor #" + std::to_string(cursor) + "\n";
        myInfo += "      Name: " + Quoted(AnswerText(*block, n)) + "\n";
        if ((n = WTInfoA(category, kCursorActive, block.get())) != 0)
            myInfo += AnswerInt(*block, n, 0) != 0 ? "      Is active\n" : "      Isn't active\n";
        if ((n = WTInfoA(category, kCursorPacketItems, block.get())) != 0) {
            myInfo += "      Supports the following:\n";
            DebugWTPkt(AnswerInt(*block, n, 0), kEightBlanks);
        }
    }
    return 0;
}

// Mask 0x180 has bits 7 and 8 set and gives "X | Y " after the indent. Bits above 13 have no name
// here and are left out.
int TWin32TabletDriver::DebugWTPkt(int mask, const std::string& indent) {
    std::string line = indent;
    for (std::size_t bit = 0; bit < kPacketItemNames.size(); ++bit)
        if ((mask & (1 << bit)) != 0) line += std::string(kPacketItemNames[bit]) + " | ";
    // Drops the separator after the last item (or two blanks of indent when there is none).
    if (line.size() > 2) line.resize(line.size() - 2);
    myInfo += line + "\n";
    return 0;
}
