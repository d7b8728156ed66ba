#pragma once
// The up to four choices of a dialogue page: each one's two written lines with its link, where
// its lines stand, whether it can be picked, and the one under the pointer.
#include <array>
#include <cstdint>
#include <string>

class TPageChoices {
public:
    // Choices are numbered 1 to 4.
    static constexpr int FIRST = 1;
    static constexpr int LAST = 4;

    float selstartx = 0.0f;
    // Each choice: its two lines and its link (entry 2).
    std::array<std::string, 3> Selection1, Selection2, Selection3, Selection4;
    std::array<std::array<float, 2>, 2> sel1XY{}, sel2XY{}, sel3XY{}, sel4XY{};
    std::uint8_t Sel1Active = 0, Sel2Active = 0, Sel3Active = 0, Sel4Active = 0;
    std::string chosenlink;
    std::uint16_t overselection = 0;

    // Choice k's lines, pickability and places (k from 1 to 4; anything else is choice 4).
    std::array<std::string, 3>& SelectionOf(int k);
    const std::array<std::string, 3>& SelectionOf(int k) const;
    std::uint8_t& SelActiveOf(int k);
    std::uint8_t SelActiveOf(int k) const;
    std::array<std::array<float, 2>, 2>& SelXYOf(int k);
    const std::array<std::array<float, 2>, 2>& SelXYOf(int k) const;
};
