// The data compiler: what it makes of the sources, each rule it refuses to pass with the file
// and line at fault, its output made twice, and the game's own content.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tools/datac/checks.h"
#include "tools/datac/output.h"
#include "tools/datac/page_commands.h"
#include "tools/datac/page_layout.h"

namespace datac {
namespace {

// Held in the order the case tables fill them by position: items, basic, premium, personal, pages.
// The professional table has no member, since Compile gives it an empty source.
struct Sources {
    std::string items;
    std::string basic;
    std::string premium;
    std::string personal;
    std::string pages;
};

// Builds a Content from texts in memory, taking the file names that problems are expected to
// carry. One Diagnostics goes through each stage, so a problem found while parsing, compiling or
// laying out shows up in the same list, in the order the stages ran.
Content Compile(const Sources& s, Diagnostics& d) {
    Content content;
    content.items_path = "items.txt";
    content.items = CompileItems(ParseSource("items.txt", s.items, d), d);
    content.tables.push_back(CompileTasks(TaskTable::Basic, ParseSource("basic.txt", s.basic, d), d));
    content.tables.push_back(CompileTasks(TaskTable::Premium, ParseSource("premium.txt", s.premium, d), d));
    // An empty source still yields a table, with 0 records. The totals test counts on this when it
    // expects "0 records with total 0".
    content.tables.push_back(CompileTasks(TaskTable::Professional, ParseSource("professional.txt", "", d), d));
    content.tables.push_back(CompileTasks(TaskTable::Personal, ParseSource("personal.txt", s.personal, d), d));
    content.pages = CompilePages(ParseSource("pages.txt", s.pages, d), d);
    // CompilePages leaves each record's Speakers_Lines empty, so the layout has to come after it
    // for the rows to be filled. The plain layout takes no font.
    LayOutPagesPlainly(content.pages, d);
    return content;
}

// A fixed asset list, so the name checks don't depend on the game's files. The portrait,
// background and speech names in the failing cases (Nobody01, BACKGROUNDS_MOON, hello) must stay
// out of it.
AssetNames Assets() {
    AssetNames assets;
    assets.pictures = {"Wanda_smile01", "BACKGROUNDS_PARK"};
    assets.files = {"Data/graphics/BACKGROUNDS_PARK.jpg", "Data/graphics/Wanda_smile01.png"};
    assets.speech = {"sleep01"};
    return assets;
}

// Tea is the one item the rule cases define. Coffee and Cake must stay undefined, because the
// cases use them as the missing items.
const char* kTea = "=== item Tea\nmaxcount: 3\n";
const char* kTwoPages = "=== page Start\nchoice 1: Go\n  link: End\n=== page End\npagetype: end\n";

// One broken rule: sources that compile without a problem, the check that must object, and where
// and how it must do so. The says member is matched as a part of the message, so the rest of the
// wording may change freely.
struct RuleCase {
    const char* what;
    Sources sources;
    std::function<void(const Content&, Diagnostics&)> check;
    const char* file;
    int line;
    const char* says;
};

// Runs each case with its own Diagnostics, so nothing carries over from the one before. The ASSERT
// lines return from this function, so the first case that fails one ends the run, while a failed
// EXPECT lets the remaining cases go on.
void RunCases(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        Diagnostics d;
        const Content content = Compile(c.sources, d);
        // Any problem found before the check runs would take first place in the list and be
        // mistaken for the check's own. Problems()[0] is read here just when the assertion fails,
        // when there is a problem to show.
        ASSERT_TRUE(d.Ok()) << c.what << ": the fixture itself must compile: " << d.Problems()[0].Text();
        c.check(content, d);
        ASSERT_FALSE(d.Ok()) << c.what;
        // Compares the first problem alone; a check may report more after it.
        const Problem& problem = d.Problems()[0];
        EXPECT_EQ(problem.where.file, c.file) << c.what;
        EXPECT_EQ(problem.where.line, c.line) << c.what << ": " << problem.Text();
        EXPECT_NE(problem.message.find(c.says), std::string::npos) << c.what << ": " << problem.Text();
    }
}

TEST(DatacRules, EachRuleNamesTheFileAndLine) {
    const auto pages = [](const Content& c, Diagnostics& d) { CheckPageLinks(c, d); };
    // CheckPageNames also needs the asset names, which a RuleCase has no place for, so the lambda
    // supplies them and leaves the two-argument form the table expects.
    const auto names = [](const Content& c, Diagnostics& d) { CheckPageNames(c, Assets(), d); };
    const auto rows = [](const Content& c, Diagnostics& d) { CheckRewardRows(c, d); };
    RunCases({
        {"job name in two tiers",
         {kTea, "=== task Mural\nhitpoints: 5\n", "\n=== task Mural\n", "", ""},
         CheckJobNames,
         "premium.txt",
         2,
         "also a basic job"},
        {"job named like a project",
         {kTea, "=== task Writing a Book\n", "", "=== task Writing a Book\n", ""},
         CheckJobNames,
         "basic.txt",
         1,
         "personal project"},
        {"job without work points",
         {kTea, "=== task Mural\ndaystocomplete: 2\nhitpoints: 0\n", "", "", ""},
         CheckJobWork,
         "basic.txt",
         3,
         "hitpoints above 0"},
        {"job without days",
         {kTea, "=== task Mural\nhitpoints: 50\n", "", "", ""},
         CheckJobWork,
         "basic.txt",
         1,
         "daystocomplete above 0"},
        {"reward row starts the unlisted project",
         {kTea, "=== task Mural\nrow 1\n  rewardtask: Make an A-Grade Painting\n", "", "", ""},
         rows,
         "basic.txt",
         3,
         "not one of the projects"},
        {"reward row gives a missing item",
         {kTea, "=== task Mural\nrow 0\n  rewarditems: Coffee, 2\n", "", "", ""},
         rows,
         "basic.txt",
         3,
         "'Coffee'"},
        {"choice link to no page",
         {kTea, "", "", "", "=== page Start\n\nchoice 2: Go\n  link: Nowhere\n"},
         pages,
         "pages.txt",
         4,
         "Nowhere.dif"},
        {"else link to no page",
         {kTea, "", "", "", std::string(kTwoPages) + "=== page X\nchoice 1\n iflink: End\n elselink: Gone\n"},
         pages,
         "pages.txt",
         9,
         "Gone.dif"},
        {"random link to no page",
         {kTea, "", "", "", "=== page START\n> &RANDIF 1 START MISSING&\n"},
         pages,
         "pages.txt",
         2,
         "MISSING"},
        {"item command names a missing item",
         {kTea, "", "", "", "=== page P\n> fine\n> &ADDITEM Coffee,1&\n"},
         names,
         "pages.txt",
         3,
         "Coffee"},
        {"sale of a missing item",
         {kTea, "", "", "", "=== page P\n> &SELL Cake,50,10&\n"},
         names,
         "pages.txt",
         2,
         "Cake"},
        {"requirement names a missing item",
         {kTea, "", "", "", "=== page P\nrequirementitem: Cake, exactly 0\n"},
         names,
         "pages.txt",
         2,
         "Cake"},
        {"condition names a missing item",
         {kTea, "", "", "", "=== page P\nchoice 3\n  ifitem: Cake, at least 1\n"},
         names,
         "pages.txt",
         3,
         "Cake"},
        {"portrait that does not exist",
         {kTea, "", "", "", "=== page P\nSpeaker_addy: Nobody01\n"},
         names,
         "pages.txt",
         2,
         "Nobody01"},
        {"background that does not exist",
         {kTea, "", "", "", "=== page P\n> &CHANGEBG BACKGROUNDS_MOON&\n"},
         names,
         "pages.txt",
         2,
         "background"},
        {"song key that does not exist",
         {kTea, "", "", "", "=== page P\n> &LOADMUSIC POLKA&\n"},
         names,
         "pages.txt",
         2,
         "song key"},
        {"spoken line that does not exist",
         {kTea, "", "", "", "=== page P\nchoice 1: Hi &PLAYSOUND hello&\n"},
         names,
         "pages.txt",
         2,
         "spoken line"},
    });
}

// With Tea alone and the other sources empty, the contract is broken in many places at once. The
// second half then gives two required items a wrong maxcount.
TEST(DatacRules, TotalsAndRequiredNamesOfTheContract) {
    Diagnostics d;
    const Content content = Compile({kTea, "", "", "", ""}, d);
    CheckTotals(content, d);
    CheckRequiredNames(content, d);
    std::string all;
    // Joining the texts lets each expectation look for its message wherever it stands, so the
    // order and number of problems don't matter.
    for (const Problem& p : d.Problems()) all += p.Text() + "\n";
    EXPECT_NE(all.find("items.txt:1: the item table holds 1 items; the game needs 83"), std::string::npos) << all;
    EXPECT_NE(all.find("the professional table holds 0 records with total 0; the game needs 12 with total 14"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("lacks 'Unlock Book'"), std::string::npos) << all;
    EXPECT_NE(all.find("lacks the project 'Make an A-Grade Painting'"), std::string::npos) << all;

    // A new list, so that the problems of the first half can't satisfy the expectations of the
    // second.
    Diagnostics small;
    const Content low =
        Compile({"=== item New to Gallery\nmaxcount: 6\n=== item Comic - NAMED\nmaxcount: 2\n", "", "", "", ""}, small);
    CheckRequiredNames(low, small);
    std::string text;
    for (const Problem& p : small.Problems()) text += p.Text() + "\n";
    EXPECT_NE(text.find("items.txt:2: 'New to Gallery' needs maxcount of at least 7"), std::string::npos) << text;
    EXPECT_NE(text.find("items.txt:4: 'Comic - NAMED' needs maxcount exactly 1"), std::string::npos) << text;
}

// Covers refusals made while reading or compiling a page source, before any cross-check between
// records. No file name is kept per case, as each text is read as p.txt.
TEST(DatacSources, MalformedLinesAreRefusedWhereTheyStand) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"accent", "=== page P\n> caf\xC3\xA9\n", 2, "U+00E9"},
        {"dash", "=== page P\n\n> a \xE2\x80\x94 b\n", 3, "U+2014 at column 5"},
        {"backquote", "=== page P\n> `quoted`\n", 2, "U+0060"},
        {"tab inside a value", "=== page P\nSpeaker_addy: a\tb\n", 2, "U+0009"},
        {"unknown field", "=== page P\nspeaker: Wanda\n", 2, "no field 'speaker'"},
        {"rows written as a field", "=== page P\nSpeakers_Lines: Hi\n", 2, "\"> text\" lines"},
        {"field given twice", "=== page P\nrewardmoney: 1\nrewardmoney: 2\n", 3, "already given on line 2"},
        {"number too large for its field", "=== page P\nreqMOY: 70000\n", 2, "outside 0 to 65535"},
        {"at most in an unsigned condition", "=== page P\nchoice 1\nifitem: Tea, at most 2\n", 3,
         "cannot be written here"},
        {"at least past 999", "=== page P\nrequirementstats[renown]: at least 1000\n", 2, "up to 999"},
        {"choice field outside a choice", "=== page P\nlink: Q\n", 2, "belongs in a \"choice N\""},
        {"fifth choice", "=== page P\nchoice 5: Hello\n", 2, "\"choice 1\" to \"choice 4\""},
        {"third line of a choice", "=== page P\nchoice 1: a\ntext: b\ntext: c\n", 4, "holds 2 entries"},
        {"statistic word unknown", "=== page P\nrewardstats[luck]: 3\n", 2, "a statistic"},
        {"weekday occurrence with a barred weekday", "=== page P\nweekday: not Mon\nreqDOWI: 3\n", 3, "cannot go with"},
        {"weekday word unknown", "=== page P\nweekday: Funday\n", 2, "Sun to Sat"},
        {"line that is nothing", "=== page P\njust words\n", 2, "expected \"field: value\""},
        {"link with a folder", "=== page P\nchoice 1\nlink: story/Q\n", 3, "without a folder"},
    };
    for (const Case& c : cases) {
        Diagnostics d;
        // The compiled pages are dropped, as just the problems matter. ParseSource finishes before
        // CompilePages starts, so what reading the lines finds comes first in the list.
        CompilePages(ParseSource("p.txt", c.text, d), d);
        ASSERT_FALSE(d.Ok()) << c.what;
        EXPECT_EQ(d.Problems()[0].where.line, c.line) << c.what << ": " << d.Problems()[0].Text();
        EXPECT_NE(d.Problems()[0].message.find(c.says), std::string::npos) << c.what << ": " << d.Problems()[0].Text();
    }
}

