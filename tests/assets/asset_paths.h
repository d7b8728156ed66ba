#pragma once
// Where the tests find the generated tree, the manifest and the inventories (set by CMake).
#include <string>

#include "manifest.h"

namespace assettest {

inline std::string DataDir() { return QUILLMERE_TEST_DATA_DIR; }
inline std::string ManifestFile() { return QUILLMERE_TEST_MANIFEST; }
inline std::string InventoryDir() { return QUILLMERE_TEST_INVENTORY_DIR; }
inline std::string AssetgenProgram() { return QUILLMERE_TEST_ASSETGEN; }
inline std::string OverrideDir() { return QUILLMERE_TEST_OVERRIDE_DIR; }
// The build keeps its listening excerpts beside the generated tree.
inline std::string ListeningDir() { return DataDir() + "/../listening"; }

// "Data/graphics/x.png" -> "<data dir>/graphics/x.png"
inline std::string FileOf(const std::string& dataPath) { return DataDir() + "/" + dataPath.substr(5); }

inline const std::vector<assetgen::Entry>& Manifest() {
    static const std::vector<assetgen::Entry> entries = assetgen::ReadManifest(ManifestFile());
    return entries;
}

}  // namespace assettest
