/*
 * Serves month and day names one at a time from a fixed table, through a global read position that
 * callers can reset or move.
 */
#include "game/model/data_table.h"

#include <array>
#include <string_view>

namespace {
// Sunday must stay at index 12, the value of DATA_DAY_NAMES.
constexpr std::array<std::string_view, 19> kDataTable = {
    "January",  "February", "March",  "April",  "May",     "June",      "July",     "August", "September", "October",
    "November", "December", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};
}  // namespace

std::size_t DataReadPointer = 0;

void RestoreDataTable() { DataReadPointer = 0; }

void RestoreDataTable(std::size_t place) { DataReadPointer = place; }

std::string ReadData() {
    // At the end the position stays put, so further reads also return an empty string.
    if (DataReadPointer >= kDataTable.size()) return std::string();
    return std::string(kDataTable[DataReadPointer++]);
}
