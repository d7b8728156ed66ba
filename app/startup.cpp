#include "app/startup.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/load_data.h"
#include "app/run_hooks.h"
#include "app/showcase_screen.h"
#include "framework/base/date_time.h"
#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_fade.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/input.h"
#include "framework/shell/loading_screen.h"
#include "framework/shell/profile.h"
#include "framework/shell/sound_bank.h"
#include "framework/shell/windows_services.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/toolkit.h"
#include "game/game_start.h"
#include "platform/embedded_store.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/texture_memory.h"
#include "platform/trace.h"
#include "tablet/tablet_driver.h"

namespace {

constexpr const char* kInstanceName = "Quillmere";
constexpr const char* kCaption = "Quillmere: Tidewater Road Demo by Brackenfold";
// The shared data folder below the user's data home.
constexpr const char* kSubPath = "Brackenfold/Quillmere";
constexpr const char* kUnknownSetUpError = "Unknown error during start-up";
// What the textures may hold before those of the screens shown longest ago are let go (they are
// decoded again if shown again): a software renderer keeps textures in the process's memory.
constexpr std::size_t kTextureBudget = std::size_t{64} << 20;

// The platform's real services, alive for the whole run.
std::unique_ptr<platform::System> system_service;
std::unique_ptr<platform::Graphics> graphics_service;
std::unique_ptr<platform::Input> input_service;
std::unique_ptr<platform::Audio> audio_service;

void InitPlatform() {
    system_service = platform::CreateSDLSystem();
    platform::SetSystem(system_service.get());
    graphics_service = platform::CreateGLGraphics();
    platform::SetGraphics(graphics_service.get());
    input_service = platform::CreateSDLInput();
    platform::SetInput(input_service.get());
    audio_service = platform::CreateOpenALAudio();
    platform::SetAudio(audio_service.get());
}

}  // namespace

void SetUpGame() {
    platform::RegisterEmbeddedData();
    if (platform::TextureMemory* textures = platform::GetTextureMemory()) {
        textures->SetTextureBudget(kTextureBudget);
    }
    RestoreDataTable();
    InitTabletInput();
    CreateDateNameTables();
    CreateKeyTables();
    CreateCatalogues();
    // The lock sits in the folder this copy writes to, so two copies never share that folder.
    SingleInstanceGuard(kInstanceName, GetSpecialFolder(CSIDL_COMMON_APPDATA) + kSubPath + "/");
    AppTitle = kCaption;
    ScreenWidth = 800;
    ScreenHeight = 600;
    ErrorsInGame = 0;

    // What the shell holds of the toolkit's (the loading screen among it), and how a picture
    // that fails when it is first shown is reported, before the game object exists.
    InstallToolkit();
    ReportImageDecodeFailures();
    ReportSoundDecodeFailures();
    Game = std::make_shared<TGame>();
    // The default options file lies beside the program, never in whatever folder it was
    // started from (a stranger's file there would set a new player's options).
    Game->DataPrefix = platform::ExecutableFolder();
    Game->SetSubPathWrapper(kSubPath);
    Game->CheckGoodExit();
    Game->Init(0);
    Game->ChannelsCreate(16);
    Game->IgnoreEscapeKey = 1;
    if (Game->Channels) Game->Channels->MaxVol = 16.0f;
    Game->DebugDisplayX = 5;
    Game->DebugDisplayY = 5;

    KeyVolumeDown = 0;
    KeyVolumeUp = 0;
    KeyBoss = 0;
    KeySound = 0;
    KeyFast = 0;
    KeyFlipSync = 0;
    KeyNoTiming = 0;
    KeySoundDriver = 0;

    GameTime = std::make_shared<TGameTime>();
    ItmFile = std::make_shared<TITM_FILE>();
    TskFile = std::make_shared<TTSK_File>();
    CreatePointerNames();

    Game->SetImagePath("incbin::Data/graphics/");
    Game->SetMusicPath("incbin::Data/music/");
    Game->SetSoundPath("incbin::Data/sound/");
    Game->SetSpeechPath("incbin::Data/speech/");
    Game->SetMenuPath("incbin::Data/menus/");

    CreateBanks();
    CreateFonts();

    CreateScreens();

    Player = std::make_shared<TPlayer>();
    PlayerSnapshot = std::make_shared<TPlayer>();
    SaleItemList = std::make_shared<TSaleItemList>();
    ProgressedSkillList = std::make_shared<TProgressedSkillList>();
    MasteredSkillList = std::make_shared<TMasteredSkillList>();
    PlayTime = std::make_shared<TPlayTime>();
    CardFaces = {};
    LevelCardFaces = {};
}

int ReportSetUpFailure(std::exception_ptr failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const ReportedError&) {
        // The error log has shown this one already.
    } catch (const std::exception& error) {
        platform::GetSystem().Notify(kInstanceName, error.what(), true);
    } catch (...) {
        platform::GetSystem().Notify(kInstanceName, kUnknownSetUpError, true);
    }
    return kFailedStatus;
}

void BeginPlay() {
    InputFlushAll();
    // Between two screens the game's own run waits at black for the next screen's pictures.
    Game->GameFade->WaitForPictures = true;
    shift = TButtonShift::Create(0, 5);
    PlayTime->Start();
    ProfileCreatedUserFunction = NewPlayerInWorkClothes;
    GameTime->Load();
    Game->FixedRateLogic->Init();
    Game->Sound = 1;
    Game->IgnoreDebugKey = 1;
}

void StartUp() {
    platform::Trace("Entering StartUp()");
    InitPlatform();
    ReadRunHooks();
    MarkStage("start");
    try {
        SetUpGame();
    } catch (...) {
        const int status = ReportSetUpFailure(std::current_exception());
        std::fflush(nullptr);
        std::_Exit(status);
    }

    try {
        ErrorsInGame = 1;
        Game->GraphicsCreate();
        platform::GetInput().ShowSystemPointer(false);
        {
            TSplashScreen splash;
            splash.Load(0);
            MarkStage("splash-start");
            splash.RunSplashScreens();
        }
        MarkStage("splash-end");
        LoadData();
        if (auto showcase = MakeShowcaseScreen(Game->LoadingScreen->Destination)) {
            Game->LoadingScreen->Destination = showcase;
        }
        AfterLoading();
        BeginPlay();
        platform::Trace("Exiting StartUp()");
        for (;;) {
            if (Game->MainLogicLoop() == -1) CleanExit();
            PlayTime->Manage();
            Game->ScreenDraw();
            AfterFrame();
        }
    } catch (...) {
        ReportException(std::current_exception());
        // The clean exit's marker is written, yet whoever started the program learns it failed.
        CleanExit(kFailedStatus);
    }
}

void CleanExit(int status) {
    platform::Trace("Entering CleanExit()");
    TGame::MakeGoodExit();
    platform::GetInput().ShowSystemPointer(true);
    KillGame();
    auto& gfx = platform::GetGraphics();
    if (gfx.IsOpen()) gfx.Close();
    // End here without running the destructors of the long-lived objects: they hold textures
    // and channels whose services may already be gone.
    std::fflush(nullptr);
    std::_Exit(status);
}

int KillGame() {
    if (Game) Game->Kill();
    return 0;
}
