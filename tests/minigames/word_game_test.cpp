// The word game in the real main loop: the topic choice, the hidden word on its 11 slots,
// guessed letters, the paper balls and the miss counter, the quit and Escape questions, and
// what each outcome pays.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/minigames/word_game/results_dialog.h"
#include "game/minigames/word_game/word_board.h"
#include "game/minigames/word_game/word_list.h"
#include "game/minigames/word_game/writing_game_screen.h"
#include "game/minigames/word_game/writing_game_topic_screen.h"
#include "tests/minigames/minigame_fixture.h"

namespace {

// Plays the word game from the topic screen to the way out. The index of a known word is queued on
// the scripted generator before a topic is clicked, so the hidden word is certain and letters can
// be guessed by clicking their buttons. The tests then read the slots, the tries and the phase
// from the screen, close the results or leave by a question, and compare the heroine's figures.
// Pay is checked only after the screen has been left, since that is when it has reached her.
int IndexOf(const char* word) {
    for (std::size_t i = 0; i < WordList.size(); ++i) {
        if (WordList[i] == word) return static_cast<int>(i);
    }
    // Marks a word that is not in the list; Play asserts against it before the value can be queued
    // as a draw.
    return -1;
}

class WordGameTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // Higher than the largest relief tested, 35, so the whole reduction shows in the result.
        Player->stress = 50;
        turn = GameTime->onturn;
    }
    TWritingGameScreen& Screen() { return *WritingGameScreen; }

    // From the topic screen, as the hub's menu leads there, to the word game with that word.
    void Play(const char* word, const char* topic) {
        ASSERT_GE(IndexOf(word), 0) << word;
        Enter(WritingGameTopicScreen);
        // Queued after the topic screen is up and before the click, so the draws go to the word
        // game; the first of the two picks the word.
        random->PushInts({IndexOf(word), 0});
        ClickButton(*WritingGameTopicScreen->Menu, topic);
        ASSERT_TRUE(TickUntilShown(WritingGameScreen));
        // Confirms that the queued index reached the draw of the word. Without this a changed
        // order of draws would show up only as puzzling slot frames later.
        ASSERT_EQ(Screen().WordBoard->Word, word);
        ASSERT_EQ(Screen().GamePhase, TWritingGameScreen::PHASE_PLAYING);
    }
    void Guess(const std::string& letters) {
        // Each letter is a button named by its capital, although the words are in small letters.
        // The buttons are clicked one after another, two ticks each.
        for (char letter : letters) ClickButton(*Screen().Menu, std::string(1, letter));
    }
    // Frame 0 is a slot with nothing to guess, 1 a hidden letter, and a revealed letter has its
    // character code less 63: A is 65 - 63 = 2 and H is 72 - 63 = 9.
    std::vector<int> SlotFrames() {
        std::vector<int> frames;
        for (const auto& slot : Screen().Letter) frames.push_back(slot->ImageFrame);
        return frames;
    }
    void CloseResults() {
        ASSERT_TRUE(Screen().ResultsDialog);
        // Clicks the same spot until the dialog is gone, at most 200 times. The check for the fade
        // to the main screen has to come before the wait, as it holds only while the fade is
        // running.
        for (int i = 0; i < kTicksPerSecond && Screen().ResultsDialog; ++i) Click(346, 453);
        ASSERT_FALSE(Screen().ResultsDialog);
        EXPECT_TRUE(LeftFor(MainScreen));
        ASSERT_TRUE(TickUntilLeft(WritingGameScreen));
    }
    void AnswerEscapeQuestion(int key) { MiniGameTest::AnswerEscapeQuestion(Screen().DialogYesNo, key); }
    int turn = 0;
};

