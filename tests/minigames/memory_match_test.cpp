// The memory match in the real main loop: the board and the time limit, clicks on the cards,
// the countdown, pause and quit, the Escape question, the grades and what each way out pays.
#include <algorithm>
#include <map>
#include <vector>

#include "framework/shell/game_image.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/sprite.h"
#include "game/hub/action_dialog.h"
#include "game/minigames/memory_match/card.h"
#include "game/minigames/memory_match/memory_match_screen.h"
#include "tests/minigames/minigame_fixture.h"

namespace {

// Plays the memory match through the real main loop: numbers queued on the scripted generator fix
// the grade and the board, and clicks and ticks carry a round from the ready sign through the
// pairs to the result. The generator's numbers have to be queued before the screen is entered,
// because the board is dealt on entry, and in the order in which they are drawn. Helpers then tick
// until the screen's own state flags say that a phase is over, with an upper bound so that a stuck
// phase fails instead of hanging. The pay tests add a snapshot of the heroine's figures at the
// start and compare it with her figures once the screen has been left.
class MemoryMatchTest : public MiniGameTest {
protected:
    TMemoryMatchScreen& Screen() { return *MemoryMatchScreen; }

    // Faces for the 20 draws of the board: slots 2k and 2k + 1 hold face k.
    void PushPairedBoard() {
        // The generator hands the numbers out in order, so this yields 0, 0, 1, 1 up to 9, 9.
        // PlayPair relies on that layout; a test with another order of draws has to choose its
        // slots itself.
        for (int face = 0; face < 10; ++face) random->PushInts({face, face});
    }
    // Enters with a paired board and plays until the ready and go signs are gone.
    void EnterAndSkipReady() {
        PushPairedBoard();
        Enter(MemoryMatchScreen);
        // The bound is 800 ticks, after which the assertion below reports the phase that did not
        // end. ASSERT macros return from the function they stand in, so helpers that use them must
        // return void.
        for (int i = 0; i < 4 * kTicksPerSecond && Screen().runreadysequence == 1; ++i) Tick();
        ASSERT_EQ(Screen().runreadysequence, 0);
    }
    // The cards lie in rows of five, 90 apart across and 125 apart down, and the added 40 and 60
    // move the point from a card's corner into its middle. Slot 7 is column 2 of row 1: x is 42 +
    // 180 + 40 = 262 and y is 50 + 125 + 60 = 235.
    static int CentreX(int slot) { return 42 + 90 * (slot % 5) + 40; }
    static int CentreY(int slot) { return 50 + 125 * (slot / 5) + 60; }
    void ClickCard(int slot) { Click(CentreX(slot), CentreY(slot)); }
    TCard& Card(int slot) { return *Screen().card[static_cast<std::size_t>(slot)]; }
    // Ticks until no card is turning (at most a second).
    void TickUntilSettled() {
        for (int i = 0; i < kTicksPerSecond; ++i) {
            bool turning = false;
            for (const auto& card : Screen().card) {
                turning = turning || card->flipstate == TCard::TURNING_UP || card->flipstate == TCard::TURNING_DOWN;
            }
            // Checked before the tick, so a board already at rest costs no game time. Waiting for
            // runfade as well lets a matched pair finish fading, so callers can look at its
            // visibility straight away.
            if (!turning && Screen().runfade == 0) return;
            Tick();
        }
    }
    // Works only on the board of PushPairedBoard, where neighbouring slots match: face 3 is slots
    // 6 and 7. A click takes two ticks, so the second card is clicked while the first is still
    // turning.
    void PlayPair(int face) {
        ClickCard(2 * face);
        ClickCard(2 * face + 1);
        TickUntilSettled();
    }
    void ClearBoard() {
        for (int face = 0; face < 10; ++face) PlayPair(face);
        ASSERT_EQ(Screen().matchesmade, 10);
    }
    // Serves the win and the time-up alike: runfinish turns 1 after either sign, and from then on
    // the tests expect the result dialog to exist.
    void TickUntilSignGone() {
        for (int i = 0; i < 4 * kTicksPerSecond && Screen().runfinish == 0; ++i) Tick();
        ASSERT_EQ(Screen().runfinish, 1);
    }
    // This overload hides the fixture's function of the same name, so the call has to be
    // qualified. The dialog pointer goes in by reference, which lets the fixture see it filled by
    // Escape and emptied by the answer.
    void AnswerEscapeQuestion(int key) { MiniGameTest::AnswerEscapeQuestion(Screen().DialogYesNo, key); }
};

TEST_F(MemoryMatchTest, TimeLimitByHealth) {
    Player->Health = 76;
    EnterAndSkipReady();
    EXPECT_EQ(Screen().time, 45);
    // Health 75 is a case of its own: it gets 25 seconds although 76 gets 45 and 74 gets 35, so it
    // cannot be folded into a neighbouring range. The first row repeats the value from the real
    // entry through a direct LoadTime.
    const struct { int health, seconds; } cases[] = {{76, 45}, {75, 25}, {74, 35}, {46, 35}, {45, 25}, {0, 25}};
    for (const auto& c : cases) {
        Player->Health = c.health;
        Screen().LoadTime();
        EXPECT_EQ(Screen().time, c.seconds) << "health " << c.health;
    }
}

// Counts by name and ignores the slots, so a board can be compared with the expected set in
// whatever order it was dealt.
std::map<std::string, int> FacesOnBoard(const TMemoryMatchScreen& screen) {
    std::map<std::string, int> faces;
    for (const auto& card : screen.card) ++faces[card->name];
    return faces;
}

TEST_F(MemoryMatchTest, BoardHoldsEachFaceTwiceWithTheLevelFaces) {
    // Level 8 rolls its grade first (a C), then the board.
    Player->level = 8;
    // A roll of 1 gives the C. Without it the grade would take the first number meant for the
    // board and shift all the cards after it.
    random->PushInt(1);
    PushPairedBoard();
    Enter(MemoryMatchScreen);
    std::map<std::string, int> expected;
    // At level 8 only these five of the ordinary faces stay in play; the faces of LevelCardFaces
    // fill the rest of the board.
    for (int face : {2, 6, 7, 8, 9}) expected[CardFaces[static_cast<std::size_t>(face)]->name] = 2;
    for (const auto& face : LevelCardFaces) expected[face->name] = 2;
    EXPECT_EQ(FacesOnBoard(Screen()), expected);
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_FLOAT_EQ(Card(slot).sp->x, 42.0f + 90.0f * static_cast<float>(slot % 5));
        // The division has to stay in whole numbers and be cast afterwards: slot 7 gives 7 / 5 = 1
        // and so y 175, while a division in floats would put the card between two rows.
        EXPECT_FLOAT_EQ(Card(slot).sp->y, 50.0f + 125.0f * static_cast<float>(slot / 5));
        EXPECT_EQ(Card(slot).id, slot);
    }

