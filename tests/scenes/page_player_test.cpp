// The page player tick by tick on the fixture story: choices and their hit boxes, conditions,
// go-back, skipping, input during transitions, and the ways an end page is left.
#include <gtest/gtest.h>

#include <string>

#include "framework/base/error_log.h"
#include "game/model/dif_file.h"
#include "platform/embedded_store.h"
#include "platform/stream.h"
#include "tests/scenes/scene_fixture.h"

namespace {

using PagePlayer = SceneFixture;

TEST_F(PagePlayer, ChoicesFollowTheirLinksAndConditions) {
    struct Row {
        std::int32_t money;
        int choice;
        const char* page;
    };
    const Row rows[] = {
        {0, 1, "FX_Plain"}, {24, 2, "FX_Poor"}, {25, 2, "FX_Rich"},
        {0, 4, "FX_End"},   {0, 3, "FX_Start"},  // grey: nothing leads there
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        Player->money = row.money;
        auto screen = Play("FX_Start");
        ShowAll();
        Choose(row.choice);
        EXPECT_TRUE(On(row.page)) << CurrentDif->dif_addy;
        screen->Kill();
    }
}

TEST_F(PagePlayer, ChoiceHitBoxes) {
    auto screen = Play("FX_Start");
    ShowAll();
    const int x1 = static_cast<int>(screen->Choices.sel1XY[0][0]);
    const int y1 = static_cast<int>(screen->Choices.sel1XY[0][1]);
    const int l1 = static_cast<int>(CurrentDif->Selection(0)[0].size());
    const int y2 = static_cast<int>(screen->Choices.sel2XY[0][1]);
    const int x2b = static_cast<int>(screen->Choices.sel2XY[1][0]);
    const int l2b = static_cast<int>(CurrentDif->Selection(1)[1].size());
    const int y3 = static_cast<int>(screen->Choices.sel3XY[0][1]);
    struct Row {
        int x, y;
        std::uint16_t over;
    };
    const Row rows[] = {
        {x1, y1, 1},
        {x1 + 14 * l1, y1 + 28, 1},  // the far corner is inside
        {x1 + 14 * l1 + 1, y1, 0},   // one past the last character
        {x1 - 1, y1, 0},
        {x1, y1 - 1, 0},
        {x1, y1 + 29, 0},              // between the choices
        {x2b + 14 * l2b, y2 + 28, 2},  // choice 2's longer second line, to the end of the band
        {x1, y3, 0},                   // choice 3 leads nowhere: grey, never hit
    };
    for (const Row& row : rows) {
        Game->Mouse->x = row.x;
        Game->Mouse->y = row.y;
        EXPECT_EQ(screen->Selection_Over(), row.over) << row.x << "," << row.y;
    }
    Game->Mouse->x = 0;
    Game->Mouse->y = 0;
    EXPECT_EQ(screen->Selection_Is(), CurrentDif->dif_addy) << "nothing under the pointer";
}

TEST_F(PagePlayer, SkipShowsEveryLineAndItsReleasePicksNothing) {
    auto screen = Play("FX_Start");
    EXPECT_LT(screen->lineat, TDialogScreen::ALL_LINES_SHOWN) << "the typewriter runs";
    // A press over choice 1 while typing only skips; its release chooses nothing.
    Choose(1);
    EXPECT_EQ(screen->lineat, TDialogScreen::ALL_LINES_SHOWN);
    EXPECT_TRUE(On("FX_Start"));
    Choose(1);
    EXPECT_TRUE(On("FX_Plain"));
}

TEST_F(PagePlayer, AnyButtonsReleaseChoosesButOnlyTheLeftSkips) {
    auto screen = Play("FX_Start");
    // The right button does not skip the typing.
    MoveTo(ChoiceX(), ChoiceY(1));
    input.Post({platform::EventKind::MouseDown, 2, ChoiceX(), ChoiceY(1)});
    Tick();
    input.Post({platform::EventKind::MouseUp, 2, ChoiceX(), ChoiceY(1)});
    Tick();
    EXPECT_TRUE(On("FX_Start"));
    EXPECT_LT(screen->lineat, TDialogScreen::ALL_LINES_SHOWN);
    ShowAll();
    // Once the choices show, its release chooses.
    input.Post({platform::EventKind::MouseDown, 2, ChoiceX(), ChoiceY(1)});
    Tick();
    input.Post({platform::EventKind::MouseUp, 2, ChoiceX(), ChoiceY(1)});
    Tick();
    EXPECT_TRUE(On("FX_Plain"));
}

TEST_F(PagePlayer, GoBackLeadsToThePageBefore) {
    auto screen = Play("FX_Plain");
    ShowAll();
    Choose(3);
    ASSERT_TRUE(On("FX_Back"));
    ShowAll();
    Choose(2);
    EXPECT_TRUE(On("FX_Plain")) << "choice 2 goes back instead of to its own link";

    // Opened on the go-back page itself, going back is nothing chosen.
    screen->Kill();
    Play("FX_Back");
    ShowAll();
    Choose(2);
    EXPECT_TRUE(On("FX_Back"));
}

TEST_F(PagePlayer, ReleasesDuringTransitionsChangeNothing) {
    // A white fade: the click that starts it is the only one that counts.
    Player->money = 0;
    auto screen = Play("FX_White1");
    EXPECT_EQ(Player->money, 1);
    ShowAll();
    Choose(1);
    ASSERT_TRUE(screen->Fade.faderunning);
    Choose(1);
    Choose(1);
    Tick(200);
    EXPECT_TRUE(On("FX_White2"));
    EXPECT_EQ(Player->money, 11) << "each page's MONEY ran once";
    screen->Kill();

    // A fade to black.
    Player->money = 0;
    screen = Play("FX_Black1");
    ShowAll();
    Choose(1);
    ASSERT_TRUE(screen->Fade.dofadetoblack);
    Choose(1);
    Tick(250);
    EXPECT_TRUE(On("FX_Black2"));
    EXPECT_EQ(Player->money, 11);
    screen->Kill();

    // A cross-fade.
    Player->money = 0;
    screen = Play("FX_Cross");
    ShowAll();
    Choose(1);
    ASSERT_TRUE(screen->Fade.crossfaderunning);
    Choose(1);
    Tick(150);
    EXPECT_TRUE(On("FX_CrossTarget"));
    EXPECT_EQ(Player->money, 1100);
}

TEST_F(PagePlayer, EndPagesLeaveForTheHub) {
    auto screen = Play("FX_End");
    ShowAll();
    Choose(1);
    EXPECT_EQ(Game->DestinationTScreen, MainScreen.Base());
    EXPECT_EQ(HubReturnCode, HUB_RETURN_SCENE);
    ASSERT_TRUE(LeaveFor(MainScreen));
}

TEST_F(PagePlayer, ClickAnywhereOnAnEndPageLeavesForTheHub) {
    Play("FX_EndAnywhere");
    ShowAll();
    ClickAt(20, 20);
    EXPECT_EQ(Game->DestinationTScreen, MainScreen.Base());
    EXPECT_EQ(HubReturnCode, HUB_RETURN_NONE) << "click-anywhere is no choice";
}

TEST_F(PagePlayer, ClickAnywhereMovesOnThroughChoiceOne) {
    Player->money = 0;
    Play("FX_Anywhere");
    ShowAll();
    ClickAt(20, 20);
    EXPECT_TRUE(On("FX_Plain"));
    EXPECT_EQ(Player->money, 2);
}

TEST_F(PagePlayer, AMissingOrCutPageIsAFatalDataError) {
    // Half of a real page, standing in for a damaged file.
    static const std::string cut = [] {
        platform::BufferStream page;
        TDIF_File::LoadDifFile("FX_Plain.dif")->WriteDifStream(page);
        return page.Bytes().substr(0, page.Bytes().size() / 2);
    }();
    platform::EmbeddedStore::Instance().Add("Data/dif files/FX_Cut.dif",
                                            reinterpret_cast<const unsigned char*>(cut.data()), cut.size());
    for (const char* link : {"FX_NoSuchPage.dif", "FX_Cut.dif"}) {
        SCOPED_TRACE(link);
        auto screen = Play("FX_Plain");
        ShowAll();
        CurrentDif->Selection(0)[2] = link;
        screen->Choices.Selection1[2] = link;
        try {
            Choose(1);
            ADD_FAILURE() << "no report";
        } catch (const ReportedError& error) {
            EXPECT_EQ(std::string(error.what()), "Error loading file incbin::Data/dif files/" + std::string(link));
        }
        screen->Kill();
    }
}

TEST_F(PagePlayer, MissingPortraitIsAFatalDataError) {
    // Only a page brought in by a cross-fade may name a picture the bank lacks.
    try {
        Play("FX_NoPortrait");
        ADD_FAILURE() << "no report";
    } catch (const ReportedError& error) {
        EXPECT_NE(std::string(error.what()).find("NO_SUCH_PORTRAIT"), std::string::npos) << error.what();
    }
}

TEST_F(PagePlayer, KillResetsTheVisit) {
    auto screen = Play("FX_White1");
    ShowAll();
    Choose(1);
    screen->Kill();
    EXPECT_FALSE(screen->Fade.dofadetowhite);
    EXPECT_FLOAT_EQ(screen->Fade.fadealpha, 1.0f);
    EXPECT_FALSE(screen->clickanywheretoprogress);
    EXPECT_FALSE(screen->Fade.iscrossfade);
    EXPECT_FALSE(screen->clickskipped);
    EXPECT_FALSE(screen->mousewasdown);
    EXPECT_FALSE(screen->keypad);
    EXPECT_EQ(screen->yesno_requester, 0);
    EXPECT_EQ(screen->lineat, 0);
    EXPECT_EQ(platform::GetGraphics().State().cls_red, 0) << "the clear colour is black again";
}

}  // namespace
