// The hub's status rows and money display on arrival: the stages and their lengths in ticks,
// level changes and spill-over, stress colours, the click that sends everything out, and the
// money tally with its colours.
#include "tests/hub/hub_fixture.h"

#include <string>
#include <vector>

#include "framework/shell/game_image.h"
#include "framework/toolkit/fast_tally.h"
#include "framework/toolkit/game_object.h"

namespace {

// Drives the hub's arrival display tick by tick and checks what it shows for a change in the
// player's stats or money. A test sets the old values, calls SnapshotPlayerStats, sets the new
// ones and then enters the hub; the display works from the difference, so that order matters. The
// rows run through numbered stages in Status.onmove until HIDE_STATBARS, while the money tally
// runs on its own flags in Money. StageRuns turns the stages into tick counts, and OverlayName
// reads a bar's colour. Tests that enter the hub repeatedly kill the main screen between visits.
class StatusTest : public HubTest {
protected:
    // The stage of every tick until the display rests.
    std::vector<int> StageRuns() {
        std::vector<int> runs;  // ticks per stage, in stage order
        int stage = Hub().Status.onmove;
        int count = 0;
        // The longest run expected here takes about 660 ticks, so the limit of 3000 only ends the
        // loop when the rows never come to rest.
        for (int i = 0; i < 3000 && Hub().Status.onmove != TMainScreen::HIDE_STATBARS; ++i) {
            Tick();
            if (Hub().Status.onmove != stage) {
                // The tick that changes the stage still belongs to the old one: a stage of 100
                // ticks is 99 unchanged ticks plus this one.
                runs.push_back(count + 1);
                stage = Hub().Status.onmove;
                count = 0;
            } else {
                ++count;
            }
        }
        return runs;
    }
    // The null checks keep a missing bar or sprite from being dereferenced, so the test fails on
    // the name instead of crashing.
    static std::string OverlayName(const std::shared_ptr<TGameObject>& bar) {
        return bar && bar->AttachedSprite ? bar->AttachedSprite->name : "";
    }
};

TEST_F(StatusTest, StagesLastTheirTicksWithTheSpillOverStageOnlyWhenNeeded) {
    struct Case {
        const char* what;
        int tech_before, tech_after;
        std::vector<int> runs;  // slide in, hold, change, [spill-over], turn, slide out
    };
    const std::vector<Case> cases = {
        {"a change within the level", 120, 150, {100, 160, 100, 100, 100}},
        {"a level up with spill-over", 180, 230, {100, 160, 100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player->technicalskill = c.tech_before;
        Player->CalculateTechnicalLevel();
        SnapshotPlayerStats();
        Player->technicalskill = c.tech_after;
        Player->CalculateTechnicalLevel();
        Enter(false);
        ASSERT_EQ(Hub().Status.onmove, 0) << "the rows slide in";
        const auto runs = StageRuns();
        // Too few stages must stop the test here, because the loop below reads runs by the
        // expected index.
        ASSERT_GE(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < c.runs.size(); ++i) EXPECT_NEAR(runs[i], c.runs[i], 1) << "stage " << i;
        MainScreen->Kill();
    }
}

TEST_F(StatusTest, ALevelUpFillsTheBarRingsAndSpillsOver) {
    Player->technicalskill = 180;
    Player->CalculateTechnicalLevel();
    const int level_before = Player->level;
    SnapshotPlayerStats();
    Player->technicalskill = 230;
    Player->CalculateTechnicalLevel();
    ASSERT_GT(Player->level, level_before);
    Enter(false);
    EXPECT_TRUE(Hub().Status.haveleveledup);
    EXPECT_TRUE(Hub().Status.havespillover);
    // The level border lies at 200: going from 180 to 230 fills the bar up to it and leaves 30
    // over.
    EXPECT_EQ(Hub().Status.techspill, 30);
    EXPECT_EQ(OverlayName(Hub().Status.techskill_statbar_bar), "YELLOW");
    // Through the change stage the bar grows to the full row.
    TicksUntil([this] { return Hub().Status.onmove == 3 || Hub().Status.onmove == TMainScreen::HIDE_STATBARS; });
    // The wait also ends when the rows come to rest, so this check tells the spill-over stage from
    // a run that skipped it.
    ASSERT_EQ(Hub().Status.onmove, 3);
    const int bells = audio.Count("cue");
    EXPECT_NE(Hub().Status.statbar_level->image->image->Path().find("statbar_text_leveler02"), std::string::npos)
        << Hub().Status.statbar_level->image->image->Path();
    EXPECT_GE(bells, 1);
    EXPECT_NEAR(Hub().Status.techskill_statbar_bar->AttachedSprite->ScaleX, 0.30f, 0.01f);
}

TEST_F(StatusTest, StressRisesShowInRedAndFallsInYellow) {
    Player->stress = 40;
    Player->Health = 50;
    SnapshotPlayerStats();
    Player->stress = 60;
    Player->Health = 70;
    Enter(false);
    EXPECT_EQ(OverlayName(Hub().Status.stress_statbar_bar), "RED");
    EXPECT_EQ(OverlayName(Hub().Status.health_statbar_bar), "YELLOW");
    MainScreen->Kill();
    Player->stress = 30;
    // No new snapshot is taken, but 30 lies below both the 40 of the snapshot and the 60 of the
    // last visit, so it is a fall from either.
    Enter(false);
    EXPECT_EQ(OverlayName(Hub().Status.stress_statbar_bar), "YELLOW");
}

TEST_F(StatusTest, AClickBeforeTheEndSendsEverythingOut) {
    Player->Health = 50;
    SnapshotPlayerStats();
    Player->Health = 70;
    Enter(false);
    // 30 ticks stay well inside the slide-in of 100, so the click meets the rows while they are
    // still arriving.
    Ticks(30);
    ASSERT_EQ(Hub().Status.onmove, 0);
    ClickAt(300, 300);
    EXPECT_EQ(Hub().Status.onmove, 5);
    const int ticks = TicksUntil([this] { return Hub().Status.onmove == TMainScreen::HIDE_STATBARS; });
    // The slide-out alone lasts about 100 ticks; a higher count would mean that the click had not
    // skipped the stages between.
    EXPECT_LE(ticks, 102);
}

// ---- money ----

struct MoneyCase {
    const char* what;
    // 0 and 1 are the day turns, 2 is the night.
    int onturn;
    int before, after;
    // The colour expected while the tally counts, before it fades to grey.
    int r, g, b;
};

TEST_F(StatusTest, AMoneyChangeCountsAndColoursByDayAndNight) {
    const MoneyCase cases[] = {
        {"gain by day", 0, 100, 160, 20, 200, 20},
        {"loss by day", 1, 160, 100, 200, 20, 20},
        {"gain at night", 2, 100, 160, 0, 100, 0},
        {"loss at night", 2, 160, 100, 150, 0, 0},
    };
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameTime->onturn = static_cast<std::uint16_t>(c.onturn);
        Player->money = c.before;
        SnapshotPlayerStats();
        Player->money = c.after;
        Enter(false);
        EXPECT_EQ(Hub().Status.onmove, TMainScreen::HIDE_STATBARS) << "money alone moves no row";
        EXPECT_TRUE(Hub().Money.runtally);
        EXPECT_EQ(Hub().Money.moneystring, std::to_string(c.before));
        EXPECT_EQ(std::vector<int>({Hub().Money.moneyr, Hub().Money.moneyg, Hub().Money.moneyb}),
                  std::vector<int>({c.r, c.g, c.b}));
        TicksUntil([this] { return !Hub().Money.runtally; }, 20000);
        EXPECT_EQ(Hub().Money.moneystring, std::to_string(c.after));
        const int shade = c.onturn == 2 ? 57 : 77;
        // The fade has its own flag and can outlast the counting, so the resting grey is checked
        // only after this second wait.
        TicksUntil([this] { return !Hub().Money.runmoneyfade; }, 2000);
        EXPECT_EQ(std::vector<int>({Hub().Money.moneyr, Hub().Money.moneyg, Hub().Money.moneyb}),
                  std::vector<int>({shade, shade, shade}));
        MainScreen->Kill();
    }
}

TEST_F(StatusTest, ASecondMoneyChangeOnOneVisitCountsAfresh) {
    Player->money = 100;
    SnapshotPlayerStats();
    Player->money = 150;
    Enter(false);
    TicksUntil([this] { return !Hub().Money.runtally; }, 20000);
    EXPECT_EQ(Hub().Money.moneystring, "150");
    // The rest menu opened and closed after a change made on the hub.
    ClickButton(Hub().Menu, "MAIN_CLOCK");
    ASSERT_TRUE(Hub().ActionDialog);
    Player->money = 90;
    Hub().CloseActionDialog();
    EXPECT_TRUE(Hub().Money.runtally);
    // The new count starts from the 150 already shown, not from the 100 of the snapshot.
    EXPECT_EQ(Hub().Money.moneystring, "150");
    TicksUntil([this] { return !Hub().Money.runtally; }, 20000);
    EXPECT_EQ(Hub().Money.moneystring, "90");
}

TEST_F(StatusTest, ADialogOpenedDuringTheRowsCancelsThem) {
    Player->Health = 50;
    SnapshotPlayerStats();
    Player->Health = 70;
    Enter(false);
    // The slide-in takes 100 ticks and the hold the next 160, so tick 150 falls inside the hold.
    Ticks(150);
    ASSERT_EQ(Hub().Status.onmove, 1) << "holding";
    ClickButton(Hub().Menu, "MAIN_CLOCK");
    ASSERT_TRUE(Hub().ActionDialog);
    // Opening the dialog puts the rows to rest at once, without the slide-out that a click on the
    // hub starts.
    EXPECT_EQ(Hub().Status.onmove, TMainScreen::HIDE_STATBARS);
    // The action dialog takes clicks at once.
    Ticks(80);
    ClickButton(Hub().ActionDialog->Menu, "CLOSE DIALOG");
    EXPECT_FALSE(Hub().ActionDialog);
}

}  // namespace
