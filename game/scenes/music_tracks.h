#pragma once
// The music tracks the story scenes play by song key, each loaded once for the whole run (the
// title loads the in-game ones, the venue scenes their own), and the table of song keys the
// page commands name.
#include <string>

#include "platform/audio.h"

extern platform::SoundPtr MusicDanceRadioHit, MusicGettingBusy, MusicIntimateWalk, MusicDaybreak,
    MusicLibrary, MusicMuseum, MusicOutsideDay, MusicOutsideNight, MusicOutsideNightRain, MusicPark;

// The track global of a song key ("PARK", "OUTSIDE_DAY" ...), compared exactly; nullptr for a
// key not in the table. The global itself may still be empty (not loaded yet in this run).
platform::SoundPtr* SongTrack(const std::string& key);

// Loads a track from the music folder, looping; a missing file is fatal.
platform::SoundPtr LoadMusicTrack(const std::string& file);
