/*
 * Defines the screen globals and fills them in one pass. Until CreateScreens has run each one is
 * null, and afterwards each owns one screen object that other screens reach through the global.
 * The screens' full headers are included here because creating an object, and converting it to the
 * shell's pointer, needs the complete class. Running CreateScreens again replaces the objects, so
 * a ScreenPtr copied earlier still refers to the old screen.
 */
#include "game/screens/screens.h"

#include <utility>

#include "game/hub/main_screen.h"
#include "game/minigames/craft/craft_game_screen.h"
#include "game/minigames/memory_match/memory_match_screen.h"
#include "game/minigames/word_game/writing_game_screen.h"
#include "game/minigames/word_game/writing_game_topic_screen.h"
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
#include "game/screens/options_screen.h"
#include "game/screens/sleep_screen.h"
#include "game/screens/title_screen.h"
#include "game/screens/work_results_screen.h"

// These match the extern declarations in the header one for one. A new screen needs its class
// declaration and extern there, and its definition, its include and its Create call here; without
// the Create call the global stays null and using its members dereferences null.
TScreenRef<TTitleScreen> TitleScreen;
TScreenRef<TOpeningScreen> OpeningScreen;
TScreenRef<TClosingScreen> ClosingScreen;
TScreenRef<TEndSaveOptionScreen> EndSaveOptionScreen;
TScreenRef<TMainScreen> MainScreen;
TScreenRef<TPhoneCallScreen> PhoneCallScreen;
TScreenRef<TOptionsScreen> OptionsScreen;
TScreenRef<TCreditsScreen> CreditsScreen;
TScreenRef<TGalleryScreen> GalleryScreen;
TScreenRef<TInventoryScreen> InventoryScreen;
TScreenRef<TJobListingResultScreen> JobListingResultScreen;
TScreenRef<TWorkResultsScreen> WorkResultsScreen;
TScreenRef<TApplicationResultsScreen> ApplicationResultsScreen;
TScreenRef<TEmployerResponseScreen> EmployerResponseScreen;
TScreenRef<TItineraryScreen> ItineraryScreen;
TScreenRef<TLibraryScreen> LibraryScreen;
TScreenRef<TMuseumScreen> MuseumScreen;
TScreenRef<TParkScreen> ParkScreen;
TScreenRef<TEventScreen> EventScreen;
TScreenRef<THelpScreen> HelpScreen;
TScreenRef<TSleepScreen> SleepScreen;
TScreenRef<TMemoryMatchScreen> MemoryMatchScreen;
TScreenRef<TCraftGameScreen> CraftGameScreen;
TScreenRef<TWritingGameTopicScreen> WritingGameTopicScreen;
TScreenRef<TWritingGameScreen> WritingGameScreen;

void CreateScreens() {
    // Order matters to a constructor that reads these globals: on the first run it finds null in
    // those created after it. On a later run it would find the previous object there, since each
    // Create replaces just its own screen.
    TitleScreen.Create();
    OpeningScreen.Create();
    ClosingScreen.Create();
    EndSaveOptionScreen.Create();
    MainScreen.Create();
    PhoneCallScreen.Create();
    OptionsScreen.Create();
    CreditsScreen.Create();
    GalleryScreen.Create();
    InventoryScreen.Create();
    JobListingResultScreen.Create();
    WorkResultsScreen.Create();
    ApplicationResultsScreen.Create();
    EmployerResponseScreen.Create();
    ItineraryScreen.Create();
    LibraryScreen.Create();
    MuseumScreen.Create();
    ParkScreen.Create();
    EventScreen.Create();
    HelpScreen.Create();
    SleepScreen.Create();
    MemoryMatchScreen.Create();
    CraftGameScreen.Create();
    WritingGameTopicScreen.Create();
    WritingGameScreen.Create();
    // The shell's messages and the automated runs' screen file know a screen by its name; the
    // screens that do not name themselves are named here.
    const std::pair<const ScreenPtr*, const char*> names[] = {
        {&EndSaveOptionScreen.Base(), "end-of-game choice"},
        {&GalleryScreen.Base(), "gallery"},
        {&InventoryScreen.Base(), "inventory"},
        {&JobListingResultScreen.Base(), "job application result"},
        {&WorkResultsScreen.Base(), "work result"},
        {&ApplicationResultsScreen.Base(), "application results"},
        {&EmployerResponseScreen.Base(), "employer response"},
        {&ItineraryScreen.Base(), "itinerary"},
        {&LibraryScreen.Base(), "library"},
        {&MuseumScreen.Base(), "museum"},
        {&ParkScreen.Base(), "park"},
        {&SleepScreen.Base(), "sleep result"},
    };
    // The loop dereferences each entry without a check, so a screen listed in the table must have
    // been created above. The table holds addresses of the globals' own pointers, so it takes no
    // share in owning the screens.
    for (const auto& [screen, name] : names) {
        if ((*screen)->name.empty()) (*screen)->name = name;
    }
}
