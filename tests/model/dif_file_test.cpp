// Dialogue pages: the page layout read from hand-made bytes, the writer, the directories and
// the copies the scenes play.
#include <gtest/gtest.h>

#include "game/model/dialog_directory.h"
#include "platform/trace.h"
#include "tests/model/model_fixture.h"

namespace {

// Texts and numbers that differ in every field, so a field read from the wrong place shows.
std::string S(int n) { return "s" + std::to_string(n); }

// A page laid out by hand in the file's order, with trailing bytes after its last field.
std::string HandMadePage() {
    // n numbers the S texts in file order and links do not advance it, so expected values can be
    // worked out: the 27 lines take s0 to s26, the eight choice texts s27 to s34, and the
    // conditions start at s35.
    platform::BufferStream out;
    int n = 0;
    for (int i = 0; i < 27; ++i) out.WriteString16(S(n++));
    // Four choices of three strings, two texts and then a link: i = 2 lands in Selection1[2] and i
    // = 11 in Selection4[2].
    for (int i = 0; i < 12; ++i)
        out.WriteString16(i % 3 == 2 ? "folder\\sub/page" + std::to_string(i) + ".dif" : S(n++));
    // A condition block uses ten texts, a skill and an item per round, so the item at k, m is s
    // followed by 36 + 10 * k + 2 * m: ifitem[1][2] is s50. The amounts work alike, with 2000 + 20
    // + 4 = 2024 for ifskillamount[2][4].
    for (int k = 0; k < 4; ++k) {
        out.WriteInt(1000 + k);
        for (int m = 0; m < 5; ++m) {
            out.WriteString16(S(n++));
            out.WriteShort(static_cast<std::uint16_t>(2000 + 10 * k + m));
            out.WriteString16(S(n++));
            out.WriteShort(static_cast<std::uint16_t>(3000 + 10 * k + m));
            out.WriteShort(static_cast<std::uint16_t>(4000 + 10 * k + m));
        }
        // Negative, so that a lost sign would show; k = 2 and j = 9 gives -5029.
        for (int j = 0; j < 10; ++j) out.WriteInt(-(5000 + 10 * k + j));
        out.WriteString16("one\\two\\if" + std::to_string(k) + ".dif");
        out.WriteString16("one/two\\else" + std::to_string(k) + ".dif");
    }
    out.WriteString16("people\\Wanda_smile01.png");
    out.WriteString16("people/avatar_opening1.PNG");
    out.WriteShort(2);
    out.WriteInt(-6000);
    out.WriteShort(11);  // reqTOD
    out.WriteShort(12);  // reqDOWI
    out.WriteShort(13);  // reqDOW
    out.WriteShort(14);  // reqMOY
    out.WriteShort(15);  // reqYOGI
    // Item and skill fields alternate inside a round, so the reader cannot fill one array after
    // another; it has to take all six values for k before it moves on to k + 1.
    for (int k = 0; k < 10; ++k) {
        out.WriteString16("req" + std::to_string(k));
        out.WriteShort(static_cast<std::uint16_t>(7000 + k));
        out.WriteInt(7100 + k);
        out.WriteString16("rskill" + std::to_string(k));
        out.WriteInt(7200 + k);
        out.WriteInt(7300 + k);
    }
    for (int k = 0; k < 5; ++k) {
        out.WriteString16("sale" + std::to_string(k));
        out.WriteShort(static_cast<std::uint16_t>(8000 + k));
        out.WriteInt(8100 + k);
    }
    out.WriteInt(-9000);
    // The same six-value round as the requirements, in a different number range so that the two
    // groups cannot be confused.
    for (int k = 0; k < 10; ++k) {
        out.WriteString16("reward" + std::to_string(k));
        out.WriteShort(static_cast<std::uint16_t>(9100 + k));
        out.WriteInt(9200 + k);
        out.WriteString16("wskill" + std::to_string(k));
        out.WriteInt(9300 + k);
        out.WriteInt(9400 + k);
    }
    // A page is complete at its last reward, so bytes after it must not make a load fail.
    out.WriteBytes("TRAILING BYTES THE READER IGNORES");
    return out.Bytes();
}

// Collects trace lines in traced, so tests can check the messages left by the page readers, the
// directory and CopyDialog as well as their results.
class DifFileTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        platform::SetTraceSink([this](const std::string& line) { traced.push_back(line); });
    }
    void TearDown() override {
        // The sink writes into this object's traced, so it is removed before the fixture goes
        // away.
        platform::SetTraceSink(nullptr);
        ModelFixture::TearDown();
    }
    std::vector<std::string> traced;
};

