// The command scanner and parser as pure functions: what a text shows and which commands it runs,
// and what each command token reads from its fixed positions.
#include "game/model/page_command.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/trace.h"

namespace {

// Holds both results of one scan, so a row can check that a token left the shown text and also
// that it ran, in order.
struct Scan {
    std::string shown;
    std::vector<std::string> commands;  // as written
};

// Scans with a heroine of the given name and records the commands instead of running them.
Scan ScanWithName(const std::string& text, const std::string& name = "Nessa") {
    Scan scan;
    TPageTextActions actions;
    // Tokens other than the name show as their enum number in angle brackets. The expected "<1>
    // <4>" for days and mortgage therefore depends on the order of PageInlineToken and changes if
    // a value is inserted before them.
    actions.inlineValue = [&](PageInlineToken token, const std::string&) {
        return token == PageInlineToken::PlayerName ? name
                                                    : std::string("<") + std::to_string(static_cast<int>(token)) + ">";
    };
    // The callback gets two texts, and the second, with the writer's own upper and lower case, is
    // the one recorded. The rows can so compare against the tokens exactly as they stand in the
    // text.
    actions.runCommand = [&](const std::string&, const std::string& written) { scan.commands.push_back(written); };
    scan.shown = ScanPageText(text, actions);
    return scan;
}

// A token runs from one ampersand to the next and is taken out of the shown text. A command whose
// text was met before is removed again but not run again. An ampersand without a partner takes
// everything after it as one command. The player's name is put in as plain text and is not
// scanned, so ampersands within it neither start a command nor pair with those that follow.
TEST(PageTextScan, ShowsTheTextAndRunsEachCommandOnce) {
    struct Row {
        const char* what;
        std::string text;
        std::string name;
        std::string shown;
        std::vector<std::string> commands;
    };
    const Row rows[] = {
        {"a text without tokens", "Plain words.", "Nessa", "Plain words.", {}},
        {"an empty text", "", "Nessa", "", {}},
        {"the name token", "Hello, &PLAYERNAME&!", "Nessa", "Hello, Nessa!", {}},
        {"the name token in mixed case", "Hello, &playerName&!", "Nessa", "Hello, Nessa!", {}},
        {"the same command twice runs once", "A&BACK&B&BACK&C", "Nessa", "ABC", {"&BACK&"}},
        {"commands side by side", "&MONEY 5&&STAT02 1&Text", "Nessa", "Text", {"&MONEY 5&", "&STAT02 1&"}},
        {"an unclosed ampersand cuts the rest", "Keep this &and not this", "Nessa", "Keep this ", {"&and not this"}},
        {"a lone ampersand at the end", "Ends here&", "Nessa", "Ends here", {"&"}},
        {"two ampersands together", "A&&B", "Nessa", "AB", {"&&"}},
        {"a name that looks like a command runs nothing",
         "Hi &PLAYERNAME&, &PLAYERNAME&.",
         "&MONEY 99&",
         "Hi &MONEY 99&, &MONEY 99&.",
         {}},
        {"a name with an ampersand shows whole", "&PLAYERNAME& &BACK 2&!", "Jo&Ann", "Jo&Ann !", {"&BACK 2&"}},
        {"a command after a name with an ampersand", "&PLAYERNAME&&BACK&x", "Jo&", "Jo&x", {"&BACK&"}},
        {"inline tokens do not count as commands", "&DAYS& &MORTGAGE&", "Nessa", "<1> <4>", {}},
    };
    for (const Row& row : rows) {
        const Scan scan = ScanWithName(row.text, row.name);
        EXPECT_EQ(scan.shown, row.shown) << row.what;
        EXPECT_EQ(scan.commands, row.commands) << row.what;
    }
}

// The limit is checked after a command has run, so number 21 still takes effect; then one trace
// line is written and the scan stops. The word "tail" and the command behind it are neither shown
// nor run.
TEST(PageTextScan, TheTwentyFirstCommandRunsIsReportedAndEndsTheText) {
    std::string text;
    std::vector<std::string> expected;
    for (int i = 1; i <= 21; ++i) {
        // Each token carries its own number, because equal commands run once and would not count
        // up to the limit.
        const std::string token = "&STAT07 " + std::to_string(i) + "&";
        text += "w" + token;
        expected.push_back(token);
    }
    text += "tail &STAT08 1&";
    std::vector<std::string> traced;
    platform::SetTraceSink([&](const std::string& line) { traced.push_back(line); });
    const Scan scan = ScanWithName(text);
    platform::SetTraceSink(nullptr);
    EXPECT_EQ(scan.commands, expected);
    // One w stands before each command, so 21 of them show that the text was kept up to the last
    // command run and cut right behind it.
    EXPECT_EQ(scan.shown, std::string(21, 'w'));
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0], "command maximum for line 22exceeded.");
}

