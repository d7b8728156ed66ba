#pragma once
// The fixed lines a finished personal project shows in place of its description. They are
// compiled in, not part of the task tables, so they stay the same whatever the tables say.
#include <array>

// "Make My Own Comic Book" once it is done.
inline constexpr std::array<const char*, 2> COMIC_BOOK_DONE_LINES = {
    "Finished! The first issue of your very own comic is printed,",
    "and the stack of copies smells wonderfully of fresh ink.",
};

// Any "New Look:" project once it is done.
inline constexpr std::array<const char*, 2> NEW_LOOK_DONE_LINES = {
    "Finished! The new dress has joined your wardrobe.",
    "Open the inventory to see it and try it on.",
};

// The last part of a comic series ("#6"), on the project list.
inline constexpr std::array<const char*, 4> SERIES_END_LINES = {
    "The final issue is out and the series is complete.",
    "Six issues, countless late nights and one very",
    "crowded shelf of your own books. Readers are already",
    "asking what you will draw next.",
};

// A finished project whose completion reward is the last issue of a series.
inline constexpr std::array<const char*, 4> LAST_ISSUE_LINES = {
    "The last issue has gone to the printer.",
    "Every page is inked, lettered and coloured,",
    "and the story ends just the way you pictured it.",
    "Time to celebrate with the whole gang.",
};

// A finished project whose completion reward closes the book.
inline constexpr std::array<const char*, 4> BOOK_COMPLETE_LINES = {
    "The book is done, from the first sketch",
    "to the last illustration.",
    "Tobias turns every page twice and cannot",
    "stop smiling.",
};

// "Tobias's Request" once it is done.
inline constexpr std::array<const char*, 3> TOBIAS_THANKS_LINES = {
    "Tobias thanks you again and again.",
    "He says the pictures say everything he never",
    "managed to write down.",
};
