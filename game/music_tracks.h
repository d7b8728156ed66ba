#pragma once
// The in-game music tracks (loaded once, on the way from the title into the game; none until
// then) and the music volume the player chose, which screens that lower or fade the music put
// back.
#include "platform/audio.h"

extern int SavedMusicVolume;
extern platform::SoundPtr MusicGettingBusy, MusicIntimateWalk, MusicDaybreak, MusicApartment;
