#pragma once
// The words the word game hides, one drawn at random per game. The longest fill the board's
// 11 letter slots; a space shows as an empty slot.
#include <array>
#include <string_view>

inline constexpr int WORD_SLOTS = 11;

inline constexpr std::array<std::string_view, 20> WordList{
    "acrylic",  "stanza",   "mortgage",    "sidewalk",    "exhibit", "screentone",  "hot dogs",
    "souvenir", "terrazzo", "gesso",       "illustrator", "hemline", "research",    "sketching",
    "doodling", "line art", "stylization", "paintbrush",  "pattern", "accessories",
};

static_assert(
    [] {
        for (auto word : WordList) {
            if (word.empty() || word.size() > WORD_SLOTS) return false;
        }
        return true;
    }(),
    "every word fits the board");
