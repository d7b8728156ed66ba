// The rendered tracks as a player hears them: each loops as composed, joins its loop without a
// click, a gap or a jump in level, and plays at the one loudness every track shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "loudness.h"
#include "music_render.h"
#include "score.h"
#include "sound.h"
#include "tests/assets/asset_paths.h"

using namespace assettest;

namespace {

struct Track {
    std::string path, name;
    assetgen::Audio audio;
    std::string form;  // the FORM comment in the stream: its sections and their bars
    double lead = -1;  // the LEAD comment: seconds of the loop's end before the first bar
};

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
            t.form = assetgen::OggComment(FileOf(e.path), "FORM");
            const std::string lead = assetgen::OggComment(FileOf(e.path), "LEAD");
            if (!lead.empty()) t.lead = std::stod(lead);
            out.push_back(std::move(t));
        }
        return out;
    }();
    return tracks;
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
        ASSERT_GT(t.audio.samples.size() / 2, std::size_t(t.audio.rate)) << t.path;
        const assetgen::Seam seam = assetgen::MeasureSeam(t.audio);
        EXPECT_GT(seam.usualStep, 0) << t.path << " is silent";
        EXPECT_LE(seam.step, seam.usualStep) << t.path << ": a click where the loop joins";
        EXPECT_GT(seam.firstDb, -50) << t.path << " starts with a gap";
        EXPECT_GT(seam.lastDb, -50) << t.path << " ends with a gap";
        EXPECT_NEAR(seam.firstDb, seam.lastDb, 3.0) << t.path << ": the level jumps where the loop joins";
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
