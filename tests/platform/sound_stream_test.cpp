// Ogg Vorbis sounds loaded without decoding them: spoken lines decoded when first played, long
// music streamed piece by piece through a few OpenAL buffers (mixed here by OpenAL Soft's
// loopback device, so the output is checked sample by sample without a sound card).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/embedded_store.h"
#include "tests/platform/ogg_tone.h"
#include "tests/support/scoped_env.h"

namespace {

constexpr int kRate = 22050;

platform::SoundPtr Eager(const std::string& bytes) {
    return platform::DecodeSound(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0);
}

// Bytes registered as an embedded file for the length of a test.
class Embedded {
public:
    Embedded(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
        platform::EmbeddedStore::Instance().Add(name_, reinterpret_cast<const unsigned char*>(bytes_.data()),
                                                bytes_.size());
    }
    ~Embedded() { platform::EmbeddedStore::Instance().Remove(name_); }
    std::string Path() const { return "incbin::" + name_; }

private:
    std::string name_, bytes_;
};

// The headers and the first half of the audio pages kept, the rest cut off inside a page: a
// file that opens and then ends early.
std::string Truncated(const std::string& ogg) { return ogg.substr(0, ogg.find("OggS", ogg.size() / 2) + 100); }
// The headers kept, every audio byte after them scrambled.
std::string Scrambled(const std::string& ogg) {
    std::string bytes = ogg;
    // The first page holds the first header, the second the other two, the third is sound.
    const std::size_t audio = ogg.find("OggS", ogg.find("OggS", 4) + 4);
    for (std::size_t i = audio + 40; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
    return bytes;
}

class SoundFailures : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetSoundDecodeFailureHandler([this](const std::string& path) { failed.push_back(path); });
    }
    void TearDown() override { platform::SetSoundDecodeFailureHandler(nullptr); }
    std::vector<std::string> failed;
};

using LazySound = SoundFailures;

TEST_F(LazySound, AnOggFileIsDecodedWhenFirstUsedAndGivesWhatDecodingAtOnceGives) {
    const std::string ogg = OggTone(2, kRate, kRate / 2, 330);
    const Embedded embedded("Data/speech/line.ogg", ogg);
    TempDir dir("sound-test");
    const std::string disk = dir.Path() + "/line.ogg";
    std::ofstream(disk, std::ios::binary) << ogg;
    for (const std::string& path : {embedded.Path(), disk}) {
        auto sound = platform::LoadSound(path, platform::SOUND_LOOP);
        ASSERT_NE(sound, nullptr) << path;
        EXPECT_EQ(sound->ChannelCount(), 2);
        EXPECT_EQ(sound->Rate(), kRate);
        EXPECT_TRUE(sound->Loop());
        EXPECT_FALSE(sound->Streamed());
        EXPECT_EQ(sound->Samples(), Eager(ogg)->Samples()) << path;
    }
    EXPECT_TRUE(failed.empty());
}

TEST_F(LazySound, WhatIsNoSoundFailsAtLoadAndADamagedSoundWhenFirstUsed) {
    const Embedded garbage("Data/speech/garbage.ogg", "OggS but nothing a decoder would take");
    EXPECT_EQ(platform::LoadSound(garbage.Path(), 0), nullptr);
    EXPECT_EQ(platform::LoadSound("incbin::Data/speech/absent.ogg", 0), nullptr);

    // Its first header reads, its other headers do not: the failure comes with the first use.
    std::string ogg = OggTone(1, kRate, kRate / 4, 330);
    const std::size_t second = ogg.find("OggS", 4);
    for (std::size_t i = second + 30; i < second + 80; ++i) ogg[i] = 0;
    const Embedded damaged("Data/speech/damaged.ogg", ogg);
    auto sound = platform::LoadSound(damaged.Path(), 0);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(sound->Samples().empty());
    EXPECT_EQ(failed, std::vector<std::string>{damaged.Path()});
}

// ---- the stream a backend reads ----

std::vector<std::int16_t> ReadAll(platform::SoundStream& stream, std::size_t most, std::size_t piece, int channels) {
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> buffer(piece * static_cast<std::size_t>(channels));
    while (out.size() < most * static_cast<std::size_t>(channels)) {
        const std::size_t got = stream.Read(buffer.data(), piece);
        if (got == 0) break;
        out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got * channels));
    }
    return out;
}

