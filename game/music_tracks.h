#pragma once
// The game's music: every track the screens, scenes and mini-games play, each loaded once for
// the whole run (the title loads the four in-game tracks, the venue scenes their own), the
// table of song keys the page commands name, and the music volume the player chose, which
// screens that lower or fade the music put back.
#include <string>

#include "platform/audio.h"

// The music volume to restore after a screen lowered or faded the music; the title stores it.
extern int SavedMusicVolume;

// The in-game tracks (none until the game proper starts): the mini-games' and phone calls'
// track, the walk, the day and the night tracks.
extern platform::SoundPtr MusicGettingBusy, MusicIntimateWalk, MusicDaybreak, MusicApartment;
// The venue scenes' tracks.
extern platform::SoundPtr MusicDanceRadioHit, MusicLibrary, MusicMuseum, MusicOutsideDay, MusicOutsideNight,
    MusicOutsideNightRain, MusicPark;

// Loads the four in-game tracks, each looping, from the music folder. A load that gives
// nothing is tried again, up to ten times; a track that never loads is fatal.
int LoadSoundtrack();

// The track global of a song key ("PARK", "OUTSIDE_DAY" ...), compared exactly; nullptr for a
// key not in the table. The global itself may still be empty (not loaded yet in this run).
platform::SoundPtr* SongTrack(const std::string& key);

// Loads a track from the music folder, looping; a missing file is fatal.
platform::SoundPtr LoadMusicTrack(const std::string& file);
