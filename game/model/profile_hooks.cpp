#include "game/model/profile_hooks.h"

#include <memory>

#include "framework/shell/game.h"
#include "framework/shell/mouse_pointer.h"
#include "framework/shell/profile.h"
#include "game/model/catalogues.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/model/save_data.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace {

// A fresh heroine in work clothes with a fresh calendar (Init makes one).
void StartNewHeroine() {
    Player = std::make_shared<TPlayer>();
    Player->Init(0);
    Player->WearDress(WORK_CLOTHES);
}

}  // namespace

int SaveProfileExtra(platform::Stream& stream) {
    if (Player && Player->SaveData) Player->SaveData->Save(&stream);
    SnapshotPlayerStats();
    return 0;
}

int LoadProfileExtra(platform::Stream& stream) {
    platform::Trace("Entering LoadProfileExtra()");
    Player = std::make_shared<TPlayer>();
    Player->Init(0);
    int result = 0;
    if (Player->SaveData->Load(&stream) != TSaveData::LOAD_WHOLE) {
        // Nothing half-loaded is played: the profile starts over.
        platform::Trace("LoadProfileExtra(): the saved game is damaged; a new game starts.");
        StartNewHeroine();
        result = 1;
    }
    if (Game && Game->Mouse && GameTime) Game->Mouse->Load(PointerNames[GameTime->me]);
    SnapshotPlayerStats();
    platform::Trace("Exiting LoadProfileExtra()");
    return result;
}

int NewPlayerInWorkClothes(TProfile& profile) {
    platform::Trace("Entering NewPlayerInWorkClothes()");
    StartNewHeroine();
    profile.SaveUserFunction = SaveProfileExtra;
    profile.LoadUserFunction = LoadProfileExtra;
    platform::Trace("Exiting NewPlayerInWorkClothes()");
    return 0;
}

int CreateProfile(const std::string& name) {
    platform::Trace("Entering CreateProfile()");
    const std::string previous_name = Game->ProfileName;
    const std::shared_ptr<TProfile> previous = Game->CurrentProfile;
    Game->ProfileName = name;
    Game->CurrentProfile = TProfile::Create(name);
    if (!Game->CurrentProfile) {
        platform::Trace("CreateProfile(): Game.CurrentProfile = Null");
        return 0;
    }
    Game->CurrentProfile->SaveUserFunction = SaveProfileExtra;
    Game->CurrentProfile->LoadUserFunction = LoadProfileExtra;
    if (Game->CurrentProfile->Save() == TProfile::kSaveFailed) {
        // A player without a file would play on and lose it all: none is made (the save has
        // reported why) and the player before comes back as its file holds it.
        Game->ProfileName = previous_name;
        Game->CurrentProfile = previous;
        if (previous && platform::DiskFileExists(ProfileFilePath(previous->Name))) previous->Load();
        platform::Trace("CreateProfile(): the new profile could not be written");
        return 0;
    }
    Game->IniUpdate(1);
    platform::Trace("Exiting CreateProfile()");
    return 0;
}
