// The options file reader: the bytes are the player's options file, read as the program reads
// it at start (the list filled with the defaults, the file loaded over it and saved back, the
// values turned into options), plus the single-value reader and the copier used when the
// default options are restored.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/ini_file.h"
#include "platform/fake/fake_system.h"
#include "platform/system.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TGame* game = new TGame();   // kept for the whole run, as the program keeps its own
    platform::fake::FakeSystem system;  // fresh, so recorded notices do not pile up
    platform::SetSystem(&system);
    ErrorsInGame = 0;
    ErrorLogEnabled = 0;

    const std::string file = fuzz::ScratchFolder::Write("Options.ini", data, size);
    try {
        ReadIniValue(file, "profile name");
        ReplaceIniValue(file, (fuzz::ScratchFolder::Path() / "Copy.ini").string(), "profile name", "Someone");
        game->Ini->FileName = (fuzz::ScratchFolder::Path() / "Options").string();
        game->IniFill();
        game->Ini->Load();
        game->IniExtract();
    } catch (const std::runtime_error&) {
        // A file that cannot be written back is a fatal report (a throw without a window).
    }
    platform::SetSystem(nullptr);
    return 0;
}
