#pragma once
// The four entries of the tablet library, bound on first use.
//
// Each entry is called through a stub of the same name. A stub binds its entry when it is not
// bound yet (so a missing library is tried again on every call), calls it when bound and
// otherwise answers 0. Answers are copied into the caller's block within the block's size.
#include <cstdint>

#include "tablet/bank.h"
#include "tablet/wintab_api.h"

struct WintabEntry {
    const char* name;
    int ordinal;
    bool bound = false;           // the library offers the entry
    WintabEntry* next = nullptr;  // the entry bound before this one
};

// Loads the library while it is not loaded, looks the entry up and, once bound, puts it at the
// head of the list of bound entries. 1 when the entry is bound afterwards.
int LoadWintabEntry(WintabEntry& entry);
// Frees the library and unbinds every entry. Returns 0.
int UnloadWintab();
// The most recently bound entry, the head of the list; nullptr when none is bound.
const WintabEntry* BoundWintabEntries();

// Copies the item into `output` (when given) within its size; the number of bytes copied, or
// without a block the size of the whole answer. 0 when the item does not exist.
int WTInfoA(std::uint32_t category, std::uint32_t index, TBank* output);
// Opens a context from the description in `context` and copies the library's version of it
// back within the block's size. The context handle; 0 on failure.
WintabApi::Handle WTOpenA(WintabApi::Handle window, TBank& context, int enable);
int WTClose(WintabApi::Handle context);
// Copies up to `maxPackets` packets into `packets` within its size; the number of packets moved.
int WTPacketsGet(WintabApi::Handle context, int maxPackets, TBank& packets);