// One page that uses most kinds of field, checked against the encoded values of its record. The
// expected numbers are the stored format, so a change to the encoding shows up here.
TEST(DatacSources, PageSourceBecomesTheRecord) {
    Diagnostics d;
    auto pages = CompilePages(
        ParseSource("p.txt",
                    "# comment\n=== page Park_opening002\n"
                    "Speaker_addy: Wanda_smile01\n"
                    "time: night\nweekday: not Sat\n"
                    "requirementitem: New to Park, exactly 0\n"
                    "requirementstats[renown]: at least 20\n"
                    "requirementstats[stress]: at most 30\n"
                    ">   \xE2\x80\x9CHi,\xC2\xA0&PLAYERNAME&\xE2\x80\x9D \xE2\x80\x98ok\xE2\x80\x99 \xE2\x80\xA2  \n"
                    ">\n> third\n"
                    "choice 2: Sit.\n  text: Or not.\n  link: Park_opening003\n"
                    "  ifitem: Tea, exactly 1\n  ifstat[social]: at least 20\n  iflink: A.dif\n  elselink: B\n"
                    "rewarditem: Tea, -1\nrewardstats: 0, 5\npagetype: end\n",
                    d),
        d);
    ASSERT_TRUE(d.Ok()) << d.Problems()[0].Text();
    // Stops the test before pages[0] is read from an empty list.
    ASSERT_EQ(pages.size(), 1u);
    const TDIF_File& p = *pages[0].record;
    EXPECT_EQ(p.dif_addy, "Park_opening002");
    EXPECT_EQ(p.reqTOD, 1);
    // "not Sat" is stored in two fields: the weekday, with Sat as 6, and a 1 in reqDOWI that turns
    // it into a barred day. That is why a source may not give reqDOWI along with a barred weekday.
    EXPECT_EQ(p.reqDOW, 6);
    EXPECT_EQ(p.reqDOWI, 1);
    EXPECT_EQ(p.requirementitem[0], "New to Park");
    // "exactly n" is stored as 1000 + n, so exactly 0 gives 1000 and exactly 1 gives 1001 below.
    // This is also why "at least" stops at 999: a greater number would read as an "exactly".
    EXPECT_EQ(p.requirementitembonus[0], 1000);
    EXPECT_EQ(p.requirementstats[7], 20);
    // "at most n" is stored as a negative number, so at most 30 becomes -30. An unsigned condition
    // has no room for that sign and refuses the phrase.
    EXPECT_EQ(p.requirementstats[3], -30);
    ASSERT_EQ(pages[0].text.size(), 3u);
    // One space after ">" belongs to the marker and goes, so of the three written two remain;
    // trailing spaces go too. The UTF-8 quotes, no-break space and bullet each become a single
    // Windows-1252 byte, for example the opening double quote 0x93.
    EXPECT_EQ(pages[0].text[0].text, std::string("  \x93Hi,\xA0&PLAYERNAME&\x94 \x91ok\x92 \x95"));
    // A bare ">" is kept as an empty text line, which the layout reads as the break between two
    // paragraphs.
    EXPECT_EQ(pages[0].text[1].text, "");
    EXPECT_EQ(pages[0].text[2].text, "third");
    EXPECT_EQ(pages[0].text[2].where.line, 11);
    EXPECT_EQ(p.Speakers_Lines, decltype(p.Speakers_Lines){}) << "the rows wait for the layout";
    // Slots 0 and 1 hold the choice's two lines of text and slot 2 its link. The ending .dif is
    // added to a link written without it, and not doubled on one that has it, as iflink and
    // elselink show below.
    EXPECT_EQ(p.Selection2, (std::array<std::string, 3>{"Sit.", "Or not.", "Park_opening003.dif"}));
    // Choices are numbered from 1 in the source and from 0 in the record, so choice 2 is index 1.
    EXPECT_EQ(p.ifitem[1][0], "Tea");
    EXPECT_EQ(p.ifitemamount[1][0], 1001);
    EXPECT_EQ(p.ifstat[1][1], 20);
    EXPECT_EQ(p.iflink[1], "A.dif");
    EXPECT_EQ(p.elselink[1], "B.dif");
    EXPECT_EQ(p.rewarditembonus[0], -1);
    // A list without a name in brackets fills the statistics from index 0, so "0, 5" puts 5 at
    // index 1.
    EXPECT_EQ(p.rewardstats[1], 5);
    EXPECT_EQ(p.pagetype, 2);

    // A field left out must take the value that means no restriction, not 0. Night is 1 and Sat is
    // 6, so 2 and 7 lie outside the values a written time or weekday gives.
    Diagnostics plain;
    const auto bare = CompilePages(ParseSource("p.txt", "=== page Q\n", plain), plain);
    EXPECT_EQ(bare[0].record->reqTOD, 2) << "any time of day";
    EXPECT_EQ(bare[0].record->reqDOW, 7) << "any weekday";
}