    // At level 1, with draws that repeat a face already laid twice: the repeat is drawn again.
    Player->level = 1;
    // The first two zeros lay face 0 twice, the next two are refused, and the 1 takes the third
    // slot.
    random->PushInts({0, 0, 0, 0, 1});
    // Face 1 is followed by an early 9 in place of a further 1, so face 9 gets its first card
    // fifth and its partner only after faces 2 to 8 have been laid.
    for (int face = 1; face < 10; ++face) random->PushInts({face, face == 1 ? 9 : face});
    random->PushInt(1);
    // Deals again on the screen that is already open, so the new level counts without another
    // entry.
    Screen().LoadCards();
    expected.clear();
    for (const auto& face : CardFaces) expected[face->name] = 2;
    EXPECT_EQ(FacesOnBoard(Screen()), expected);
}

TEST_F(MemoryMatchTest, ClicksTurnOnlyFaceDownCardsAndTwoAtATime) {
    EnterAndSkipReady();

    ClickCard(0);
    EXPECT_EQ(Card(0).flipstate, TCard::TURNING_UP);
    // totalflipped counts the cards of the current attempt: it stays at 1 while the first card
    // waits for a partner and is back at 0 once a pair has been judged.
    EXPECT_EQ(Screen().totalflipped, 1);
    ClickCard(0);
    EXPECT_EQ(Screen().totalflipped, 1) << "a turning card takes no click";
    TickUntilSettled();
    ASSERT_EQ(Card(0).flipstate, TCard::FACE_UP);
    ClickCard(0);
    EXPECT_EQ(Screen().totalflipped, 1) << "a face-up card takes no click";

    // Pressed over another card, released over the pair: the release decides.
    MoveTo(CentreX(7), CentreY(7));
    // The button events carry no position of their own; the place of a press or release is where
    // the last move left the pointer.
    Press();
    Tick(5);
    EXPECT_EQ(Card(7).flipstate, TCard::FACE_DOWN) << "nothing turns while the button is held";
    MoveTo(CentreX(1), CentreY(1));
    // Lets the loop see the pointer over card 1 with the button still down, so the release that
    // follows is a separate step.
    Tick();
    Release();
    Tick();
    EXPECT_EQ(Card(7).flipstate, TCard::FACE_DOWN);
    EXPECT_EQ(Card(1).flipstate, TCard::TURNING_UP);
    TickUntilSettled();
    EXPECT_EQ(Screen().matchesmade, 1);
    EXPECT_EQ(Screen().score, 1);
    EXPECT_EQ(Card(0).sp->visible, 0) << "the pair faded away";
    ClickCard(1);
    EXPECT_EQ(Screen().totalflipped, 0) << "a matched card takes no click";

    // Two cards turning: a third click does nothing.
    ClickCard(2);
    ClickCard(4);
    ClickCard(6);
    EXPECT_EQ(Card(6).flipstate, TCard::FACE_DOWN);
    // The tick after the miss is judged, a click turns a card while the pair turns back.
    for (int i = 0; i < kTicksPerSecond && Card(4).flipstate != TCard::TURNING_DOWN; ++i) Tick();
    ASSERT_EQ(Card(2).flipstate, TCard::TURNING_DOWN);
    ClickCard(8);
    EXPECT_EQ(Card(8).flipstate, TCard::TURNING_UP);
    EXPECT_EQ(Card(4).flipstate, TCard::TURNING_DOWN);
    EXPECT_EQ(Screen().dbs, TMemoryMatchScreen::HAND_PENCIL_TURN);
    TickUntilSettled();
    EXPECT_EQ(Card(2).flipstate, TCard::FACE_DOWN);
    EXPECT_EQ(Card(2).sp->ImageFrame, 0) << "back on the card's back";
    // Still the one point of the pair made earlier: a miss neither adds nor takes away.
    EXPECT_EQ(Screen().score, 1);
}

