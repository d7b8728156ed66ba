#pragma once
// The built pictures and side files the asset checks read.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "image_file.h"

namespace assettest {

// A built picture by its Data path, decoded once per test program.
inline const assetgen::Image& BuiltPicture(const std::string& path) {
    static std::map<std::string, assetgen::Image> loaded;
    auto it = loaded.find(path);
    if (it != loaded.end()) return it->second;
    const std::string file = FileOf(path);
    const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    return loaded[path] = jpeg ? assetgen::ReadJpeg(file) : assetgen::ReadPng(file);
}

// The tab-separated fields of one line of a side file.
inline std::vector<std::string> TabFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream cols(line);
    std::string col;
    while (std::getline(cols, col, '\t')) fields.push_back(col);
    return fields;
}

}  // namespace assettest
