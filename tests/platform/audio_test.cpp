/*
 * Checks sound decoding and three audio back ends: the silent one in place when none is set, the
 * OpenAL one, and a fake that logs its calls. Sounds are built in memory as WAV or Ogg bytes and
 * passed through DecodeSound; the result is checked for its shape or handed to a channel by
 * PlaySound or Cue. A driver name is accepted only after EnableOpenALDrivers has made it known.
 * The OpenAL checks are written to hold with or without a sound device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/fake/fake_audio.h"
#include "tests/platform/ogg_tone.h"
#include "tests/support/wav.h"

namespace {

std::string Wav(int channels, int bits, int frames, int rate = 8000) {
    std::string samples;
    for (int i = 0; i < frames * channels; ++i) {
        // 16-bit samples form a ramp in steps of 100 that wraps at 65536; 8-bit ones are all 200,
        // so a test can work out the decoded value by hand.
        if (bits == 16) {
            AppendLE16(samples, static_cast<std::uint16_t>(i * 100));
        } else {
            samples += static_cast<char>(200);
        }
    }
    return PcmWav(channels, bits, rate, samples);
}

// One second of a 440 Hz tone encoded with libvorbis.
std::string Ogg(int channels) { return OggTone(channels, 22050, 22050, 440); }

platform::SoundPtr Decode(const std::string& bytes, int flags = 0) {
    return platform::DecodeSound(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), flags);
}

TEST(SoundDecode, WavTable) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        int channels;
        std::size_t samples;
    };
    // 100 mono frames take 200 bytes of samples; cutting 50 off the end leaves 150, hence the 75
    // samples expected below.
    std::string truncated = Wav(1, 16, 100);
    truncated.resize(truncated.size() - 50);
    std::string float32 = Wav(1, 16, 10);
    float32[20] = 3;  // format 3: floating point
    const Case cases[] = {
        {"mono 16-bit", Wav(1, 16, 100), true, 1, 100},
        {"stereo 16-bit", Wav(2, 16, 100), true, 2, 200},
        {"mono 8-bit", Wav(1, 8, 50), true, 1, 50},
        {"truncated data keeps what it has", truncated, true, 1, 75},
        {"not PCM", float32, false, 0, 0},
        {"not a sound", "hello there, not a sound", false, 0, 0},
        {"empty", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        auto sound = Decode(c.bytes);
        EXPECT_EQ(sound != nullptr, c.ok) << c.what;
        // Rows that must fail end here, since there is no sound to look into.
        if (!sound) continue;
        EXPECT_EQ(sound->ChannelCount(), c.channels) << c.what;
        EXPECT_EQ(sound->Samples().size(), c.samples) << c.what;
        EXPECT_EQ(sound->Rate(), 8000) << c.what;
    }
    auto eight = Decode(Wav(1, 8, 1));
    // 8-bit WAV samples are unsigned around 128, so 200 is 72 above silence and scales to 18432 in
    // 16 bits.
    EXPECT_EQ(eight->Samples()[0], (200 - 128) * 256);
}

TEST(SoundDecode, OggVorbisDecodesAndKeepsTheLoopFlag) {
    for (int channels : {1, 2}) {
        auto sound = Decode(Ogg(channels), platform::SOUND_LOOP);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->ChannelCount(), channels);
        EXPECT_EQ(sound->Rate(), 22050);
        EXPECT_NEAR(sound->Seconds(), 1.0, 0.01);
        EXPECT_TRUE(sound->Loop());
        int loud = 0;
        // Vorbis is lossy, so exact samples can't be compared; counting those above about a
        // quarter of full scale tells a tone from silence or faint noise.
        for (auto s : sound->Samples()) loud += std::abs(s) > 8000 ? 1 : 0;
        EXPECT_GT(loud, 1000) << "the tone survives";
    }
    EXPECT_FALSE(Decode(Wav(1, 16, 4))->Loop());
}

TEST(SoundDecode, MissingFileIsNull) { EXPECT_EQ(platform::LoadSound("/nonexistent/sound.wav", 0), nullptr); }

TEST(SilentAudio, EveryCallIsASafeNoOp) {
    // Clearing the installed audio first makes GetAudio hand out the silent one, whatever an
    // earlier test left behind.
    platform::SetAudio(nullptr);
    auto& audio = platform::GetAudio();
    EXPECT_EQ(audio.DriverName(), "None");
    EXPECT_FALSE(audio.SetDriver("OpenAL Generic Software")) << "not yet made known";
    audio.EnableOpenALDrivers();
    EXPECT_TRUE(audio.SetDriver("OpenAL Generic Software")) << "chosen even with no device";
    EXPECT_FALSE(audio.SetDriver("FreeAudio"));
    // The accepted driver name does not show here: the silent audio goes on reporting None, unlike
    // the OpenAL one tested below.
    EXPECT_EQ(audio.DriverName(), "None");
    auto channel = audio.PlaySound(Decode(Wav(1, 16, 10)));
    ASSERT_NE(channel, nullptr);
    channel->SetVolume(0.5f);
    channel->SetPan(-1);
    channel->SetRate(2);
    channel->Pause();
    channel->Resume();
    EXPECT_FALSE(channel->Playing());
    channel->Stop();
    // A null sound on a stopped channel has nothing to check but that the call returns.
    audio.CueSound(nullptr, channel);
}

TEST(OpenALAudio, DriversByNameAndNoDeviceIsSafe) {
    auto audio = platform::CreateOpenALAudio();
    EXPECT_EQ(audio->DriverName(), "None");
    EXPECT_FALSE(audio->SetDriver("OpenAL Generic Software")) << "not yet made known";
    for (const char* other : {"FreeAudio", "DirectSound"}) {
        EXPECT_FALSE(audio->SetDriver(other));
        EXPECT_EQ(audio->DriverName(), "None");
    }
    // Channels made before any device stay safe whatever happens next.
    auto early = audio->AllocChannel();
    // 8000 frames at 8000 Hz last one second, or about 0.67 s at the rate of 1.5 set below, so the
    // sound should not run out between the two Playing checks.
    auto sound = Decode(Wav(1, 16, 8000));
    early->Cue(sound);
    early->Resume();
    EXPECT_FALSE(early->Playing());
    audio->EnableOpenALDrivers();
    // Whether a device opens depends on the machine; either way the driver is chosen and the
    // calls are safe (the wave-file end-to-end test hears it with a device).
    EXPECT_TRUE(audio->SetDriver("OpenAL Generic Software"));
    EXPECT_EQ(audio->DriverName(), "OpenAL Generic Software");
    auto channel = audio->PlaySound(sound);
    channel->SetVolume(0.2f);
    channel->SetPan(0.5f);
    channel->SetRate(1.5f);
    // True only if a device opened; comparing with this value after the pause lets the same check
    // serve machines with and without sound.
    const bool heard = channel->Playing();
    channel->Pause();
    EXPECT_EQ(channel->Playing(), heard) << "paused has not ended";
    channel->Stop();
    EXPECT_FALSE(channel->Playing());
    // The channel is still held when its driver goes away, so the cue and resume after this run on
    // a channel that has outlived its device.
    EXPECT_TRUE(audio->SetDriver("None"));
    EXPECT_FALSE(channel->Playing());
    channel->Cue(sound);
    channel->Resume();
}

TEST(FakeAudio, RecordsChannelOperations) {
    platform::fake::FakeAudio audio;
    auto sound = Decode(Wav(1, 16, 4));
    // The name is set before playing because the log's cue entry carries it.
    sound->name = "beep";
    auto channel = audio.PlaySound(sound);
    channel->SetVolume(0.5f);
    // PlaySound alone accounts for the first three entries, in the order allocate, cue, resume;
    // the volume follows from the separate call.
    EXPECT_EQ(audio.log, (std::vector<std::string>{"alloc 1", "cue 1 beep", "resume 1", "volume 1 0.5"}));
    EXPECT_TRUE(channel->Playing());
    audio.FinishAll();
    EXPECT_FALSE(channel->Playing());
}

}  // namespace

namespace {

// Mangled sound files decode to something or to nothing, never past their bytes.
TEST(SoundDecode, MangledFilesDecodeSafely) {
    // The fixed seed repeats the same damage on each run, so a failing round can be replayed.
    std::mt19937 random(99);
    const std::string sources[] = {Wav(2, 16, 200), Ogg(1)};
    for (const std::string& source : sources) {
        for (int round = 0; round < 150; ++round) {
            std::string bytes = source;
            const int edits = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < edits; ++i) {
                const std::size_t at = random() % bytes.size();
                if (random() % 4 == 0) {
                    // The position runs from 0 to size - 1, so the new length is between 4 and
                    // size + 3: a cut near the end can add up to three zero bytes. It is never 0,
                    // which keeps the remainder by bytes.size() valid for the next edit.
                    bytes.resize(at + 4);
                } else {
                    bytes[at] = static_cast<char>(random() % 256);
                }
            }
            auto sound = Decode(bytes);
            if (sound) {
                // Whatever survives must be whole frames: a stereo sound with an odd number of
                // samples would leave one channel short.
                EXPECT_EQ(sound->Samples().size() % sound->ChannelCount(), 0u);
            }
        }
    }
}

}  // namespace
