#pragma once
// The names of the game's embedded pictures and spoken lines, from the asset manifest.
#include <set>
#include <string>

#include "framework/shell/bank_names.h"
#include "tools/datac/diagnostics.h"

namespace datac {

struct AssetNames {
    // Picture bank names (file names without extension), looked up in any case.
    std::set<std::string, UpperNameLess> pictures;
    // Exact embedded paths ("Data/graphics/BACKGROUNDS_PARK.jpg").
    std::set<std::string> files;
    // Spoken lines, looked up in any case.
    std::set<std::string, UpperNameLess> speech;
};

// Reads the manifest's first column; an unreadable manifest is a problem.
AssetNames ReadAssetNames(const std::string& manifest_path, Diagnostics& diagnostics);

}  // namespace datac
