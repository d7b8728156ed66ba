#pragma once
// Shared set-up for the widget tests: a game object with its paths pointed at a folder of
// generated pictures and sounds, the recording drawing fake, scripted mouse and keys, and a
// recording audio channel to hear what a widget plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/globals.h"
#include "framework/shell/fixed_rate_logic.h"
#include "framework/shell/game.h"
#include "framework/shell/game_fade.h"
#include "framework/shell/input.h"
#include "framework/shell/mouse_pointer.h"
#include "platform/audio.h"
#include "platform/fake/fake_graphics.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "tests/support/framework_globals.h"
#include "tests/support/wav.h"

namespace widgets_test {

// A channel that remembers the sounds cued on it.
class RecordingChannel : public platform::Channel {
public:
    void Cue(const platform::SoundPtr& sound) override { cued.push_back(sound ? sound->name : ""); }
    void Resume() override { playing = true; }
    void Pause() override {}
    void Stop() override { playing = false; }
    bool Playing() override { return playing; }
    void SetVolume(float v) override { volume = v; }
    void SetPan(float) override {}
    void SetRate(float) override {}

    std::vector<std::string> cued;
    bool playing = false;
    float volume = 1.0f;
};

// Writes a picture of the given size (opaque grey, so no pixel turns transparent).
inline void WritePicture(const std::filesystem::path& path, int w, int h) {
    platform::Pixmap pixmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixmap.WritePixel(x, y, 0xFF808080u);
    ASSERT_TRUE(platform::SavePixmapPNG(pixmap, path.string())) << path;
}

// A short 16-bit mono WAV of silence.
inline void WriteSound(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << PcmWav(1, 16, 22050, std::string(64 * 2, '\0'));
}

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("quillmere_widgets_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "menus");
        std::filesystem::create_directories(folder_ / "graphics");
        std::filesystem::create_directories(folder_ / "sound");
        platform::SetGraphics(&graphics_);
        Game = std::make_shared<TGame>();
        Game->FixedRateLogic->CalcMS();
        Game->MenuPath = (folder_ / "menus").string() + "/";
        Game->ImagePath = (folder_ / "graphics").string() + "/";
        Game->SoundPath = (folder_ / "sound").string() + "/";
        RestoreFrameworkGlobals();
        Delta = 1.0f;
        CreateKeyTables();
        WriteSound(folder_ / "sound" / "buttonMO.wav");
        WriteSound(folder_ / "sound" / "buttonclick.wav");
        // The standard dialog pictures.
        Menu("OK", 100, 40);
        Menu("Yes", 100, 40);
        Menu("No", 100, 40);
        Menu("Cancel", 100, 40);
    }

    void TearDown() override {
        Game.reset();
        platform::SetGraphics(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A menu picture and its mouse-over picture.
    void Menu(const std::string& name, int w, int h) {
        WritePicture(folder_ / "menus" / (name + ".png"), w, h);
        WritePicture(folder_ / "menus" / (name + "MO.png"), w, h);
    }
    void MenuOnly(const std::string& name, int w, int h) { WritePicture(folder_ / "menus" / (name + ".png"), w, h); }
    void Graphic(const std::string& name, int w, int h) { WritePicture(folder_ / "graphics" / (name + ".png"), w, h); }

    // ---- the pointer and keys as the event pump leaves them ----
    // The start of a tick: the clicks of the last tick are gone.
    void NewTick() { Game->Mouse->ClearMouseHit(); }
    void MoveTo(int x, int y) {
        Game->Mouse->x = x;
        Game->Mouse->y = y;
    }
    void Press(int x, int y) {
        MoveTo(x, y);
        Game->Mouse->ClearMouseHit();
        Game->Mouse->b1 = 1;
        Game->Mouse->h1 = 1;
        Game->Mouse->CalcButtonTotals();
    }
    void Release() {
        Game->Mouse->b1 = 0;
        Game->Mouse->CalcButtonTotals();
    }
    void Hold() {
        Game->Mouse->b1 = 1;
        Game->Mouse->CalcButtonTotals();
    }
    void KeyHit(int code) {
        KeyTablePress(code);
        KeyTableRelease(code);
    }
    void Type(const std::string& text) {
        for (unsigned char c : text) CharRingPush(c);
    }

    std::filesystem::path folder_;
    platform::fake::FakeGraphics graphics_;
};

}  // namespace widgets_test
