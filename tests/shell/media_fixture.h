#pragma once
// A game object started as the program starts it (shared folder in a private data home, exit
// markers, `Init`) on the recording audio fake, with sound and picture files made up in memory.
// `Init` allocates the music, speech and escape channels; the fixture does not, so a start-up
// that forgot them fails every audio test.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "platform/audio.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_embedded.h"
#include "platform/fake/fake_system.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tests/support/framework_globals.h"
#include "tests/support/scoped_env.h"
#include "tests/support/wav.h"

// A mono 16-bit WAV of `samples` samples of a square wave.
inline std::string WavBytes(int samples = 64, int rate = 22050) {
    std::string data;
    for (int i = 0; i < samples; ++i) {
        AppendLE16(data, static_cast<std::uint16_t>((i / 8) % 2 ? 8000 : -8000));
    }
    return PcmWav(1, 16, rate, data);
}

// The bytes of a w x h PNG with `alpha` in every pixel.
inline std::string PngBytes(int w, int h) {
    platform::Pixmap pixmap(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) pixmap.WritePixel(x, y, 0xff336699u);
    }
    // Tests run in parallel processes: each writes a file of its own.
    static int made = 0;
    const std::string path =
        ::testing::TempDir() + "media_fixture_" + std::to_string(::getpid()) + "_" + std::to_string(++made) + ".png";
    EXPECT_TRUE(platform::SavePixmapPNG(pixmap, path));
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(platform::LoadFileBytes(path, bytes));
    std::remove(path.c_str());
    return std::string(bytes.begin(), bytes.end());
}

// Counts the options writes instead of touching the options file.
class RecordingGame : public TGame {
public:
    int iniUpdates = 0;
    int lastIniFlag = -1;
    int IniUpdate(int flag) override {
        ++iniUpdates;
        lastIniFlag = flag;
        return 0;
    }
};

class MediaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreFrameworkGlobals();
        ErrorsInGame = 0;  // fatal reports throw
        platform::SetAudio(&audio);
        platform::SetSystem(&sys);
        game = std::make_shared<RecordingGame>();
        Game = game;
        Game->SetSubPathWrapper("Brackenfold/Quillmere");
        Game->CheckGoodExit();
        Game->Init(0);
        Game->FixedRateLogic->CalcMS();  // 5 ms ticks
        Delta = 1.0f;
        Game->MusicPath = "incbin::Data/music/";
        Game->SoundPath = "incbin::Data/sound/";
        Game->SpeechPath = "incbin::Data/speech/";
        Game->ImagePath = "incbin::Data/graphics/";
        game->iniUpdates = 0;
        game->lastIniFlag = -1;
        audio.log.clear();
    }
    void TearDown() override {
        platform::SetAudio(nullptr);
        platform::SetSystem(nullptr);
        Game.reset();
        RestoreFrameworkGlobals();
    }

    platform::fake::FakeChannel& Fake(const ChannelPtr& channel) {
        return *std::static_pointer_cast<platform::fake::FakeChannel>(channel);
    }

    TempDir home{"media-fixture"};
    ScopedEnv xdg{"XDG_DATA_HOME", home.Path().c_str()};
    std::shared_ptr<RecordingGame> game;
    platform::fake::FakeAudio audio;
    platform::fake::FakeSystem sys;
    platform::ScopedEmbeddedFiles files;
};
