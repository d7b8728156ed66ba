// Generation is deterministic: running the generator again gives the very same bytes, the
// music the synthesiser plays and the lines the voice speaks included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "asset_paths.h"
#include "tests/support/files.h"

using namespace assettest;
namespace fs = std::filesystem;

namespace {

// The manifest's own line for a file.
std::string ManifestLine(const std::string& path) {
    std::ifstream in(ManifestFile());
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, path.size() + 1, path + "\t") == 0) return line;
    return "";
}

}  // namespace

TEST(AssetGeneration, RunningAgainGivesTheSameBytes) {
    fs::path scratch = fs::temp_directory_path() / ("assetgen-again-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    // Three tracks stand for the music, which takes a while to render: the rain's own noise,
    // a track the limiter holds down, and the longest, swung one.
    const char* tracks[] = {"Data/music/OUTSIDE_NIGHT_RAIN.ogg", "Data/music/OUTSIDE_DAY.ogg",
                            "Data/music/apartment.ogg"};
    {
        std::ofstream music(scratch / "music.tsv");
        for (const char* t : tracks) music << ManifestLine(t) << "\n";
    }
    // A fast subset that still covers fonts, pictures with captions, strips, WAV, Ogg and voice.
    const char* groups[] = {"fonts", "menus", "cards", "heroine", "sound", "speech", "music"};
    for (const char* group : groups) {
        std::string manifest = std::string(group) == "music" ? (scratch / "music.tsv").string() : ManifestFile();
        std::string command = "\"" + AssetgenProgram() + "\" generate --manifest \"" + manifest + "\" --data \"" +
                              (scratch / "Data").string() + "\" --group " + group + " --override \"" + OverrideDir() +
                              "\"";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int compared = 0;
    for (const auto& e : Manifest()) {
        bool inSubset = false;
        for (const char* group : groups) inSubset = inSubset || (e.group == group && e.group != "music");
        for (const char* t : tracks) inSubset = inSubset || e.path == t;
        if (!inSubset) continue;
        fs::path again = scratch / "Data" / e.path.substr(5);
        ASSERT_TRUE(fs::exists(again)) << again;
        EXPECT_EQ(ReadWhole(again), ReadWhole(FileOf(e.path))) << e.path << " differs between two runs";
        ++compared;
    }
    EXPECT_GT(compared, 200);
    fs::remove_all(scratch);
}

namespace {

int RunGenerator(const fs::path& manifest, const fs::path& data, const std::string& group, const fs::path& overrides) {
    std::string command = "\"" + AssetgenProgram() + "\" generate --manifest \"" + manifest.string() + "\" --data \"" +
                          data.string() + "\" --group " + group + " --override \"" + overrides.string() +
                          "\" 2>/dev/null";
    return std::system(command.c_str());
}

struct Scratch {
    fs::path dir;
    explicit Scratch(const std::string& name) : dir(fs::temp_directory_path() / (name + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() { fs::remove_all(dir); }
};

}  // namespace

TEST(AssetGeneration, AHandMadeFileReplacesTheGeneratedOne) {
    Scratch s("assetgen-override-");
    std::ofstream(s.dir / "manifest.tsv")
        << "Data/sound/buttonMO.wav\twav\t\t\t\t\t\tsound\tsfx\teffect=buttonMO\n"
           "Data/sound/buttonclick.wav\twav\t\t\t\t\t\tsound\tsfx\teffect=buttonclick\n";
    fs::create_directories(s.dir / "own" / "sound");
    std::ofstream(s.dir / "own" / "sound" / "buttonMO.wav", std::ios::binary) << "hand made";
    ASSERT_EQ(RunGenerator(s.dir / "manifest.tsv", s.dir / "Data", "sound", s.dir / "own"), 0);
    EXPECT_EQ(ReadWhole(s.dir / "Data" / "sound" / "buttonMO.wav"), "hand made");
    EXPECT_EQ(ReadWhole(s.dir / "Data" / "sound" / "buttonclick.wav"), ReadWhole(FileOf("Data/sound/buttonclick.wav")));
}

TEST(AssetGeneration, RefusesBrokenManifestsWithoutLeavingHalfFiles) {
    const char* cases[] = {
        "Data/sound/x.wav\twav\t\t\t\t\t\tsound\tsfx\teffect=no_such_sound\n",  // unknown effect
        "Data/sound/x.wav\twav\tsound\tsfx\n",                                  // too few fields
        "Data/graphics/x.png\tpng\t30\t10\t10\t10\t2\tsound\tcard\tface=1\n",   // cells disagree with the size
        "Data/../x.wav\twav\t\t\t\t\t\tsound\tsfx\teffect=buttonMO\n",          // outside the tree
        "Data/graphics/x.png\tpng\t10\t10\t\t\t\tsound\tno_recipe\t\n",         // unknown recipe
    };
    for (const char* line : cases) {
        Scratch s("assetgen-broken-");
        std::ofstream(s.dir / "manifest.tsv") << line;
        EXPECT_NE(RunGenerator(s.dir / "manifest.tsv", s.dir / "Data", "sound", s.dir / "own"), 0) << line;
        bool leftovers = false;
        if (fs::exists(s.dir / "Data"))
            for (const auto& f : fs::recursive_directory_iterator(s.dir / "Data")) leftovers |= f.is_regular_file();
        EXPECT_FALSE(leftovers) << line;
    }
}

// A speech synthesiser once spoke its first line on a machine (no settings in the home folder
// yet) differently from every later run. A home and a temporary folder that have never seen the
// voice stand in for that machine.
TEST(AssetGeneration, AFreshHomeSpeaksTheSameLine) {
    Scratch s("assetgen-fresh-home-");
    fs::create_directories(s.dir / "home");
    fs::create_directories(s.dir / "tmp");
    const std::string line = ManifestLine("Data/speech/PROMO.ogg");
    ASSERT_FALSE(line.empty());
    std::ofstream(s.dir / "manifest.tsv") << line << "\n";
    const std::string command = "env -u XDG_RUNTIME_DIR HOME=\"" + (s.dir / "home").string() + "\" TMPDIR=\"" +
                                (s.dir / "tmp").string() + "\" \"" + AssetgenProgram() + "\" generate --manifest \"" +
                                (s.dir / "manifest.tsv").string() + "\" --data \"" + (s.dir / "Data").string() +
                                "\" --group speech 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(ReadWhole(s.dir / "Data" / "speech" / "PROMO.ogg") == ReadWhole(FileOf("Data/speech/PROMO.ogg")))
        << "the line spoken in a fresh home differs from the build's";
    EXPECT_FALSE(fs::exists(s.dir / "home" / ".config")) << "the synthesiser wrote settings into the home folder";
}