// The parser gets the text twice: in capitals to recognise the keyword in any case, and as written
// to keep the spelling of item names. Names of backgrounds, music and sounds come back in
// capitals, so "park" gives PARK while "Sun Dress" stays as it is.
TEST(PageCommandParse, ReadsEachCommandFromItsPositions) {
    struct Row {
        std::string written;
        PageCommandKind kind;
        bool valid;
        std::int32_t number;
        std::string name;
    };
    using K = PageCommandKind;
    // The rows hold the limits of each command. BACK without a number means 1 and accepts 1 to 4;
    // AVATAR takes a single digit, so 12 is refused. Amounts too large for an int are held at its
    // limits and stay valid. Several commands are invalid without their closing ampersand.
    // MUSICVOLUME returns its value as text in name, while SOUNDVOLUME returns it in number.
    const Row rows[] = {
        {"&BACK&", K::Back, true, 1, ""},
        {"&BACK 2&", K::Back, true, 2, ""},
        {"&back 4&", K::Back, true, 4, ""},
        {"&BACK 5&", K::Back, false, 5, ""},
        {"&BACK 0&", K::Back, false, 0, ""},
        {"&SELL Token - C Grade,50,10&", K::Sell, true, 0, "Token - C Grade"},
        {"&sell Comic Prints - A,5,5&", K::Sell, true, 0, "Comic Prints - A"},
        {"&SELL NoComma&", K::Sell, false, 0, ""},
        {"&SELL Token,50&", K::Sell, false, 0, "Token"},
        {"&SELL Token,5x,10&", K::Sell, false, 0, "Token"},
        {"&SELL Token,50,1x&", K::Sell, false, 0, "Token"},
        {"&WHITE 500&", K::White, true, 500, ""},
        {"&BLACK&", K::Black, true, 0, ""},
        {"&AVATAR 1&", K::Avatar, true, 1, ""},
        {"&AVATAR 5&", K::Avatar, true, 5, ""},
        {"&AVATAR 12&", K::Avatar, false, 0, ""},
        {"&AVATAR&", K::Avatar, false, 0, ""},
        {"&MONEY -50&", K::Money, true, -50, ""},
        {"&MONEY +50&", K::Money, true, 50, ""},
        {"&MONEY 99999999999&", K::Money, true, INT_MAX, ""},
        {"&MONEY -99999999999&", K::Money, true, INT_MIN, ""},
        {"&STAT01 10&", K::Stat, true, 10, ""},
        {"&STAT10 -3&", K::Stat, true, -3, ""},
        {"&ADDITEM Sun Dress,2&", K::AddItem, true, 2, "Sun Dress"},
        {"&additem Sun Dress,-1&", K::AddItem, true, -1, "Sun Dress"},
        {"&ADDITEM No Amount&", K::AddItem, false, 0, ""},
        {"&SUBITEM Token - C Grade,3&", K::SubItem, true, 3, "Token - C Grade"},
        {"&CHANGEBG backgrounds_park&", K::ChangeBackground, true, 0, "BACKGROUNDS_PARK"},
        {"&CHANGEBG BACKGROUNDS_PARK", K::ChangeBackground, false, 0, ""},
        {"&ANYWHERE&", K::Anywhere, true, 0, ""},
        {"&SPENDTURNS 2&", K::SpendTurns, true, 2, ""},
        {"&SPENDTURNS 2", K::SpendTurns, false, 0, ""},
        {"&PLAYMUSIC&", K::PlayMusic, true, 0, ""},
        {"&FADEMUSIC&", K::FadeMusic, true, 0, ""},
        {"&FADEMUSICTO park&", K::FadeMusicTo, true, 0, "PARK"},
        {"&STOPMUSIC&", K::StopMusic, true, 0, ""},
        {"&LOADMUSIC outside_day&", K::LoadMusic, true, 0, "OUTSIDE_DAY"},
        {"&LOADMUSIC PARK", K::LoadMusic, false, 0, ""},
        {"&PLAYSOUND sleep01&", K::PlaySound, true, 0, "SLEEP01"},
        {"&MUSICVOLUME 50&", K::MusicVolume, true, 0, "50"},
        {"&SOUNDVOLUME 40&", K::SoundVolume, true, 40, ""},
        {"&SOUNDVOLUME 40", K::SoundVolume, false, 0, ""},
        {"&WHATEVER&", K::Unknown, false, 0, ""},
        {"&STAT1 5&", K::Unknown, false, 0, ""},
    };
    for (const Row& row : rows) {
        std::string upper = row.written;
        // Only the letters a to z are changed, one character for one, so both texts keep the same
        // length. The parser needs that, because a position found in one is used in the other.
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        const TPageCommand command = ParsePageCommand(upper, row.written);
        EXPECT_EQ(command.kind, row.kind) << row.written;
        EXPECT_EQ(command.valid, row.valid) << row.written << ": " << command.error;
        // The number is checked only for valid commands. A name is checked whenever the row gives
        // one, which also covers the SELL rows that fail after the item name was read; an empty
        // name in a row means it is not checked.
        if (row.valid) {
            EXPECT_EQ(command.number, row.number) << row.written;
        }
        if (!row.name.empty()) {
            EXPECT_EQ(command.name, row.name) << row.written;
        }
    }
}

