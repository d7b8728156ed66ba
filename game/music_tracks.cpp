/*
 * Holds the music tracks as globals and loads them from the game's music folder as looping
 * streams. LoadSoundtrack fills four of them with repeated tries, while LoadMusicTrack makes a
 * single try and hands the track to its caller. SongTrack turns a song key into the address of a
 * global, so the caller sees whatever track is there at that moment. The loaders need Game to
 * exist, since the folder comes from it.
 */
#include "game/music_tracks.h"

#include <array>
#include <string_view>

#include "framework/shell/game.h"
#include "framework/shell/game_sound.h"
#include "platform/trace.h"

int SavedMusicVolume = 100;
platform::SoundPtr MusicGettingBusy, MusicIntimateWalk, MusicDaybreak, MusicApartment;
platform::SoundPtr MusicDanceRadioHit, MusicLibrary, MusicMuseum, MusicOutsideDay, MusicOutsideNight,
    MusicOutsideNightRain, MusicPark;

namespace {

constexpr int kTries = 10;

struct TSongKey {
    std::string_view key;
    // The address of the global, not a copy of its pointer, so the constant table stays right when
    // a track is loaded later.
    platform::SoundPtr* track;
};

// Keys mix hyphens and underscores and must match to the character. MusicApartment has no key
// here.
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

struct TInGameTrack {
    const char* file;
    platform::SoundPtr* sound;
};

// Music is streamed while it plays, never held whole.
constexpr int kTrackFlags = platform::SOUND_LOOP | platform::SOUND_STREAM;

// A decoder that gives nothing once may give the track on a later try; the last try reports.
platform::SoundPtr LoadTrackRetrying(const std::string& path) {
    // Counting from 1 to below kTries gives nine quiet tries; the tenth is the fatal one after the
    // loop.
    for (int attempt = 1; attempt < kTries; ++attempt) {
        if (auto sound = platform::LoadSound(path, kTrackFlags)) return sound;
    }
    return LoadSoundOrDie(path, kTrackFlags);
}

}  // namespace

int LoadSoundtrack() {
    platform::Trace("Entering TitleScreen.LoadSoundtrack()");
    const TInGameTrack tracks[] = {{"GETTING_BUSY.ogg", &MusicGettingBusy},
                                   {"INTIMATE-WALK.ogg", &MusicIntimateWalk},
                                   {"DAYBREAK.ogg", &MusicDaybreak},
                                   {"apartment.ogg", &MusicApartment}};
    for (const TInGameTrack& track : tracks) {
        *track.sound = LoadTrackRetrying(Game->MusicPath + track.file);
    }
    platform::Trace("Exiting TitleScreen.LoadSoundtrack()");
    return 0;
}

platform::SoundPtr* SongTrack(const std::string& key) {
    for (const TSongKey& song : SONG_KEYS) {
        if (song.key == key) return song.track;
    }
    return nullptr;
}

platform::SoundPtr LoadMusicTrack(const std::string& file) {
    return LoadSoundOrDie(Game->MusicPath + file, kTrackFlags);
}
