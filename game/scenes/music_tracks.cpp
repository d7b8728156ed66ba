/*
 * Holds the global track handles of the story music and finds them by song key. The table keeps
 * the address of each global, not its sound, so a track loaded later is seen without touching the
 * table.
 */
#include "game/scenes/music_tracks.h"

#include <array>
#include <string_view>

#include "framework/shell/game.h"
#include "framework/shell/game_sound.h"

platform::SoundPtr MusicDanceRadioHit, MusicGettingBusy, MusicIntimateWalk, MusicDaybreak, MusicLibrary,
    MusicMuseum, MusicOutsideDay, MusicOutsideNight, MusicOutsideNightRain, MusicPark;

namespace {

struct TSongKey {
    std::string_view key;
    platform::SoundPtr* track;
};

// Hyphens and underscores are mixed among the keys and matter, since the comparison is exact.
const std::array<TSongKey, 10> SONG_KEYS{{
    {"DANCE-RADIO-HIT", &MusicDanceRadioHit},
    {"GETTING_BUSY", &MusicGettingBusy},
    {"INTIMATE-WALK", &MusicIntimateWalk},
    {"DAYBREAK", &MusicDaybreak},
    {"LIBRARY", &MusicLibrary},
    {"MUSEUM", &MusicMuseum},
    {"OUTSIDE_DAY", &MusicOutsideDay},
    {"OUTSIDE_NIGHT", &MusicOutsideNight},
    {"OUTSIDE_NIGHT_RAIN", &MusicOutsideNightRain},
    {"PARK", &MusicPark},
}};

}  // namespace

platform::SoundPtr* SongTrack(const std::string& key) {
    for (const TSongKey& song : SONG_KEYS) {
        if (song.key == key) return song.track;
    }
    return nullptr;
}

platform::SoundPtr LoadMusicTrack(const std::string& file) {
    // The name is joined straight onto MusicPath, which must therefore end in its own separator.
    return LoadSoundOrDie(Game->MusicPath + file, platform::SOUND_LOOP);
}
