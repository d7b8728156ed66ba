#include "game/model/profile_hooks.h"

#include <memory>

#include "framework/shell/game.h"
#include "framework/shell/profile.h"
#include "game/model/player.h"
#include "platform/trace.h"

int SaveProfileExtra(platform::Stream& stream) {
    (void)stream;
    return 0;
}

int LoadProfileExtra(platform::Stream& stream) {
    (void)stream;
    Player = std::make_shared<TPlayer>();
    Player->Init(0);
    return 0;
}

int NewPlayerInWorkClothes(TProfile& profile) {
    Player = std::make_shared<TPlayer>();
    Player->Init(0);
    profile.SaveUserFunction = SaveProfileExtra;
    profile.LoadUserFunction = LoadProfileExtra;
    return 0;
}

int CreateProfile(const std::string& name) {
    Game->ProfileName = name;
    Game->CurrentProfile = TProfile::Create(name);
    if (!Game->CurrentProfile) {
        platform::Trace("CreateProfile(): Game.CurrentProfile = Null");
        return 0;
    }
    Game->CurrentProfile->SaveUserFunction = SaveProfileExtra;
    Game->CurrentProfile->LoadUserFunction = LoadProfileExtra;
    Game->CurrentProfile->Save();
    Game->IniUpdate(1);
    return 0;
}
