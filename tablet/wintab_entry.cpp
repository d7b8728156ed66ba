/*
 * Stands between the driver and the tablet library. The four stubs bind their entry through Bind
 * on first use, copy answers within the caller's block and answer 0 when the entry is not offered.
 * The loaded flag, the entry records and the list of bound entries are shared state, which
 * UnloadWintab resets before another library is installed.
 */
#include "tablet/wintab_entry.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kInfoOrdinal = 20;
constexpr int kOpenOrdinal = 21;
constexpr int kCloseOrdinal = 22;
constexpr int kPacketsGetOrdinal = 23;

WintabEntry g_info{"WTInfoA", kInfoOrdinal};
WintabEntry g_open{"WTOpenA", kOpenOrdinal};
WintabEntry g_close{"WTClose", kCloseOrdinal};
WintabEntry g_packets{"WTPacketsGet", kPacketsGetOrdinal};

bool g_loaded = false;
WintabEntry* g_bound = nullptr;

bool Bind(WintabEntry& entry) { return entry.bound || LoadWintabEntry(entry) != 0; }

// The library's answer may be longer than the caller's block; only what fits is copied.
std::size_t CopyInto(const WintabApi::Bytes& answer, TBank& block) {
    const std::size_t n = std::min(answer.size(), block.Size());
    if (n > 0) std::memcpy(block.Buf(), answer.data(), n);
    return n;
}

}  // namespace

int LoadWintabEntry(WintabEntry& entry) {
    WintabApi& api = GetWintabApi();
    if (!g_loaded) g_loaded = api.LoadLibrary();
    // Skipping a bound entry protects the list: linking it again while it is the head would make
    // it point to itself.
    if (g_loaded && !entry.bound) {
        entry.bound = api.HasEntry(entry.ordinal, entry.name);
        if (entry.bound) {
            entry.next = g_bound;
            g_bound = &entry;
        }
    }
    return entry.bound ? 1 : 0;
}

int UnloadWintab() {
    // The library is freed through the API still installed, so SetWintabApi has to swap it
    // afterwards.
    if (g_loaded) GetWintabApi().FreeLibrary();
    g_loaded = false;
    for (WintabEntry* entry : {&g_info, &g_open, &g_close, &g_packets}) {
        entry->bound = false;
        entry->next = nullptr;
    }
    g_bound = nullptr;
    return 0;
}

const WintabEntry* BoundWintabEntries() { return g_bound; }

int WTInfoA(std::uint32_t category, std::uint32_t index, TBank* output) {
    if (!Bind(g_info)) return 0;
    const WintabApi::Bytes answer = GetWintabApi().WTInfoA(category, index);
    // A 2000-byte answer returns 2000 here, but 1024 when it is copied into a 1024-byte block.
    if (!output) return static_cast<int>(answer.size());
    return static_cast<int>(CopyInto(answer, *output));
}

WintabApi::Handle WTOpenA(WintabApi::Handle window, TBank& context, int enable) {
    if (!Bind(g_open)) return 0;
    WintabApi::Bytes description(context.Buf(), context.Buf() + context.Size());
    const WintabApi::Handle handle = GetWintabApi().WTOpenA(window, description, enable);
    // Copied back whatever the handle is, so the block may change even when opening fails.
    CopyInto(description, context);
    return handle;
}

int WTClose(WintabApi::Handle context) {
    if (!Bind(g_close)) return 0;
    return GetWintabApi().WTClose(context);
}

int WTPacketsGet(WintabApi::Handle context, int maxPackets, TBank& packets) {
    if (!Bind(g_packets)) return 0;
    WintabApi::Bytes answer;
    const int moved = GetWintabApi().WTPacketsGet(context, maxPackets, answer);
    CopyInto(answer, packets);
    return std::max(moved, 0);
}
