// Text blocks read from the game's text folder.
#include "framework/shell/game_text.h"
#include "options_fixture.h"

namespace {

// Runs a whole start before each test, so that the game's paths are set when a text file is looked
// up by its bare name.
class GameTextTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        Start();
    }
    void Text(const std::string& name, const std::string& contents) {
        WriteWhole(root / "program" / "Data" / "text" / name, contents);
    }
};

TEST_F(GameTextTest, ReadsBlocksFromTheTextFolder) {
    // A header in any case opens a block, the next line is its name, and the lines up to the next
    // header are its content.
    Text("intro.txt", "[TEXT]\r\nWelcome\r\nFirst line\r\nSecond line\r\n[text]\r\nBye\r\nSee you\r\n");
    const auto table = TGameText::Create("intro.txt");
    EXPECT_EQ(table->Blocks.size(), 2u);
    EXPECT_EQ(table->Find("welcome"), (std::vector<std::string>{"First line", "Second line"}));
    EXPECT_EQ(table->FindString("WELCOME"), "First line\nSecond line");
    EXPECT_EQ(table->FindString("Bye"), "See you");
    EXPECT_TRUE(table->Find("nothing").empty());
    // An unknown name gives an empty result and no error, the same answer as for a block without
    // lines.
    EXPECT_EQ(table->FindString("nothing"), "");
}

TEST_F(GameTextTest, LaterBlockReplacesAnEarlierOneOfTheSameName) {
    Text("t.txt", "[TEXT]\nIntro\none\ntwo\n[TEXT]\nintro\nthree\n");
    TGameText table;
    table.Read("t.txt");
    ASSERT_EQ(table.Blocks.size(), 1u);
    // Names are stored in upper case, which is why lookups ignore case and why "intro" replaces
    // "Intro" here.
    EXPECT_EQ(table.Blocks.begin()->first, "INTRO");
    EXPECT_EQ(table.FindString("iNtRo"), "three");
    // Reading again starts from an empty table.
    Text("u.txt", "[TEXT]\nOther\n");
    table.Read("u.txt");
    EXPECT_TRUE(table.Find("intro").empty());
    EXPECT_TRUE(table.Find("other").empty()) << "a block with only its name has no lines";
    // Counting the key is the way to tell an empty block from a missing one.
    EXPECT_EQ(table.Blocks.count("OTHER"), 1u);
}

TEST_F(GameTextTest, BadFilesAreFatal) {
    // Malformed layouts that must stop the load: a header has to come first, no other section may
    // follow, and a header needs a name line after it that is not itself a header.
    const struct {
        const char* what;
        const char* contents;
        const char* message;
    } cases[] = {
        {"no header first", "Intro\n[TEXT]\nx\n", "[TEXT] header hot found"},
        {"another section", "[TEXT]\nA\nline\n[MENU]\nB\n", "[TEXT] header hot found"},
        {"a header on the last line", "[TEXT]\nA\nline\n[TEXT]", "[TEXT] header hot found"},
        {"a name line that is a header", "[TEXT]\n[TEXT]\nA\n", "[TEXT] header hot found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Text("bad.txt", c.contents);
        try {
            TGameText::Create("bad.txt");
            // Reached only if the load did not throw, so a file accepted by mistake fails the
            // test.
            ADD_FAILURE() << "no report";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    try {
        TGameText::Create("missing.txt");
        ADD_FAILURE() << "no report";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Error loading file " + Game->TextPath + "missing.txt");
    }
}

TEST_F(GameTextTest, EmptyFileHasNoBlocks) {
    Text("empty.txt", "");
    // No header is demanded when there is no line at all, unlike a file that begins with some
    // other line.
    EXPECT_TRUE(TGameText::Create("empty.txt")->Blocks.empty());
}

}  // namespace