using StreamedSound = SoundFailures;

TEST_F(StreamedSound, AStreamGivesTheWholeSoundAndALoopingOneGoesRoundWithoutAGap) {
    const std::string ogg = OggTone(2, 32000, 32000, 220);
    const Embedded music("Data/music/tone.ogg", ogg);
    const std::vector<std::int16_t> whole = Eager(ogg)->Samples();
    const std::size_t frames = whole.size() / 2;
    for (const bool loop : {false, true}) {
        auto sound = platform::LoadSound(music.Path(), platform::SOUND_STREAM | (loop ? platform::SOUND_LOOP : 0));
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->Streamed());
        EXPECT_TRUE(sound->Samples().empty()) << "never held whole";
        auto stream = sound->OpenStream();
        ASSERT_NE(stream, nullptr);
        // Pieces that do not divide the sound, so a pass ends inside one.
        const auto got = ReadAll(*stream, loop ? frames * 5 / 2 : frames * 3, 1000, 2);
        std::vector<std::int16_t> expected = whole;
        if (loop) {
            expected.insert(expected.end(), whole.begin(), whole.end());
            expected.insert(expected.end(), whole.begin(),
                            whole.begin() + static_cast<std::ptrdiff_t>(got.size() - expected.size()));
            EXPECT_GE(got.size(), frames * 5 / 2 * 2);
        }
        EXPECT_EQ(got, expected) << (loop ? "looping" : "once");
        if (!loop) {
            std::int16_t spare[64];
            EXPECT_EQ(stream->Read(spare, 32), 0u) << "it stays ended";
        }
    }
    EXPECT_TRUE(failed.empty());
}

TEST_F(StreamedSound, DamagedStreamsEndOrGoRoundWhatTheyHaveAndNeverSpin) {
    const std::string ogg = OggTone(1, kRate, kRate * 2, 220, 0.3f, 0.3f);
    const std::size_t whole = Eager(ogg)->Samples().size();
    const Embedded cut("Data/music/cut.ogg", Truncated(ogg));
    const Embedded scrambled("Data/music/scrambled.ogg", Scrambled(ogg));
    const std::size_t readable = Eager(Truncated(ogg))->Samples().size();
    ASSERT_GT(readable, 0u);
    ASSERT_LT(readable, whole);
    for (const bool loop : {false, true}) {
        const int flags = platform::SOUND_STREAM | (loop ? platform::SOUND_LOOP : 0);
        auto stream = platform::LoadSound(cut.Path(), flags)->OpenStream();
        ASSERT_NE(stream, nullptr);
        const auto got = ReadAll(*stream, readable * 3, 777, 1);
        if (loop) {
            ASSERT_GE(got.size(), readable * 3);
            for (std::size_t i = 0; i < got.size(); ++i) {
                ASSERT_EQ(got[i], got[i % readable]) << "a cut stream goes round what it has, at " << i;
            }
        } else {
            EXPECT_EQ(got.size(), readable) << "a cut stream ends where it is cut";
        }
        auto noise = platform::LoadSound(scrambled.Path(), flags)->OpenStream();
        ASSERT_NE(noise, nullptr);
        EXPECT_LT(ReadAll(*noise, whole * 3, 777, 1).size(), whole) << "scrambled, looping " << loop;
    }
    EXPECT_TRUE(failed.empty());
}

// ---- through OpenAL ----

