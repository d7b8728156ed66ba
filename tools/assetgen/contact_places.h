#pragma once
// Contact sheets of the places and of the pictures with words, each picture composited as the
// game shows it (a venue under its overlays, the hub with its mirror, curtain and pig), so the
// sheet is what a player sees, only smaller.
#include <string>

namespace assetgen {

// Writes the sheet from the pictures under `dataDir` ("graphics/...", "menus/...") to `file`.
// A picture missing from `dataDir` leaves its cell empty, so older trees can be drawn too.
void WritePlacesSheet(const std::string& dataDir, const std::string& file);
void WriteWordsSheet(const std::string& dataDir, const std::string& file);

}  // namespace assetgen
