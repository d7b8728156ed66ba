#pragma once
// What a market page put up for sale during a visit and how many sold, for the receipt.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSaleItemList;

class TSaleItem {
public:
    std::string itemname;
    std::int32_t salechance = 0;  // percent
    std::int32_t saleprice = 0;
    TSaleItemList* SaleItems = nullptr;  // the list it is in, if any
    std::uint16_t howmanysold = 0;

    static std::shared_ptr<TSaleItem> Create(const std::string& itemname, std::int32_t chance, std::int32_t price);
    // Leaves its list.
    int Kill();
};

class TSaleItemList {
public:
    TSaleItemList() = default;
    TSaleItemList(const TSaleItemList&) = delete;
    TSaleItemList& operator=(const TSaleItemList&) = delete;
    ~TSaleItemList();

    std::vector<std::shared_ptr<TSaleItem>> Items;
    std::int32_t totalsaleitems = 0;
    std::int32_t totalearned = 0;

    // A new entry at the end of the list.
    std::shared_ptr<TSaleItem> AddNew(const std::string& itemname, std::int32_t chance, std::int32_t price);
    // The first entry for that item, or nullptr (traced).
    std::shared_ptr<TSaleItem> Find(const std::string& itemname) const;
    // Empties the list; the money earned stays.
    int Kill();
    // Takes the entry out of the list (TSaleItem::Kill).
    void Remove(const TSaleItem* item);
};

// The sale records of the current visit.
extern std::shared_ptr<TSaleItemList> SaleItemList;
