// The options file reader: the bytes are the player's options file, read as the program reads
// it at start (the list filled with the defaults, the file loaded over it and saved back, the
// values turned into options), plus the single-value reader and the copier used when the
// default options are restored.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/shell/game.h"
#include "framework/shell/globals.h"
#include "framework/shell/ini_file.h"
#include "platform/fake/fake_system.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

// A private scratch folder for this process, removed when it ends. In memory where there is
// such a file system: saving the options syncs the file to disk, far too slow on a real disk.
struct ScratchFolder {
    ScratchFolder() {
        std::error_code ec;
        const fs::path root = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm")
                                                               : fs::temp_directory_path();
        std::string pattern = (root / "ini_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

const fs::path& Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TGame* game = new TGame();  // kept for the whole run, as the program keeps its own
    platform::fake::FakeSystem system;
    platform::SetSystem(&system);
    ErrorsInGame = 0;
    ErrorLogEnabled = 0;

    const fs::path base = Scratch() / "Options";
    const std::string file = base.string() + ".ini";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        ReadIniValue(file, "profile name");
        ReplaceIniValue(file, (Scratch() / "Copy.ini").string(), "profile name", "Someone");
        game->Ini->FileName = base.string();
        game->IniFill();
        game->Ini->Load();
        game->IniExtract();
    } catch (const std::runtime_error&) {
        // A file that cannot be written back is a fatal report (a throw without a window).
    }
    platform::SetSystem(nullptr);
    return 0;
}
