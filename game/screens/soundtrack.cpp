/*
 * Loads the looping tracks into their globals by walking a table that pairs each file with the
 * address of its sound pointer. Game must exist first, as its MusicPath is read.
 */
#include "game/screens/soundtrack.h"

#include <string>

#include "framework/shell/game.h"
#include "framework/shell/game_sound.h"
#include "platform/trace.h"

int SavedMusicVolume = 100;
platform::SoundPtr MusicGettingBusy;
platform::SoundPtr MusicIntimateWalk;
platform::SoundPtr MusicDaybreak;
platform::SoundPtr MusicApartment;

namespace {

constexpr int kTries = 10;

struct Track {
    const char* file;
    platform::SoundPtr* sound;
};

platform::SoundPtr LoadTrack(const std::string& path) {
    // Attempts 1 to 9 fail quietly, and the call below the loop is the tenth.
    for (int attempt = 1; attempt < kTries; ++attempt) {
        if (auto sound = platform::LoadSound(path, platform::SOUND_LOOP)) return sound;
    }
    // The last try reports the failure.
    return LoadSoundOrDie(path, platform::SOUND_LOOP);
}

}  // namespace

int LoadSoundtrack() {
    platform::Trace("Entering TitleScreen.LoadSoundtrack()");
    const Track tracks[] = {{"GETTING_BUSY.ogg", &MusicGettingBusy},
                            {"INTIMATE-WALK.ogg", &MusicIntimateWalk},
                            {"DAYBREAK.ogg", &MusicDaybreak},
                            {"apartment.ogg", &MusicApartment}};
    // The path is joined without a separator, so MusicPath has to end with one.
    for (const Track& track : tracks) *track.sound = LoadTrack(Game->MusicPath + track.file);
    platform::Trace("Exiting TitleScreen.LoadSoundTrack()");
    return 0;
}
