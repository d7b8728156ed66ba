// The story checker: one small broken story per rule, each caught with the page, the field and
// the reason; the pages as the game's reader gets them back; the game's own story passing.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "platform/stream.h"
#include "tools/datac/checks.h"
#include "tools/datac/page_layout.h"
#include "tools/storycheck/story.h"
#include "tools/storycheck/story_model.h"

namespace storycheck {
namespace {

// The cases lean on these entries: Tea can be given and taken but is refused by the sell check,
// Token - Crafts gets past that check so that selling it in a call is what fails, and Unlock
// Masterpiece exists as an item while no project tables are compiled at all.
const char* kItems =
    "=== item Tea\nmaxcount: 3\n=== item Token - Crafts\nmaxcount: 100\n"
    "=== item New to Park\nmaxcount: 1\n=== item Unlock Masterpiece\nmaxcount: 1\n";

// An opening that plays and ends; the cases change it or add to it.
const std::string kEnd = "=== page open_end\npagetype: end\n> Off you go.\nchoice 1: Done.\n";
// The extra pages go between the opening and the end page. With none given, opening01 is pages[0]
// and open_end is pages[1], which the edits in the rule table index directly.
std::string Opening(const std::string& lines, const std::string& rest = "") {
    return "=== page opening01\n" + lines + "choice 1: Go on.\n  link: open_end\n" + rest + kEnd;
}

// Every glyph 10 pixels wide, so widths are easy to reason about.
std::shared_ptr<TBitmapFont> EvenFont() {
    // The text covers codes 32 to 255, so the high single-byte characters such as curly quotes
    // have a width as well as the plain letters.
    std::string fnt = "info face=even\ncommon scaleW=256 scaleH=256\n";
    for (int c = 32; c < 256; ++c) {
        // Width comes from xadvance, not from the 8-pixel glyph, so a run of n characters advances
        // 10n pixels: 51 letters take 510, and text that starts right of pixel 250 then ends past
        // 760.
        fnt += "char id=" + std::to_string(c) + " x=0 y=0 width=8 height=14 xoffset=0 yoffset=0 xadvance=10\n";
    }
    auto font = std::make_shared<TBitmapFont>();
    EXPECT_TRUE(font->ParseFnt(fnt));
    return font;
}

// Pictures are listed by bare name and files by path. The cross-fade check reports a path under
// Data/graphics, so a picture used as a fade target needs an entry in the file list, as
// BACKGROUNDS_PARK has.
datac::AssetNames Assets() {
    datac::AssetNames assets;
    assets.pictures = {"Corwin_Smile05", "Odile_Hartley01", "BACKGROUNDS_PARK", "Tobias_Ponder02"};
    assets.files = {"Data/graphics/BACKGROUNDS_PARK.jpg"};
    return assets;
}

struct Checked {
    datac::Content content;
    Report report;
};

Checked Check(const std::string& pages, const std::function<void(datac::Content&)>& edit = {}) {
    // One collector serves parsing, compiling and layout, so a slip in a fixture at any of those
    // stages shows up in the loop below.
    datac::Diagnostics d;
    Checked checked;
    checked.content.items = datac::CompileItems(datac::ParseSource("items.txt", kItems, d), d);
    checked.content.pages = datac::CompilePages(datac::ParseSource("pages.txt", pages, d), d);
    const StoryFonts fonts{EvenFont(), EvenFont()};
    // Layout has to run before the story is read, because it fills the page rows that the width
    // and row rules measure.
    LayOutStory(checked.content, fonts, d);
    // A problem here marks the test as failed but does not stop it, so the findings of the same
    // case are still compared and printed.
    for (const auto& p : d.Problems()) ADD_FAILURE() << "the fixture must compile: " << p.Text();
    // The edit comes after compiling and layout, which lets a case put a value straight into a
    // record without those stages refusing or rearranging it. It must come before ReadStory, or
    // the checker would see the unedited pages. The test guards against calling an empty
    // std::function, which would throw.
    if (edit) edit(checked.content);
    const Story story = ReadStory(checked.content);
    checked.report = CheckStory(story, Assets(), fonts);
    return checked;
}

// The page must match exactly, while field and says are matched as substrings, so wording around
// them may change freely. An empty field matches anything and is used where the finding concerns
// the page as a whole. The edit has a default, so a case whose fault can be written in the source
// leaves it out.
struct RuleCase {
    const char* what;
    std::string pages;
    Rule rule;
    const char* page;
    const char* field;  // part of the field named
    const char* says;   // part of the reason
    std::function<void(datac::Content&)> edit = {};
};

// Findings below error level are tolerated here. They have to be: the rule table shows that an
// opening of this same two-page shape draws a Size finding.
TEST(StoryCheck, TheSmallStoryPasses) {
    const Checked checked = Check(Opening("> &LOADMUSIC DAYBREAK&\n> Good morning, &PLAYERNAME&.\n"));
    for (const Finding& f : checked.report.findings) {
        if (f.Level() == Severity::Error) ADD_FAILURE() << f.Text();
    }
    EXPECT_EQ(checked.report.figures.pages, 2);
    // "Good morning, &PLAYERNAME&." gives three words and "Off you go." the other three. The music
    // command and the texts of the choices add nothing to the figure.
    EXPECT_EQ(checked.report.figures.words, 3 + 3) << "the name counts as one word";
}

TEST(StoryCheck, EachRuleCatchesItsFault) {
    // Twenty-one commands are one more than a line may hold, so the case sits right at the limit.
    // They are joined without spaces and each is well formed, leaving their number as the thing at
    // fault.
    const std::string twenty_one = [] {
        std::string line = "> ";
        for (int i = 1; i <= 21; ++i) line += "&MUSICVOLUME " + std::to_string(i) + "&";
        return line + "\n";
    }();
    // A call case needs an end page of its own to link to. Without it the link would have no
    // target and the case would carry a second fault.
    const std::string call_end = "=== page call_end\npagetype: end\n> Bye.\nchoice 1: Hang up.\n";
    const std::vector<RuleCase> cases = {
        {"click-anywhere without a link", "=== page opening01\n> &ANYWHERE&\n" + kEnd, Rule::FadeLink, "opening01",
         "choice 1 link", "has no link"},
        {"an unlock key whose project is missing", Opening("> &ADDITEM Unlock Masterpiece,1&\n"), Rule::UnlockProject,
         "opening01", "line 1", "Paint My Masterpiece!"},
        {"an unlock key as a reward", Opening("", ""), Rule::RewardKey, "open_end", "rewarditem[0]", "only through",
         [](datac::Content& c) { c.pages[1].record->rewarditem[0] = "Unlock Masterpiece"; }},
        {"a portrait spelled out of the blink table's case", Opening(""), Rule::Portrait, "opening01", "Speaker_addy",
         "write 'Corwin_smile05'", [](datac::Content& c) { c.pages[0].record->Speaker_addy = "Corwin_Smile05"; }},
        {"a two-person picture as the speaker", Opening(""), Rule::TwoPerson, "opening01", "Speaker_addy",
         "supportgraphic_addy", [](datac::Content& c) { c.pages[0].record->Speaker_addy = "Odile_Hartley01"; }},
        {"a cross-fade to a picture that does not exist",
         "=== page opening01\n> &CROSSFADE 500&\nchoice 1:\n  link: open_x\n"
         "=== page open_x\nsupportgraphic_addy: Moon\npagetype: end\n",
         Rule::CrossFadePicture, "open_x", "supportgraphic_addy", "Data/graphics/Moon.jpg"},
        {"a song the opening has not loaded", Opening("> &LOADMUSIC PARK&\n"), Rule::Music, "opening01", "line 1",
         "opening scene has not loaded"},
        {"an unknown spoken line", Opening("> &PLAYSOUND hello&\n"), Rule::Sound, "opening01", "line 1", "spoken line"},
        {"selling what is not sellable", Opening("> &SELL Tea,10,5&\n"), Rule::Sell, "opening01", "line 1",
         "five sellables"},
        {"selling in a call",
         "=== page phone_prank01\n> &SELL Token - Crafts,10,5&\nchoice 1: Go.\n  link: call_end\n" + call_end,
         Rule::Sell, "phone_prank01", "line 1", "in a call"},
        {"the keypad", Opening("> &KEYPAD&\n"), Rule::Forbidden, "opening01", "text", "keypad"},
        {"the player's sound volume", Opening("> &SOUNDVOLUME 5&\n"), Rule::Forbidden, "opening01", "line 1",
         "sound setting"},
        {"commissions outside a call", Opening("> &COMMISSIONS&\n"), Rule::Commissions, "opening01", "text",
         "only in calls"},
        {"commissions without a choice 3",
         "=== page phone_prank01\n> &COMMISSIONS&\nchoice 1: Go.\n  link: call_end\n" + call_end, Rule::Commissions,
         "phone_prank01", "choice 3", "text on choice 3"},
        {"two spaces in a command", Opening("> &MONEY  5&\n"), Rule::Token, "opening01", "line 1",
         "not written as the game reads it"},
        {"an ampersand without a partner", Opening("> Tea &LOADMUSIC DAYBREAK\n"), Rule::Token, "opening01", "line 1",
         "no closing"},
        {"an unknown command", Opening("> &DANCE&\n"), Rule::Token, "opening01", "line 1", "no command the game knows"},
        {"a word after a bare command", Opening("> &BLACK NOW&\n"), Rule::Token, "opening01", "line 1",
         "exactly \"&BLACK&\""},
        {"twenty-one commands in a line", Opening(twenty_one), Rule::CommandCount, "opening01", "line 1",
         "more than 20"},
        {"a character the fonts lack", Opening("> Tea.\n"), Rule::Character, "opening01", "line 1", "code 127",
         [](datac::Content& c) { c.pages[0].record->Speakers_Lines[0] += '\x7f'; }},
        {"a word too long for any line", Opening("> " + std::string(60, 'W') + "\n"), Rule::Width, "opening01",
         "line 1", "past 760"},
        {"a choice too long", "=== page opening01\nchoice 1: " + std::string(51, 'W') + "\n  link: open_end\n" + kEnd,
         Rule::Width, "opening01", "choice 1 text", "past 760"},
        {"a name measured at its widest",
         "=== page opening01\nchoice 1: &PLAYERNAME& &PLAYERNAME& &PLAYERNAME& &PLAYERNAME& &PLAYERNAME&\n"
         "  link: open_end\n" +
             kEnd,
         Rule::Width, "opening01", "choice 1 text", "past 760"},
        {"an ending line past the column's edge",
         "=== page Ending_Generic01\n> &ANYWHERE&\nchoice 1:\n  link: end_b\n=== page end_b\npagetype: end\n"
         "> &ANYWHERE&" +
             std::string(35, 'a') + "\n",
         Rule::Width, "end_b", "line 1", "past 760"},
        {"a call line under the heroine's portrait",
         "=== page phone_prank01\n> " + std::string(40, 'a') + "\nchoice 1: Go.\n  link: call_end\n" + call_end,
         Rule::Width, "phone_prank01", "line 1", "past 600"},
        {"two visible rows next to each other", Opening("> Tea.\n"), Rule::Rows, "opening01", "lines 1 and 2",
         "next to each other", [](datac::Content& c) { c.pages[0].record->Speakers_Lines[1] = "More tea."; }},
        {"a choice of two lines", Opening("", ""), Rule::ChoiceLine, "opening01", "choice 1 text 2", "one line",
         [](datac::Content& c) { c.pages[0].record->Selection1[1] = "and then some"; }},
        {"a mood out of range", "=== page phone_prank01\n> &AVATAR 7&\nchoice 1: Go.\n  link: call_end\n" + call_end,
         Rule::Argument, "phone_prank01", "line 1", "mood from 1 to 5"},
        {"a random link on choice 5", Opening("> &RANDIF 5 OPEN_X&\n", "=== page OPEN_X\npagetype: end\n"),
         Rule::Argument, "opening01", "line 1", "choice from 1 to 4"},
        {"turns spent outside a call", Opening("> &SPENDTURNS 2&\n"), Rule::Argument, "opening01", "line 1",
         "only in calls"},
        {"BACK to choice 5", Opening("> &BACK 5&\n"), Rule::Argument, "opening01", "line 1", "BACK"},
        {"a page nothing leads to", Opening("", "=== page orphan\npagetype: end\n"), Rule::Reachable, "orphan", "",
         "leads here"},
        {"a page with no way on", "=== page opening01\n> Stuck.\n", Rule::DeadEnd, "opening01", "choices", "stuck"},
        {"a choice link without text", "=== page opening01\nchoice 1:\n  link: open_end\n" + kEnd, Rule::DeadEnd,
         "opening01", "choices", "stuck"},
        {"a visit that never ends",
         "=== page opening01\nchoice 1: On.\n  link: open_b\n=== page open_b\nchoice 1: Back.\n  link: opening01\n",
         Rule::EndReachable, "open_b", "", "never ends"},
        {"an end page that leads on",
         "=== page opening01\nchoice 1: On.\n  link: open_b\n=== page open_b\npagetype: end\n"
         "choice 1: On.\n  link: open_c\n=== page open_c\npagetype: end\n",
         Rule::Reachable, "open_c", "", "leads here"},
        {"an ending's first page that pays",
         "=== page Ending_Generic01\n> &MONEY 5&&ANYWHERE&\nchoice 1:\n  link: end_b\n"
         "=== page end_b\npagetype: end\n> &ANYWHERE&\n",
         Rule::Ending, "Ending_Generic01", "line 1", "laid out twice"},
        {"an ending left by a choice",
         "=== page Ending_Generic01\n> &ANYWHERE&\nchoice 1:\n  link: end_b\n=== page end_b\npagetype: end\n"
         "choice 1: The end.\n",
         Rule::Ending, "end_b", "", "&ANYWHERE&"},
        {"an ending that shows a choice",
         "=== page Ending_Generic01\n> &ANYWHERE&\nchoice 1:\n  link: end_b\n=== page end_b\npagetype: end\n"
         "> &ANYWHERE&\nchoice 2: The end.\n",
         Rule::Ending, "end_b", "choice 2 text", "shows no choices"},
        {"a loop that pays",
         "=== page opening01\n> &MONEY 5&\nchoice 1: On.\n  link: open_b\n=== page open_b\nchoice 1: Again.\n"
         "  link: opening01\nchoice 2: Stop.\n  link: open_end\n" +
             kEnd,
         Rule::PayingLoop, "opening01", "commands", "loop of links"},
        {"BACK after a page that pays",
         "=== page opening01\n> &ADDITEM Tea,1&\nchoice 1: On.\n  link: open_b\n=== page open_b\n> &BACK 1&\n"
         "choice 1: Back.\nchoice 2: Stop.\n  link: open_end\n" +
             kEnd,
         Rule::PayingBack, "open_b", "line 1", "returns to opening01"},
        {"white into white",
         "=== page opening01\n> &WHITE 300&\nchoice 1: On.\n  link: open_b\n=== page open_b\n> &WHITE 300&\n"
         "choice 1: On.\n  link: open_end\n" +
             kEnd,
         Rule::Fade, "opening01", "line 1", "through white again"},
        {"black into black",
         "=== page opening01\n> &BLACK&\nchoice 1:\n  link: open_b\n=== page open_b\n> &BLACK&\n"
         "choice 1:\n  link: open_end\n" +
             kEnd,
         Rule::Fade, "opening01", "line 1", "fades to black again"},
        {"white with click-anywhere",
         "=== page opening01\n> &WHITE 300&&ANYWHERE&\nchoice 1:\n  link: open_end\n" + kEnd, Rule::Fade, "opening01",
         "line 1", "cannot share a page"},
        {"a cross-fade target reached another way",
         "=== page opening01\n> &CROSSFADE 500&\nchoice 1:\n  link: open_x\nchoice 2: Skip.\n  link: open_x\n"
         "=== page open_x\nsupportgraphic_addy: BACKGROUNDS_PARK\npagetype: end\n",
         Rule::CrossFadeTarget, "open_x", "", "without the cross-fade"},
        {"a year", Opening("reqYOGI: 1\n"), Rule::Calendar, "opening01", "reqYOGI", "year never advances"},
        {"a weekday counter", Opening("weekday: Mon\nreqDOWI: 3\n"), Rule::Calendar, "opening01", "reqDOWI",
         "do not count days"},
        {"a venue entry without music",
         "=== page Library_opening001\n> Hello.\nchoice 1: Hi.\n  link: open_end\n" + kEnd, Rule::EntryMusic,
         "Library_opening001", "text", "&LOADMUSIC"},
        {"a venue without a night page",
         "=== page Library_opening001\ntime: day\n> &LOADMUSIC LIBRARY&\nchoice 1: Hi.\n  link: open_end\n" + kEnd,
         Rule::Fallback, "1A_closed_Library_opening110", "time/weekday", "Sunday nights"},
        {"an opening that does not open on the first morning", Opening("time: night\n"), Rule::StartPages, "opening01",
         "time/weekday", "Sunday morning"},
        {"a tutorial kept to Mondays",
         "=== page A_Help_Opening_01\nweekday: Mon\nchoice 1: On.\n  link: open_end\n" + kEnd, Rule::StartPages,
         "A_Help_Opening_01", "time/weekday", "any moment"},
        {"a renown range upside down",
         "=== page phone_renown01_easy\nrequirementstats[renown]: 31\n> Hi.\nchoice 1: Go.\n  link: call_end\n" +
             call_end,
         Rule::RenownRange, "phone_renown01_easy", "requirementstats[7]", "'31'"},
        {"a common page before the first visit",
         "=== page Common_Park_Day\n> &LOADMUSIC PARK&\nchoice 1: On.\n  link: open_end\n"
         "=== page New_to_Park_Day\nrequirementitem: New to Park, exactly 1\n> &LOADMUSIC PARK&\n"
         "choice 1: On.\n  link: open_end\n" +
             kEnd,
         Rule::FirstVisit, "Common_Park_Day", "requirementitem", "first-visit page New_to_Park_Day"},
        {"a short opening", Opening(""), Rule::Size, "opening01", "", "shortest way to an end page is 2 pages"},
    };
    // Every case is compiled, laid out and checked from scratch, so an edit made for one cannot
    // leak into the next.
    for (const RuleCase& c : cases) {
        const Checked checked = Check(c.pages, c.edit);
        const Finding* hit = nullptr;
        for (const Finding& f : checked.report.findings) {
            // The first finding of the expected rule is kept and later ones are passed over. If a
            // case draws several of the same rule, the order in which the checker reports them
            // decides which one is compared.
            if (f.rule == c.rule && !hit) hit = &f;
        }
        // This has to be fatal, because the lines below read through the pointer. A missing
        // finding therefore ends the whole table, and the cases after it go untested until it is
        // mended.
        ASSERT_NE(hit, nullptr) << c.what << ": no " << InfoOf(c.rule).name << " finding";
        EXPECT_EQ(hit->page, c.page) << c.what << ": " << hit->Text();
        EXPECT_NE(hit->field.find(c.field), std::string::npos) << c.what << ": " << hit->Text();
        EXPECT_NE(hit->reason.find(c.says), std::string::npos) << c.what << ": " << hit->Text();
        // The printed form must carry the rule's name in brackets, so that a reader can go from
        // the message to the rule.
        EXPECT_NE(hit->Text().find("[" + std::string(InfoOf(c.rule).name) + "]"), std::string::npos) << c.what;
    }
}

TEST(StoryCheck, FindingsPointAtTheSourceLine) {
    const Checked checked =
        Check("=== page opening01\n> Hi.\n> &SOUNDVOLUME 5&\nchoice 1: On.\n  link: open_end\n" + kEnd);
    ASSERT_FALSE(checked.report.findings.empty());
    // The opening is also short enough for a Size finding, so this relies on the sound setting
    // being reported first.
    const Finding& f = checked.report.findings[0];
    EXPECT_EQ(f.where.file, "pages.txt");
    EXPECT_EQ(f.where.line, 3);
    EXPECT_EQ(f.Text().rfind("pages.txt:3: page opening01, line 2: ", 0), 0u) << f.Text();
}

TEST(StoryCheck, WellWrittenCommandsPass) {
    // The text gathers spellings that are easy to refuse by mistake: signed amounts, ALL in place
    // of a number, BACK without a choice, a song name with a hyphen, a command in lower case and
    // several commands with nothing between them.
    const Checked checked =
        Check(Opening("> &LOADMUSIC DAYBREAK&&MONEY -40&&STAT02 +3&&ADDITEM Tea,1&&SUBITEM Tea,ALL&&BACK&\n"
                      "> &FADEMUSICTO INTIMATE-WALK&&PLAYSOUND promo&&CHANGEBG BACKGROUNDS_PARK&&MUSICVOLUME 50&\n"
                      "> &playername& has &DAYS& and &PLAYERFUNDS&\n> of &MORTGAGE&; &COMICNAME&.\n"));
    for (const Finding& f : checked.report.findings) {
        // Just the three rules about how commands are written and measured are looked at. The page
        // is crowded on purpose and may well draw findings from others, which do not matter here.
        EXPECT_TRUE(f.rule != Rule::Token && f.rule != Rule::Argument && f.rule != Rule::Width) << f.Text();
    }
}

// Source, page file, the game's reader: every field comes back as written.
TEST(StoryCheck, PagesComeBackThroughTheGamesReader) {
    // The page sets a value in nearly every kind of field, including negative rewards, an empty
    // text line and a choice with both an iflink and an elselink. A field that is written and read
    // in the wrong order would shift its neighbours and show up below.
    datac::Diagnostics d;
    datac::Content content;
    content.pages = datac::CompilePages(
        datac::ParseSource(
            "p.txt",
            "=== page Park_opening002\nSpeaker_addy: Wanda_smile01\nsupportgraphic_addy: avatar_opening1\n"
            "time: night\nweekday: not Sat\nrequirementmoney: 25\n"
            "requirementitem: Tea, exactly 2\nrequirementstats[renown]: at least 20\n"
            "> \xE2\x80\x9CHi,\xC2\xA0&PLAYERNAME&\xE2\x80\x9D\n>\n> third\n"
            "choice 2: Sit.\n  text: Or not.\n  link: Park_opening003\n"
            "choice 3: Ask.\n  ifmoney: 40\n  ifitem: Tea, at least 1\n  ifstat[social]: exactly 20\n"
            "  iflink: A\n  elselink: B\n"
            "rewardmoney: -7\nrewarditem: Tea, -1\nrewardstats[stress]: -5\npagetype: end\n",
            d),
        d);
    // The plain layout needs no fonts, so this test stays independent of glyph widths and
    // wrapping.
    datac::LayOutPagesPlainly(content.pages, d);
    ASSERT_TRUE(d.Ok()) << d.Problems()[0].Text();
    const Story story = ReadStory(content);
    ASSERT_EQ(story.pages.count("Park_opening002"), 1u);
    // Two kinds of check follow. Comparing with this compiled record tests writing and reading
    // back, while the literal values also pin down what the compiler made of the source text.
    const TDIF_File& source = *content.pages[0].record;
    const TDIF_File& read = *story.pages.at("Park_opening002");
    EXPECT_EQ(read.Speaker_addy, source.Speaker_addy);
    EXPECT_EQ(read.supportgraphic_addy, source.supportgraphic_addy);
    // Night is 1 in a page's time field. This is a different count from the route files' calendar,
    // where night is turn 2.
    EXPECT_EQ(read.reqTOD, 1);
    // "not Sat" is split over two fields: the weekday stays 6 for Saturday, and the 1 in reqDOWI
    // carries the "not".
    EXPECT_EQ(read.reqDOW, 6);
    EXPECT_EQ(read.reqDOWI, 1);
    EXPECT_EQ(read.requirementmoney, 25);
    EXPECT_EQ(read.requirementitem, source.requirementitem);
    EXPECT_EQ(read.requirementitembonus, source.requirementitembonus);
    EXPECT_EQ(read.requirementstats, source.requirementstats);
    EXPECT_EQ(read.Speakers_Lines, source.Speakers_Lines);
    // The source is UTF-8 and the record holds one byte per character in Windows-1252: the
    // three-byte opening quote becomes 93, the two-byte no-break space A0 and the closing quote
    // 94, all in hex. In such literals a hex escape runs on through any hex digits that follow, so
    // a text starting with a letter from A to F would need the string split after the escape.
    EXPECT_EQ(read.Speakers_Lines[0], "\x93Hi,\xA0&PLAYERNAME&\x94");
    // This choice has two lines of text. The rule table treats that as a fault, but no rules are
    // run here and both lines must survive the trip.
    EXPECT_EQ(read.Selection2, source.Selection2);
    EXPECT_EQ(read.ifmoney, source.ifmoney);
    EXPECT_EQ(read.ifitem, source.ifitem);
    EXPECT_EQ(read.ifitemamount, source.ifitemamount);
    EXPECT_EQ(read.ifstat, source.ifstat);
    EXPECT_EQ(read.iflink, source.iflink);
    EXPECT_EQ(read.elselink, source.elselink);
    // Negative amounts must keep their sign through the file, for money as for the items and stats
    // below.
    EXPECT_EQ(read.rewardmoney, -7);
    EXPECT_EQ(read.rewarditem, source.rewarditem);
    EXPECT_EQ(read.rewarditembonus, source.rewarditembonus);
    EXPECT_EQ(read.rewardstats, source.rewardstats);
    EXPECT_EQ(read.pagetype, TDIF_File::END_PAGE);
    // Locations refer to the source text, where the time field is the fourth line, counting the
    // page heading as the first.
    EXPECT_EQ(story.Locate("Park_opening002", "time").line, 4);
}

// A page file placed by hand in Data/ replaces the compiled page, so its rows are checked too.
TEST(StoryCheck, PageFilesPlacedByHandKeepTheirRowsApart) {
    const auto folder = std::filesystem::temp_directory_path() / "quillmere_page_files_test";
    // The folder name is fixed, so files left by a run that stopped at a failed assertion are
    // cleared first. Otherwise they would be checked too and add to the findings.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Writes a page through the game's own writer, so the checker meets the same format as in
    // play. Only the rows are set, and the other fields stay as CreateNewFile leaves them.
    const auto write = [&](const std::string& name, const std::array<std::string, TDIF_File::LINES>& rows) {
        auto page = TDIF_File::CreateNewFile();
        page->Speakers_Lines = rows;
        platform::BufferStream out;
        page->WriteDifStream(out);
        // Binary mode keeps the bytes from being altered as line endings on Windows. The stream is
        // a temporary that closes at the end of the statement, so the file is complete before the
        // check opens it.
        std::ofstream(folder / (name + ".dif"), std::ios::binary) << out.Bytes();
    };
    std::array<std::string, TDIF_File::LINES> apart{}, touching{};
    // A row holding just a command shows nothing, so the visible text directly below it is
    // allowed. The next visible row is index 3, with index 2 empty between them.
    apart[0] = "&LOADMUSIC PARK&";
    apart[1] = "One line.";
    apart[3] = "Another, &PLAYERNAME&.";
    touching = apart;
    touching[4] = "&PLAYERNAME& stands right under it.";
    write("Apart", apart);
    write("Touching", touching);
    const auto findings = CheckPageFiles(folder.string());
    // Exactly one finding also proves that Apart passed. The assertion is fatal because the next
    // lines read the first element.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].page, "Touching");
    EXPECT_EQ(findings[0].field, "lines 4 and 5");
    EXPECT_EQ(findings[0].rule, Rule::Rows);
    EXPECT_NE(findings[0].Text().find("Touching.dif: page Touching, lines 4 and 5"), std::string::npos)
        << findings[0].Text();
    // Having no page files is an ordinary state, so a missing folder must give an empty result
    // rather than an error.
    EXPECT_TRUE(CheckPageFiles((folder / "missing").string()).empty()) << "no folder, no page files";
    std::filesystem::remove_all(folder);
}

StoryFonts GameFonts() {
    std::string error;
    // A failed load leaves its reason in error. The check does not stop the test, so the fonts are
    // returned either way and the message explains any odd widths that follow.
    const StoryFonts fonts = LoadStoryFonts(std::string(QUILLMERE_TEST_DATA_DIR) + "/fonts", error);
    EXPECT_TRUE(error.empty()) << error;
    return fonts;
}

// The game's own content laid out with the generated fonts, as the build lays it out.
datac::Content GameContent(LayoutFigures* figures = nullptr) {
    // Content and layout report into one collector, and any problem in either fails the test that
    // asked for the content. Callers can therefore take the returned pages as compiled without
    // complaint, or the test as already failed.
    datac::Diagnostics d;
    datac::Content content = datac::CompileContent(QUILLMERE_TEST_CONTENT_DIR, d);
    const LayoutFigures laid = LayOutStory(content, GameFonts(), d);
    // The figures are optional, for callers that want to check the layout itself and not just its
    // result.
    if (figures) *figures = laid;
    for (const auto& p : d.Problems()) ADD_FAILURE() << p.Text();
    return content;
}

// The words of a text in order, the paragraph indent and the spaces between words left out.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space closes the last word, which would otherwise be dropped when the text ends
    // without one. Runs of spaces yield no empty words, because a space with nothing collected is
    // ignored.
    for (char c : text + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            // The indent sticks to the first word of a paragraph, since splitting is done at plain
            // spaces alone. Cutting two characters relies on the indent being that long, so this
            // number has to change along with the constant.
            words.push_back(word.rfind(datac::kParagraphIndent, 0) == 0 ? word.substr(2) : word);
            word.clear();
        }
    }
    return words;
}

