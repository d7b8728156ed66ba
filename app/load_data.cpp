// Placeholder: the sounds and pictures are loaded here once the asset loading work lands;
// until then the game model's tables, heroine and page directories and the screens are set up.
#include "app/load_data.h"

#include "framework/shell/game.h"
#include "framework/shell/loading_screen.h"
#include "game/game_start.h"

int LoadData() {
    Game->LoadingScreen->name = "loading";
    LoadDataTables();
    RegisterWardrobePictures();
    LoadHubBankEntries();
    Player->Init(0);
    CreateOfferedBasicTaskList();
    CreateOfferedPremiumTaskList();
    CreateOfferedProTaskList();
    TitleScreen.Base()->Load();
    LoadDialogDirectories();
    Game->LoadingScreen->Destination = TitleScreen;
    Game->LoadingScreen->Start();
    return 0;
}