TEST_F(DifFileTest, HandMadePageReadsEveryFieldFromItsPlace) {
    AddFile("Data/dif files/hand.dif", HandMadePage());
    // The folders in the request are dropped: hand.dif alone is looked up under the fixed page
    // folder, as dif_addy shows.
    auto page = TDIF_File::LoadDifFile("any\\folder/hand.dif");
    ASSERT_NE(page, nullptr);
    const TDIF_File& p = *page;
    EXPECT_EQ(p.dif_addy, "incbin::Data/dif files/hand.dif");
    EXPECT_EQ(p.Speakers_Lines[0], "s0");
    EXPECT_EQ(p.Speakers_Lines[26], "s26");
    EXPECT_EQ(p.Selection1[0], "s27");
    EXPECT_EQ(p.Selection1[1], "s28");
    EXPECT_EQ(p.Selection1[2], "folder\\sub/page2.dif") << "choice links are kept as read";
    EXPECT_EQ(p.Selection4[2], "folder\\sub/page11.dif");
    EXPECT_EQ(p.ifmoney[3], 1003);
    EXPECT_EQ(p.ifskill[0][0], "s35");
    EXPECT_EQ(p.ifskillamount[2][4], 2024);
    EXPECT_EQ(p.ifitem[1][2], "s50");
    EXPECT_EQ(p.ifitemamount[3][0], 3030);
    EXPECT_EQ(p.ifitemtype[1][1], 4011);
    EXPECT_EQ(p.ifstat[2][9], -5029);
    EXPECT_EQ(p.iflink[1], "if1.dif") << "condition links lose both folders";
    EXPECT_EQ(p.elselink[3], "else3.dif");
    // Picture names lose their folder and their extension, whether .png or .PNG, whereas condition
    // links keep .dif.
    EXPECT_EQ(p.Speaker_addy, "Wanda_smile01");
    EXPECT_EQ(p.supportgraphic_addy, "avatar_opening1");
    EXPECT_EQ(p.pagetype, 2);
    EXPECT_EQ(p.requirementmoney, -6000);
    EXPECT_EQ((std::array<int, 5>{p.reqTOD, p.reqDOWI, p.reqDOW, p.reqMOY, p.reqYOGI}),
              (std::array<int, 5>{11, 12, 13, 14, 15}));
    EXPECT_EQ(p.requirementitem[9], "req9");
    EXPECT_EQ(p.requirementitemtype[4], 7004);
    EXPECT_EQ(p.requirementitembonus[5], 7105);
    EXPECT_EQ(p.requirementskill[6], "rskill6");
    EXPECT_EQ(p.requirementskillbonus[7], 7207);
    EXPECT_EQ(p.requirementstats[8], 7308);
    EXPECT_EQ(p.saleitem[4], "sale4");
    EXPECT_EQ(p.saleitemtype[3], 8003);
    EXPECT_EQ(p.saleitemvalue[2], 8102);
    EXPECT_EQ(p.rewardmoney, -9000);
    EXPECT_EQ(p.rewarditem[1], "reward1");
    EXPECT_EQ(p.rewarditemType[2], 9102);
    EXPECT_EQ(p.rewarditembonus[3], 9203);
    EXPECT_EQ(p.rewardskill[4], "wskill4");
    EXPECT_EQ(p.rewardskillbonus[5], 9305);
    EXPECT_EQ(p.rewardstats[9], 9409);
    // Nothing in the page's bytes supplies a cross-fade, so a loaded page starts without one.
    EXPECT_TRUE(p.crossfadeaddy.empty());
    // Searched for and not taken from the end, because the links of the last condition are traced
    // after this one.
    EXPECT_NE(std::find(traced.begin(), traced.end(), "if2.dif"), traced.end()) << "each condition link is traced";

    auto from_memory = TDIF_File::LoadDifBinaryFile("hand.dif");
    ASSERT_NE(from_memory, nullptr);
    // Writing both pages and comparing the bytes covers the fields the writer stores, without
    // repeating the list of checks above.
    platform::BufferStream a, b;
    page->WriteDifStream(a);
    from_memory->WriteDifStream(b);
    EXPECT_EQ(a.Bytes(), b.Bytes()) << "the memory-image reader reads the same page";
}

TEST_F(DifFileTest, WriterWritesTheLayoutTheReaderReads) {
    AddFile("Data/dif files/hand.dif", HandMadePage());
    // This first load already shortens links and picture names, so the hand-made bytes cannot be
    // compared directly. From here on the page must be stable: writing, reading and writing again
    // has to give identical bytes.
    auto page = TDIF_File::LoadDifFile("hand.dif");
    platform::BufferStream written;
    page->WriteDifStream(written);
    AddFile("Data/dif files/again.dif", written.Bytes());
    auto again = TDIF_File::LoadDifFile("again.dif");
    platform::BufferStream rewritten;
    again->WriteDifStream(rewritten);
    EXPECT_EQ(written.Bytes(), rewritten.Bytes());
    const std::string hand = HandMadePage();
    // A condition link alone shrinks by 8 bytes, for example from one\two\if0.dif to if0.dif.
    EXPECT_LT(written.Bytes().size(), hand.size()) << "no trailing bytes; shorter links and picture names";
}

