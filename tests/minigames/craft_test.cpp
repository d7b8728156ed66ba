// The craft puzzle in the real main loop: the board's level, the shuffle, clicks counted on
// release, swaps, turns and locks with their pop-ups, and what each way out pays.
#include <algorithm>
#include <set>
#include <utility>

#include "framework/toolkit/button.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/minigames/craft/craft_game_screen.h"
#include "tests/minigames/minigame_fixture.h"

namespace {

class CraftTest : public MiniGameTest {
protected:
    TCraftGameScreen& Screen() { return *CraftGameScreen; }
    TGameObject& Tile(int i) { return *Screen().Tile[static_cast<std::size_t>(i)]; }

    // The draws of an entry: the face's first wait, the board level, then enough tile picks for
    // the shuffle (each tile takes the first pick in another row and column).
    void PushEntry(int level) {
        random->PushInts({300, level});
        for (int round = 0; round < 16; ++round) {
            for (int j = 1; j < 16; ++j) random->PushInt(j);
        }
    }
    void EnterAt(int level) {
        Player->level = level;
        Player->inspiration = Player->maxinspiration;
        PushEntry(level);
        Enter(CraftGameScreen);
        // The shuffle's unused picks must not steer what comes later.
        while (random->IntsLeft() > 0) random->Int(0, 0);
    }
    void ClickAt(float x, float y, int button = 1) { Click(static_cast<int>(x), static_cast<int>(y), button); }
    // Swaps every tile home, the way a player would: the tile, then its home.
    void Solve() {
        for (int i = 1; i < 16 && Screen().tiletally < 16; ++i) {
            if (Tile(i).active == 0) continue;
            ClickAt(Tile(i).x, Tile(i).y);
            ClickAt(Tile(i).ox, Tile(i).oy);
            if (Tile(i).active != 0) {
                // The swap left it home but another was selected first; a lone click selects it.
                ClickAt(Tile(i).x, Tile(i).y);
                ClickAt(Tile(i).x, Tile(i).y);
            }
        }
        ASSERT_EQ(Screen().tiletally, 16);
    }
    void AnswerEscapeQuestion(int key) { MiniGameTest::AnswerEscapeQuestion(Screen().DialogYesNo, key); }
};

TEST_F(CraftTest, BoardLevelFromTheHeroine) {
    EnterAt(1);
    const struct {
        int level, inspiration, maxinspiration, health, maxhealth;
        int bottom, top;  // the bounds of the draw
    } cases[] = {
        {1, 25, 100, 100, 100, 1, 1},
        {10, 100, 100, 100, 100, 10, 10},
        {10, 0, 100, 100, 100, 1, 10},
        {10, 100, 100, 49, 100, 4, 4},
        // Health below 50 caps the top at 4 even when the bottom is higher.
        {10, 100, 100, 49, 60, 4, 8},
        // A stored level outside the boards there are never asks for a missing board.
        {0, 50, 100, 100, 100, 1, 1},
        {14, 100, 100, 100, 100, 10, 10},
    };
    for (const auto& c : cases) {
        Player->level = c.level;
        Player->inspiration = c.inspiration;
        Player->maxinspiration = c.maxinspiration;
        Player->Health = c.health;
        Player->maxhealth = c.maxhealth;
        random->int_calls.clear();
        random->PushInt(c.top);
        const std::string level = Screen().ChooseTileLevel();
        ASSERT_EQ(random->int_calls.size(), 1u);
        EXPECT_EQ(std::min(random->int_calls[0].first, random->int_calls[0].second), c.bottom)
            << "level " << c.level << " health " << c.health;
        EXPECT_EQ(std::max(random->int_calls[0].first, random->int_calls[0].second), c.top)
            << "level " << c.level << " health " << c.health;
        EXPECT_EQ(level, std::to_string(c.top));
    }
    const int bonus[] = {2, 3, 4, 5, 6, 8, 10, 12, 15, 20};
    for (int level = 1; level <= 10; ++level) {
        Screen().AssignEndLevelBonus(std::to_string(level));
        EXPECT_EQ(Screen().endlevelbonus, bonus[level - 1]) << level;
    }
}

TEST_F(CraftTest, TheShuffleKeepsTheFirstTileHomeAndSendsEachElsewhere) {
    EnterAt(3);
    EXPECT_EQ(Screen().endlevelbonus, 4);
    EXPECT_EQ(Tile(0).x, Tile(0).ox);
    EXPECT_EQ(Tile(0).y, Tile(0).oy);
    EXPECT_EQ(Tile(0).active, 0);
    EXPECT_EQ(Screen().tiletally, 1);
    std::set<std::pair<float, float>> places;
    for (int i = 0; i < 16; ++i) {
        places.insert({Tile(i).x, Tile(i).y});
        EXPECT_EQ(Tile(i).Rotation, 0) << i;
        EXPECT_EQ(Tile(i).AttachedSprite->x, Tile(i).x) << "the highlight follows tile " << i;
    }
    EXPECT_EQ(places.size(), 16u) << "every place holds one tile";

    // A tile's pick in its own row or column is drawn again: each tile leaves both.
    for (int i = 0; i < 16; ++i) {
        Tile(i).x = Tile(i).ox;
        Tile(i).y = Tile(i).oy;
    }
    random->int_calls.clear();
    // Tile 1 (row 0, column 1) draws tile 2 (row 0), tile 5 (column 1), then tile 6.
    random->PushInts({2, 5, 6});
    for (int round = 0; round < 16; ++round) {
        for (int j = 1; j < 16; ++j) random->PushInt(j);
    }
    Screen().RandomizeTiles();
    ASSERT_GE(random->int_calls.size(), 3u);
    const std::size_t first_picks = 3;
    EXPECT_EQ(random->IntsLeft(), 16u * 15u + 3u - random->int_calls.size());
    EXPECT_GE(random->int_calls.size(), 15u + first_picks - 1) << "two picks of tile 1 drawn again";
    while (random->IntsLeft() > 0) random->Int(0, 0);
}

TEST_F(CraftTest, RightClicksTurnOnlyMovableTiles) {
    EnterAt(1);
    // A locked tile and empty space: nothing happens.
    ClickAt(Tile(0).x, Tile(0).y, 3);
    ClickAt(Tile(0).x, Tile(0).y, 2);
    ClickAt(20, 20, 2);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Tile(i).Rotation, 0) << i;
    EXPECT_EQ(Screen().pte, TCraftGameScreen::NOTCHOSEN);

