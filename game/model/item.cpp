/*
 * Duplicates an item for separate use, passing null through.
 */
#include "game/model/item.h"

std::shared_ptr<TItem> CopyItem(const std::shared_ptr<TItem>& item) {
    if (!item) return nullptr;
    auto copy = std::make_shared<TItem>(*item);
    copy->saleschance = 0;
    return copy;
}
