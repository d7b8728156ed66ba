/*
 * Maps names to byte ranges that the store points at but does not own, and separately remembers
 * the address span of each registered table. RegisterEmbeddedEntries feeds both: rows go through
 * Add, then their overall span goes to AddTable for ReleasePages to walk. Nothing here takes a
 * lock.
 */
#include "platform/embedded_store.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

EmbeddedStore& EmbeddedStore::Instance() {
    static EmbeddedStore store;
    return store;
}

int EmbeddedStore::Add(const std::string& name, const unsigned char* data, std::size_t size) {
    // A null pointer is stored with size 0, whatever size was passed.
    auto [it, added] = files_.try_emplace(name, EmbeddedFile{data, data ? size : 0});
    (void)it;
    return added ? 1 : 0;
}

const EmbeddedFile* EmbeddedStore::Find(std::string_view name) const {
    auto it = files_.find(name);
    return it == files_.end() ? nullptr : &it->second;
}

int EmbeddedStore::Remove(std::string_view name) {
    const auto it = files_.find(name);
    if (it == files_.end()) return 0;
    // Only the name goes; the table spans stay, so ReleasePages still covers these bytes.
    files_.erase(it);
    return 1;
}

void EmbeddedStore::Clear() {
    files_.clear();
    tables_.clear();
}

void EmbeddedStore::AddTable(const unsigned char* begin, const unsigned char* end) {
    if (begin && end > begin) tables_.emplace_back(begin, end);
}

void EmbeddedStore::ReleasePages() const {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (const auto& [begin, end] : tables_) {
        // The start rounds up and the end down, so bytes sharing a page with a neighbour stay.
        // With 4096-byte pages, 5000 to 13000 becomes 8192 to 12288, one page.
        const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
        const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(end) / page * page;
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
}

std::size_t RegisterEmbeddedEntries(const EmbeddedEntry* entries, std::size_t count) {
    std::size_t added = 0;
    const unsigned char* begin = nullptr;
    const unsigned char* end = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        added +=
            static_cast<std::size_t>(EmbeddedStore::Instance().Add(entries[i].name, entries[i].data, entries[i].size));
        // An empty row is registered above but must not widen the span.
        if (!entries[i].data || entries[i].size == 0) continue;
        if (!begin || entries[i].data < begin) begin = entries[i].data;
        if (!end || entries[i].data + entries[i].size > end) end = entries[i].data + entries[i].size;
    }
    EmbeddedStore::Instance().AddTable(begin, end);
    return added;
}

// Replaced at link time by the generated table of the executable; unit tests and tools that
// are linked without it see an empty tree.
__attribute__((weak)) void RegisterEmbeddedData() {}

}  // namespace platform