// SELL has three parts split by commas: item, chance and price. They are read from left to right
// and the message names the first part that is missing, empty or not a number, so "Token,,10"
// blames the chance although the price is good. The message begins with the command as it was
// written.
TEST(PageCommandParse, SellReadsChanceAndPriceAndNamesTheBrokenPart) {
    const TPageCommand good = ParsePageCommand("&SELL TOKEN - C GRADE,50,10&", "&SELL Token - C Grade,50,10&");
    EXPECT_EQ(good.chance, 50);
    EXPECT_EQ(good.price, 10);
    struct Row {
        const char* written;
        const char* error;
    };
    const Row rows[] = {
        {"&SELL NoComma&", "&SELL NoComma& : Erroneous 'SELL' Declaration of ITEMNAME'"},
        {"&SELL ,5,5&", "&SELL ,5,5& : Erroneous 'SELL' Declaration of ITEMNAME'"},
        {"&SELL Token,50&", "&SELL Token,50& : Erroneous 'SELL' Declaration of SALECHANCE'"},
        {"&SELL Token,,10&", "&SELL Token,,10& : Erroneous 'SELL' Declaration of SALECHANCE'"},
        {"&SELL Token,50,&", "&SELL Token,50,& : Erroneous 'SELL' Declaration of SALEPRICE'"},
        {"&SELL Token,50,ten&", "&SELL Token,50,ten& : Erroneous 'SELL' Declaration of SALEPRICE'"},
    };
    for (const Row& row : rows) {
        std::string upper = row.written;
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        EXPECT_EQ(ParsePageCommand(upper, row.written).error, row.error);
    }
}

