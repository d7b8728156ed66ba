// The portraits' blink strips and the mortgage keypad.
#include <gtest/gtest.h>

#include <string>

#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/sprite.h"
#include "game/model/blink_tables.h"
#include "game/scenes/key_pad_dialog.h"
#include "tests/scenes/scene_fixture.h"

namespace {

// Plays fixture pages and checks two features on them. Blinks loads the strip library, then
// PickBlink chooses a strip by portrait name, attaches it to the portrait and sets the waits that
// ManageSpeakerBlinkCycle later counts down. KeyPad plays a page that opens the pad, clicks its
// keys by screen position and reads userinput, which ends as a payment on the mortgage. Both
// fixtures make the page Game->CurrentTScreen in SetUp.
class Blinks : public SceneFixture {
public:
    void SetUp() override {
        SceneFixture::SetUp();
        screen = PlayFixture("FX_Plain");
        Game->CurrentTScreen = screen;
    }
    // Makes the object a strip gets attached to. PickBlink takes the portrait's name separately,
    // so the picture used here need not match it.
    std::shared_ptr<TGameObject> Portrait(const std::string& name) {
        return TGameObject::Create(ImageBank->Find(name), 0, 0);
    }
    std::shared_ptr<FixturePageScreen> screen;
};

TEST_F(Blinks, TablesAreWhole) {
    // Every portrait's blink name is a strip the venues load (or empty for a second copy alone).
    for (const TPortraitBlink& row : PORTRAIT_BLINKS) {
        if (!row.blinkname.empty()) {
            EXPECT_TRUE(FindBlinkStrip(row.blinkname)) << row.portrait;
        }
    }
    for (const TSecondBlink& row : SECOND_BLINKS) EXPECT_TRUE(FindBlinkStrip(row.blinkname)) << row.portrait;
}

TEST_F(Blinks, PickBlinkByPortraitAndLoadedVenue) {
    screen->LoadLibraryBlinkAnims();
    struct Row {
        const char* portrait;
        bool support;
        const char* strip;  // nullptr: none
        int minwait;
    };
    const Row rows[] = {
        {"Hartley_smile01", false, "Hartley_blink01", 1500},
        {"Hartley_distress02", true, "Hartley_blink02", 1500},
        {"Corwin_book_Shock01", false, "Corwin_book_blink01", 3000},
        {"Wanda_smile01", false, nullptr, 1500},  // the park's strips are not loaded
        {"No_Such_Portrait", false, nullptr, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.portrait);
        // Zeroed for each row, so a wait of 0 afterwards means PickBlink set none. The Wanda row
        // still gets 1500 although no strip is found, while the unknown portrait leaves 0.
        screen->speakerblinkminwait = screen->avatarblinkminwait = 0;
        // Created anew for each row, so a strip attached by an earlier row cannot satisfy or spoil
        // the checks on AttachedSprite.
        auto portrait = Portrait("Hartley_smile01");
        const auto strip = screen->PickBlink(row.portrait, portrait, row.support);
        if (row.strip) {
            ASSERT_TRUE(strip);
            EXPECT_EQ(strip, screen->LibraryBlinks->at(row.strip));
            EXPECT_EQ(portrait->AttachedSprite, strip);
        } else {
            EXPECT_FALSE(strip);
            EXPECT_FALSE(portrait->AttachedSprite);
        }
        // The support flag picks the side: true sets the avatar's wait, false the speaker's.
        EXPECT_EQ(row.support ? screen->avatarblinkminwait : screen->speakerblinkminwait, row.minwait);
    }
    // The pointer is kept, not the name: a second load must leave the same strip object in the
    // map.
    const auto before = screen->LibraryBlinks->at("Hartley_blink01");
    screen->LoadLibraryBlinkAnims();
    EXPECT_EQ(screen->LibraryBlinks->at("Hartley_blink01"), before) << "loaded once per run";
}

TEST_F(Blinks, TwoPersonPictureBlinksOnBothSides) {
    screen->LoadLibraryBlinkAnims();
    // Cleared first, so the timer found below can only have been started by PickBlink.
    screen->speakerblinktimer = nullptr;
    auto portrait = Portrait("Odile_Hartley01");
    screen->avatar = portrait;
    screen->PickBlink("Odile_Hartley01", portrait, true);
    ASSERT_TRUE(screen->speaker) << "a copy in the other slot";
    EXPECT_EQ(screen->speaker->AttachedSprite, screen->LibraryBlinks->at("Odile_Hartley_Blink01"));
    EXPECT_FALSE(screen->speaker->AttachedSprite->active) << "hidden until its timer runs out";
    ASSERT_TRUE(screen->speakerblinktimer);
    EXPECT_TRUE(screen->speakerblinktimer->Active);

    // A row that does not hide its strip still starts a timer when the other side has none.
    screen->speakerblinktimer = nullptr;
    screen->PickBlink("Odile_Hartley03", portrait, true);
    ASSERT_TRUE(screen->speakerblinktimer);
}

TEST_F(Blinks, OneCycleWaitsPlaysAndWaitsAgain) {
    screen->LoadLibraryBlinkAnims();
    auto portrait = Portrait("Hartley_smile01");
    screen->speaker = portrait;
    const auto strip = screen->PickBlink("Hartley_smile01", portrait, false);
    ASSERT_TRUE(strip);
    // The cycle is started by hand from its waiting state: strip hidden, a 1500 ms timer running.
    // At 5 ms a tick the 299th call still waits and the 300th shows the strip.
    strip->active = 0;
    screen->speakerblinktimer = TCounter::Create(1500, 1);
    // 1500 ms are 300 ticks of wait.
    for (int i = 0; i < 299; ++i) screen->ManageSpeakerBlinkCycle();
    EXPECT_FALSE(strip->active);
    screen->ManageSpeakerBlinkCycle();
    EXPECT_TRUE(strip->active);
    // Queued once the strip is showing, so the draw at the end of the blink is known: 400 comes
    // back as the next CounterLength.
    random->PushInts({400, 2000});
    int played = 0;
    // The bound of 1000 ends the loop if the strip never hides; the check after it then fails
    // instead of the test hanging.
    while (strip->active && played < 1000) {
        screen->ManageSpeakerBlinkCycle();
        ++played;
    }
    EXPECT_FALSE(strip->active);
    EXPECT_NEAR(played, 100, 2) << "the first blink plays for its 500 ms";
    ASSERT_TRUE(screen->speakerblinktimer);
    EXPECT_EQ(screen->speakerblinktimer->CounterLength, 400) << "the next wait is drawn";
}

class KeyPad : public SceneFixture {
public:
    void SetUp() override {
        SceneFixture::SetUp();
        screen = PlayFixture("FX_KeyPad");
        Game->CurrentTScreen = screen;
        // Both are far above the three-digit amounts typed below, so neither limits the input
        // unless a test lowers it.
        Player->money = 100000;
        Player->mortgage = 100000;
        // A fatal failure in SetUp skips the test body, so the tests may use keypad without
        // checking it again.
        ASSERT_TRUE(screen->keypad);
        Tick(60);  // the pad opens
    }
    // Keys lie on a grid of 45 by 44 pixels from 333,258; 21 and 20 more reach the middle of one.
    // Key(1, 3) clicks at 399,410.
    void Key(int column, int row) {
        const int x = 333 + 45 * column + 21;
        const int y = 258 + 44 * row + 20;
        ClickAt(x, y);
    }
    std::shared_ptr<FixturePageScreen> screen;
};

TEST_F(KeyPad, EachKeyAtItsCentre) {
    struct Row {
        int column, row;
        const char* after;  // from "12"
    };
    // Digits are appended to "12", with 7 8 9 in the top row. In the bottom row the left key
    // resets to "0" and the right one drops the last digit.
    const Row rows[] = {
        {0, 0, "127"}, {1, 0, "128"}, {2, 0, "129"}, {0, 1, "124"}, {1, 1, "125"}, {2, 1, "126"},
        {0, 2, "121"}, {1, 2, "122"}, {2, 2, "123"}, {0, 3, "0"},   {1, 3, "120"}, {2, 3, "1"},
    };
    for (const Row& row : rows) {
        screen->keypad->userinput = "12";
        Key(row.column, row.row);
        EXPECT_EQ(screen->keypad->userinput, row.after) << "key at " << row.column << "," << row.row;
    }
    screen->keypad->userinput = "0";
    Key(1, 3);
    EXPECT_EQ(screen->keypad->userinput, "0") << "no leading zero";
}

TEST_F(KeyPad, AmountHeldByMoneyAndMortgage) {
    struct Row {
        std::int32_t money, mortgage;
        const char* shown;
    };
    // Three nines are typed onto "0". The smaller of money and mortgage holds the amount, and
    // negative money gives "0". With 1000 on both sides 999 fits, and the leading zero stays.
    const Row rows[] = {{50, 1000, "50"}, {1000, 30, "30"}, {-5, 1000, "0"}, {1000, 1000, "0999"}};
    for (const Row& row : rows) {
        Player->money = row.money;
        Player->mortgage = row.mortgage;
        screen->keypad->userinput = "0";
        for (int i = 0; i < 3; ++i) Key(2, 0);
        EXPECT_EQ(screen->keypad->userinput, row.shown) << row.money << " " << row.mortgage;
    }
}

TEST_F(KeyPad, QualifyingChoiceFourPaysTheMortgage) {
    Player->mortgage = 1000;
    Player->money = 5000;
    Key(0, 2);  // 1
    Key(1, 2);  // 2
    Key(1, 3);  // 0
    ASSERT_EQ(screen->keypad->userinput, "0120");
    KeyHit(platform::KEY_SPACE);
    Tick();
    ClickAt(ChoiceX(), ChoiceY(4));
    // "0120" is read as 120, so 1000 - 120 leaves 880.
    EXPECT_EQ(Player->mortgage, 880);
    EXPECT_EQ(Player->money, 5001) << "only the next page's MONEY 1: the payment takes no money";
    EXPECT_FALSE(screen->keypad) << "the page changed";
}

}  // namespace
