/*
 * Stands in for the tablet library by answering from a map keyed by category and index, which the
 * scripting methods fill with raw bytes. Integers and context records pass through a TBank first,
 * so they have the byte layout a reader of the real records expects. The four WT entries share one
 * call counter and also note their own details, while loading, freeing and entry lookups are
 * counted apart. Results such as openResult are returned as scripted, with no check that a context
 * is open.
 */
#include "tablet/fake/fake_wintab_api.h"

#include "tablet/bank.h"
#include "tablet/wintab_info.h"

namespace tablet::fake {

namespace {

using namespace wintab_info;

// Four bytes per value, so {1, 1023} becomes 01 00 00 00 FF 03 00 00.
WintabApi::Bytes Ints(const std::vector<std::int32_t>& values) {
    TBank bank;
    bank.Resize(4 * values.size());
    for (std::size_t i = 0; i < values.size(); ++i) bank.PokeInt(4 * i, values[i]);
    return WintabApi::Bytes(bank.Buf(), bank.Buf() + bank.Size());
}

WintabApi::Bytes BankBytes(const std::shared_ptr<TBank>& bank) {
    return WintabApi::Bytes(bank->Buf(), bank->Buf() + bank->Size());
}

}  // namespace

// A second answer for the same item replaces the first.
void FakeWintabApi::SetInfo(std::uint32_t category, std::uint32_t index, Bytes answer) {
    info_[{category, index}] = std::move(answer);
}

void FakeWintabApi::SetInfoInts(std::uint32_t category, std::uint32_t index, const std::vector<std::int32_t>& values) {
    SetInfo(category, index, Ints(values));
}

void FakeWintabApi::SetInfoText(std::uint32_t category, std::uint32_t index, const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    // The terminator is part of the answer, so its size is one more than the text's length.
    bytes.push_back(0);
    SetInfo(category, index, std::move(bytes));
}

void FakeWintabApi::RemoveInfo(std::uint32_t category, std::uint32_t index) { info_.erase({category, index}); }

// The extents are stored twice, inside the whole record and as separate items. To script a library
// whose two answers disagree, override one of them with SetInfo afterwards.
void FakeWintabApi::SetDefaultContext(const tagLOGCONTEXT& context) {
    SetInfo(kCategoryDefaultContext, kContextWhole, BankBytes(context.toBank()));
    SetInfoInts(kCategoryDefaultContext, kContextOutExtX, {context.lcOutExtX});
    SetInfoInts(kCategoryDefaultContext, kContextOutExtY, {context.lcOutExtY});
    SetInfoInts(kCategoryDefaultContext, kContextOutExtZ, {context.lcOutExtZ});
}

void FakeWintabApi::ScriptTablet(std::int32_t extentX, std::int32_t extentY, std::int32_t extentZ) {
    SetInfoInts(kCategoryInterface, 0, {1});
    SetInfoText(kCategoryDevice, kDeviceName, "Fake Pad");
    tagLOGCONTEXT context;
    context.SetName("System");
    context.lcOptions = 0x0001;
    context.lcOutExtX = extentX;
    context.lcOutExtY = extentY;
    context.lcOutExtZ = extentZ;
    SetDefaultContext(context);
    SetInfoInts(kCategoryDevice, kDeviceNormalPressure, {0, 1023, 0, 0});
    SetInfoInts(kCategoryDevice, kDeviceTangentPressure, {0, 255, 0, 0});
    // Three axes of four integers each, the second of each group being the maximum: 3600, 900 and
    // 3600. The rotation maxima below all differ, so mixed-up axes give different results.
    SetInfoInts(kCategoryDevice, kDeviceOrientation, {0, 3600, 0, 0, 0, 900, 0, 0, 0, 3600, 0, 0});
    SetInfoInts(kCategoryDevice, kDeviceRotation, {0, 100, 0, 0, 0, 200, 0, 0, 0, 400, 0, 0});
}

bool FakeWintabApi::LoadLibrary() {
    ++loads;
    return libraryPresent;
}

bool FakeWintabApi::HasEntry(int ordinal, const std::string&) {
    lookups.push_back(ordinal);
    // Only the ordinal decides; the name is ignored.
    return missingOrdinals.count(ordinal) == 0;
}

WintabApi::Bytes FakeWintabApi::WTInfoA(std::uint32_t category, std::uint32_t index) {
    ++entryCalls;
    infoAsked.emplace_back(category, index);
    const auto it = info_.find({category, index});
    // An item never scripted, or removed, answers with no bytes at all.
    return it == info_.end() ? Bytes{} : it->second;
}

WintabApi::Handle FakeWintabApi::WTOpenA(Handle window, Bytes& context, int enable) {
    ++entryCalls;
    ++opens;
    openedWindow = window;
    openedEnable = enable;
    // Copied before onOpen runs, so it shows what the caller asked for and not what the hook
    // turned it into.
    openedContext = context;
    if (onOpen) onOpen(context);
    return openResult;
}

int FakeWintabApi::WTClose(Handle context) {
    ++entryCalls;
    closed.push_back(context);
    return closeResult;
}

int FakeWintabApi::WTPacketsGet(Handle, int maxPackets, Bytes& packets) {
    ++entryCalls;
    ++packetCalls;
    int moved = 0;
    // Packets leave the queue in order and are appended to whatever the buffer already holds. With
    // three queued and a limit of two, two are moved and one waits for the next call; a limit of 0
    // or less moves none.
    while (moved < maxPackets && !queue.empty()) {
        const Bytes bytes = BankBytes(queue.front().toBank());
        packets.insert(packets.end(), bytes.begin(), bytes.end());
        queue.pop_front();
        ++moved;
    }
    return moved;
}

}  // namespace tablet::fake