// Command words match in any letter case. The names kept are those a check must look up, without
// counts and prices: "Sun Dress,1" gives Sun Dress, "2 A B" gives A and B, "Tea,5,3" gives Tea.
// The command left unclosed at the end still counts, as the fifth, with kind Other.
TEST(DatacSources, CommandsAreFoundAsThePagePlayerFindsThem) {
    const auto commands =
        ScanPageCommands("a &additem Sun Dress,1& b &LoadMusic PARK& &RANDIF 2 A B& &SELL Tea,5,3& end &unclosed");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].kind, CommandKind::AddItem);
    EXPECT_EQ(commands[0].names, std::vector<std::string>{"Sun Dress"}) << "item names as written";
    EXPECT_EQ(commands[1].names, std::vector<std::string>{"PARK"});
    EXPECT_EQ(commands[2].names, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(commands[3].names, std::vector<std::string>{"Tea"});
    EXPECT_EQ(commands[4].kind, CommandKind::Other);
}

// Returns the bytes as a string, zero bytes included, so that a file can be compared directly with
// an entry of the built map.
std::string ReadFile(const std::filesystem::path& path) {
    std::vector<unsigned char> bytes;
    platform::LoadFileBytes(path.string(), bytes);
    return std::string(bytes.begin(), bytes.end());
}