TEST_F(MemoryMatchTest, TheTimeShowsZeroForASecondBeforeItIsUp) {
    Player->Health = 45;
    EnterAndSkipReady();
    ASSERT_EQ(Screen().time, 25);
    // 25 seconds are 5000 ticks, which bring the count exactly to 0. The sign needs another 200,
    // split below into 199 and 1 so that a shift of a single tick shows.
    Tick(25 * kTicksPerSecond);
    EXPECT_EQ(Screen().time, 0);
    EXPECT_EQ(Screen().drawtimeoutsign, 0);
    Tick(kTicksPerSecond - 1);
    EXPECT_EQ(Screen().drawtimeoutsign, 0) << "still a second of :0";
    Tick();
    EXPECT_EQ(Screen().drawtimeoutsign, 1);
    // With pausecards set the board is closed to clicks, which the click on card 0 below confirms.
    EXPECT_EQ(Screen().pausecards, 1);
    EXPECT_EQ(Screen().time, 0);
    ClickCard(0);
    EXPECT_EQ(Card(0).flipstate, TCard::FACE_DOWN) << "after the time is up no card turns";
}

TEST_F(MemoryMatchTest, PauseFreezesTheGameAndQuitNoResumeGoesOn) {
    EnterAndSkipReady();
    ClickCard(0);
    // A full second lets card 0 finish turning, so the pause starts with one card face up and its
    // attempt half done.
    Tick(kTicksPerSecond);
    const int time = Screen().time;
    ClickButton(*Screen().Menu, "TIMER_PAUSE");
    ASSERT_EQ(Screen().paused, 1);
    EXPECT_EQ(Screen().pausescreen->visible, 1);
    Tick(3 * kTicksPerSecond);
    EXPECT_EQ(Screen().time, time) << "the count stands still";

    // The menus hand the input on to each other: Quit hides the pause picture and opens the
    // question, No gives the input back to the pause menu, and only Resume ends the pause.
    ClickButton(*Screen().PauseMenu, "BUTTON_QUIT");
    EXPECT_EQ(Screen().QuitMenu->AcceptInput, 1);
    EXPECT_EQ(Screen().pausescreen->visible, 0);
    ClickButton(*Screen().QuitMenu, "BUTTON_NO");
    EXPECT_EQ(Screen().QuitMenu->AcceptInput, 0);
    EXPECT_EQ(Screen().PauseMenu->AcceptInput, 1);
    ClickButton(*Screen().PauseMenu, "BUTTON_RESUME");
    EXPECT_EQ(Screen().paused, 0);
    EXPECT_EQ(Screen().time, time);
    EXPECT_EQ(Card(0).flipstate, TCard::FACE_UP) << "the card turned before the pause stays up";
    EXPECT_EQ(Screen().totalflipped, 1);
    EXPECT_FALSE(LeftFor(MainScreen));
    // The pause began partway through a second of the count, so a second and one tick are enough
    // to see the next drop.
    Tick(kTicksPerSecond + 1);
    EXPECT_EQ(Screen().time, time - 1) << "the count runs again";
}