class LoopbackStreaming : public SoundFailures {
protected:
    void SetUp() override {
        SoundFailures::SetUp();
        audio = platform::CreateOpenALLoopbackAudio(kRate);
        if (!audio) GTEST_SKIP() << "no OpenAL loopback device";
        platform::SetAudio(audio.get());
    }
    void TearDown() override {
        platform::SetAudio(nullptr);
        audio.reset();
        SoundFailures::TearDown();
    }
    // The loudness (root mean square of both channels) of each 20 ms of the next `ms`.
    std::vector<double> Listen(int ms) {
        constexpr int kPiece = kRate / 50;
        std::vector<double> loudness;
        std::vector<std::int16_t> out(kPiece * 2);
        for (int done = 0; done < ms; done += 20) {
            audio->Render(out.data(), kPiece);
            double sum = 0;
            for (std::int16_t s : out) sum += static_cast<double>(s) * s;
            loudness.push_back(std::sqrt(sum / static_cast<double>(out.size())));
        }
        return loudness;
    }
    // Swings of the left channel from well above zero to well below it and back over the next
    // `ms`: twice the tone's frequency per second.
    int Crossings(int ms) {
        // Mixed 20 ms at a time, as a device takes it: the streams are fed between pieces.
        constexpr int kPiece = kRate / 50;
        std::vector<std::int16_t> out(static_cast<std::size_t>(kPiece) * (ms / 20) * 2);
        for (std::size_t at = 0; at < out.size(); at += 2 * kPiece) audio->Render(out.data() + at, kPiece);
        constexpr int kWell = 1000;
        int crossings = 0, side = 0;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            const int now = out[i] > kWell ? 1 : out[i] < -kWell ? -1 : side;
            crossings += side != 0 && now != side;
            side = now;
        }
        return crossings;
    }
    static double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
    static double Most(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

    std::unique_ptr<platform::LoopbackAudio> audio;
};

TEST_F(LoopbackStreaming, ALongLoopingTrackPlaysOnWithoutAGapAndObeysItsChannel) {
    // Two and a half seconds: longer than the buffers that take turns, so they are refilled,
    // and heard round twice.
    const Embedded music("Data/music/long.ogg", OggTone(2, kRate, kRate * 5 / 2, 440, 0.4f));
    auto track = platform::LoadSound(music.Path(), platform::SOUND_STREAM | platform::SOUND_LOOP);
    ASSERT_NE(track, nullptr);
    auto channel = audio->PlaySound(track);
    const auto played = Listen(6000);
    EXPECT_GT(Least(played), 0.5 * Most(played)) << "a gap in the music";
    EXPECT_TRUE(channel->Playing());

    channel->Pause();
    Listen(40);  // what was mixed before the pause
    EXPECT_LT(Most(Listen(300)), 1.0) << "paused";
    EXPECT_TRUE(channel->Playing()) << "a paused track has not ended";
    channel->Resume();
    const double full = Least(Listen(300));
    EXPECT_GT(full, 0.5 * Most(played)) << "resumed";

    channel->SetVolume(0.5f);
    Listen(40);
    const auto half = Listen(300);
    EXPECT_NEAR(Most(half) / full, 0.5, 0.1) << "at half volume";

    channel->Stop();
    Listen(40);
    EXPECT_LT(Most(Listen(300)), 1.0) << "stopped";
    EXPECT_FALSE(channel->Playing());
    EXPECT_TRUE(failed.empty());
}

TEST_F(LoopbackStreaming, SwitchingTracksOnAChannelPlaysTheNewOne) {
    const Embedded low("Data/music/low.ogg", OggTone(1, kRate, kRate * 2, 200));
    const Embedded high("Data/music/high.ogg", OggTone(1, kRate, kRate * 2, 1000));
    const int flags = platform::SOUND_STREAM | platform::SOUND_LOOP;
    auto channel = audio->PlaySound(platform::LoadSound(low.Path(), flags));
    Listen(200);
    EXPECT_NEAR(Crossings(1000), 400, 40);
    audio->PlaySound(platform::LoadSound(high.Path(), flags), channel);
    Listen(60);
    EXPECT_NEAR(Crossings(1000), 2000, 100);
    EXPECT_TRUE(channel->Playing());
}

TEST_F(LoopbackStreaming, ATrackThatDoesNotLoopEndsAndADamagedOneEndsEarly) {
    const std::string ogg = OggTone(1, kRate, kRate * 3 / 2, 440, 0.3f, 0.2f);
    const Embedded once("Data/music/once.ogg", ogg);
    const Embedded cut("Data/music/once-cut.ogg", Truncated(ogg));
    auto whole = audio->PlaySound(platform::LoadSound(once.Path(), platform::SOUND_STREAM));
    Listen(1300);
    EXPECT_TRUE(whole->Playing());
    Listen(500);
    EXPECT_FALSE(whole->Playing());
    auto damaged = audio->PlaySound(platform::LoadSound(cut.Path(), platform::SOUND_STREAM));
    Listen(1000);
    EXPECT_FALSE(damaged->Playing());
    EXPECT_LT(Most(Listen(200)), 1.0);
}

}  // namespace
