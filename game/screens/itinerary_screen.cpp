/*
 * Pages through the places the player has unlocked and travels to the one shown. Load builds the
 * buttons, picks a backdrop for the turn, turns kPlaces into the list Locales and swaps the
 * heroine's outfit for its outdoor version; Kill swaps it back and empties the list. The arrows
 * move onlocale, an index into Locales that both MainDraw and Travel read. While the exit question
 * is open it takes over logic and drawing, so the page underneath stands still.
 */
#include "game/screens/itinerary_screen.h"

#include <array>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/hub/main_screen.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "game/scenes/library_screen.h"
#include "game/scenes/museum_screen.h"
#include "game/scenes/park_screen.h"
#include "game/screens/screen_buttons.h"
#include "game/screens/screen_question.h"
#include "platform/graphics.h"
#include "platform/trace.h"

namespace {

using Venue = TItineraryScreen::Venue;

// The places in the order they are listed: the item that unlocks each, its picture and where
// it leads.
struct Place {
    const char* accessitem;
    const char* picture;
    Venue venue;
};
// Several rows share a venue, so the item decides the picture while the scene behind it stays the
// same. A player who holds just "New to Museum" and "Park Travel Third" gets two entries in this
// order: index 0 the museum, index 1 the park.
constexpr std::array<Place, 9> kPlaces = {{
    {"Library Travel First", "location_library01", Venue::Library},
    {"Library Travel Second", "location_library02", Venue::Library},
    {"Library Travel Third", "location_library03", Venue::Library},
    {"New to Museum", "location_museum01", Venue::Museum},
    {"Itinerary - Museum", "location_museum02", Venue::Museum},
    {"Museum Travel Final", "location_museum03", Venue::Museum},
    {"Standard Park Description", "location_park01", Venue::Park},
    {"Park Travel Second", "location_park02", Venue::Park},
    {"Park Travel Third", "location_park03", Venue::Park},
}};

constexpr float kPlaceX = 390;
constexpr float kPlaceY = 300;

constexpr std::array<ButtonSpec, 4> kButtons = {{
    {"arrow_left", "arrow_leftMO", "", 387, 118},
    {"arrow_right", "arrow_rightMO", "", 719, 118},
    {"button_ok", "button_ok_mo", "", 481, 466},
    {"button_exit", "button_exit_mo", "", 684, 540},
}};

constexpr const char* kDayBackdrop = "eventsBG_day.jpg";
constexpr const char* kNightBackdrop = "eventsBG_night.jpg";
constexpr const char* kDayOverlay = "eventsBG_day_overlay";
constexpr const char* kNightOverlay = "eventsBG_night_overlay";
constexpr int kMaskedFiltered = -1;
constexpr int kItineraryView = 1;

ScreenPtr SceneOf(Venue venue) {
    switch (venue) {
        case Venue::Library: return LibraryScreen;
        case Venue::Museum: return MuseumScreen;
        case Venue::Park: return ParkScreen;
    }
    return nullptr;
}

// The same mapping as SceneOf, but giving an object whose fields Travel can set. A new venue has
// to go into both switches, since Travel uses this result without a null test.
TDialogScreen* SceneObject(Venue venue) {
    switch (venue) {
        case Venue::Library: return LibraryScreen.get();
        case Venue::Museum: return MuseumScreen.get();
        case Venue::Park: return ParkScreen.get();
    }
    return nullptr;
}

float CentreX() { return static_cast<float>(ScreenWidth) / 2; }
float CentreY() { return static_cast<float>(ScreenHeight) / 2; }

}  // namespace

// On false the venue is left unwritten, so a caller may read it only after true.
bool TItineraryScreen::VenueOf(const std::string& accessitem, Venue& venue) {
    for (const Place& place : kPlaces) {
        if (accessitem == place.accessitem) {
            venue = place.venue;
            return true;
        }
    }
    return false;
}

int TItineraryScreen::Load() {
    name = "itinerary";
    Menu = TMenu::Create("", MENU_CLICK_SOUND, 0, 0, 0);
    AddButtons(*Menu, kButtons, ButtonAnchor::Centre);
    LoadBackdrop();
    ListPlaces();
    DressForOutdoors();
    return 0;
}

void TItineraryScreen::LoadBackdrop() {
    const int turn = GameTime->onturn;
    const bool day = turn == TGameTime::MORNING || turn == TGameTime::AFTERNOON;
    // On any other turn no image or overlay is loaded here; MainDraw tests both before drawing.
    if (!day && turn != TGameTime::NIGHT) return;
    ImageLoad(day ? kDayBackdrop : kNightBackdrop, kMaskedFiltered);
    // The handle moves to the middle of the picture because MainDraw places it by the centre of
    // the screen.
    if (Image) Image->SetHandle(static_cast<float>(Image->Width()) / 2, static_cast<float>(Image->Height()) / 2);
    overlay = TGameObject::Create(ImageBank->Find(day ? kDayOverlay : kNightOverlay), CentreX(), CentreY());
}