TEST_F(MemoryMatchTest, EscapeInTheReadyPhasesAsksAndNoGoesBack) {
    // EnterAndSkipReady would run past the phase under test, so the board is queued and the screen
    // entered by hand.
    PushPairedBoard();
    Enter(MemoryMatchScreen);
    ASSERT_EQ(Screen().runreadysequence, 1);
    AnswerEscapeQuestion('N');
    EXPECT_EQ(Screen().runreadysequence, 1);
    EXPECT_FALSE(LeftFor(TitleScreen));
    AnswerEscapeQuestion('Y');
    EXPECT_TRUE(LeftFor(TitleScreen));
}

// ---- grades ----

TEST_F(MemoryMatchTest, TheGradesPrizeLiesUnderTheCardsOnceTheSignsAreGone) {
    // Draws one frame without a logic tick, so asking does not move the game on. A picture counts
    // as drawn when the bank's own image object is among the recorded calls; the comparison is by
    // address, not by content.
    const auto drawn = [this](const char* picture) {
        graphics.ClearCalls();
        Game->ScreenDraw();
        const platform::Image* image = ImageBank->Find(picture)->image.get();
        for (const auto& call : graphics.Calls()) {
            if (call.image == image) return true;
        }
        return false;
    };
    PushPairedBoard();
    Enter(MemoryMatchScreen);
    ASSERT_EQ(Screen().be, TMemoryMatchScreen::GRADE_C) << "level 1";
    EXPECT_FALSE(drawn("backboards_C")) << "not during the ready sign";
    EXPECT_TRUE(drawn("matching_ready"));
    for (int i = 0; i < 4 * kTicksPerSecond && Screen().runreadysequence == 1; ++i) Tick();
    EXPECT_TRUE(drawn("backboards_C"));
    EXPECT_FALSE(drawn("backboards_NONE"));
}

TEST_F(MemoryMatchTest, GradeByLevel) {
    // A C pays as many tokens as the level, 7 at level 7, while a B pays 1 at level 4, 2 at level
    // 7 and 3 at level 10. The rolls 50 and 51 at level 7 mark the border between the grades, and
    // level 0 earns neither grade nor token.
    const struct {
        int level;
        std::vector<int> rolls;
        std::uint16_t grade, tokens;
    } cases[] = {
        {1, {}, TMemoryMatchScreen::GRADE_C, 1},
        {2, {}, TMemoryMatchScreen::GRADE_C, 2},
        {7, {50}, TMemoryMatchScreen::GRADE_C, 7},
        {7, {51}, TMemoryMatchScreen::GRADE_B, 2},
        {4, {100}, TMemoryMatchScreen::GRADE_B, 1},
        {10, {99}, TMemoryMatchScreen::GRADE_B, 3},
        {0, {}, 0, 0},
    };
    for (const auto& c : cases) {
        Player->level = c.level;
        for (int roll : c.rolls) random->PushInt(roll);
        // Zeroed for each row, so tokens left by the row before cannot pass for this row's result.
        Screen().picswon = 0;
        Screen().DetermineTokenBonus();
        EXPECT_EQ(Screen().be, c.grade) << "level " << c.level;
        EXPECT_EQ(Screen().rewardgiven, c.grade) << "level " << c.level;
        EXPECT_EQ(Screen().picswon, c.tokens) << "level " << c.level;
    }
}

