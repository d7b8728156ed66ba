#include "app/startup.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <exception>
#include <string>

#include "framework/shell/game.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/fonts.h"
#include "framework/shell/globals.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/sound_bank.h"
#include "framework/shell/input.h"
#include "app/load_data.h"
#include "app/run_hooks.h"
#include "app/showcase_screen.h"
#include "framework/base/date_time.h"
#include "framework/shell/error_log.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/loading_screen.h"
#include "framework/toolkit/button_shift.h"
#include "game/minigames/card.h"
#include "game/minigames/craft_game_screen.h"
#include "game/minigames/memory_match_screen.h"
#include "game/minigames/writing_game_screen.h"
#include "game/minigames/writing_game_topic_screen.h"
#include "game/model/catalogues.h"
#include "game/model/data_table.h"
#include "game/model/game_time.h"
#include "game/model/play_time.h"
#include "game/model/player.h"
#include "game/model/profile_hooks.h"
#include "game/scenes/closing_screen.h"
#include "game/scenes/event_screen.h"
#include "game/scenes/help_screen.h"
#include "game/scenes/library_screen.h"
#include "game/scenes/museum_screen.h"
#include "game/scenes/opening_screen.h"
#include "game/scenes/park_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "game/screens/application_results_screen.h"
#include "game/screens/credits_screen.h"
#include "game/screens/employer_response_screen.h"
#include "game/screens/end_save_option_screen.h"
#include "game/screens/gallery_screen.h"
#include "game/screens/inventory_screen.h"
#include "game/screens/itinerary_screen.h"
#include "game/screens/job_listing_result_screen.h"
#include "game/screens/main_screen.h"
#include "game/screens/options_screen.h"
#include "game/screens/sleep_screen.h"
#include "game/screens/splash_screen.h"
#include "game/screens/title_screen.h"
#include "game/screens/work_results_screen.h"
#include "platform/embedded_store.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "tablet/tablet_driver.h"

namespace {

constexpr const char* kInstanceName = "Quillmere";
constexpr const char* kCaption = "Quillmere: Tidewater Road Demo by Brackenfold";

// Nothing can catch a failure before the game's own handler exists: say it where the player
// can see it and end with a failure status.
[[noreturn]] void SetUpFailed(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    platform::GetSystem().Notify("Quillmere", text, true);
    std::exit(255);
}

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

// Steps 1 to 20: everything that exists before the window.
void SetUp() {
    platform::Trace("Entering StartUp()");
    platform::RegisterEmbeddedData();
    RestoreDataTable();
    InitPlatform();
    InitTabletInput();
    ReadRunHooks();
    MarkStage("start");
    CreateDateNameTables();
    CreateKeyTables();
    CreateCatalogues();
    SingleInstanceGuard(kInstanceName);
    AppTitle = kCaption;
    ScreenWidth = 800;
    ScreenHeight = 600;
    ErrorsInGame = 0;

    // What the game object makes of the toolkit's, before it exists.
    RegisterLoadingScreen();
    ReportImageDecodeFailures();
    Game = std::make_shared<TGame>();
    Game->SetSubPathWrapper("Brackenfold/Quillmere");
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

    TitleScreen = std::make_shared<TTitleScreen>();
    OpeningScreen = std::make_shared<TOpeningScreen>();
    ClosingScreen = std::make_shared<TClosingScreen>();
    EndSaveOptionScreen = std::make_shared<TEndSaveOptionScreen>();
    MainScreen = std::make_shared<TMainScreen>();
    PhoneCallScreen = std::make_shared<TPhoneCallScreen>();
    OptionsScreen = std::make_shared<TOptionsScreen>();
    CreditsScreen = std::make_shared<TCreditsScreen>();
    GalleryScreen = std::make_shared<TGalleryScreen>();
    InventoryScreen = std::make_shared<TInventoryScreen>();
    JobListingResultScreen = std::make_shared<TJobListingResultScreen>();
    WorkResultsScreen = std::make_shared<TWorkResultsScreen>();
    ApplicationResultsScreen = std::make_shared<TApplicationResultsScreen>();
    EmployerResponseScreen = std::make_shared<TEmployerResponseScreen>();
    ItineraryScreen = std::make_shared<TItineraryScreen>();
    LibraryScreen = std::make_shared<TLibraryScreen>();
    MuseumScreen = std::make_shared<TMuseumScreen>();
    ParkScreen = std::make_shared<TParkScreen>();
    EventScreen = std::make_shared<TEventScreen>();
    HelpScreen = std::make_shared<THelpScreen>();
    SleepScreen = std::make_shared<TSleepScreen>();
    MemoryMatchScreen = std::make_shared<TMemoryMatchScreen>();
    CraftGameScreen = std::make_shared<TCraftGameScreen>();
    WritingGameTopicScreen = std::make_shared<TWritingGameTopicScreen>();
    WritingGameScreen = std::make_shared<TWritingGameScreen>();

    Player = std::make_shared<TPlayer>();
    PlayerSnapshot = std::make_shared<TPlayer>();
    SaleItemList = std::make_shared<TSaleItemList>();
    ProgressedSkillList = std::make_shared<TProgressedSkillList>();
    PlayTime = std::make_shared<TPlayTime>();
    CardFaces = {};
    LevelCardFaces = {};
}

}  // namespace

void StartUp() {
    try {
        SetUp();
    } catch (const std::exception& error) {
        SetUpFailed(error.what());
    } catch (...) {
        SetUpFailed("Unknown error during start-up");
    }

    try {
        ErrorsInGame = 1;
        Game->GraphicsCreate();
        platform::GetInput().ShowSystemPointer(false);
        {
            TSplashScreen splash;
            splash.Load(0);
            splash.RunSplashScreens();
        }
        MarkStage("splash");
        LoadData();
        if (auto showcase = MakeShowcaseScreen(Game->LoadingScreen->Destination)) {
            Game->LoadingScreen->Destination = showcase;
        }
        InputFlushAll();
        shift = TButtonShift::Create(0, 5);
        PlayTime->Start();
        ProfileCreatedUserFunction = NewPlayerInWorkClothes;
        GameTime->Load();
        Game->FixedRateLogic->Init();
        Game->Sound = 1;
        Game->IgnoreDebugKey = 1;
        platform::Trace("Exiting StartUp()");
        for (;;) {
            if (Game->MainLogicLoop() == -1) CleanExit();
            PlayTime->Manage();
            Game->ScreenDraw();
            AfterFrame();
        }
    } catch (...) {
        ReportException(std::current_exception());
        CleanExit();
    }
}

void CleanExit() {
    platform::Trace("Entering CleanExit()");
    TGame::MakeGoodExit();
    platform::GetInput().ShowSystemPointer(true);
    KillGame();
    auto& gfx = platform::GetGraphics();
    if (gfx.IsOpen()) gfx.Close();
    // End here without running the destructors of the long-lived objects: they hold textures
    // and channels whose services may already be gone.
    std::fflush(nullptr);
    std::_Exit(0);
}

int KillGame() {
    if (Game) Game->Kill();
    return 0;
}