// ALL in place of an amount sets a flag of its own, so the caller must look at all before it uses
// number.
TEST(PageCommandParse, SubtractAllAndRandomLists) {
    const TPageCommand all = ParsePageCommand("&SUBITEM TOKEN - C GRADE,ALL&", "&SUBITEM Token - C Grade,ALL&");
    EXPECT_TRUE(all.all);
    EXPECT_EQ(all.name, "Token - C Grade");

    // The first value is the number and the rest are page names, taken in capitals. The double
    // blank before PARK_C must not produce an empty name in the list.
    const TPageCommand list = ParsePageCommand("&RANDIF 2 PARK_A PARK_B  PARK_C&", "&RANDIF 2 Park_A Park_B  Park_C&");
    EXPECT_TRUE(list.valid);
    EXPECT_EQ(list.number, 2);
    EXPECT_EQ(list.pages, (std::vector<std::string>{"PARK_A", "PARK_B", "PARK_C"}));

    // The list holds 1 to 30 names. The texts with 31, 30 and no names sit on both sides of those
    // limits; one name too many makes the whole command invalid instead of being cut off.
    std::string many = "&RANDIF 1";
    for (int i = 0; i < 31; ++i) many += " P" + std::to_string(i);
    many += "&";
    EXPECT_FALSE(ParsePageCommand(many, many).valid) << "more than 30 names";
    std::string thirty = "&RANDIF 1";
    for (int i = 0; i < 30; ++i) thirty += " P" + std::to_string(i);
    thirty += "&";
    EXPECT_TRUE(ParsePageCommand(thirty, thirty).valid);
    EXPECT_FALSE(ParsePageCommand("&RANDIF 1&", "&RANDIF 1&").valid) << "no name";

    // The fade time is read as a float into milliseconds, so the fraction is kept and number is
    // not used for it.
    const TPageCommand fade = ParsePageCommand("&CROSSFADE 12.5&", "&CROSSFADE 12.5&");
    EXPECT_EQ(fade.kind, PageCommandKind::CrossFade);
    EXPECT_FLOAT_EQ(fade.milliseconds, 12.5f);
}

// Mortgage text gets a comma for every three digits, and a minus sign goes before the dollar sign.
TEST(PageNumbers, FormatsAndParses) {
    EXPECT_EQ(FormatMortgage(28766), "$28,766");
    EXPECT_EQ(FormatMortgage(500), "$500");
    EXPECT_EQ(FormatMortgage(1000000), "$1,000,000");
    EXPECT_EQ(FormatMortgage(0), "$0");
    EXPECT_EQ(FormatMortgage(-1234), "-$1,234");
    EXPECT_EQ(FormatDays(1), "1 day");
    EXPECT_EQ(FormatDays(2), "2 days");
    // Leading blanks are skipped and reading stops at the first character that is not a digit, so
    // the x is ignored. A dollar sign in front means hexadecimal: 1F is 16 + 15 = 31. A text
    // without digits gives 0.
    EXPECT_EQ(ParsePageNumber(" -12x"), -12);
    EXPECT_EQ(ParsePageNumber("$1F"), 31);
    EXPECT_EQ(ParsePageNumber(""), 0);
    // This is one more than INT_MAX, so it is held there. The same digits with a minus are exactly
    // INT_MIN and need no holding, and the longer number below would overflow a 64-bit value as
    // well.
    EXPECT_EQ(ParsePageNumber("2147483648"), INT_MAX);
    EXPECT_EQ(ParsePageNumber("-2147483648"), INT_MIN);
    EXPECT_EQ(ParsePageNumber("-99999999999999999999"), INT_MIN);
    // A plain int addition would overflow here, which is undefined in C++; the sum stops at the
    // limit instead.
    EXPECT_EQ(SaturatedAdd(INT_MAX, 5), INT_MAX);
    EXPECT_EQ(SaturatedAdd(INT_MIN, -5), INT_MIN);
    EXPECT_EQ(SaturatedAdd(10, -15), -5);
}

}  // namespace
