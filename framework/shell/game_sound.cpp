/*
 * Loads named sounds and hands play requests to the game object; Create builds an entry and Load
 * fills in its name and sample.
 */
#include "framework/shell/game_sound.h"

#include "framework/base/error_log.h"
#include "framework/base/text_helpers.h"
#include "framework/shell/game.h"

platform::SoundPtr LoadSoundOrDie(const std::string& path, int flags) {
    platform::SoundPtr sound = platform::LoadSound(path, flags);
    if (!sound) LoadFailed("Error loading sample " + path);
    return sound;
}

std::shared_ptr<TGameSound> TGameSound::Create(const std::string& path, int flags) {
    auto entry = std::make_shared<TGameSound>();
    entry->Load(path, flags);
    return entry;
}

int TGameSound::Load(const std::string& path, int flags) {
    name = UpperCase(BareFileName(path));
    sound = LoadSoundOrDie(path, flags);
    return 0;
}

int TGameSound::PlayInChannel(platform::ChannelPtr& channel, float pan) {
    // shared_from_this needs an entry owned by a shared_ptr, as Create makes it; with no game
    // object nothing plays.
    if (Game) Game->GameSoundPlay(channel, shared_from_this(), pan);
    return 0;
}
