// The morning mail's letters, the sales receipt and the ringing phone.
#include "tests/hub/hub_fixture.h"

#include <string>
#include <vector>

#include "game/hub/announcement_dialog.h"
#include "game/hub/phone_call_dialog.h"
#include "game/hub/receipt_dialog.h"
#include "game/model/sale_item.h"

namespace {

// Checks how the mail dialog answers applications and reports failed jobs, how the receipt adds up
// sales, and how the phone rings. The mail tests either open the dialog directly through Open and
// step it with UpdateMessages, or enter the hub and click as a player would. Application builds a
// pending job, which a test puts into the player's maps before the mail is opened or the hub
// entered, since both read them at that moment. Chance is fixed by pushing a draw into the fake
// random generator, and time passes only through ticks and FinishAll.
std::shared_ptr<TTask> Application(const std::string& name, int chance, bool moderated) {
    auto job = std::make_shared<TTask>();
    job->name = name;
    job->ispending = 1;
    job->acceptance_chance = chance;
    job->moderatorintervened = moderated ? 1 : 0;
    job->jobclass = TTask::BASIC;
    return job;
}

class MailTest : public HubTest {
protected:
    // The mail opened with these letters, as the hub's mail check opens it.
    std::shared_ptr<TAnnouncementDialog> Open(const std::vector<std::string>& letters) {
        Player->readingapplicationmessage = letters;
        Player->totalunreadresponses = static_cast<std::int16_t>(letters.size());
        // Counted from the map, so a test must fill jobapplications before it calls Open.
        Player->totaljobapplications = static_cast<std::int16_t>(Player->jobapplications.size());
        auto mail =
            TAnnouncementDialog::Create(3, "", "action_dialog_blank", "message_icon02", "message_icon01", 0, 100, 0, 0);
        mail->Start();
        return mail;
    }
};

TEST_F(MailTest, RepliesAreAcceptedByChanceAndRenownModeratedOnesNever) {
    struct Case {
        const char* what;
        int chance;
        int renown;
        bool moderated;
        // The number the random generator will give. A reply is accepted when chance plus renown
        // is at least this number and no moderator stepped in: 30 + 20 against 50 passes, 30 + 19
        // fails.
        int drawn;
        bool accepted;
    };
    const Case cases[] = {
        {"a sum of 100 against the highest draw", 60, 40, false, 100, true},
        {"a sum of 0 against the lowest draw", 0, 0, false, 1, false},
        {"the sum equal to the draw", 30, 20, false, 50, true},
        {"one below the draw", 30, 19, false, 50, false},
        {"moderated", 100, 100, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leftovers from the case before would raise the application total that Open counts, and
        // the check for 0 below would fail.
        Player->jobapplications.clear();
        Player->tasks.clear();
        auto job = Application("The Job", c.chance, c.moderated);
        Player->jobapplications[job->name] = job;
        Player->tasks[job->name] = job;  // one copy in both maps
        Player->renown = c.renown;
        auto mail = Open({"The Job"});
        // Pushed just before the update, so that the draw is there when the letter is answered.
        random->PushInt(c.drawn);
        EXPECT_EQ(mail->UpdateMessages(), 0);
        EXPECT_EQ(job->ispending, 0) << "the application is answered";
        EXPECT_EQ(job->isworkingon != 0, c.accepted);
        EXPECT_EQ(Player->totalunreadresponses, 0);
        EXPECT_EQ(Player->totaljobapplications, 0);
        EXPECT_EQ(mail->UpdateMessages(), 1) << "the click after the last letter closes";
        mail->Kill();
    }
}

TEST_F(MailTest, AFailureLetterTakesThePenaltyAndEndsTheJob) {
    auto job = std::make_shared<TTask>();
    job->name = "Late Job";
    job->resulttype = TTask::RESULT_MISSED;
    job->isworkingon = 1;
    job->jobclass = TTask::PREMIUM;
    // Row 1 holds what a failure costs. Starting from 100, the full -300 leaves -200, as the money
    // is not stopped at zero.
    job->rewardmoney[1] = -300;
    Player->tasks[job->name] = job;
    Player->money = 100;
    Player->renown = 30;
    auto mail = Open({"Late Job"});
    mail->UpdateMessages();
    EXPECT_EQ(Player->money, -200) << "the full failure row, and no floor";
    EXPECT_EQ(job->isworkingon, 0);
    EXPECT_TRUE(mail->playeriscopied);
    EXPECT_EQ(Player->totalunreadresponses, 0);
}

TEST_F(MailTest, ALetterForAVanishedTaskShowsItsSubjectAndChangesNothing) {
    Player->money = 100;
    // No task with these names was added, so the dialog has only the letter's own text to show.
    // The unread count still falls from 2 to 1 to 0, one for each update.
    auto mail = Open({"Gone Job", "Gone Too"});
    EXPECT_EQ(mail->UpdateMessages(), 0);
    EXPECT_EQ(mail->subject, "Gone Job");
    EXPECT_EQ(Player->totalunreadresponses, 1);
    EXPECT_EQ(mail->UpdateMessages(), 0);
    EXPECT_EQ(mail->subject, "Gone Too");
    EXPECT_EQ(Player->totalunreadresponses, 0);
    EXPECT_EQ(Player->money, 100);
    EXPECT_EQ(mail->UpdateMessages(), 1);
}

TEST_F(MailTest, NLettersTakeNPlusOneClicksOnTheHub) {
    for (const char* name : {"A Job", "B Job"}) {
        auto job = Application(name, 100, false);
        Player->jobapplications[name] = job;
        // With the wait equal to the arrival time the reply is due at once, so the hub opens the
        // mail on arrival.
        job->responsewait = job->responsearrivetime = 3;
    }
    Enter();
    ASSERT_TRUE(Hub().AnnouncementDialog);
    int clicks = 0;
    // The hub drops its pointer when the mail closes, which ends the loop; the limit of 5 keeps a
    // dialog that never closes from hanging the test.
    while (Hub().AnnouncementDialog && clicks < 5) {
        // Gives the box time to settle before it is clicked again.
        Ticks(120);
        ClickButton(Hub().AnnouncementDialog->Menu, Hub().AnnouncementDialog->Menu->Buttons.front()->name);
        ++clicks;
    }
    // The first click shows the first letter, the second click the second, and the third closes
    // the box.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(Hub().announcementdialogrunning, 0);
}

// A visit's sales and the morning's letters on one arrival: the letters are read first, then the
// receipt closes; neither box may keep the other's clicks from landing.
TEST_F(MailTest, TheReceiptWaitsForTheMail) {
    auto job = Application("A Job", 100, false);
    Player->jobapplications["A Job"] = job;
    job->responsewait = job->responsearrivetime = 3;
    SaleItemList = std::make_shared<TSaleItemList>();
    SaleItemList->AddNew("Token - B Grade", 50, 120)->howmanysold = 1;
    // The total is kept beside the list and is raised by hand for each entry added.
    ++SaleItemList->totalsaleitems;
    Enter();
    ASSERT_TRUE(Hub().AnnouncementDialog);
    ASSERT_TRUE(Hub().ReceiptDialog);
    // The limit of 4 leaves room for the two clicks that one letter needs.
    for (int clicks = 0; Hub().AnnouncementDialog && clicks < 4; ++clicks) {
        Ticks(120);
        ClickButton(Hub().AnnouncementDialog->Menu, Hub().AnnouncementDialog->Menu->Buttons.front()->name);
    }
    EXPECT_EQ(Hub().announcementdialogrunning, 0) << "the letters are read";
    ASSERT_TRUE(Hub().ReceiptDialog);
    Ticks(100);
    ClickButton(Hub().ReceiptDialog->Menu, "CLOSE DIALOG");
    EXPECT_EQ(Hub().receiptdialogrunning, 0) << "then the receipt closes";
}

// ---- the receipt ----

TEST_F(HubTest, AListSaleIsTotalledAndAnUnknownItemIsSkipped) {
    SaleItemList = std::make_shared<TSaleItemList>();
    auto sale = [](const std::string& item, int price, int sold) {
        auto entry = SaleItemList->AddNew(item, 50, price);
        entry->howmanysold = static_cast<std::uint16_t>(sold);
        ++SaleItemList->totalsaleitems;
    };
    sale("Token - B Grade", 120, 3);
    sale("Mystery Thing", 999, 1);
    sale("Token - Crafts", 40, 2);
    Enter();
    ASSERT_TRUE(Hub().ReceiptDialog);
    EXPECT_EQ(Hub().receiptdialogrunning, 1);
    const auto& receipt = *Hub().ReceiptDialog;
    // 3 x 120 + 2 x 40 = 360 + 80 = 440; the 999 of the unknown item is left out.
    EXPECT_EQ(receipt.GrandTotal, 440);
    // The first index is the row of an item kind and the second the column: 0 for the number sold,
    // 1 for the money. Rows are fixed by kind, not by order of sale, which is why the crafts stand
    // in row 4.
    EXPECT_EQ(receipt.Figures[1][0], "3x");
    EXPECT_EQ(receipt.Figures[1][1], "$360");
    EXPECT_EQ(receipt.Figures[4][1], "$80");
    EXPECT_EQ(receipt.Figures[0][0], "0x") << "rows without a sale show nothing sold";
    // Closing it clears the sale records, so the next arrival shows no receipt.
    Ticks(100);
    ClickButton(Hub().ReceiptDialog->Menu, "CLOSE DIALOG");
    EXPECT_FALSE(Hub().ReceiptDialog);
    EXPECT_EQ(Hub().receiptdialogrunning, 0);
    EXPECT_TRUE(SaleItemList->Items.empty());
    // The hub is left and entered again, because the receipt is made on arrival.
    MainScreen->Kill();
    Enter();
    EXPECT_FALSE(Hub().ReceiptDialog);
}

// ---- the phone ----

int Rings(const platform::fake::FakeAudio& audio) {
    int n = 0;
    // Searching backwards from position 0 can match only at the start, so this tests for a line
    // that begins with "cue". The true or false result is added as 1 or 0.
    for (const auto& line : audio.log) n += line.rfind("cue", 0) == 0 && line.find("phone_ring") != std::string::npos;
    return n;
}

TEST_F(HubTest, ThePhoneRingsThreeTimesWithSilenceBetweenAndDeclineChangesNothing) {
    Enter();
    Hub().CreatePhoneDialog();
    const int money = Player->money;
    const int turn = GameTime->turn;
    Tick();
    ASSERT_EQ(Rings(audio), 1) << "the first ring on the first tick";
    for (int ring = 2; ring <= 3; ++ring) {
        audio.FinishAll();  // the ring ends; the silence begins
        // If the ring never comes this gives 1000, and the check below reports it.
        const int silent = TicksUntil([&] { return Rings(audio) == ring; }, 1000);
        // The next ring sounds during the 241st tick after the last one ended.
        EXPECT_EQ(silent, 241) << "ring " << ring;
    }
    audio.FinishAll();
    // 600 ticks is more than two silences of 241, so a fourth ring would have been heard by now.
    Ticks(600);
    EXPECT_EQ(Rings(audio), 3) << "three rings in all";
    // A point 4 pixels inside the corner of the decline button.
    ClickAt(514 + 4, 373 + 4);
    EXPECT_FALSE(Hub().PhoneCallDialog);
    EXPECT_EQ(Player->money, money);
    EXPECT_EQ(GameTime->turn, turn);
    EXPECT_FALSE(Game->Fading());
}

}  // namespace
