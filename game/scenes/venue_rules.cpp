// The rules of the three venues, and their screens made on them.
#include "game/model/dialog_directory.h"
#include "game/music_tracks.h"
#include "game/scenes/library_screen.h"
#include "game/scenes/museum_screen.h"
#include "game/scenes/page_rules.h"
#include "game/scenes/park_screen.h"

namespace {

// Holds the address of the directory pointer, so a directory loaded later is still found. Social
// skill 30 gives a cap of 300 before the outfit's bonus.
const TVenueRules LIBRARY_RULES{
    "library",
    "BACKGROUNDS_LIBRARY.jpg",
    &LibraryDirectory,
    200,
    10,
    0,
    OpeningScanForm::Library,
    true,
    false,
    &TDialogScreen::LoadLibraryBlinkAnims,
    {{{&MusicLibrary, "LIBRARY.ogg"},
      {&MusicDanceRadioHit, "DANCE-RADIO-HIT.ogg"},
      {&MusicOutsideNightRain, "OUTSIDE_NIGHT_RAIN.ogg"}}},
};

// A capperskill of 0 selects the fixed cap of 500 and a floor of 0; the track loader skips the
// null slots.
const TVenueRules MUSEUM_RULES{
    "museum",
    "BACKGROUNDS_MUSEUM.jpg",
    &MuseumDirectory,
    0,
    0,
    500,
    OpeningScanForm::Museum,
    false,
    true,
    &TDialogScreen::LoadMuseumBlinkAnims,
    {{{&MusicMuseum, "MUSEUM.ogg"}, {nullptr, nullptr}, {nullptr, nullptr}}},
};

// Shares the museum's scan form. Social skill 20 gives a cap of 300 before the outfit's bonus.
const TVenueRules PARK_RULES{
    "park",
    "BACKGROUNDS_PARK.jpg",
    &ParkDirectory,
    400,
    15,
    0,
    OpeningScanForm::Museum,
    false,
    false,
    &TDialogScreen::LoadParkBlinkAnims,
    {{{&MusicPark, "PARK.ogg"}, {nullptr, nullptr}, {nullptr, nullptr}}},
};

}  // namespace

// The base class keeps a reference to the table, which therefore has to outlive the screen.
TLibraryScreen::TLibraryScreen() : TVenueScreen(LIBRARY_RULES) {}
TMuseumScreen::TMuseumScreen() : TVenueScreen(MUSEUM_RULES) {}
TParkScreen::TParkScreen() : TVenueScreen(PARK_RULES) {}
