#include "tablet/wintab_api.h"

#include "platform/graphics.h"
#include "tablet/wintab_entry.h"

namespace {

// This system has no tablet library: it never loads and so never binds an entry. The game has
// one window, which counts as active while it is open.
class NoWintabApi : public WintabApi {
public:
    bool LoadLibrary() override { return false; }
    void FreeLibrary() override {}
    bool HasEntry(int, const std::string&) override { return false; }
    Bytes WTInfoA(std::uint32_t, std::uint32_t) override { return {}; }
    Handle WTOpenA(Handle, Bytes&, int) override { return 0; }
    int WTClose(Handle) override { return 0; }
    int WTPacketsGet(Handle, int, Bytes&) override { return 0; }
    Handle GetActiveWindow() override { return platform::GetGraphics().IsOpen() ? kGameWindow : 0; }

private:
    static constexpr Handle kGameWindow = 1;
};

NoWintabApi g_none;
WintabApi* g_api = &g_none;

}  // namespace

WintabApi& GetWintabApi() { return *g_api; }

void SetWintabApi(WintabApi* api) {
    UnloadWintab();
    g_api = api ? api : &g_none;
}
