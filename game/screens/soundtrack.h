#pragma once
// The game's own music tracks and the music volume that screens put back after lowering or
// fading the music.
#include "platform/audio.h"

// The music volume to restore after a screen lowered or faded the music; the title stores it.
extern int SavedMusicVolume;

// The in-game tracks, loaded once when the game proper starts (none until then): the
// mini-games' and phone calls' track, the walk, the day and the night tracks.
extern platform::SoundPtr MusicGettingBusy;
extern platform::SoundPtr MusicIntimateWalk;
extern platform::SoundPtr MusicDaybreak;
extern platform::SoundPtr MusicApartment;

// Loads the four tracks, each looping, from the music folder. A load that gives nothing is
// tried again, up to ten times; a track that never loads is fatal.
int LoadSoundtrack();