    // A movable tile away from home turns a quarter per right click, back to 0 after four.
    int away = 1;
    while (Tile(away).x == Tile(away).ox && Tile(away).y == Tile(away).oy) ++away;
    for (int turn = 1; turn <= 4; ++turn) {
        ClickAt(Tile(away).x, Tile(away).y, 2);
        EXPECT_EQ(Tile(away).Rotation, (90 * turn) % 360);
    }
    EXPECT_EQ(Tile(away).active, 1);
}

TEST_F(CraftTest, ATileTurnedHomeUprightLocksWithItsPopUp) {
    EnterAt(1);
    // Tile 5 stands home but turned; the tile that stood there takes its place.
    int other = 1;
    while (Tile(other).x != Tile(5).ox || Tile(other).y != Tile(5).oy) ++other;
    std::swap(Tile(other).x, Tile(5).x);
    std::swap(Tile(other).y, Tile(5).y);
    Tile(5).Rotation = 270;
    const int tally = Screen().tiletally;

    // Selected first: the right click turns the selected tile and the lock clears the selection.
    ClickAt(Tile(5).x, Tile(5).y);
    EXPECT_EQ(Screen().t1e, 5);
    ClickAt(Tile(5).x, Tile(5).y, 2);
    EXPECT_EQ(Tile(5).Rotation, 0);
    EXPECT_EQ(Tile(5).active, 0);
    EXPECT_EQ(Screen().t1e, TCraftGameScreen::NOTCHOSEN);
    EXPECT_EQ(Screen().tiletally, tally + 1 + (Tile(other).active == 0 ? 1 : 0));
    EXPECT_GE(Screen().crafttally, 1);
    ASSERT_FALSE(Screen().CraftCounters.empty());
    const TGameObject& popup = *Screen().CraftCounters.back();
    EXPECT_FLOAT_EQ(popup.x, Tile(5).x);
    const float y = popup.y;
    Tick(kTicksPerSecond / 10);
    EXPECT_LT(Screen().CraftCounters.empty() ? y - 1 : Screen().CraftCounters.back()->y, y) << "the pop-up rises";
    Tick(kTicksPerSecond);
    EXPECT_TRUE(Screen().CraftCounters.empty()) << "and fades out within a second";
    // A locked tile takes no more clicks.
    ClickAt(Tile(5).x, Tile(5).y, 2);
    EXPECT_EQ(Tile(5).Rotation, 0);
}

