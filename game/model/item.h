#pragma once
// An item template of the item table, or the heroine's own copy of one with a count.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TItem {
public:
    virtual ~TItem() = default;

    std::string name;
    std::array<std::string, 4> description;
    std::string iconaddy;
    std::uint16_t itemtype = 0;  // ITEM_QUEST .. ITEM_MISC
    std::int32_t value = 0;
    std::int32_t saleschance = 0;
    std::int32_t count = 0;
    std::int32_t maxcount = 0;
    std::array<std::int32_t, 10> Stat{};
    std::string largegraphicaddy;
};

// Item types; only their totals matter to the rules.
constexpr std::uint16_t ITEM_QUEST = 0;
constexpr std::uint16_t ITEM_EQUIPMENT = 1;
constexpr std::uint16_t ITEM_CONSUMABLE = 2;
constexpr std::uint16_t ITEM_MISC = 3;

using TItemMap = std::map<std::string, std::shared_ptr<TItem>>;

// A new item with every field of `item` but the sale chance, which starts again at 0.
std::shared_ptr<TItem> CopyItem(const std::shared_ptr<TItem>& item);
