#pragma once
// A scripted tablet library for tests: answers set per information item, a packet queue, and a
// record of every call that reached it.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tablet/wintab_api.h"
#include "tablet/wintab_records.h"

namespace tablet::fake {

class FakeWintabApi : public WintabApi {
public:
    // ---- scripting ----
    bool libraryPresent = true;
    std::set<int> missingOrdinals;  // entries the library does not offer
    Handle activeWindow = 0x100;
    Handle openResult = 0x200;    // what WTOpenA returns
    int closeResult = 1;          // what WTClose returns
    std::deque<tagPACKET> queue;  // packets waiting to be read
    // Called with the context description on every WTOpenA, to rewrite it as a library may.
    std::function<void(Bytes&)> onOpen;

    void SetInfo(std::uint32_t category, std::uint32_t index, Bytes answer);
    // Answers made of little-endian 32-bit integers.
    void SetInfoInts(std::uint32_t category, std::uint32_t index, const std::vector<std::int32_t>& values);
    // A zero-terminated text.
    void SetInfoText(std::uint32_t category, std::uint32_t index, const std::string& text);
    void RemoveInfo(std::uint32_t category, std::uint32_t index);
    // The default system context (category 4): its whole record and its output extents.
    void SetDefaultContext(const tagLOGCONTEXT& context);
    // A tablet that opens: interface present, device 0 named, the default context with the
    // given output extents, and pressure, orientation and rotation axes with the given maxima.
    void ScriptTablet(std::int32_t extentX, std::int32_t extentY, std::int32_t extentZ);

    // ---- what tests look at ----
    int loads = 0;             // attempts to load the library
    std::vector<int> lookups;  // the ordinal of every entry looked up
    int frees = 0;
    int entryCalls = 0;  // calls of any of the four entries
    int packetCalls = 0;
    std::vector<Handle> closed;  // every handle WTClose was given
    Bytes openedContext;         // the description WTOpenA was given last
    Handle openedWindow = 0;
    int openedEnable = 0;
    int opens = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> infoAsked;

    // ---- the library ----
    bool LoadLibrary() override;
    void FreeLibrary() override { ++frees; }
    bool HasEntry(int ordinal, const std::string& name) override;
    Bytes WTInfoA(std::uint32_t category, std::uint32_t index) override;
    Handle WTOpenA(Handle window, Bytes& context, int enable) override;
    int WTClose(Handle context) override;
    int WTPacketsGet(Handle context, int maxPackets, Bytes& packets) override;
    Handle GetActiveWindow() override { return activeWindow; }

private:
    std::map<std::pair<std::uint32_t, std::uint32_t>, Bytes> info_;
};

}  // namespace tablet::fake