TEST_F(CraftTest, SelectingSwappingAndClickingTheSelectedTileAgain) {
    EnterAt(1);
    int a = 1;
    while (Tile(a).x == Tile(a).ox && Tile(a).y == Tile(a).oy) ++a;
    const float ax = Tile(a).x, ay = Tile(a).y;
    ClickAt(ax, ay);
    EXPECT_EQ(Screen().t1e, a);
    EXPECT_FLOAT_EQ(Tile(a).ScaleX, 0.95f);
    // The same tile again: nothing moves and the selection clears.
    ClickAt(ax, ay);
    EXPECT_EQ(Screen().t1e, TCraftGameScreen::NOTCHOSEN);
    EXPECT_FLOAT_EQ(Tile(a).x, ax);
    EXPECT_FLOAT_EQ(Tile(a).ScaleX, 0.9f);
    // A click on a locked tile as second keeps the first selection.
    ClickAt(ax, ay);
    ClickAt(Tile(0).x, Tile(0).y);
    EXPECT_EQ(Screen().t1e, a);
    EXPECT_FLOAT_EQ(Tile(a).x, ax);
    // Pressed, held and released elsewhere: the release decides.
    int b = a + 1;
    while (Tile(b).active == 0) ++b;
    MoveTo(static_cast<int>(Tile(0).x), static_cast<int>(Tile(0).y));
    Press();
    Tick(10);
    MoveTo(static_cast<int>(Tile(b).x), static_cast<int>(Tile(b).y));
    Tick();
    const float bx = Tile(b).x, by = Tile(b).y;
    Release();
    Tick();
    EXPECT_FLOAT_EQ(Tile(a).x, bx);
    EXPECT_FLOAT_EQ(Tile(a).y, by);
    EXPECT_FLOAT_EQ(Tile(b).x, ax);
    EXPECT_EQ(Screen().t1e, TCraftGameScreen::NOTCHOSEN);
}

// ---- what each way out pays ----

class CraftPayTest : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        crafts = Count("Token - Crafts");
        turn = GameTime->onturn;
    }
    void ExpectPaid(int paid, const char* how) {
        EXPECT_EQ(Count("Token - Crafts") - crafts, paid) << how;
        EXPECT_NE(GameTime->onturn, turn) << how << ": a turn passed";
    }
    int crafts = 0;
    int turn = 0;
};

TEST_F(CraftPayTest, ASolvedBoardPaysItsCraftsAndBonus) {
    EnterAt(2);
    Solve();
    EXPECT_EQ(Screen().crafttally, 15);
    EXPECT_EQ(Screen().screenmode, TCraftGameScreen::MODE_PLAY) << "two seconds before the outro";
    EXPECT_EQ(Screen().Menu->FindButton("QuitButton")->Active, 0);
    Tick(2 * kTicksPerSecond + 1);
    ASSERT_EQ(Screen().screenmode, TCraftGameScreen::MODE_OUTRO);
    EXPECT_EQ(Screen().players_craft_count, crafts) << "the total shown adds to what she had";
    ClickButton(*Screen().Menu, "BUTTON_OK");
    EXPECT_TRUE(LeftFor(MainScreen));
    ASSERT_TRUE(TickUntilLeft(CraftGameScreen));
    ExpectPaid(15 + 3, "solved");
}

TEST_F(CraftPayTest, AConfirmedQuitPaysNothing) {
    EnterAt(1);
    int a = 1;
    while (Tile(a).active == 0) ++a;
    ClickAt(Tile(a).x, Tile(a).y);
    ClickAt(Tile(a).ox, Tile(a).oy);
    ASSERT_GE(Screen().crafttally, 1);
    ClickButton(*Screen().Menu, "QUITBUTTON");
    ASSERT_TRUE(Screen().QuitYesNo);
    ClickButton(*Screen().QuitYesNo, "NO");
    EXPECT_FALSE(Screen().QuitYesNo);
    EXPECT_EQ(Screen().screenmode, TCraftGameScreen::MODE_PLAY);
    ClickButton(*Screen().Menu, "QUITBUTTON");
    ClickButton(*Screen().QuitYesNo, "YES");
    Tick();
    EXPECT_TRUE(LeftFor(MainScreen));
    ASSERT_TRUE(TickUntilLeft(CraftGameScreen));
    ExpectPaid(0, "quit");
}

TEST_F(CraftPayTest, EscapeOnAnUnsolvedBoardPaysTheLockedCrafts) {
    EnterAt(1);
    int a = 1;
    while (Tile(a).active == 0) ++a;
    ClickAt(Tile(a).x, Tile(a).y);
    ClickAt(Tile(a).ox, Tile(a).oy);
    const int locked = Screen().crafttally;
    ASSERT_GE(locked, 1);
    AnswerEscapeQuestion('Y');
    EXPECT_TRUE(LeftFor(TitleScreen));
    ASSERT_TRUE(TickUntilLeft(CraftGameScreen));
    ExpectPaid(locked, "Escape");
}

TEST_F(CraftPayTest, EscapeWithTheQuitQuestionOpenPaysNothing) {
    EnterAt(1);
    int a = 1;
    while (Tile(a).active == 0) ++a;
    ClickAt(Tile(a).x, Tile(a).y);
    ClickAt(Tile(a).ox, Tile(a).oy);
    ClickButton(*Screen().Menu, "QUITBUTTON");
    ASSERT_TRUE(Screen().QuitYesNo);
    AnswerEscapeQuestion('Y');
    ASSERT_TRUE(TickUntilLeft(CraftGameScreen));
    ExpectPaid(0, "Escape over the quit question");
}

}  // namespace
