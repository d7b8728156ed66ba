// Sounds, music and speech: every file decodes, in the format its name gives, at a length that
// fits its role. The music's loops and the voice have tests of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "asset_paths.h"
#include "sound.h"
#include "spoken_line.h"

using namespace assettest;

namespace {

// Checks the length and format of the game's sounds by decoding them. ReadWavHeader walks the RIFF
// chunks itself and leaves its result zeroed when the file is not a WAV, so such a file fails the
// format and length checks of the first test, which takes its names and ranges from a table. Ogg
// files go through assetgen::ReadOgg, and the second test finds them through the manifest.
struct Wav {
    int channels = 0, rate = 0, bits = 0, format = 0;
    double seconds = 0;
};

// Little-endian, so it folds in the highest byte first: 44 AC 00 00 becomes 0xAC44, which is
// 44100. The cast stops bytes above 127 from being sign-extended.
unsigned Le(const std::string& s, std::size_t at, int bytes) {
    unsigned v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | (unsigned char)s[at + i];
    return v;
}

Wav ReadWavHeader(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), {});
    Wav w;
    if (s.size() < 44 || s.compare(0, 4, "RIFF") || s.compare(8, 4, "WAVE")) return w;
    std::size_t at = 12;
    unsigned dataBytes = 0;
    while (at + 8 <= s.size()) {
        std::string id = s.substr(at, 4);
        unsigned size = Le(s, at + 4, 4);
        if (id == "fmt ") {
            w.format = int(Le(s, at + 8, 2));
            w.channels = int(Le(s, at + 10, 2));
            w.rate = int(Le(s, at + 12, 4));
            w.bits = int(Le(s, at + 22, 2));
        } else if (id == "data") {
            dataBytes = size;
            EXPECT_EQ(at + 8 + size, s.size()) << file << ": data chunk size";
        }
        // A chunk of odd size is followed by a pad byte that its size leaves out: size 5 advances
        // 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Stereo 16-bit sound at 44100 Hz takes 176400 bytes a second, so 88200 bytes last 0.5 s.
    // Without a format chunk the length stays 0.
    if (w.rate && w.channels && w.bits) w.seconds = double(dataBytes) / (w.rate * w.channels * w.bits / 8);
    return w;
}

struct Length {
    const char* name;
    double min, max;
};

// Lengths that fit each effect's role (the game waits on some of them, cuts others off).
const Length kSounds[] = {
    {"Win.ogg", 2, 5},
    {"bell_positive_25.wav", 0.5, 1},
    {"buttonMO.wav", 0.05, 0.15},
    {"buttonclick.wav", 0.05, 0.15},
    {"coins_falling_01.wav", 1, 2},
    {"message_10.wav", 0.1, 0.3},
    {"message_28.wav", 0.3, 0.6},
    {"message_36.wav", 0.5, 1},
    {"phone_ring.ogg", 1, 1.5},
    {"slider01.ogg", 0.4, 0.6},
    {"wood_meter_01.wav", 0.8, 1.2},
    {"wood_meter_02.wav", 0.5, 1},
    {"wood_negative.wav", 0.2, 0.4},
    {"wood_negative_04.wav", 0.5, 1},
    {"wood_positive.wav", 0.2, 0.4},
    {"wood_positive_60.wav", 0.5, 1},
    {"wood_positive_timer.wav", 0.1, 0.6},
};

}  // namespace

TEST(AudioFiles, EffectsDecodeAtALengthThatFitsTheirRole) {
    for (const Length& l : kSounds) {
        std::string file = DataDir() + "/sound/" + l.name;
        std::string name = l.name;
        double seconds;
        if (name.substr(name.size() - 4) == ".wav") {
            Wav w = ReadWavHeader(file);
            EXPECT_EQ(w.format, 1) << name << " is 16-bit PCM";
            EXPECT_EQ(w.bits, 16) << name;
            seconds = w.seconds;
        } else {
            seconds = assetgen::ReadOgg(file).Seconds();
        }
        EXPECT_GE(seconds, l.min) << name;
        EXPECT_LE(seconds, l.max) << name;
    }
}

TEST(AudioFiles, EveryOggInTheManifestDecodes) {
    int oggs = 0;
    for (const auto& e : Manifest()) {
        if (e.kind != "ogg") continue;
        assetgen::Audio a = assetgen::ReadOgg(FileOf(e.path));
        EXPECT_GT(a.samples.size(), 1000u) << e.path;
        if (e.recipe == "speech") {
            EXPECT_EQ(SpokenLineFault(a), "") << e.path;
        }
        ++oggs;
    }
    // An exact count, so it has to change together with the manifest's ogg entries.
    EXPECT_EQ(oggs, 12 + 32 + 3);
}
