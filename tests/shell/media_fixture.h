#pragma once
// A game object on the recording audio fake, with sound and picture files made up in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "framework/shell/game.h"
#include "framework/base/globals.h"
#include "platform/audio.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_embedded.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tests/support/framework_globals.h"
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
    const std::string path = ::testing::TempDir() + "media_fixture_" +
                             std::to_string(::getpid()) + "_" + std::to_string(++made) + ".png";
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
        game = std::make_shared<RecordingGame>();
        Game = game;
        Game->FixedRateLogic->CalcMS();  // 5 ms ticks
        RestoreFrameworkGlobals();
        Delta = 1.0f;
        ErrorsInGame = 0;  // fatal reports throw
        platform::SetAudio(&audio);
        Game->MusicChannel = audio.AllocChannel();
        Game->SpeechChannel = audio.AllocChannel();
        Game->EscapeChannel = audio.AllocChannel();
        Game->MusicPath = "incbin::Data/music/";
        Game->SoundPath = "incbin::Data/sound/";
        Game->SpeechPath = "incbin::Data/speech/";
        Game->ImagePath = "incbin::Data/graphics/";
        audio.log.clear();
    }
    void TearDown() override {
        platform::SetAudio(nullptr);
        Game.reset();
    }

    platform::fake::FakeChannel& Fake(const ChannelPtr& channel) {
        return *std::static_pointer_cast<platform::fake::FakeChannel>(channel);
    }

    std::shared_ptr<RecordingGame> game;
    platform::fake::FakeAudio audio;
    platform::ScopedEmbeddedFiles files;
};
