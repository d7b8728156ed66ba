#pragma once
// The cast's contact sheet: the first picture of every mood of every person, large enough to
// judge faces and outlines; with a second data folder, each beside its older self.
#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

// Writes the sheet of the pictures under `data` (a folder standing for "Data/"); with `before`
// (another such folder), each picture follows the same picture from there.
void WriteCastSheet(const std::vector<Entry>& entries, const std::string& data, const std::string& before,
                    const std::string& file);

}  // namespace assetgen
