/*
 * Builds a new player manager on each call, first its look and then the functions it calls back
 * for messages, yes/no questions, name entry and profile creation.
 */
#include "game/screens/title_player_manager.h"

#include "framework/base/color.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/player_manager.h"
#include "game/model/profile_hooks.h"
#include "game/model/shared_prompts.h"

namespace {
// Passed to TPlayerManager::Create as its last argument.
constexpr int kMostPlayers = 7;
}  // namespace

std::shared_ptr<TPlayerManager> MakeTitlePlayerManager() {
    auto background = TGameImage::Create(Game->ImagePath + "metal550.jpg", -1, 0);
    auto manager = TPlayerManager::Create("Choose Player", background, 0, 0, 0, kMostPlayers);
    manager->MessageConfirmDelete = "Delete this player? Are you sure?";
    manager->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    const auto white = TColor::Create(255, 255, 255, 1.0f);
    manager->SetupCaption(nullptr, white, TShadow::Create(3.0f, 3.0f, 0.4f), FontMenu30);
    // A reference to the manager's own list, so the settings below change the list that will be
    // shown.
    auto& list = *manager->ListBox;
    list.SetupFont(nullptr, white, TShadow::Create(3.0f, 3.0f, 0.4f), FontMenu30, nullptr);
    list.SetupBox(TColor::Create(100, 100, 100, 0.5f));
    list.Centred = 1;
    list.HighlightCol = TColor::Create(0, 0, 150, 0.2f);
    list.HighlightUnder = 0;
    // These four hooks are in place before the caller gets the manager, and so before its Start
    // can run.
    manager->ErrorDialogFunc = ShowDayMessageBox;
    manager->DialogYesNoFunc = MakeDialogYesNo;
    manager->EnterNamePromptFunc = PromptPlayerName;
    manager->CreateProfileFunc = CreateProfile;
    return manager;
}
