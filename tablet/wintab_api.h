#pragma once
// What the tablet driver needs of the system: the tablet vendor's library with its four entries,
// and the window that has the focus.
//
// No vendor tablet library exists on this system, so the default implementation has none: it
// cannot be loaded, offers no entry and answers 0 everywhere, and the driver falls back to the
// mouse the first time it is opened. Tests install a scripted library (fake/fake_wintab_api.h).
#include <cstdint>
#include <string>
#include <vector>

class WintabApi {
public:
    using Handle = std::uint32_t;
    using Bytes = std::vector<std::uint8_t>;

    virtual ~WintabApi() = default;

    // Loads the library; false when it cannot be loaded.
    virtual bool LoadLibrary() = 0;
    virtual void FreeLibrary() = 0;
    // Whether the loaded library offers an entry, looked up by its ordinal (by name when 0).
    virtual bool HasEntry(int ordinal, const std::string& name) = 0;

    // The entries, called only once they are bound. Each answer may be of any length: the
    // binding layer copies it into the caller's block within that block's size.
    // The bytes of one information item; empty when the item does not exist.
    virtual Bytes WTInfoA(std::uint32_t category, std::uint32_t index) = 0;
    // Opens a context on the window from the context description, which it may rewrite;
    // 0 on failure.
    virtual Handle WTOpenA(Handle window, Bytes& context, int enable) = 0;
    // Non-zero on success.
    virtual int WTClose(Handle context) = 0;
    // Moves up to `maxPackets` packets from the queue into `packets`; the number moved.
    virtual int WTPacketsGet(Handle context, int maxPackets, Bytes& packets) = 0;

    // The window that has the focus; 0 when there is none.
    virtual Handle GetActiveWindow() = 0;
};

// The library in use: the built-in one without a tablet until a test installs another.
WintabApi& GetWintabApi();
// The caller keeps ownership; nullptr restores the built-in one. Every bound entry is forgotten
// first, so nothing stays bound to the library that is replaced.
void SetWintabApi(WintabApi* api);
