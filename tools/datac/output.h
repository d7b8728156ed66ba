#pragma once
// The game's data files made from compiled content with the game's own writers.
#include <map>
#include <string>

#include "tools/datac/content.h"

namespace datac {

// Embedded path ("itm files/quillmere07.itm") to file bytes, for every file the content makes.
std::map<std::string, std::string> BuildDataFiles(const Content& content);

// Writes the files below data_folder, rewriting only those whose bytes changed, and removes
// page files the content no longer has. Returns how many files were written; -1 (with the
// reason in `error`) when one cannot be written.
int WriteDataFiles(const std::map<std::string, std::string>& files, const std::string& data_folder, std::string& error);

}  // namespace datac
