/*
 * Keeps sale records in a list that shares ownership of its entries with callers, while an added
 * entry holds a raw pointer back to the list. Through that pointer an entry's Kill finds the list
 * to leave.
 */
#include "game/model/sale_item.h"

#include "game/model/owned_list.h"
#include "platform/trace.h"

std::shared_ptr<TSaleItemList> SaleItemList;

std::shared_ptr<TSaleItem> TSaleItem::Create(const std::string& itemname, std::int32_t chance, std::int32_t price) {
    auto item = std::make_shared<TSaleItem>();
    item->itemname = itemname;
    item->salechance = chance;
    item->saleprice = price;
    return item;
}

int TSaleItem::Kill() {
    if (TSaleItemList* list = SaleItems) {
        // Cleared before Remove, which may release the last reference to this entry; no member is
        // touched afterwards.
        SaleItems = nullptr;
        list->Remove(this);
    }
    return 0;
}

// Callers may still hold entries from AddNew or Find, and their raw SaleItems pointer must not
// outlive the list.
TSaleItemList::~TSaleItemList() { ClearOwnedEntries(Items, &TSaleItem::SaleItems); }

std::shared_ptr<TSaleItem> TSaleItemList::AddNew(const std::string& itemname, std::int32_t chance, std::int32_t price) {
    auto item = TSaleItem::Create(itemname, chance, price);
    item->SaleItems = this;
    Items.push_back(item);
    totalsaleitems = static_cast<std::int32_t>(Items.size());
    return item;
}

std::shared_ptr<TSaleItem> TSaleItemList::Find(const std::string& itemname) const {
    for (const auto& item : Items) {
        if (item && item->itemname == itemname) return item;
    }
    platform::Trace("TSaleItemList.Find(): " + itemname + " not found.");
    return nullptr;
}

int TSaleItemList::Kill() {
    ClearOwnedEntries(Items, &TSaleItem::SaleItems);
    totalsaleitems = 0;
    return 0;
}

void TSaleItemList::Remove(const TSaleItem* item) { RemoveOwnedEntry(Items, item); }