TEST_F(MemoryMatchTest, TheEleventhUpperLevelVisitWithoutABIsABAcrossVisits) {
    Player->level = 6;
    // Ten visits rolling C, each entered and left through the real loop for the first.
    random->PushInt(1);
    PushPairedBoard();
    Enter(MemoryMatchScreen);
    EXPECT_EQ(Screen().force_b_reward, 1);
    AnswerEscapeQuestion('Y');
    ASSERT_TRUE(TickUntilLeft(MemoryMatchScreen));
    EXPECT_EQ(Screen().force_b_reward, 1) << "kept when the screen is left";
    Player->level = 6;  // leaving recalculated her level from her skill
    // These visits call only the grading step. That is enough, as the count lives in the screen
    // object and was just shown to outlast a visit.
    for (int visit = 2; visit <= 10; ++visit) {
        random->PushInt(1);
        Screen().DetermineTokenBonus();
        EXPECT_EQ(Screen().be, TMemoryMatchScreen::GRADE_C) << visit;
    }
    // A roll of 1 has been a C ten times by now, so a B here can come only from the count.
    random->PushInt(1);
    Screen().DetermineTokenBonus();
    EXPECT_EQ(Screen().be, TMemoryMatchScreen::GRADE_B);
    EXPECT_EQ(Screen().picswon, 1);
    // A forced B sets the count to 0, whereas the B rolled further down leaves it at 1.
    EXPECT_EQ(Screen().force_b_reward, 0);
    // A rolled B restarts the count at 1.
    random->PushInt(1);
    Screen().DetermineTokenBonus();
    ASSERT_EQ(Screen().force_b_reward, 1);
    random->PushInt(90);
    Screen().DetermineTokenBonus();
    EXPECT_EQ(Screen().be, TMemoryMatchScreen::GRADE_B);
    EXPECT_EQ(Screen().force_b_reward, 1);
    // Below level 6 a C leaves the count alone.
    Player->level = 3;
    random->PushInt(1);
    Screen().DetermineTokenBonus();
    EXPECT_EQ(Screen().force_b_reward, 1);
}

TEST_F(MemoryMatchTest, InspirationBySecondsLeft) {
    const struct {
        int seconds, inspiration;
    } cases[] = {{0, 0}, {3, 3}, {5, 5}, {10, 7}, {17, 10}, {18, 11}, {30, 14}, {31, 15}, {46, 15}, {47, 0}};
    for (const auto& c : cases) {
        Screen().InspireReward = 0;
        Screen().time = c.seconds;
        Screen().DetermineInspirationReward();
        EXPECT_EQ(Screen().InspireReward, c.inspiration) << c.seconds << " seconds";
    }
}

// ---- what each way out pays ----

struct Pay {
    // Used both for totals and for gains. The expected gains are written in this order, so {2, 0,
    // 0, 0} means two points of technical skill and nothing else.
    int technical, inspiration, c_tokens, sketchbook;
};

class MemoryMatchPayTest : public MemoryMatchTest {
protected:
    void SetUp() override {
        // The base has to run first, since it creates the heroine whose figures are set and then
        // recorded here.
        MemoryMatchTest::SetUp();
        Player->technicalskill = 100;
        Player->inspiration = 10;
        before = Now();
        turn = GameTime->onturn;
    }
    Pay Now() const {
        return {Player->technicalskill, Player->inspiration, Count("Token - C Grade"), Count("Sketchbook Token")};
    }
    // Compares gains, not totals, and belongs after the screen has been left. The turn only has to
    // differ from the recorded one, so the check does not depend on how onturn runs on.
    void ExpectPaid(const Pay& paid, const char* how) {
        const Pay now = Now();
        EXPECT_EQ(now.technical - before.technical, paid.technical) << how;
        EXPECT_EQ(now.inspiration - before.inspiration, paid.inspiration) << how;
        EXPECT_EQ(now.c_tokens - before.c_tokens, paid.c_tokens) << how;
        EXPECT_EQ(now.sketchbook - before.sketchbook, paid.sketchbook) << how;
        EXPECT_NE(GameTime->onturn, turn) << how << ": a turn passed";
    }
    // The seconds left when the board was cleared decide the inspiration.
    int ExpectedInspiration() {
        // A separate screen object does the sum, so the reward of the round being played is not
        // touched. The function itself is held to fixed numbers in InspirationBySecondsLeft.
        TMemoryMatchScreen probe;
        probe.time = Screen().time;
        probe.DetermineInspirationReward();
        return probe.InspireReward;
    }
    Pay before{};
    int turn = 0;
};

