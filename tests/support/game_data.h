#pragma once
// The game's own embedded tables and the heroine's pictures, loaded the way the start-up loads
// them, for tests and fuzz targets that work on the real data. Needs the game object.
#include <memory>

#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "game/model/catalogues.h"
#include "game/model/dress.h"
#include "platform/embedded_store.h"

inline void LoadGameData() {
    platform::RegisterEmbeddedData();
    Game->ImagePath = "incbin::Data/graphics/";
    ImageBank = std::make_shared<TImageBank>();
    ImageBank->SetPath(Game->ImagePath);
    RegisterWardrobePictures();
    CreateCatalogues();
    LoadDataTables();
    CreatePointerNames();
}
