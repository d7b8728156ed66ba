// The high-score table: ordering, the default and empty tables, and its file.
#include "framework/shell/high_score_list.h"
#include "options_fixture.h"

namespace {

// Takes the table the started game made and points it at a scores file in the fixture's folder, so
// each test begins with no entries in memory.
class HighScoreTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        Start();
        scores = Game->HighScores;
        // A fatal failure here makes GoogleTest skip the test body, and it keeps the next lines
        // from using a null pointer.
        ASSERT_TRUE(scores) << "the game object makes an empty table";
        EXPECT_EQ(scores->Count(), 0);
        scores->Create((Folder() / "scores").string(), 12);
    }
    std::vector<int> Scores() const {
        std::vector<int> out;
        for (const auto& e : scores->Items) out.push_back(e->score);
        return out;
    }
    // Gives the 1-based place of the first entry with this name, or 0 when there is none.
    int PlaceOf(const std::string& name) const {
        int place = 1;
        for (const auto& e : scores->Items) {
            if (e->name == name) return place;
            ++place;
        }
        return 0;
    }
    fs::path File() const { return Folder() / "scores.dat"; }

    std::shared_ptr<THighScoreList> scores;
};

TEST_F(HighScoreTest, CreateNamesTheFile) {
    EXPECT_EQ(scores->filepath, File().string());
    EXPECT_EQ(scores->MaxNameLength, 12);
}

TEST_F(HighScoreTest, LoadWithoutAFileMakesAndSavesTheDefaultTable) {
    scores->Load();
    EXPECT_EQ(Scores(), (std::vector<int>{10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000}));
    // The default levels run from 10 at the top down to 1.
    int level = 10;
    for (const auto& e : scores->Items) {
        EXPECT_EQ(e->level, level--);
        EXPECT_FALSE(e->name.empty());
    }
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(HighScoreTest, InsertGoesBeforeTheFirstScoreNotAbove) {
    // Against the default table, 5500 follows the five scores from 10000 to 6000 and lands on
    // place 6. 5000 also gets 6, because a tie goes ahead of the entry already there. 500 is below
    // all ten and becomes 11th, and 20000 goes first.
    const struct {
        int score;
        int place;
    } cases[] = {{5500, 6}, {5000, 6}, {500, 11}, {20000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        scores->Items.clear();
        scores->CreateDefault();
        scores->Insert("New", c.score, 3);
        EXPECT_EQ(PlaceOf("New"), c.place);
        EXPECT_EQ(scores->Count(), 11) << "the table is never cut";
    }
}

TEST_F(HighScoreTest, SaveAndLoadRoundTrip) {
    scores->Add("Ann", 300, 2);
    // The entries cover a negative score, a blank inside a name, an empty name and bytes above
    // 127.
    scores->Add("Bo b", -5, 0);
    scores->Add("", 70000, 99);
    scores->Add("\xE9t\xE9", 1, 1);
    scores->Save();
    // A second list reads the file, so the comparison cannot be met by values still held in
    // memory.
    THighScoreList loaded;
    loaded.Create((Folder() / "scores").string(), 10);
    loaded.Load();
    ASSERT_EQ(loaded.Count(), 4);
    // Both lists are walked in step; the count assert above keeps this iterator from running past
    // the end.
    auto it = loaded.Items.begin();
    for (const auto& e : scores->Items) {
        EXPECT_EQ((*it)->name, e->name);
        EXPECT_EQ((*it)->score, e->score);
        EXPECT_EQ((*it)->level, e->level);
        ++it;
    }
    // The names are not stored as plain text.
    EXPECT_EQ(ReadWhole(File()).find("Ann"), std::string::npos);
}

TEST_F(HighScoreTest, NameCharacterStoredAsZeroEndsTheName) {
    // A character equal to kNameByteOffset is stored as zero, the same byte that ends a name, so
    // "cd" is lost on loading. The reader must still find the score right after the name.
    const std::string name = std::string("Ab") + static_cast<char>(THighScoreList::kNameByteOffset) + "cd";
    scores->Add(name, 1234, 5);
    scores->Add("Next", 7, 1);
    scores->Save();
    scores->Load();
    ASSERT_EQ(scores->Count(), 2) << "the records after it are intact";
    EXPECT_EQ(scores->Items.front()->name, "Ab");
    EXPECT_EQ(scores->Items.front()->score, 1234);
    EXPECT_EQ(scores->Items.back()->name, "Next");
}

TEST_F(HighScoreTest, TruncatedRecordReadsZerosAndYieldsOneMoreEntry) {
    scores->Add("Ann", 300, 2);
    // Add keeps the order of the calls and does not sort: Ann with 300 stays ahead of this far
    // higher score. The offsets below depend on that. The four bytes of the score all differ,
    // which shows which of them were read.
    scores->Add("Cy", 0x01020304, 9);
    scores->Save();
    std::string bytes = ReadWhole(File());
    // This makes 12 bytes for Ann's record. Keeping 13 leaves one letter of the second name.
    // Keeping 17 leaves "Cy", its zero byte and the two low bytes of the score, 04 and 03, which
    // read as 0x0304. Keeping 19 leaves the whole score but no level.
    const std::size_t first = 3 + 1 + 8;  // "Ann", the zero byte, two ints
    const struct {
        std::size_t keep;
        const char* name;
        int score;
    } cases[] = {
        {first + 1, "C", 0},                // in the name
        {first + 3 + 2, "Cy", 0x0304},      // in the score
        {first + 3 + 4, "Cy", 0x01020304},  // before the level
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keep);
        WriteWhole(File(), bytes.substr(0, c.keep));
        scores->Load();
        ASSERT_EQ(scores->Count(), 2);
        EXPECT_EQ(scores->Items.back()->name, c.name);
        EXPECT_EQ(scores->Items.back()->score, c.score);
        EXPECT_EQ(scores->Items.back()->level, 0);
    }
}

TEST_F(HighScoreTest, ZeroFillsWithEmptyEntriesAndSaves) {
    scores->CreateDefault();
    // Zero replaces the default entries instead of adding to them, and writes the file itself: no
    // Save is called before the second list loads it.
    scores->Zero(5);
    EXPECT_EQ(scores->Count(), 5);
    for (const auto& e : scores->Items) {
        EXPECT_EQ(e->name, "Empty");
        EXPECT_EQ(e->score, 0);
        EXPECT_EQ(e->level, 0);
    }
    THighScoreList loaded;
    loaded.Create((Folder() / "scores").string(), 10);
    loaded.Load();
    EXPECT_EQ(loaded.Count(), 5);
    EXPECT_EQ(loaded.Items.back()->name, "Empty");
}

TEST_F(HighScoreTest, FailedSaveIsFatal) {
    // The folder does not exist, so the file cannot be created.
    scores->Create((root / "no such folder" / "scores").string(), 10);
    scores->Add("New", 2, 2);
    try {
        scores->Save();
        ADD_FAILURE() << "no report";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to save file " + scores->filepath);
    }
}

}  // namespace