TEST_F(MemoryMatchPayTest, AClearedBoardClosedWithOK) {
    auto sketchbook = Player->FindItem("Sketchbook Token");
    ASSERT_TRUE(sketchbook);
    // Leaves room for exactly one more token: the first cleared board fills it, and the second has
    // nowhere to put its own.
    sketchbook->maxcount = sketchbook->count + 1;
    EnterAndSkipReady();
    ClearBoard();
    const int inspiration = ExpectedInspiration();
    ASSERT_GT(inspiration, 0);
    TickUntilSignGone();
    EXPECT_EQ(Count("Sketchbook Token"), before.sketchbook + 1) << "added when the board is cleared";
    ASSERT_TRUE(Screen().FinishDialog);
    // Clicks until roundover is set and then stops, so no further click falls on a screen that is
    // closing.
    for (int i = 0; i < kTicksPerSecond && Screen().roundover == 0; ++i) {
        ClickButton(*Screen().FinishDialog->Menu, "BUTTON_OK");
    }
    ASSERT_EQ(Screen().roundover, 1);
    ASSERT_TRUE(TickUntilLeft(MemoryMatchScreen));
    EXPECT_EQ(Game->CurrentTScreen, MainScreen.Base());
    // Ten matches give ten points of technical skill, one each, and the C at level 1 gives one
    // token.
    ExpectPaid({10, inspiration, 1, 1}, "cleared");
    EXPECT_EQ(NewPainting, "reward_C");

    // A second cleared board cannot take the Sketchbook token over its maximum.
    before = Now();
    turn = GameTime->onturn;
    EnterAndSkipReady();
    ClearBoard();
    TickUntilSignGone();
    EXPECT_EQ(Count("Sketchbook Token"), before.sketchbook);
}

TEST_F(MemoryMatchPayTest, TimeUpPaysTheMatchesOnly) {
    Player->Health = 45;
    EnterAndSkipReady();
    PlayPair(0);
    PlayPair(1);
    // 25 seconds of count and one more on zero; the time spent on the two pairs comes on top, so
    // the limit has passed for certain.
    Tick(26 * kTicksPerSecond);
    TickUntilSignGone();
    ASSERT_TRUE(Screen().FinishDialog);
    for (int i = 0; i < kTicksPerSecond && Screen().roundover == 0; ++i) {
        ClickButton(*Screen().FinishDialog->Menu, "BUTTON_OK");
    }
    ASSERT_TRUE(TickUntilLeft(MemoryMatchScreen));
    ExpectPaid({2, 0, 0, 0}, "time up");
}

TEST_F(MemoryMatchPayTest, QuitYesPaysTheMatchesOnly) {
    EnterAndSkipReady();
    PlayPair(0);
    ClickButton(*Screen().Menu, "TIMER_PAUSE");
    ClickButton(*Screen().PauseMenu, "BUTTON_QUIT");
    ClickButton(*Screen().QuitMenu, "BUTTON_YES");
    EXPECT_TRUE(LeftFor(MainScreen));
    ASSERT_TRUE(TickUntilLeft(MemoryMatchScreen));
    ExpectPaid({1, 0, 0, 0}, "quit");
    // The flag is cleared on the way out, so the next visit does not start as one that was quit.
    EXPECT_EQ(Screen().didquit, 0);
}

TEST_F(MemoryMatchPayTest, QuitNoThenClearedPaysEverything) {
    EnterAndSkipReady();
    ClickButton(*Screen().Menu, "TIMER_PAUSE");
    ClickButton(*Screen().PauseMenu, "BUTTON_QUIT");
    ClickButton(*Screen().QuitMenu, "BUTTON_NO");
    ClickButton(*Screen().PauseMenu, "BUTTON_RESUME");
    ClearBoard();
    const int inspiration = ExpectedInspiration();
    TickUntilSignGone();
    // Leaves by Escape while the result dialog is open. The pay is the same as with OK; only the
    // destination changes, to the title.
    AnswerEscapeQuestion('Y');
    ASSERT_TRUE(TickUntilLeft(MemoryMatchScreen));
    EXPECT_EQ(Game->CurrentTScreen, TitleScreen.Base());
    ExpectPaid({10, inspiration, 1, 1}, "No, then cleared, left during the result dialog");
}

TEST_F(MemoryMatchPayTest, EscapeDuringTheWinSignPaysNoInspiration) {
    EnterAndSkipReady();
    ClearBoard();
    // One tick after the last pair the win sign is up, but runfinish is not yet set. Leaving now
    // keeps the skill and both tokens, while the inspiration, paid in full once the dialog is
    // open, is lost.
    Tick();
    ASSERT_EQ(Screen().drawallclearsign, 1);
    AnswerEscapeQuestion('Y');
    ASSERT_TRUE(TickUntilLeft(MemoryMatchScreen));
    ExpectPaid({10, 0, 1, 1}, "Escape during the sign");
    // The shared figures are whole for the next visit.
    EXPECT_TRUE(MemoryGirl1 && MemoryBook1);
    EXPECT_TRUE(MemoryGirl1->image && MemoryBook3->image) << "their pictures were not killed";
    EXPECT_FALSE(Screen().avatarcalm) << "the screen dropped its references";
}

}  // namespace
