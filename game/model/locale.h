#pragma once
// One place of the travel itinerary and the item that unlocks it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TGameObject;

class TLocale {
public:
    std::string title;
    std::string subtitle;
    std::array<std::string, 14> Description;
    std::uint16_t total_lines = 0;
    std::shared_ptr<TGameObject> pic;
    std::string accessitem;
};