TEST_F(WordGameTest, TheTopicScreenLaysOutItsButtonsAndChoosesTheCategory) {
    Enter(WritingGameTopicScreen);
    const auto& menu = *WritingGameTopicScreen->Menu;
    auto technical = menu.FindButton("TECHNICAL");
    auto social = menu.FindButton("SOCIAL");
    auto inspiration = menu.FindButton("INSPIRATION");
    ASSERT_TRUE(technical && social && inspiration);
    // Taking off the height of the upper button leaves the bare gap, 18 in both places, so the
    // check holds for buttons of another height.
    EXPECT_FLOAT_EQ(social->y - technical->y - technical->h, 93 - 75) << "75, 93 and 111 down";
    EXPECT_FLOAT_EQ(inspiration->y - social->y - social->h, 111 - 93);
    const int stress = Player->stress;
    // The topic click starts the word game, which draws its word at once, so the numbers are
    // needed even though this test guesses nothing.
    random->PushInts({IndexOf("gesso"), 0});
    ClickButton(*WritingGameTopicScreen->Menu, "SOCIAL");
    EXPECT_TRUE(LeftFor(WritingGameScreen));
    ASSERT_TRUE(TickUntilShown(WritingGameScreen));
    EXPECT_EQ(Screen().category, TWritingGameScreen::CATEGORY_SOCIAL);
    EXPECT_EQ(Screen().Subject, "Social Skill");
    EXPECT_EQ(GameTime->onturn, turn) << "the topic screen passes no turn";
    EXPECT_EQ(Player->stress, stress);
}

TEST_F(WordGameTest, TheWordStandsInTheMiddleOfItsSlots) {
    Play("gesso", "TECHNICAL");
    EXPECT_EQ(SlotFrames(), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
    // The padding is half of the free slots, rounded up: gesso leaves 6 of 11 and gets 3, research
    // leaves 3 and gets 2, paintbrush leaves 1 and gets 1.
    const struct {
        const char* word;
        int padding;
    } cases[] = {{"gesso", 3},       {"research", 2},    {"paintbrush", 1}, {"illustrator", 0},
                 {"stylization", 0}, {"accessories", 0}, {"hot dogs", 2}};
    for (const auto& c : cases) {
        TWordBoard board;
        board.AddWord(c.word);
        EXPECT_EQ(board.FindPadding(), c.padding) << c.word;
        // The space counts towards the length here, so "hot dogs" has 8, although only 7 of them
        // can be revealed.
        EXPECT_EQ(board.totalletters, static_cast<int>(std::string(c.word).size())) << c.word;
    }
}

TEST_F(WordGameTest, ASpaceIsShownFromTheStartAndNeverGuessed) {
    Play("hot dogs", "TECHNICAL");
    // Padding 2: "hot" in slots 2 to 4, the space in slot 5, "dogs" in 6 to 9.
    EXPECT_EQ(SlotFrames(), (std::vector<int>{0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0}));
    // Five guesses reveal six letters, as the O stands in both words. Only the S is left, so the
    // game must still be running.
    Guess("HOTDG");
    EXPECT_EQ(Screen().GamePhase, TWritingGameScreen::PHASE_PLAYING);
    Guess("S");
    EXPECT_EQ(Screen().GamePhase, TWritingGameScreen::PHASE_RESULTS);
    EXPECT_EQ(Screen().WordBoard->totalflippedletters, 7) << "the space is not a letter revealed";
    EXPECT_EQ(SlotFrames()[5], 0);
    EXPECT_EQ(SlotFrames()[2], 'H' - 63);
}

TEST_F(WordGameTest, ARepeatedLetterShowsEverywhereAndAGuessedButtonIsSpent) {
    Play("terrazzo", "TECHNICAL");
    Guess("R");
    // Padding 2: t e r r a z z o in slots 2 to 9.
    EXPECT_EQ(SlotFrames()[4], 'R' - 63);
    EXPECT_EQ(SlotFrames()[5], 'R' - 63);
    EXPECT_EQ(Screen().WordBoard->totalflippedletters, 2);
    auto r = Screen().Menu->FindButton("R");
    EXPECT_EQ(r->frame, 1);
    // The button leaves play but not the screen: Active 0 stops the clicks, and AlwaysDraw keeps
    // it visible with its frame for a right guess, 1, or a wrong one, 2.
    EXPECT_EQ(r->Active, 0);
    EXPECT_EQ(r->AlwaysDraw, 1) << "still shown";
    Guess("R");
    EXPECT_EQ(Screen().WordBoard->totalflippedletters, 2) << "a spent button takes no click";
    Guess("B");
    EXPECT_EQ(Screen().Menu->FindButton("B")->frame, 2);
    // The tries count down from 5, so a single miss leaves 4.
    EXPECT_EQ(Screen().totaltries, 4);
    Guess("B");
    EXPECT_EQ(Screen().totaltries, 4) << "a spent wrong letter costs no second try";
}

TEST_F(WordGameTest, MissesThrowBallsInTurnAndTheCounterStopsAtFive) {
    Play("gesso", "TECHNICAL");
    ASSERT_EQ(Screen().paperelement, 0);
    // E is left out because gesso contains it; each of these five is a miss.
    const std::string wrong = "ABCDF";
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        Guess(wrong.substr(i, 1));
        EXPECT_EQ(Screen().errorcounter->ImageFrame, static_cast<int>(i + 1));
        // Three balls serve in rotation: the fourth miss, i = 3, throws ball 0 again and moves
        // paperelement on to 1.
        EXPECT_EQ(Screen().PaperBall[i % 3]->active, 1) << "miss " << i + 1;
        EXPECT_EQ(Screen().paperelement, static_cast<int>((i + 1) % 3));
    }
    EXPECT_EQ(Screen().errorcounter->ImageFrame, 5);
    EXPECT_EQ(Screen().GamePhase, TWritingGameScreen::PHASE_RESULTS);
    // The balls go on flying after the fifth miss has ended the game, and a second is enough for
    // the last to land.
    Tick(kTicksPerSecond);
    for (const auto& ball : Screen().PaperBall) EXPECT_EQ(ball->active, 0) << "each ball lands";
}