TEST(DatacContent, TheGamesContentPassesAndCompilesTheSameTwice) {
    Diagnostics d;
    const Content content = CompileContent(QUILLMERE_TEST_CONTENT_DIR, d);
    const AssetNames assets = ReadAssetNames(QUILLMERE_TEST_MANIFEST, d);
    CheckContent(content, assets, d);
    // Reports each problem as a failure of its own before the assertion below ends the test, so
    // one run lists them all.
    for (const Problem& p : d.Problems()) ADD_FAILURE() << p.Text();
    ASSERT_TRUE(d.Ok());

    const auto first = BuildDataFiles(content);
    Diagnostics again;
    // Compiles from the sources again instead of building twice from the same Content, so a
    // difference arising in either stage breaks the comparison.
    const auto second = BuildDataFiles(CompileContent(QUILLMERE_TEST_CONTENT_DIR, again));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.count("itm files/quillmere07.itm"), 1u);
    EXPECT_EQ(first.count("tsk files/QuillmereProfessionalTasks.tsk"), 1u);

    // The process id keeps test runs going on at the same time out of each other's folder. The
    // removal below clears what an earlier process with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("quillmere_datac_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "dif files");
    {
        // The inner block closes the stream, so the old page is complete on disk before
        // WriteDataFiles looks at the folder.
        std::ofstream stale(folder / "dif files" / "Removed_page.dif");
        stale << "old";
    }
    std::string error;
    // The result counts the files written. All are new in this folder, so it equals the size of
    // the map, and the removal of the old page is not counted.
    EXPECT_EQ(WriteDataFiles(first, folder.string(), error), static_cast<int>(first.size()));
    EXPECT_FALSE(std::filesystem::exists(folder / "dif files" / "Removed_page.dif")) << "pages that left go";
    EXPECT_EQ(WriteDataFiles(first, folder.string(), error), 0) << "unchanged files are not rewritten";
    EXPECT_EQ(ReadFile(folder / "itm files" / "quillmere07.itm"), first.at("itm files/quillmere07.itm"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace datac