// Rebuilds the list from nothing and keeps total_locales equal to Locales.size(), so that the
// arrows and the index tests agree. An absent item is traced as missing; one present with a count
// below 1 is left out without that message.
void TItineraryScreen::ListPlaces() {
    Locales.clear();
    total_locales = 0;
    for (const Place& place : kPlaces) {
        auto item = Player->FindItem(place.accessitem);
        if (!item) {
            platform::Trace(std::string("A Locale was unloaded, because the player was missing an iten called ") +
                            place.accessitem + ".");
        } else if (item->count >= 1) {
            TLocale locale;
            locale.accessitem = place.accessitem;
            locale.pic = TGameObject::Create(ImageBank->Find(place.picture), kPlaceX, kPlaceY);
            Locales.push_back(std::move(locale));
            ++total_locales;
        }
        platform::Trace("total locales = " + std::to_string(total_locales));
        platform::Trace(std::string(" the graphic reperesenting this location is called ") + place.picture);
    }
}

// Looks up the outdoor version by the current outfit's name and keeps the present outfit if none
// is found. The blink is picked last, when the new outfit is in place.
void TItineraryScreen::DressForOutdoors() {
    TPlayer& player = *Player;
    if (!player.outfit || !player.wardrobe) return;
    if (auto outdoors = player.wardrobe->LoadItineraryDress(player.outfit->name)) player.outfit = outdoors;
    player.PickBlink(player.mood, kItineraryView);
}

int TItineraryScreen::Start() {
    TScreen::Start();
    TPlayer& player = *Player;
    // She never goes out in her pyjamas: her last day outfit goes on instead.
    if (player.outfit && player.outfit->name == player.jammies) {
        // Load has already tried the outdoor swap for the pyjamas, so it is repeated for the
        // outfit that replaces them.
        player.ChangeClothes(player.lastdress, 0);
        DressForOutdoors();
    }
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    Game->IgnoreEscapeKey = 1;
    return 0;
}

int TItineraryScreen::Logic() {
    OpenQuestionOnEscape(DialogYesNo, EXIT_TO_TITLE_QUESTION);
    if (!DialogYesNo) return MainLogic();
    if (TakeAnswer(DialogYesNo) == 1) {
        Game->FadeToScreen(TitleScreen, 0);
        TitleScreen.Base()->Destination = shared_from_this();
    }
    return 0;
}

int TItineraryScreen::MainLogic() {
    TScreen::Logic();
    if (Player->outfit && Player->outfit->graphic && Player->outfit->graphic->AttachedSprite) {
        Player->ManageAvatarBlinkCycle();
    }
    if (!shift || shift->Manage(Menu, 1) == 0) return 0;
    const std::string& clicked = shift->name;
    if (clicked == "ARROW_LEFT") {
        // The index stops at both ends and does not wrap. With three places and onlocale 2, the
        // right arrow tests 3 < 3 and stays; with an empty list 1 < 0 fails as well.
        if (onlocale > 0) --onlocale;
    } else if (clicked == "ARROW_RIGHT") {
        if (onlocale + 1 < total_locales) ++onlocale;
    } else if (clicked == "BUTTON_OK") {
        Travel();
    } else if (clicked == "BUTTON_EXIT") {
        // Back to the hub with the music that plays.
        Game->FadeToScreen(MainScreen, 0);
        MainScreen->Destination = shared_from_this();
        MainScreen->letmusicPlay = true;
    }
    return 0;
}

void TItineraryScreen::Travel() {
    Venue venue;
    // The order of the tests matters: the index is checked before the entry is read, which covers
    // an empty list, and venue has a value only once VenueOf succeeds.
    if (onlocale >= Locales.size() || !VenueOf(Locales[onlocale].accessitem, venue)) return;
    // The receipt on the way back shows the sales of this visit only.
    if (SaleItemList) SaleItemList->Kill();
    SaleItemList = std::make_shared<TSaleItemList>();
    Game->FadeToScreen(SceneOf(venue), 1);
    // The scene fades its own music out when it ends.
    SceneObject(venue)->letmusicplay = false;
}

int TItineraryScreen::Draw() {
    if (DialogYesNo) {
        DrawQuestionAlone(*DialogYesNo);
        return 0;
    }
    return MainDraw();
}

int TItineraryScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.Cls();
    gfx.SetColor(255, 255, 255);
    if (Image) gfx.DrawImage(*Image, CentreX(), CentreY());
    if (overlay) overlay->Draw();
    // The place picture goes over the overlay and under the buttons; the heroine is drawn last, in
    // front of them.
    if (onlocale < Locales.size() && Locales[onlocale].pic) Locales[onlocale].pic->Draw();
    if (Menu) Menu->Draw(0, 0);
    Player->Draw();
    return 0;
}

int TItineraryScreen::Kill() {
    onlocale = 0;
    TPlayer& player = *Player;
    if (player.outfit && player.wardrobe) {
        // Undoes the outdoor swap, looking up the avatar version by the name of the outfit she has
        // on.
        if (auto indoors = player.wardrobe->LoadAvatarDress(player.outfit->name)) player.outfit = indoors;
    }
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
    Locales.clear();
    total_locales = 0;
    overlay.reset();
    return TScreen::Kill();
}
