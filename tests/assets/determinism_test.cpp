// Generation is deterministic: running the generator again gives the very same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "asset_paths.h"

using namespace assettest;
namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(AssetGeneration, RunningAgainGivesTheSameBytes) {
    fs::path scratch = fs::temp_directory_path() / ("assetgen-again-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    // A fast subset that still covers fonts, pictures with captions, strips, WAV and Ogg.
    const char* groups[] = {"fonts", "menus", "cards", "heroine", "sound", "speech"};
    for (const char* group : groups) {
        std::string command = "\"" + AssetgenProgram() + "\" generate --manifest \"" + ManifestFile() + "\" --data \"" +
                              scratch.string() + "\" --group " + group + " --override \"" + OverrideDir() + "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int compared = 0;
    for (const auto& e : Manifest()) {
        bool inSubset = false;
        for (const char* group : groups) inSubset = inSubset || e.group == group;
        if (!inSubset) continue;
        fs::path again = scratch / e.path.substr(5);
        ASSERT_TRUE(fs::exists(again)) << again;
        EXPECT_EQ(Bytes(again), Bytes(FileOf(e.path))) << e.path << " differs between two runs";
        ++compared;
    }
    EXPECT_GT(compared, 200);
    fs::remove_all(scratch);
}
