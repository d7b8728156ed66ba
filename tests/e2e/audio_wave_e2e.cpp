// The game's sound path end to end through OpenAL Soft: its wave-file output stands in for a
// sound card, and what it wrote must not be silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_sound.h"
#include "platform/audio.h"
#include "platform/stream.h"
#include "tests/support/wav.h"

namespace {

// The slash is added to the folder from the environment alone, as TempDir already ends in one.
std::string Folder() {
    const char* dir = std::getenv("QUILLMERE_E2E_OUT");
    return dir ? std::string(dir) + "/" : ::testing::TempDir();
}

// Writes half a second of a square wave: 11025 samples whose sign changes every 25, so a period is
// 50 samples and the pitch 22050 / 50 = 441 Hz. The level of 12000 is about 0.37 of full scale,
// well above the 0.05 that counts as loud below.
void WriteTone(const std::string& path) {
    const int rate = 22050, samples = rate / 2;
    std::string data;
    for (int i = 0; i < samples; ++i) {
        AppendLE16(data, static_cast<std::uint16_t>((i / 25) % 2 ? 12000 : -12000));
    }
    std::ofstream out(path, std::ios::binary);
    out << PcmWav(1, 16, rate, data);
}

TEST(AudioWaveE2E, AGameSoundReachesOpenALSoftsWaveOutput) {
    const std::string folder = Folder();
    const std::string wave = folder + "audio_wave_out.wav";
    const std::string conf = folder + "alsoft_wave.conf";
    // Removes the output of an earlier run, which could otherwise pass for this one's.
    std::remove(wave.c_str());
    {
        // The block closes the file, so the configuration is fully written before OpenAL Soft
        // reads it.
        std::ofstream out(conf);
        out << "[general]\ndrivers=wave\n[wave]\nfile=" << wave << "\n";
    }
    // OpenAL Soft reads its configuration on first use, which is below.
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    const std::string tone = folder + "audio_wave_tone.wav";
    WriteTone(tone);

    auto audio = platform::CreateOpenALAudio();
    platform::SetAudio(audio.get());
    Game = std::make_shared<TGame>();
    Game->FixedRateLogic->CalcMS();
    Game->ChangeSoundDriver("OpenAL Generic Software", 0);
    ASSERT_EQ(Game->SoundDriver, "OpenAL Generic Software");
    Game->ChannelsCreate(16);

    auto sound = TGameSound::Create(tone, 0);
    ASSERT_NE(Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f), nullptr);
    // Mixing goes on in OpenAL Soft's own thread meanwhile. The wait is longer than the 500 ms of
    // the tone.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    // Closing the device finishes the file.
    Game->Kill();
    Game.reset();
    audio->SetDriver("None");
    // Takes the pointer out of the platform before the local audio object that owns it is
    // destroyed at the end of the test.
    platform::SetAudio(nullptr);

    std::vector<unsigned char> bytes;
    ASSERT_TRUE(platform::LoadFileBytes(wave, bytes)) << wave;
    // Walk the chunks: the format tells 16-bit integers from 32-bit floats.
    auto u16 = [&](std::size_t at) { return static_cast<unsigned>(bytes[at] | (bytes[at + 1] << 8)); };
    auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    unsigned format = 0, bits = 0;
    std::size_t data = 0, dataSize = 0;
    // Chunks start at byte 12, after "RIFF", the size and "WAVE". Each has an 8-byte header, so
    // the loop ends when fewer bytes than that are left.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
        const std::size_t size = u32(at + 4);
        if (id == "fmt ") {
            format = u16(at + 8);
            bits = u16(at + 22);
            // 0xFFFE marks the extensible format, where the real tag is in the first two bytes of
            // the sub-format, 24 bytes into the chunk's body.
            if (format == 0xFFFE) format = u16(at + 32);  // the sub-format's tag
        } else if (id == "data") {
            data = at + 8;
            // Limits the size to what the file holds, so the sample loop can't read past the end.
            dataSize = std::min(size, bytes.size() - data);
            break;
        }
        // A chunk of odd size is followed by a padding byte that its size doesn't count.
        at += 8 + size + (size & 1);
    }
    // A data body can't begin at 0, so 0 means that no chunk was found.
    ASSERT_NE(data, 0u) << "no data chunk";
    ASSERT_TRUE((format == 1 && bits == 16) || (format == 3 && bits == 32)) << "format " << format << " bits " << bits;
    long loud = 0;
    for (std::size_t i = data; i + bits / 8 <= data + dataSize; i += bits / 8) {
        float value;
        if (bits == 16) {
            value = static_cast<std::int16_t>(u16(i)) / 32768.0f;
        } else {
            // Copies the bits into the float, as a cast would convert the integer's value instead.
            const std::uint32_t raw = u32(i);
            std::memcpy(&value, &raw, sizeof value);
        }
        if (value > 0.05f || value < -0.05f) ++loud;
    }
    // Counts samples of all channels together, so the limit holds for any channel layout. The tone
    // alone has 11025 samples, which leaves a wide margin.
    EXPECT_GT(loud, 1000) << "the wave output is silent";
}

}  // namespace
