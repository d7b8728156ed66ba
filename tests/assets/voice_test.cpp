// The heroine's voice as the screens play it: each line as long as its screen can wait, a
// little louder than the music, never at full scale; and the words reach the synthesiser as
// words only.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "asset_paths.h"
#include "loudness.h"
#include "speech.h"

using namespace assettest;

namespace {

struct Group {
    const char* prefix;
    double shortest, longest;  // seconds
};

// The screens wait for a line to end: the job and work results for lines of one to two
// seconds, up to about three; sleep for short ones; the victory line for a few seconds.
const Group kGroups[] = {
    {"Data/speech/jobs_", 0.8, 3.0}, {"Data/speech/task_", 0.8, 3.0}, {"Data/speech/sleep", 0.8, 2.2},
    {"Data/speech/PROMO", 0.8, 3.0}, {"Data/sound/Win", 2.0, 5.0},
};

}  // namespace

TEST(Voice, EveryLineLastsWhatItsScreenWaitsFor) {
    int lines = 0;
    for (const auto& e : Manifest()) {
        if (e.recipe != "speech" && e.recipe != "victory") continue;
        const Group* group = nullptr;
        for (const Group& g : kGroups)
            if (e.path.rfind(g.prefix, 0) == 0) group = &g;
        ASSERT_NE(group, nullptr) << e.path << " belongs to no group of lines";
        const double seconds = assetgen::ReadOgg(FileOf(e.path)).Seconds();
        EXPECT_GE(seconds, group->shortest) << e.path;
        EXPECT_LE(seconds, group->longest) << e.path;
        ++lines;
    }
    EXPECT_EQ(lines, 33);
}

// Story pages play the voice over the music at full volume: the loudest stretch of a line
// reads about -16 LUFS, two above the music's -18, and no sample reaches full scale.
TEST(Voice, EveryLineSitsAboveTheMusicWithoutClipping) {
    for (const auto& e : Manifest()) {
        if (e.recipe != "speech" && e.recipe != "victory") continue;
        const assetgen::Loudness l = assetgen::MeasureLoudness(assetgen::ReadOgg(FileOf(e.path)));
        EXPECT_NEAR(l.shortTermMax, -16.0, 1.0) << e.path << " LUFS";
        EXPECT_LE(l.samplePeak, -0.5) << e.path << " dBFS";
        EXPECT_LE(l.truePeak, -1.0) << e.path << " dBTP";
    }
}

TEST(Voice, RefusesDeliveriesItCannotUse) {
    struct Case {
        const char* text;
        const char* pace;
        const char* stress;
        const char* lift;
    };
    const Case cases[] = {
        {"", "1", "", "0"},                  // nothing to say
        {"Hello\nthere", "1", "", "0"},      // a control character
        {"Hello", "quick", "", "0"},         // a pace that is no number
        {"Hello", "9", "", "0"},             // a pace no voice keeps
        {"Hello", "1", "hello)(quit", "0"},  // a stressed "word" that is code
        {"Hello", "1", "", "7"},             // a pitch far out of the voice's range
    };
    for (const Case& c : cases)
        EXPECT_THROW(assetgen::DeliveryOf(c.text, c.pace, c.stress, c.lift), std::runtime_error)
            << c.text << " / " << c.stress;
    EXPECT_NO_THROW(assetgen::DeliveryOf("I'm on a roll!", "1.05", "roll I'm", "1.5"));
}

// A line's words are spoken as words: quotes, backslashes and brackets in them cannot end the
// synthesiser's string and run as its code.
TEST(Voice, WordsCannotBreakOutOfTheSynthesisersString) {
    const std::filesystem::path marker =
        std::filesystem::temp_directory_path() / ("quillmere-voice-marker-" + std::to_string(::getpid()));
    std::filesystem::remove(marker);
    const std::string text = "Say \\\"this\\\" \") (system \"touch " + marker.string() + "\") (\"";
    assetgen::Audio a = assetgen::Speak(assetgen::DeliveryOf(text, "1.4", "", "0"));
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the words ran as code";
    EXPECT_GT(a.Seconds(), 1.0) << "the words were not spoken";
    std::filesystem::remove(marker);
}

// Raising a line reads it faster: a tone an octave up in half the time, and a semitone keeps
// its rate.
TEST(Voice, LiftRaisesThePitchByItsSemitones) {
    assetgen::Audio tone;
    tone.rate = 32000;
    for (int i = 0; i < 32000; ++i) tone.samples.push_back(float(0.5 * std::sin(2 * M_PI * 200 * i / 32000.0)));
    auto crossings = [](const assetgen::Audio& a) {
        int n = 0;
        for (std::size_t i = 1; i < a.samples.size(); ++i) n += (a.samples[i - 1] < 0) != (a.samples[i] < 0);
        return n / a.Seconds() / 2;  // cycles a second
    };
    EXPECT_NEAR(crossings(assetgen::Resampled(tone, 12)), 400, 2);
    EXPECT_NEAR(assetgen::Resampled(tone, 12).Seconds(), 0.5, 0.001);
    EXPECT_NEAR(crossings(assetgen::Resampled(tone, -1)), 200 * std::pow(2.0, -1 / 12.0), 1);
}
