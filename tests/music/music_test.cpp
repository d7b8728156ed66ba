// The rendered tracks as a player hears them: each loops as composed, joins its loop without a
// click, a gap or a jump in level, and plays at the one loudness every track shares.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tests/assets/asset_paths.h"
#include "loudness.h"
#include "music_render.h"
#include "score.h"
#include "sound.h"

using namespace assettest;

namespace {

struct Track {
    std::string path, name;
    assetgen::Audio audio;
    std::string form;  // the FORM comment in the stream: its sections and their bars
    double lead = -1;  // the LEAD comment: seconds of the loop's end before the first bar
};

std::string Comment(const std::string& file, const std::string& key) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return "";
    std::string value;
    vorbis_comment* vc = ov_comment(&vf, -1);
    for (int i = 0; vc && i < vc->comments; ++i) {
        std::string c(vc->user_comments[i], vc->comment_lengths[i]);
        if (c.rfind(key + "=", 0) == 0) value = c.substr(key.size() + 1);
    }
    ov_clear(&vf);
    return value;
}

// Every track decoded once for all the tests here.
const std::vector<Track>& Tracks() {
    static const std::vector<Track> tracks = [] {
        std::vector<Track> out;
        for (const auto& e : Manifest()) {
            if (e.recipe != "music") continue;
            Track t;
            t.path = e.path;
            t.name = e.Param("track");
            t.audio = assetgen::ReadOgg(FileOf(e.path));
            t.form = Comment(FileOf(e.path), "FORM");
            const std::string lead = Comment(FileOf(e.path), "LEAD");
            if (!lead.empty()) t.lead = std::stod(lead);
            out.push_back(std::move(t));
        }
        return out;
    }();
    return tracks;
}

double RmsDb(const assetgen::Audio& a, std::size_t firstFrame, std::size_t frames) {
    double sum = 0;
    for (std::size_t i = firstFrame * a.channels; i < (firstFrame + frames) * a.channels; ++i) sum += double(a.samples[i]) * a.samples[i];
    return 10 * std::log10(sum / double(frames * a.channels) + 1e-20);
}

}  // namespace

// The file holds the composed loop exactly, its section table as the notes give it, and begins
// within the last beat before the first bar.
TEST(Music, EveryTrackIsTheLengthAndFormItsNotesGive) {
    ASSERT_EQ(Tracks().size(), 12u);
    for (const Track& t : Tracks()) {
        const assetgen::music::Piece& piece = assetgen::music::FindPiece(t.name);
        const assetgen::music::Score score = assetgen::music::BuildScore(piece);
        EXPECT_GE(t.lead, 0) << t.path;
        EXPECT_LE(t.lead, 60.0 / piece.bpm) << t.path;
        EXPECT_EQ(t.audio.rate, assetgen::kMusicRate) << t.path;
        EXPECT_EQ(t.audio.channels, 2) << t.path;
        const std::size_t frames = t.audio.samples.size() / 2;
        EXPECT_EQ(frames, std::size_t(std::lround(score.seconds * assetgen::kMusicRate))) << t.path;
        EXPECT_EQ(t.form, assetgen::music::FormText(score)) << t.path << " carries another section table";
    }
}

// Across the seam the wave steps no further than it does almost anywhere else in the track,
// and the level of its last and first 50 ms agree within 3 dB.
TEST(Music, EveryTrackJoinsItsLoopWithoutAClickAGapOrAJump) {
    for (const Track& t : Tracks()) {
        const assetgen::Audio& a = t.audio;
        const std::size_t frames = a.samples.size() / 2;
        ASSERT_GT(frames, std::size_t(a.rate)) << t.path;
        // The 99.9th percentile of the steps between neighbouring samples, counted in 16-bit
        // units as the game plays them.
        std::vector<std::size_t> count(65536);
        std::size_t steps = 0;
        for (std::size_t i = 0; i + 1 < frames; ++i)
            for (int c = 0; c < 2; ++c, ++steps)
                ++count[std::min<std::size_t>(65535, std::lround(std::fabs(a.samples[(i + 1) * 2 + c] - a.samples[i * 2 + c]) * 32768))];
        std::size_t below = 0, rank = steps * 999 / 1000, units = 0;
        while (below + count[units] <= rank) below += count[units++];
        const float usual = float(units) / 32768;
        for (int c = 0; c < 2; ++c) {
            float seam = std::fabs(a.samples[c] - a.samples[(frames - 1) * 2 + c]);
            EXPECT_LE(seam, usual) << t.path << " channel " << c << ": a click where the loop joins";
        }
        const std::size_t window = std::size_t(a.rate / 20);
        const double first = RmsDb(a, 0, window), last = RmsDb(a, frames - window, window);
        EXPECT_GT(first, -50) << t.path << " starts with a gap";
        EXPECT_GT(last, -50) << t.path << " ends with a gap";
        EXPECT_NEAR(first, last, 3.0) << t.path << ": the level jumps where the loop joins";
    }
}

TEST(Music, EveryTrackPlaysAtOneLoudnessBelowFullScale) {
    for (const Track& t : Tracks()) {
        assetgen::Loudness l = assetgen::MeasureLoudness(t.audio);
        EXPECT_NEAR(l.integrated, -18.0, 1.0) << t.path << " LUFS";
        EXPECT_LE(l.truePeak, -1.0) << t.path << " dBTP";
    }
}

// For people to listen to: twenty seconds of every track around its loop's seam.
TEST(Music, AListeningExcerptOfEveryTrackIsKept) {
    for (const auto& e : Manifest()) {
        if (e.recipe != "music") continue;
        const std::string file = ListeningDir() + "/" + std::filesystem::path(e.path).filename().string();
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_NEAR(assetgen::ReadOgg(file).Seconds(), 20.0, 0.01) << file;
    }
}
