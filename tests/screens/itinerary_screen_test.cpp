// The itinerary: the places listed by the access items she holds, the picture of each, where
// OK travels, the pages starting again at the first place, and the sale list emptied on the way.
#include "game/screens/itinerary_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/shell/game_image.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/main_screen.h"
#include "game/model/dress.h"
#include "game/model/locale.h"
#include "game/model/sale_item.h"
#include "tests/screens/screen_fixture.h"

namespace {

// Opens the itinerary with a chosen set of access items and follows OK or Exit to the next screen.
// Hold sets the counts, Open must come after it because the list of places is checked right after
// entry, and LeaveScreen closes a visit so that the same test can open another.
class ItineraryScreenTest : public ScreenTest {
protected:
    TItineraryScreen& Screen() { return *ItineraryScreen; }
    void Hold(const std::string& item, int count) { Player->FindItem(item)->count = count; }
    void Open() {
        Enter(ItineraryScreen);
        FinishFade();
    }
    // Gives one entry for each listed place, in list order, with null for a place without a
    // picture. The entries are the shared pointers themselves, so a comparison asks for the very
    // same pictures and not for similar ones.
    std::vector<std::shared_ptr<TGameImage>> Pictures() {
        std::vector<std::shared_ptr<TGameImage>> pictures;
        for (const TLocale& place : Screen().Locales) pictures.push_back(place.pic ? place.pic->image : nullptr);
        return pictures;
    }
    // Follows the switch the screen asked for, then leaves that screen too.
    void LeaveScreen() {
        // A failed assertion here returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(ReachScreen(Game->DestinationTScreen));
        Game->CurrentTScreen->Kill();
        Game->CurrentTScreen.reset();
    }
};

TEST_F(ItineraryScreenTest, PlacesPicturesAndWhereOKTravels) {
    const struct {
        const char* what;
        // Changes made on top of a new game's items; an empty list leaves them as they are.
        std::vector<std::pair<const char*, int>> items;
        std::vector<const char*> pictures;
        const char* first_destination;  // the scene's name
    } cases[] = {
        {"a new game", {}, {"LOCATION_LIBRARY01", "LOCATION_MUSEUM01", "LOCATION_PARK01"}, "library"},
        {"the library's second picture",
         {{"Library Travel First", 0}, {"Library Travel Second", 1}},
         {"LOCATION_LIBRARY02", "LOCATION_MUSEUM01", "LOCATION_PARK01"},
         "library"},
        {"no library item: the museum comes first",
         {{"Library Travel First", 0}},
         {"LOCATION_MUSEUM01", "LOCATION_PARK01"},
         "museum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the whole game for each case, since the second sets "Library Travel First" to 0
        // and that must not reach the third. The pair runs in this order so that the framework's
        // own TearDown still finds one open set-up.
        TearDown();
        SetUp();
        for (const auto& [item, count] : c.items) Hold(item, count);
        Open();
        ASSERT_EQ(Screen().total_locales, c.pictures.size());
        std::vector<std::shared_ptr<TGameImage>> want;
        for (const char* picture : c.pictures) want.push_back(ImageBank->Find(picture));
        EXPECT_EQ(Pictures(), want);
        ClickButton("button_ok");
        // A name other than "library" means the museum here, so a case that starts elsewhere must
        // extend this choice.
        const ScreenPtr scene =
            std::string(c.first_destination) == "library" ? LibraryScreen.Base() : MuseumScreen.Base();
        EXPECT_TRUE(Game->DestinationTScreen == scene);
        EXPECT_TRUE(Game->GameFade->Channel) << "the music fades with the picture";
    }
}

TEST_F(ItineraryScreenTest, TheArrowsStopAtTheEndsAndAVisitStartsAtTheFirstPlace) {
    Open();
    ClickButton("arrow_left");
    EXPECT_EQ(Screen().onlocale, 0);
    // A new game lists three places, indexes 0 to 2: two clicks move and the other two push
    // against the end.
    for (int i = 0; i < 4; ++i) ClickButton("arrow_right");
    EXPECT_EQ(Screen().onlocale, 2);
    ClickButton("button_ok");
    EXPECT_TRUE(ParkScreen == Game->DestinationTScreen);
    LeaveScreen();
    Open();
    // The first visit ended on index 2, so a 0 here shows that the page was set back.
    EXPECT_EQ(Screen().onlocale, 0);
}

TEST_F(ItineraryScreenTest, WithNoPlaceNothingIsShownAndNothingTravels) {
    // These three items stand behind the three places of a new game, so setting them to 0 empties
    // the list.
    for (const char* item : {"Library Travel First", "New to Museum", "Standard Park Description"}) Hold(item, 0);
    Open();
    EXPECT_EQ(Screen().total_locales, 0);
    ClickButton("arrow_right");
    ClickButton("button_ok");
    // Travelling would have started a fade-out, so an idle fade shows that OK did nothing.
    EXPECT_FALSE(Game->GameFade->Active);
    Frame();  // draws without a place
}

TEST_F(ItineraryScreenTest, OKEmptiesTheSaleListAndExitKeepsTheMusic) {
    // Kept so that the check after OK can tell a replaced list from the same one.
    auto old = SaleItemList;
    Open();
    ClickButton("button_ok");
    EXPECT_NE(SaleItemList, old) << "a fresh list for this visit";
    LeaveScreen();

    Open();
    ClickButton("button_exit");
    EXPECT_TRUE(MainScreen == Game->DestinationTScreen);
    // A fade without a channel leaves the music alone, and the hub is then told that it may go on
    // playing.
    EXPECT_FALSE(Game->GameFade->Channel);
    EXPECT_TRUE(MainScreen->letmusicPlay);
}

TEST_F(ItineraryScreenTest, PyjamasGiveWayToTheLastDayOutfit) {
    Player->ChangeClothes(WORK_CLOTHES, 0);
    // The order matters: the work clothes are put on first so that they are the outfit to return
    // to when the pyjamas come off.
    Player->ChangeClothes(Player->jammies, 1);
    Open();
    EXPECT_EQ(Player->outfit->name, WORK_CLOTHES);
}

}  // namespace