TEST_F(DifFileTest, MissingPageGivesNoneAndFilesNothing) {
    EXPECT_EQ(TDIF_File::LoadDifFile("nowhere.dif"), nullptr);
    EXPECT_NE(std::find(traced.begin(), traced.end(),
                        "It... looks like incbin::Data/dif files/nowhere.dif wasn't found. Oh dear."),
              traced.end());
    EXPECT_EQ(TDIF_File::LoadDifBinaryFile("nowhere.dif"), nullptr);
    TDialogDirectory directory;
    directory.AddFile("nowhere");
    // The map does not exist until a page has loaded, so Find has to give null without one.
    EXPECT_EQ(directory.DialogMap, nullptr);
    EXPECT_EQ(directory.Find("nowhere"), nullptr);
    // Find adds no trace for a missing name here, so the message from AddFile is still the last.
    EXPECT_EQ(traced.back(), "nowhere failed to load.");
}

TEST_F(DifFileTest, APageCutShortGivesNone) {
    platform::BufferStream written;
    TDIF_File::CreateNewFile()->WriteDifStream(written);
    const std::string whole = written.Bytes();
    AddFile("Data/dif files/whole.dif", whole);
    // The uncut bytes must load in both readers first; otherwise the failures below could have a
    // cause other than the cut.
    EXPECT_NE(TDIF_File::LoadDifFile("whole.dif"), nullptr);
    EXPECT_NE(TDIF_File::LoadDifBinaryFile("whole.dif"), nullptr);
    // The cuts leave an empty file, half of the first string's two-byte length, half a page, and a
    // page lacking only its last byte. Unlike the item table, which keeps the records it could
    // read, a page loads whole or not at all.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        AddFile("Data/dif files/cut.dif", whole.substr(0, cut));
        EXPECT_EQ(TDIF_File::LoadDifFile("cut.dif"), nullptr);
        EXPECT_EQ(TDIF_File::LoadDifBinaryFile("cut.dif"), nullptr);
        EXPECT_EQ(traced.back(), "incbin::Data/dif files/cut.dif is cut short.");
    }
}

TEST_F(DifFileTest, DirectoryFilesPagesByNameInByteOrder) {
    TDIF_File page;
    platform::BufferStream bytes;
    page.WriteDifStream(bytes);
    // One page's bytes serve all four names, since this test looks only at how pages are filed and
    // found.
    for (const char* name : {"Park_opening004", "A_Museum_opening_gallery01", "Common_Park_Day", "opening01"}) {
        AddFile(std::string("Data/dif files/") + name + ".dif", bytes.Bytes());
    }
    TDialogDirectory directory;
    EXPECT_EQ(directory.FilePath, "incbin::Data/dif files/");
    directory.AddFile("opening01");
    ASSERT_NE(directory.DialogMap, nullptr);
    auto first = directory.Find("opening01");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(traced.back(), "opening01 added to directory!");
    directory.AddFile("opening01");
    EXPECT_NE(directory.Find("opening01"), first) << "adding again replaces the page";
    // Lookup is case-sensitive: only opening01 has been filed at this point.
    EXPECT_EQ(directory.Find("Opening01"), nullptr);
    for (const char* name : {"Park_opening004", "A_Museum_opening_gallery01", "Common_Park_Day"})
        directory.AddFile(name);
    std::vector<std::string> order;
    for (const auto& [name, p] : *directory.DialogMap) order.push_back(name);
    // In byte order capitals come before small letters, P being 0x50 and o 0x6F, so opening01 ends
    // up last although it was added first.
    EXPECT_EQ(order, (std::vector<std::string>{"A_Museum_opening_gallery01", "Common_Park_Day", "Park_opening004",
                                               "opening01"}));
}

TEST_F(DifFileTest, CopyDialogIsDeepAndDropsTheCrossFade) {
    auto page = std::make_shared<TDIF_File>();
    page->Speakers_Lines[3] = "hello";
    page->crossfadeaddy = "BACKGROUNDS_PARK.jpg";
    page->ifstat[1][7] = 30;
    auto copy = CopyDialog(page);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->crossfadeaddy.empty());
    EXPECT_EQ(copy->ifstat[1][7], 30);
    // Changing the copy and then reading the page shows that they share no text, so a scene can
    // alter its copy and leave the original as it was.
    copy->Speakers_Lines[3] = "changed";
    EXPECT_EQ(page->Speakers_Lines[3], "hello");
    // A null source is accepted: it gives null back and leaves a trace.
    EXPECT_EQ(CopyDialog(nullptr), nullptr);
    EXPECT_EQ(traced.back(), "parameter 'copyfrom' = Null.");
}

}  // namespace
