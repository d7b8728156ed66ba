#include "game/music_tracks.h"

int SavedMusicVolume = 100;
platform::SoundPtr MusicGettingBusy, MusicIntimateWalk, MusicDaybreak, MusicApartment;
