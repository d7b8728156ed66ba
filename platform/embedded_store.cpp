#include "platform/embedded_store.h"

namespace platform {

EmbeddedStore& EmbeddedStore::Instance() {
    static EmbeddedStore store;
    return store;
}

int EmbeddedStore::Add(const std::string& name, const unsigned char* data, std::size_t size) {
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
    files_.erase(it);
    return 1;
}

void EmbeddedStore::Clear() { files_.clear(); }

std::size_t RegisterEmbeddedEntries(const EmbeddedEntry* entries, std::size_t count) {
    std::size_t added = 0;
    for (std::size_t i = 0; i < count; ++i)
        added += static_cast<std::size_t>(
            EmbeddedStore::Instance().Add(entries[i].name, entries[i].data, entries[i].size));
    return added;
}

// Replaced at link time by the generated table of the executable; unit tests and tools that
// are linked without it see an empty tree.
__attribute__((weak)) void RegisterEmbeddedData() {}

}  // namespace platform
