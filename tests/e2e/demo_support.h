#pragma once
// What the end-to-end demo programs share: the real platform, their own pictures and sounds in
// a scratch folder, a game object pointed at that folder, one output line per event for the
// test script to read, and the main loop with a clean end.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/fixed_rate_logic.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "framework/toolkit/toolkit.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "tests/e2e/real_platform.h"
#include "tests/support/wav.h"

namespace demo {

inline void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// A flat picture with a white border two pixels wide.
inline void Picture(const std::filesystem::path& path, int w, int h, std::uint32_t argb) {
    platform::Pixmap pixmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            pixmap.WritePixel(x, y, edge ? 0xFFFFFFFFu : argb);
        }
    platform::SavePixmapPNG(pixmap, path.string());
}

inline void Silence(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << PcmWav(1, 16, 22050, std::string(64, '\0'));
}

// The real SDL window, OpenGL drawing, SDL input and OpenAL sound, installed for the whole run.
using RealPlatform = ::RealPlatform;

// A scratch folder of this process for the demo's pictures and sounds, with the folders the
// game object reads from.
inline std::filesystem::path ScratchRoot(const std::string& demo) {
    const auto root = std::filesystem::temp_directory_path() / ("quillmere_" + demo + "_" + std::to_string(::getpid()));
    for (const char* folder : {"menus", "graphics", "sound"}) std::filesystem::create_directories(root / folder);
    return root;
}

// The game object, with the toolkit installed as the start-up installs it, its window open
// and its paths in the scratch folder.
inline void CreateGame(const std::filesystem::path& root, const std::string& title) {
    CreateKeyTables();
    ScreenWidth = 800;
    ScreenHeight = 600;
    AppTitle = title;
    InstallToolkit();
    Game = std::make_shared<TGame>();
    Game->FixedRateLogic->Create();
    Game->FixedRateLogic->Init();
    Game->ChannelsCreate(16);
    Game->SetImagePath((root / "graphics").string());
    Game->SetSoundPath((root / "sound").string());
    Game->SetMenuPath((root / "menus").string());
    Game->GraphicsCreate();
}

// Runs the frames until the demo asks for the end, then removes the scratch folder and ends
// the process with status 0.
[[noreturn]] inline void Run(const std::filesystem::path& root) {
    Say("ready");
    for (;;) {
        if (Game->MainLogicLoop() == -1) break;
        Game->ScreenDraw();
    }
    Say("bye");
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    platform::GetGraphics().Close();
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace demo
