#pragma once
// What the page command language keeps between pages and the character test its parser uses.
#include <cstdint>
#include <string>
#include <vector>

// The memory of a random page choice: which pages of the list were used, and the last choice.
class TRandIfData {
public:
    std::vector<std::uint8_t> blocked_dif;
    std::int32_t last_e = 0;
};

// 1 when the text is one of "0" to "9", "-" or ".", else 0.
int IsNumberChar(const std::string& c);
