#pragma once
// A file's bytes as one string, for tests that check what a program wrote ("" when there is no
// such file).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