TEST(StoryCheck, TheLayoutKeepsEveryWordOfTheGamesPagesInOrder) {
    LayoutFigures figures;
    const datac::Content content = GameContent(&figures);
    // The written words come from the source text and the laid ones from the finished rows.
    // Comparing whole sequences catches a word that was lost, doubled or moved, while line breaks
    // and spacing are free to differ.
    for (const datac::CompiledPage& page : content.pages) {
        std::vector<std::string> written, laid;
        for (const auto& line : page.text) {
            for (auto& word : Words(line.text)) written.push_back(word);
        }
        for (const std::string& row : page.record->Speakers_Lines) {
            for (auto& word : Words(row)) laid.push_back(word);
        }
        EXPECT_EQ(laid, written) << page.record->dif_addy;
    }
    EXPECT_EQ(figures.pages, static_cast<int>(content.pages.size()));
    // Since these two hold the largest values met in the whole layout, one comparison each covers
    // all the pages.
    EXPECT_LE(figures.most_rows, datac::kPageRows);
    EXPECT_LE(figures.widest_end, TEXT_RIGHT);
}

TEST(StoryCheck, TheGamesStoryPassesAndItsScriptIsWritten) {
    datac::Diagnostics d;
    const datac::Content content = GameContent();
    const datac::AssetNames assets = datac::ReadAssetNames(QUILLMERE_TEST_MANIFEST, d);
    // Without the list of assets the checker would blame the pages for pictures it merely failed
    // to read, so the test stops here.
    ASSERT_TRUE(d.Ok());
    std::string error;
    const StoryFonts fonts = GameFonts();
    const Story story = ReadStory(content);
    const Report report = CheckStory(story, assets, fonts);
    for (const Finding& f : report.findings) {
        if (f.Level() == Severity::Error) ADD_FAILURE() << f.Text();
    }
    // These are floors and not exact sizes: the story may grow without touching them, but a drop
    // shows that pages or paths have been lost.
    EXPECT_GE(report.figures.pages, 500);
    EXPECT_GE(report.figures.words, 40000);
    EXPECT_GE(report.figures.entry_path, 3.0);
    EXPECT_GE(report.figures.opening_path, 10);
    EXPECT_GE(report.figures.tutorial_path, 6);
    EXPECT_GE(report.figures.shortest_ending, 3);

    const auto folder = std::filesystem::temp_directory_path() / "quillmere_story_script_test";
    std::filesystem::remove_all(folder);
    // The folder was just removed, so what is read below must come from this call. The result is
    // checked first, as library.txt may not exist if writing failed.
    ASSERT_EQ(WriteStoryScript(story, folder.string(), error), 7) << error;
    std::ifstream library(folder / "library.txt");
    // The extra parentheses around the first iterator keep the compiler from taking this line as
    // the declaration of a function. A file that did not open gives an empty text, and both
    // searches below then fail.
    const std::string text((std::istreambuf_iterator<char>(library)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("ENTRY Library_opening001"), std::string::npos);
    EXPECT_NE(text.find("--- lib_"), std::string::npos) << "follow-up pages are written under their entry";
    std::filesystem::remove_all(folder);
}

// The pages reached from `from` within one visit, not following the links `skip` refuses.
std::set<std::string> Reached(const StoryModel& model, const std::vector<std::string>& from,
                              const std::function<bool(const PageModel&, const Link&)>& skip = {}) {
    // The starting pages count as reached from the outset, and skip is not asked about them.
    std::set<std::string> seen(from.begin(), from.end());
    std::deque<std::string> todo(from.begin(), from.end());
    while (!todo.empty()) {
        const auto page = model.pages.find(todo.front());
        todo.pop_front();
        // A link may name a page that the model does not hold. Its name is still in the result but
        // leads nowhere, which is why callers look names up again before using them.
        if (page == model.pages.end()) continue;
        for (const Link& link : page->second.links) {
            // The refusal applies to a link and not to its target, so a page refused by one link
            // can still be reached through another.
            if (skip && skip(page->second, link)) continue;
            // A page is queued just the first time it is seen. Without that, the loops among the
            // story's pages would keep the walk going for ever.
            if (seen.insert(link.target).second) todo.push_back(link.target);
        }
    }
    return seen;
}

// Matching by prefix lets "Comic - TYPE" stand for all four types at once, and a full item name
// works just as well.
bool AddsItem(const PageModel& page, const std::string& prefix) {
    return std::any_of(page.commands.begin(), page.commands.end(), [&](const PageCommandAt& at) {
        return at.command.kind == PageCommandKind::AddItem && at.command.name.rfind(prefix, 0) == 0;
    });
}

// The story's own keys, over the game's story: the item table's totals and flags, the comic
// series opened by the first comic alone, and the perfect endings offered at the end of their
// line, where they can be declined.
TEST(StoryKeys, TheGamesStoryKeepsItsKeyRules) {
    const datac::Content content = GameContent();
    // These checks get a collector of their own, apart from the one GameContent has already
    // reported on.
    datac::Diagnostics rules;
    datac::CheckTotals(content, rules);
    datac::CheckRequiredNames(content, rules);
    for (const auto& p : rules.Problems()) ADD_FAILURE() << p.Text();
    // The total is exact on purpose: adding or removing an item means changing this number too,
    // which makes the change a deliberate one.
    EXPECT_EQ(content.items.size(), 83u);
    std::map<std::string, std::int32_t> maxcount;
    for (const auto& item : content.items) maxcount[item.record->name] = item.record->maxcount;
    EXPECT_EQ(maxcount.at("Comic - NAMED"), 1);
    EXPECT_EQ(maxcount.at("Tobias - Friendship"), 1);
    EXPECT_EQ(maxcount.at("Player_Story"), 2);

    // No first issue of its own: the first comic is the first issue and gives the comic book.
    bool first_comic = false;
    for (const auto& table : content.tables) {
        for (const auto& task : table.tasks) {
            // The series is numbered, so a task with "#1 of 6" in its name would be a second way
            // to a first issue.
            EXPECT_EQ(task.record->name.find("#1 of 6"), std::string::npos) << task.record->name;
            if (task.record->name != "Make My Own Comic Book") continue;
            const auto& rewards = task.record->rewarditems[0];
            first_comic = std::find(rewards.begin(), rewards.end(), "Comic Book") != rewards.end();
        }
    }
    EXPECT_TRUE(first_comic) << "\"Make My Own Comic Book\" gives \"Comic Book\"";

    const Story story = ReadStory(content);
    const StoryModel model = BuildStoryModel(story);
    // Answers whether a page would still open with the given count of an item. A page that does
    // not mention the item answers true, so a true result alone does not prove a requirement
    // exists. The checks below therefore also ask for a false one: no comic type held must pass
    // and one held must fail, which a page without the requirement cannot satisfy.
    const auto requirement = [](const PageModel& page, const std::string& item, std::int64_t count) {
        for (int k = 0; k < TDIF_File::ENTRIES; ++k) {
            if (page.page->requirementitem[k] == item) return Passes(page.page->requirementitembonus[k], count);
        }
        return true;
    };
    // A page gives one comic type at most, and only a visit that needs the comic book and no type
    // yet reaches it.
    int type_pages = 0;
    for (const auto& [name, page] : model.pages) {
        const auto types = std::count_if(page.commands.begin(), page.commands.end(), [](const PageCommandAt& at) {
            return at.command.kind == PageCommandKind::AddItem && at.command.name.rfind("Comic - TYPE", 0) == 0;
        });
        EXPECT_LE(types, 1) << name;
        type_pages += types > 0 ? 1 : 0;
    }
    // Without this the loop above would pass on a story in which no page gives a type at all.
    EXPECT_GT(type_pages, 0);
    int choosing_entries = 0;
    for (const auto& [root, scene] : model.roots) {
        // The walk ignores conditions on links, so it finds what a visit could reach at best. That
        // errs on the strict side: an entry is held to the rule even if the way to the type page
        // is rarely open.
        const auto reached = Reached(model, {root});
        const bool gives = std::any_of(reached.begin(), reached.end(), [&](const std::string& name) {
            const auto page = model.pages.find(name);
            return page != model.pages.end() && AddsItem(page->second, "Comic - TYPE");
        });
        if (!gives) continue;
        ++choosing_entries;
        const PageModel& entry = model.pages.at(root);
        // The entry must be closed to a player with no comic book, hence the count of 0 and the
        // expected false.
        EXPECT_FALSE(requirement(entry, "Comic Book", 0)) << root << " needs the comic book";
        for (const char* type : {"Comic - TYPE A", "Comic - TYPE B", "Comic - TYPE C", "Comic - TYPE D"}) {
            // Each of the four types has to be required as absent, since holding any one of them
            // must close the entry. Testing three would let a player with the fourth choose again.
            EXPECT_TRUE(requirement(entry, type, 0)) << root;
            EXPECT_FALSE(requirement(entry, type, 1)) << root << " opens while " << type << " is held";
        }
    }

    EXPECT_GT(choosing_entries, 0);

    // Each perfect ending's key lies behind a test of its line's last step, and past that test
    // the visit can still end without it.
    const struct {
        const char* key;
        const char* last_step;
    } lines[] = {
        {"Play Perfect Ending - Harly", "Issue#6"},
        {"Play Perfect Ending - Tobias", "Player_Story"},
        {"Play Perfect Ending - Isolde", "New to Gallery"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.key);
        std::set<std::string> keys;
        // Several pages may give the same key, and all of them are collected, because an untested
        // way to any one would break the rule.
        for (const auto& [name, page] : model.pages) {
            if (AddsItem(page, line.key)) keys.insert(name);
        }
        // With no such page the checks below would have nothing to find, so the remaining lines
        // are not tried either.
        ASSERT_FALSE(keys.empty());
        // Recognises a link that depends on the line's last step. Links of kinds other than Choice
        // and IfLink are refused at once, so a page's way on when the test fails does not count as
        // having passed it.
        const auto tests_step = [&](const PageModel& page, const Link& link) {
            if (link.kind != LinkKind::Choice && link.kind != LinkKind::IfLink) return false;
            const auto& items = page.page->ifitem[link.choice];
            return std::find(items.begin(), items.end(), line.last_step) != items.end();
        };
        int offers = 0;
        for (const auto& [root, scene] : model.roots) {
            const PageModel& entry = model.pages.at(root);
            const auto& needs = entry.page->requirementitem;
            // The test can sit in one of two places: in the requirements for opening the visit, or
            // on a choice inside it. In the first case the whole visit lies past the test.
            const bool entry_tests = std::find(needs.begin(), needs.end(), line.last_step) != needs.end();
            // Past the test: the root itself, or the pages a tested choice leads to.
            std::vector<std::string> past;
            if (entry_tests) {
                past.push_back(root);
            } else {
                // The walk leaves out the tested links, so whatever it reaches can be had without
                // the last step. If an entry leads to a page whose tested choice opens the key
                // page, the key page is absent here and becomes a starting point below.
                const auto open = Reached(model, {root}, tests_step);
                for (const auto& key : keys)
                    EXPECT_EQ(open.count(key), 0u) << root << " reaches " << key << " untested";
                // A second walk with no links left out is needed, as a tested choice may lie
                // behind another one. The same target can be added twice, which merely repeats its
                // check.
                for (const auto& name : Reached(model, {root})) {
                    const auto page = model.pages.find(name);
                    if (page == model.pages.end()) continue;
                    for (const Link& link : page->second.links) {
                        if (tests_step(page->second, link)) past.push_back(link.target);
                    }
                }
            }
            for (const std::string& from : past) {
                const auto onward = Reached(model, {from});
                // A visit may test the same item for some other reason. Where no key page follows,
                // there is no offer to decline and the start is passed over.
                if (std::none_of(keys.begin(), keys.end(), [&](const std::string& k) { return onward.count(k) > 0; })) {
                    continue;
                }
                // Walks on as a player who turns the offer down, by refusing the links into key
                // pages while following the rest.
                const auto declined = Reached(
                    model, {from}, [&](const PageModel&, const Link& link) { return keys.count(link.target) > 0; });
                const bool ends = std::any_of(declined.begin(), declined.end(), [&](const std::string& name) {
                    const auto page = model.pages.find(name);
                    // The last condition matters when the starting page itself gives the key: the
                    // walk includes its start whatever skip says, and an ending there would not be
                    // a refusal.
                    return page != model.pages.end() && page->second.end && !keys.count(name);
                });
                EXPECT_TRUE(ends) << "from " << from << " the offer cannot be declined";
                ++offers;
            }
        }
        // Guards against passing for want of anything to check, since a key page that no visit
        // leads to would leave the loops above with no offers.
        EXPECT_GT(offers, 0) << "no visit offers the key";
    }
}

}  // namespace
}  // namespace storycheck
