#pragma once
// The program's inline table of constant data, read in order from a moving read position.
#include <cstddef>
#include <string>

extern std::size_t DataReadPointer;

// Named places in the table a reader can move the read position to.
constexpr std::size_t DATA_MONTH_NAMES = 0;
constexpr std::size_t DATA_DAY_NAMES = 12;

// Sets the read position to the table's first entry.
void RestoreDataTable();
// Moves the read position to a named place.
void RestoreDataTable(std::size_t place);
// The entry at the read position ("" past the end), then moves on.
std::string ReadData();
