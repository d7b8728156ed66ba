/*
 * Keeps bytes_ equal to the sum of its entries' sizes, stamps entries with screen numbers, and
 * picks what to evict from those stamps without changing itself.
 */
#include "platform/sdl/texture_ledger.h"

#include <algorithm>
#include <tuple>

namespace platform::sdl {

void TextureLedger::Add(Id id, std::size_t bytes) {
    // Adding an id again replaces its entry; without this its old bytes would stay counted.
    Remove(id);
    entries_[id] = {bytes, screen_, added_++};
    bytes_ += bytes;
}

void TextureLedger::Remove(Id id) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return;
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void TextureLedger::Used(Id id) {
    const auto it = entries_.find(id);
    if (it != entries_.end()) it->second.screen = screen_;
}

std::vector<TextureLedger::Id> TextureLedger::OverBudget(std::size_t budget) const {
    std::vector<Id> chosen;
    if (budget == 0 || bytes_ <= budget) return chosen;
    std::vector<std::pair<Id, Entry>> older;
    for (const auto& entry : entries_) {
        if (entry.second.screen != screen_) older.push_back(entry);
    }
    // The map has no useful order. With 100 bytes held, a budget of 60 and old textures of 30 and
    // 20, both go: 70 is still too much.
    std::sort(older.begin(), older.end(), [](const auto& a, const auto& b) {
        return std::tie(a.second.screen, a.second.order) < std::tie(b.second.screen, b.second.order);
    });
    std::size_t left = bytes_;
    for (const auto& [id, entry] : older) {
        if (left <= budget) break;
        chosen.push_back(id);
        left -= entry.bytes;
    }
    return chosen;
}

}  // namespace platform::sdl
