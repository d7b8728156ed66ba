#pragma once
// The small lists of records whose entries know their list and can leave it on their own
// (sale items, progressed and mastered skills).
#include <algorithm>
#include <memory>
#include <vector>

template <class Entry>
using OwnedEntries = std::vector<std::shared_ptr<Entry>>;

// Takes the entry out; the others keep their order.
template <class Entry>
void RemoveOwnedEntry(OwnedEntries<Entry>& items, const Entry* entry) {
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const std::shared_ptr<Entry>& item) { return item.get() == entry; }),
                items.end());
}

// Every entry forgets its list, which is emptied.
template <class Entry, class Base, class List>
void ClearOwnedEntries(OwnedEntries<Entry>& items, List* Base::*owner) {
    const OwnedEntries<Entry> leaving = std::move(items);
    items.clear();
    for (const auto& item : leaving) {
        if (item) (*item).*owner = nullptr;
    }
}
