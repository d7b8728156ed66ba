/*
 * Runs the options code against a temporary folder, with home as the user's data folder and
 * program as the installed one. SetUp installs the fakes and restores the globals before it
 * creates the game, so a test can write an options or default file first, then call Start, then
 * compare OptionLines. TearDown undoes this in an order that lets the game go first.
 */
#pragma once
// A game object started as the program starts it (shared folder, exit markers, options) in a
// temporary data home, with the fake window, system and input installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/ini_file.h"
#include "framework/shell/input.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "tests/support/files.h"
#include "tests/support/framework_globals.h"
#include "tests/support/scoped_env.h"

namespace fs = std::filesystem;

// Binary mode keeps CR LF as written, and an older file at the path is replaced whole.
inline void WriteWhole(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = scratch.Path();
        fs::create_directories(root / "home");
        fs::create_directories(root / "program");
        xdg.emplace("XDG_DATA_HOME", (root / "home").c_str());
        platform::SetGraphics(&gfx);
        platform::SetInput(&input);
        platform::SetSystem(&sys);
        RestoreFrameworkGlobals();
        CreateKeyTables();
        ErrorsInGame = 0;
        Game = std::make_shared<TGame>();
        Game->DataPrefix = (root / "program").string() + "/";
    }
    void TearDown() override {
        // Released while the fakes are still installed, so that its clean-up doesn't meet null
        // platform pointers.
        Game.reset();
        platform::SetGraphics(nullptr);
        platform::SetInput(nullptr);
        platform::SetSystem(nullptr);
        xdg.reset();
        RestoreFrameworkGlobals();
        fs::remove_all(root);
    }

    fs::path Folder() const { return root / "home" / "Brackenfold" / "Quillmere"; }
    // The extension is added, not swapped: a program file app.bin gives app.bin.ini.
    fs::path OptionsFile() const { return Folder() / (fs::path(ReleaseAppFile()).filename().string() + ".ini"); }
    fs::path DefaultFile() const { return root / "program" / "data" / "Default.ini"; }
    // Start-up's order: shared folder, exit markers, options.
    void Start() {
        Game->SetSubPathWrapper("Brackenfold/Quillmere");
        Game->CheckGoodExit();
        Game->Init(0);
    }
    // Splits strictly at CR LF, so a bare LF stays inside its line and a final CR LF adds no empty
    // line. A last line without its ending is marked: "a", CR LF, "b" gives "a" and "b<no CR LF>".
    std::vector<std::string> OptionLines() const {
        std::vector<std::string> lines;
        std::string text = ReadWhole(OptionsFile());
        std::size_t at = 0;
        while (at < text.size()) {
            const auto end = text.find("\r\n", at);
            if (end == std::string::npos) {
                lines.push_back(text.substr(at) + "<no CR LF>");
                break;
            }
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    TempDir scratch{"options"};
    fs::path root;
    std::optional<ScopedEnv> xdg;
    platform::fake::FakeGraphics gfx;
    platform::fake::FakeInput input;
    platform::fake::FakeSystem sys;
};
