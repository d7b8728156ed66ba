// The inventory: the counts, the statistic bars and badges, and the wardrobe browser whose
// shown outfit she wears whichever way the screen is left.
#include "game/screens/inventory_screen.h"

#include <gtest/gtest.h>

#include "framework/toolkit/dialog_yes_no.h"
#include "game/hub/main_screen.h"
#include "game/model/dress.h"
#include "tests/screens/screen_fixture.h"

namespace {

// Opens the inventory on the fakes and checks it through its own fields and through the shared
// Player, ImageBank and Game globals. A test first puts the player into a known state, then calls
// Open, and reads the screen or clicks its buttons. The screen object outlives a visit, so a value
// written before Open can still matter after it; tests that loop over cases reset what the
// previous pass changed.
class InventoryScreenTest : public ScreenTest {
protected:
    TInventoryScreen& Screen() { return *InventoryScreen; }
    // FindItem's result is used unchecked, so the name must be an item the player already has a
    // record for.
    void SetCount(const std::string& item, int count) { Player->FindItem(item)->count = count; }
    // Runs no logic tick of its own, so what a test reads straight after it was filled while the
    // screen was being entered.
    void Open() {
        Enter(InventoryScreen);
        FinishFade();
    }
};

TEST_F(InventoryScreenTest, BarFractions) {
    // The position in this list is the number BarFraction receives, so the order must match the
    // screen's own order of bars.
    enum Row { TECHNICAL, SOCIAL, HEALTH, STRESS, INSPIRATION, RENOWN };
    const struct {
        const char* what;
        Row row;
        int value, level;
        // The values fit progress within the current level: technical 250 at level 2 is (250 -
        // 200) / 100 = 0.5, and social 37 at level 3 is (37 - 30) / 10 = 0.7. Technical 50 at
        // level 1 would come to -0.5 and is held at 0, while level 10 reads full whatever the
        // points.
        float fraction;
    } cases[] = {
        {"technical 250 at level 2", TECHNICAL, 250, 2, 0.5f},
        {"technical at level 10 is full", TECHNICAL, 1037, 10, 1.0f},
        {"technical 50 at level 1 is held at 0", TECHNICAL, 50, 1, 0.0f},
        {"technical 0", TECHNICAL, 0, 0, 0.0f},
        {"social 37 at level 3", SOCIAL, 37, 3, 0.7f},
        {"renown 95 at level 10", RENOWN, 95, 10, 1.0f},
        {"health 0", HEALTH, 0, 0, 0.0f},
        {"health 50 of 100", HEALTH, 50, 0, 0.5f},
    };
    for (const auto& c : cases) {
        TPlayer& p = *Player;
        // Health is measured against this maximum, so 50 gives 0.5.
        p.maxhealth = 100;
        switch (c.row) {
            case TECHNICAL:
                p.technicalskill = c.value;
                p.level = c.level;
                break;
            case SOCIAL:
                p.socialskill = c.value;
                p.socialLevel = c.level;
                break;
            case RENOWN:
                p.renown = c.value;
                p.renownlevel = c.level;
                break;
            // Takes the health rows. STRESS and INSPIRATION would land here too and set Health, so
            // a case for either needs its own branch first.
            default: p.Health = c.value; break;
        }
        EXPECT_NEAR(TInventoryScreen::BarFraction(c.row), c.fraction, 1e-5f) << c.what;
    }
}

TEST_F(InventoryScreenTest, BadgesAndCounts) {
    // The level is padded to two digits, 3 becoming "03" while 10 stays as it is.
    EXPECT_EQ(TInventoryScreen::BadgeName(3), "statbar_text_leveler03");
    EXPECT_EQ(TInventoryScreen::BadgeName(10), "statbar_text_leveler10");
    const struct {
        const char* what;
        int comic_book, prints, crafts;
        const char* comics;
    } cases[] = {
        {"prints without the comic book read 0", 0, 4, 2, "0"},
        {"with the comic book the prints count", 1, 4, 2, "4"},
    };
    for (const auto& c : cases) {
        SetCount("Comic Book", c.comic_book);
        SetCount("Comic Prints - A", c.prints);
        SetCount("Token - Crafts", c.crafts);
        // 7 differs from the 4 prints and 2 crafts, so a count shown in the wrong field is
        // noticed.
        SetCount("Token - B Grade", 7);
        Open();
        EXPECT_EQ(Screen().Comics, c.comics) << c.what;
        EXPECT_EQ(Screen().Crafts, "2");
        EXPECT_EQ(Screen().B_Grades, "7");
        EXPECT_FLOAT_EQ(Screen().Craft_XY[0], 184);
        EXPECT_FLOAT_EQ(Screen().C_XY[1], 206);
    }
    // An item the inventory lacks counts 0.
    Player->inventory.erase("Token - A Grade");
    Open();
    EXPECT_EQ(Screen().A_Grades, "0");
}

TEST_F(InventoryScreenTest, TheSharedBarPicturesHangByTheirCorners) {
    // Other screens share these pictures and may leave them centred.
    for (const char* name : {"statbar_back", "statbar_bar"}) {
        auto image = ImageBank->Find(name);
        ASSERT_TRUE(image) << name;
        image->MidHandle(1);
        // Proves the picture really is off its corner before the visit; otherwise the zero checks
        // below could pass without the screen doing anything.
        ASSERT_GT(image->image->HandleX(), 0.0f) << name;
    }
    Open();
    for (const char* name : {"statbar_back", "statbar_bar"}) {
        const auto image = ImageBank->Find(name)->image;
        EXPECT_FLOAT_EQ(image->HandleX(), 0.0f) << name;
        EXPECT_FLOAT_EQ(image->HandleY(), 0.0f) << name;
    }
}

TEST_F(InventoryScreenTest, EveryWayOutWearsTheOutfitShown) {
    const struct {
        const char* what;
        const char* button;  // nullptr: Escape, then yes
        ScreenPtr Base;
    } ways[] = {
        {"Exit", "button_exit", MainScreen.Base()},
        {"OK to the tutorial", "button_ok", HelpScreen.Base()},
        {"Escape to the title", nullptr, TitleScreen.Base()},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        // The previous way out left her in the next outfit, so each pass goes back to the same
        // one; otherwise the start would creep towards the end of the wardrobe.
        Player->ChangeClothes(WORK_CLOTHES, 0);
        Open();
        const std::size_t shown = Screen().de;
        // The right arrow needs an outfit to move on to, or the click would change nothing.
        ASSERT_LT(shown + 1, Screen().dressnames.size());
        ClickButton("arrow_right");
        EXPECT_EQ(Screen().de, shown + 1);
        if (way.button) {
            ClickButton(way.button);
        } else {
            Key(platform::KEY_ESCAPE);
            // The key arrives at this tick and opens the question; the answer must not be sent
            // before it is open.
            Tick();
            Answer(true);
        }
        // The destination is known as soon as the way out is taken, while the screen itself
        // changes some ticks later, hence the wait that follows.
        EXPECT_TRUE(Game->DestinationTScreen == way.Base);
        ASSERT_TRUE(ReachScreen(way.Base));
        EXPECT_EQ(Player->outfit->name, Screen().dressnames[shown + 1]);
        // (The title clears the hub's flag as it loads.)
        EXPECT_EQ(MainScreen->letmusicPlay, way.Base != TitleScreen.Base());
        // Kill has to come before the reset, which drops the pointer it is called through. With no
        // current screen left, the next Enter has nothing to kill.
        Game->CurrentTScreen->Kill();
        Game->CurrentTScreen.reset();
    }
}

TEST_F(InventoryScreenTest, TheArrowsStopAtBothEnds) {
    Player->ChangeClothes(WORK_CLOTHES, 0);
    Open();
    Screen().de = 0;
    ClickButton("arrow_left");
    EXPECT_EQ(Screen().de, 0);
    const auto last = static_cast<std::uint16_t>(Screen().dressnames.size() - 1);
    // Starting from 0, size - 1 clicks reach the last outfit, and the three left over push against
    // the end.
    for (std::size_t i = 0; i < Screen().dressnames.size() + 2; ++i) ClickButton("arrow_right");
    EXPECT_EQ(Screen().de, last);
    EXPECT_EQ(Screen().displaydress->name, Screen().dressnames[last]);
}

TEST_F(InventoryScreenTest, AnOutfitNotInTheWardrobe) {
    const struct {
        const char* what;
        std::uint16_t before;
        std::uint16_t after;
    } cases[] = {{"a previous index inside the wardrobe stays", 1, 1}, {"one outside it gives 0", 40, 0}};
    for (const auto& c : cases) {
        Player->ChangeClothes(WORK_CLOTHES, 0);
        // A copy is renamed, so the dress the player was wearing keeps its name wherever else it
        // is held.
        Player->outfit = std::make_shared<TDress>(*Player->outfit);
        Player->outfit->name = "Borrowed Coat";
        Screen().de = c.before;
        Open();
        EXPECT_EQ(Screen().de, c.after) << c.what;
        Screen().Kill();
        Game->CurrentTScreen.reset();
    }
}

TEST_F(InventoryScreenTest, AnEmptyWardrobeChangesNothing) {
    Player->ChangeClothes(WORK_CLOTHES, 0);
    const auto worn = Player->outfit;
    Player->wardrobe = std::make_shared<TDressList>();
    Open();
    ClickButton("arrow_right");
    ClickButton("arrow_left");
    EXPECT_EQ(Screen().de, 0);
    ClickButton("button_exit");
    // Compares the pointers, so even an equal copy of the outfit would fail.
    EXPECT_EQ(Player->outfit, worn);
    ASSERT_TRUE(ReachScreen(MainScreen));
}

}  // namespace
