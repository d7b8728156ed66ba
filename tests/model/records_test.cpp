// The small record families: sale records, the ledger, the skill lists, the save/load checker
// and the page parser's character test.
#include <gtest/gtest.h>

#include "game/model/account.h"
#include "game/model/rand_if_data.h"
#include "game/model/sale_item.h"
#include "game/model/save_load_check.h"
#include "game/model/skill_lists.h"
#include "platform/trace.h"

namespace {

// Exercises the small record containers through their public members: entries are added, found,
// killed and outlived, and the counters and back links are read after each step. Traced runs a
// callable while a temporary sink collects what it writes to the trace, so a test can check a
// complaint as well as a result. Entries are held by shared pointers and can outlast their list,
// which is why the tests look at an entry's link to its list after the list was killed or
// destroyed.
std::vector<std::string> Traced(const std::function<void()>& run) {
    std::vector<std::string> lines;
    platform::SetTraceSink([&](const std::string& line) { lines.push_back(line); });
    run();
    // The sink is global and its lambda refers to the local vector, so it has to be replaced
    // before this function returns; a later trace would otherwise write into a dead object.
    platform::SetTraceSink({});
    return lines;
}

TEST(SaleRecordsTest, AListOfWhatWasForSale) {
    TSaleItemList list;
    auto prints = list.AddNew("Comic Prints - A", 40, 25);
    auto crafts = list.AddNew("Token - Crafts", 60, 10);
    // The same name with other numbers makes a third entry instead of changing the first, which
    // gives Find two candidates to choose from.
    auto prints_again = list.AddNew("Comic Prints - A", 10, 30);
    EXPECT_EQ(list.totalsaleitems, 3);
    EXPECT_EQ(prints->SaleItems, &list);
    EXPECT_EQ(prints->salechance, 40);
    EXPECT_EQ(prints->saleprice, 25);
    EXPECT_EQ(list.Find("Comic Prints - A"), prints) << "the first entry in list order";
    EXPECT_EQ(list.Find("Token - Crafts"), crafts);

    std::shared_ptr<TSaleItem> missing;
    EXPECT_EQ(Traced([&] { missing = list.Find("Token - A Grade"); }),
              std::vector<std::string>{"TSaleItemList.Find(): Token - A Grade not found."});
    EXPECT_EQ(missing, nullptr);

    prints->Kill();
    EXPECT_EQ(prints->SaleItems, nullptr);
    EXPECT_EQ(list.Find("Comic Prints - A"), prints_again) << "a killed entry leaves its list";
    prints->Kill();  // twice is safe

    list.totalearned = 340;
    list.Kill();
    EXPECT_EQ(list.totalsaleitems, 0);
    EXPECT_TRUE(list.Items.empty());
    EXPECT_EQ(crafts->SaleItems, nullptr);
    EXPECT_EQ(list.totalearned, 340) << "the money earned stays";
    EXPECT_EQ(list.Find("Token - Crafts"), nullptr);
}

TEST(SaleRecordsTest, AnEntryOutlivingItsList) {
    // Declared outside the block so that the entry survives the list, which dies at the closing
    // brace; a link left standing would then point at a dead stack object.
    std::shared_ptr<TSaleItem> kept;
    {
        TSaleItemList list;
        kept = list.AddNew("Token - B Grade", 50, 5);
    }
    EXPECT_EQ(kept->SaleItems, nullptr);
    EXPECT_EQ(kept->Kill(), 0);
}

TEST(AccountsTest, OneJournalPerTitleInTheLedger) {
    auto ledger = TLedger::Create();
    ledger->AddJournal("Sales");
    // The account marks the first journal, so an empty account list later shows that the second
    // AddJournal put a new object under the title.
    ledger->Journals.at("Sales")->AddAccount("CASH", 50);
    ledger->AddJournal("Sales");
    ASSERT_EQ(ledger->Journals.size(), 1u);
    EXPECT_EQ(ledger->Journals.at("Sales")->Title, "Sales");
    EXPECT_TRUE(ledger->Journals.at("Sales")->accounts.empty()) << "a journal of the same title replaces it";
}

TEST(SkillListsTest, EntriesKnowTheirListAndCanLeaveIt) {
    TProgressedSkillList progressed;
    auto drawing = progressed.AddNew("Drawing");
    progressed.AddNew("Inking");
    EXPECT_EQ(progressed.totalprogressedskills, 2);
    EXPECT_EQ(drawing->owner, &progressed);
    drawing->Kill();
    ASSERT_EQ(progressed.Items.size(), 1u);
    EXPECT_EQ(progressed.Items[0]->skillname, "Inking");
    progressed.Kill();
    EXPECT_EQ(progressed.totalprogressedskills, 0);
    EXPECT_TRUE(progressed.Items.empty());

    TMasteredSkillList mastered;
    auto colour = mastered.AddNew("Colour");
    EXPECT_EQ(mastered.totalskills, 1);
    mastered.Kill();
    EXPECT_EQ(mastered.totalskills, 0);
    EXPECT_EQ(colour->owner, nullptr);
}

TEST(SaveLoadCheckTest, ReportsWhatDiffers) {
    TSaveLoadCheck check;
    check.AddSaveString("name", "Nessa");
    check.AddSaveInt("money", 10);
    check.AddSaveFloat("points", 1.5f);
    check.AddSaveByte("flag", 1);
    check.AddLoadString("name", "Nessa");
    check.AddLoadFloat("points", 1.5f);
    check.AddLoadInt("money", 10);
    check.AddLoadShort("flag", 1);
    check.AddLoadShort("extra", 3);
    int differences = 0;
    const auto lines = Traced([&] { differences = check.CheckforIncongruities(); });
    // money and points swapped places, flag changed its type, extra was never saved.
    EXPECT_EQ(differences, 4);
    // One line is traced for each difference, so the trace and the returned count have to agree.
    EXPECT_EQ(lines.size(), 4u);

    TSaveLoadCheck same;
    same.AddSaveShort("day", 4);
    same.AddLoadShort("day", 4);
    EXPECT_EQ(same.CheckforIncongruities(), 0);
}

TEST(PageParserTest, NumberCharacters) {
    // The slash and the colon are the ASCII neighbours of 0 and 9 and catch a range that is one
    // too wide; "12" shows that the text must be exactly one character long.
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"5", 1}, {"9", 1}, {"-", 1},  {".", 1}, {"a", 0},
                                                 {"+", 0}, {" ", 0}, {"", 0},  {"12", 0}, {"/", 0}, {":", 0}};
    for (const auto& [text, want] : cases) EXPECT_EQ(IsNumberChar(text), want) << "'" << text << "'";
}

}  // namespace
