// Placeholder: the data files, sounds and pictures are loaded here once the asset loading work
// lands; until then only the screens are set up.
#include "app/load_data.h"

#include "framework/shell/game.h"
#include "framework/shell/loading_screen.h"
#include "game/game_start.h"

int LoadData() {
    Game->LoadingScreen->name = "loading";
    TitleScreen.Base()->Load();
    Game->LoadingScreen->Destination = TitleScreen;
    Game->LoadingScreen->Start();
    return 0;
}