TEST_F(WordGameTest, WhatEachOutcomePays) {
    // A solved word relieves 35 whatever the misses. A lost one relieves 5 for each letter
    // revealed, so 3 letters give 15 and 7 give 35. The bonus goes to the chosen topic alone, and
    // only for a solved word. GSABCDF shows 3 letters with two hits, because the S stands twice in
    // gesso.
    const struct {
        const char* how;
        const char* word;
        const char* topic;
        std::string guesses;
        int stress_relief, technical, social, inspiration;
    } cases[] = {
        {"revealed with no miss, inspiration", "gesso", "INSPIRATION", "GESO", 35, 0, 0, 25},
        {"revealed with 1 try left, social", "gesso", "SOCIAL", "ABCDGESO", 35, 0, 1, 0},
        {"revealed with 2 tries left, technical", "gesso", "TECHNICAL", "ABCGESO", 35, 6, 0, 0},
        {"lost with 3 letters revealed", "gesso", "TECHNICAL", "GSABCDF", 15, 0, 0, 0},
        {"lost with 7 letters revealed", "sketching", "TECHNICAL", "SKETCHIABDFJ", 35, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Each row starts from the same figures, since the pay of the row before has already been
        // added to them.
        Player->stress = 50;
        Player->technicalskill = 10;
        Player->socialskill = 10;
        Player->inspiration = 10;
        // Mornings only: the night's turn would roll the day over with its own stress.
        GameTime->onturn = 0;
        turn = GameTime->onturn;
        Play(c.word, c.topic);
        Guess(c.guesses);
        ASSERT_EQ(Screen().GamePhase, TWritingGameScreen::PHASE_RESULTS) << c.how;
        // The dialog holds the relief before it is closed; the checks after CloseResults show that
        // the same amount reached the heroine.
        EXPECT_EQ(Screen().ResultsDialog->StressReduction, c.stress_relief) << c.how;
        CloseResults();
        EXPECT_EQ(Player->stress, 50 - c.stress_relief) << c.how;
        EXPECT_EQ(Player->technicalskill, 10 + c.technical) << c.how;
        EXPECT_EQ(Player->socialskill, 10 + c.social) << c.how;
        EXPECT_EQ(Player->inspiration, 10 + c.inspiration) << c.how;
        EXPECT_NE(GameTime->onturn, turn) << c.how << ": a turn passed";
    }
}

TEST_F(WordGameTest, AConfirmedQuitPaysNothingAndPassesNoTurn) {
    Play("gesso", "INSPIRATION");
    Guess("GES");
    ClickButton(*Screen().Menu, "BUTTON_QUIT");
    ASSERT_TRUE(Screen().QuitYesNo);
    // O is the last letter missing, so a click that got through behind the question would end the
    // game and show in the phase.
    Guess("O");
    EXPECT_EQ(Screen().GamePhase, TWritingGameScreen::PHASE_PLAYING) << "the letters wait";
    ClickButton(*Screen().QuitYesNo, "NO");
    EXPECT_FALSE(Screen().QuitYesNo);
    ClickButton(*Screen().Menu, "BUTTON_QUIT");
    ClickButton(*Screen().QuitYesNo, "YES");
    Tick();
    EXPECT_TRUE(LeftFor(MainScreen));
    ASSERT_TRUE(TickUntilLeft(WritingGameScreen));
    // Unlike an Escape during play, which relieves 10 and passes a turn, the confirmed quit leaves
    // both as they were.
    EXPECT_EQ(Player->stress, 50);
    EXPECT_EQ(GameTime->onturn, turn);
}

TEST_F(WordGameTest, TheResultsDrawNothingOverTheSolvedWord) {
    Play("gesso", "TECHNICAL");
    Guess("GESO");
    ASSERT_TRUE(Screen().ResultsDialog);
    TResultsDialog& results = *Screen().ResultsDialog;
    graphics.ClearCalls();
    // Draws the dialog alone, so the screen's own word and buttons are not among the recorded
    // calls.
    results.Draw();
    // The letters end at y 249; only the picture itself (see-through there) may start above.
    int drawn = 0;
    for (const auto& call : graphics.Draws()) {
        if (call.image == results.Background->image.get() || (call.op == "DrawText" && call.text.empty())) continue;
        ++drawn;
        // A line may be given from its lower end to its upper one, so the smaller of its two
        // heights is its top; the other calls carry their top in the second argument.
        const float top = call.op == "DrawLine" ? std::min(call.args[1], call.args[3]) : call.args[1];
        EXPECT_GE(top, 250.0f) << call.op << " at " << call.args[0] << "," << call.args[1];
    }
    // Keeps the test from passing with nothing checked, as it would if every call had been
    // skipped.
    EXPECT_GT(drawn, 0) << "the results' lines and button";
    CloseResults();
}

TEST_F(WordGameTest, EscapeBeforeTheEndRelievesTenAndAfterPaysTheResults) {
    const int before = Player->inspiration;
    Play("gesso", "INSPIRATION");
    Guess("G");
    AnswerEscapeQuestion('N');
    EXPECT_EQ(Screen().GamePhase, TWritingGameScreen::PHASE_PLAYING);
    AnswerEscapeQuestion('Y');
    EXPECT_TRUE(LeftFor(TitleScreen));
    ASSERT_TRUE(TickUntilLeft(WritingGameScreen));
    // A flat 10: the one letter revealed does not count by itself, as it would at 5 a letter in a
    // lost game.
    EXPECT_EQ(Player->stress, 40);
    EXPECT_EQ(Player->inspiration, before) << "no bonus";
    EXPECT_NE(GameTime->onturn, turn);

    Player->stress = 50;
    // Read again here, so the second visit is measured from where the first one left the heroine.
    const int inspiration = Player->inspiration;
    Play("gesso", "INSPIRATION");
    Guess("GESO");
    ASSERT_TRUE(Screen().ResultsDialog);
    AnswerEscapeQuestion('Y');
    ASSERT_TRUE(TickUntilLeft(WritingGameScreen));
    // With the results already open, Escape pays like the button: 50 - 35 = 15, and the 25 for a
    // word solved without a miss.
    EXPECT_EQ(Player->stress, 15);
    EXPECT_EQ(Player->inspiration, inspiration + 25);
}

}  // namespace
