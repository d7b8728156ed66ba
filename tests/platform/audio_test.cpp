#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <vorbis/vorbisenc.h>

#include "platform/audio.h"
#include "platform/fake/fake_audio.h"
#include "tests/support/wav.h"

namespace {

std::string Wav(int channels, int bits, int frames, int rate = 8000) {
    std::string samples;
    for (int i = 0; i < frames * channels; ++i) {
        if (bits == 16) {
            AppendLE16(samples, static_cast<std::uint16_t>(i * 100));
        } else {
            samples += static_cast<char>(200);
        }
    }
    return PcmWav(channels, bits, rate, samples);
}

// One second of a 440 Hz tone encoded with libvorbis.
std::string Ogg(int channels) {
    vorbis_info info;
    vorbis_info_init(&info);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, 22050, 0.3f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::string out;
    ogg_page page;
    auto flush = [&](bool all) {
        while ((all ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
            out.append(reinterpret_cast<char*>(page.header), page.header_len);
            out.append(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    flush(true);
    const int frames = 22050;
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            buffer[c][i] = 0.5f * static_cast<float>(std::sin(2 * 3.14159265 * 440 * i / 22050.0));
        }
    }
    vorbis_analysis_wrote(&dsp, frames);
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            flush(false);
        }
    }
    flush(true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

platform::SoundPtr Decode(const std::string& bytes, int flags = 0) {
    return platform::DecodeSound(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 bytes.size(), flags);
}

TEST(SoundDecode, WavTable) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        int channels;
        std::size_t samples;
    };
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
        if (!sound) continue;
        EXPECT_EQ(sound->ChannelCount(), c.channels) << c.what;
        EXPECT_EQ(sound->Samples().size(), c.samples) << c.what;
        EXPECT_EQ(sound->Rate(), 8000) << c.what;
    }
    auto eight = Decode(Wav(1, 8, 1));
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
        for (auto s : sound->Samples()) loud += std::abs(s) > 8000 ? 1 : 0;
        EXPECT_GT(loud, 1000) << "the tone survives";
    }
    EXPECT_FALSE(Decode(Wav(1, 16, 4))->Loop());
}

TEST(SoundDecode, MissingFileIsNull) {
    EXPECT_EQ(platform::LoadSound("/nonexistent/sound.wav", 0), nullptr);
}

TEST(SilentAudio, EveryCallIsASafeNoOp) {
    platform::SetAudio(nullptr);
    auto& audio = platform::GetAudio();
    EXPECT_EQ(audio.DriverName(), "None");
    EXPECT_FALSE(audio.SetDriver("OpenAL Generic Software")) << "not yet made known";
    audio.EnableOpenALDrivers();
    EXPECT_TRUE(audio.SetDriver("OpenAL Generic Software")) << "chosen even with no device";
    EXPECT_FALSE(audio.SetDriver("FreeAudio"));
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
    const bool heard = channel->Playing();
    channel->Pause();
    EXPECT_EQ(channel->Playing(), heard) << "paused has not ended";
    channel->Stop();
    EXPECT_FALSE(channel->Playing());
    EXPECT_TRUE(audio->SetDriver("None"));
    EXPECT_FALSE(channel->Playing());
    channel->Cue(sound);
    channel->Resume();
}

TEST(FakeAudio, RecordsChannelOperations) {
    platform::fake::FakeAudio audio;
    auto sound = Decode(Wav(1, 16, 4));
    sound->name = "beep";
    auto channel = audio.PlaySound(sound);
    channel->SetVolume(0.5f);
    EXPECT_EQ(audio.log,
              (std::vector<std::string>{"alloc 1", "cue 1 beep", "resume 1", "volume 1 0.5"}));
    EXPECT_TRUE(channel->Playing());
    audio.FinishAll();
    EXPECT_FALSE(channel->Playing());
}

}  // namespace

namespace {

// Mangled sound files decode to something or to nothing, never past their bytes.
TEST(SoundDecode, MangledFilesDecodeSafely) {
    std::mt19937 random(99);
    const std::string sources[] = {Wav(2, 16, 200), Ogg(1)};
    for (const std::string& source : sources) {
        for (int round = 0; round < 150; ++round) {
            std::string bytes = source;
            const int edits = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < edits; ++i) {
                const std::size_t at = random() % bytes.size();
                if (random() % 4 == 0) {
                    bytes.resize(at + 4);
                } else {
                    bytes[at] = static_cast<char>(random() % 256);
                }
            }
            auto sound = Decode(bytes);
            if (sound) {
                EXPECT_EQ(sound->Samples().size() % sound->ChannelCount(), 0u);
            }
        }
    }
}

}  // namespace
