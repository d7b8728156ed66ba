#pragma once
// The command language written inside page texts, as pure functions: the scanner that walks a
// text, replaces the inline tokens and cuts the commands out, and the parser that reads one
// command token. Neither touches the game; whoever shows the text supplies the inline values
// and runs the commands (the page player does; a story checker can record them instead).
//
// A token runs from one "&" to the next, both included, or to the end of the text when no second
// "&" follows. Tokens are recognised upper-cased; arguments are read from fixed positions,
// counted from 1 at the opening "&".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Commands one text may run and cut out; the next one runs and ends the text.
inline constexpr int MAX_PAGE_COMMANDS = 20;
// Pages one random-link command may name.
inline constexpr int MAX_RANDIF_NAMES = 30;

enum class PageInlineToken {
    None,
    Days,         // "&DAYS&"
    PlayerName,   // "&PLAYERNAME&"
    PlayerFunds,  // "&PLAYERFUNDS&"
    Mortgage,     // "&MORTGAGE&"
    KeyPad,       // "&KEYPAD&"
    ComicName,    // "&COMICNAME&"
    Commissions,  // "&COMMISSIONS&"
};

enum class PageCommandKind {
    Unknown,
    Back,
    Sell,
    White,
    Black,
    Avatar,
    Money,
    RandIf,
    Stat,
    AddItem,
    SubItem,
    ChangeBackground,
    CrossFade,
    Anywhere,
    SpendTurns,
    PlayMusic,
    FadeMusic,
    FadeMusicTo,
    StopMusic,
    LoadMusic,
    PlaySound,
    MusicVolume,
    SoundVolume,
};

// One command token read.
struct TPageCommand {
    PageCommandKind kind = PageCommandKind::Unknown;
    std::string token;    // upper-cased
    std::string written;  // as written
    bool closed = false;  // the token ends with its own "&"
    // False when the token is malformed and must change nothing; `error` then says why.
    bool valid = true;
    std::string error;

    // Back: the choice 1 to 4. White: milliseconds. Avatar: the mood digit. Money, Stat,
    // AddItem, SubItem: the amount. RandIf: the choice digit. SpendTurns: turns. SoundVolume:
    // the volume.
    std::int32_t number = 0;
    // Stat: 1 to 10.
    int stat = 0;
    // CrossFade: its length.
    float milliseconds = 0.0f;
    // Sell, AddItem, SubItem: the item as written. ChangeBackground, LoadMusic, FadeMusicTo,
    // PlaySound: the upper-cased name. MusicVolume: the percentage as text.
    std::string name;
    // SubItem "ALL".
    bool all = false;
    // Sell.
    std::int32_t chance = 0;
    std::int32_t price = 0;
    // RandIf: the page names, upper-cased, without ".dif".
    std::vector<std::string> pages;
};

// The inline token the whole upper-cased token is, or None.
PageInlineToken FindInlineToken(const std::string& upper);

// Reads one command token that is not an inline token.
TPageCommand ParsePageCommand(const std::string& upper, const std::string& written);

// What a scan needs from whoever shows the text.
struct TPageTextActions {
    // The text an inline token stands for (and whatever the token does).
    std::function<std::string(PageInlineToken token, const std::string& upper)> inlineValue;
    // Runs one command token (upper-cased and as written).
    std::function<void(const std::string& upper, const std::string& written)> runCommand;
};

// The text to show: inline tokens replaced where the scan reaches them (their values are never
// scanned again), every command run once and cut out at every place it occurs further on.
std::string ScanPageText(const std::string& text, const TPageTextActions& actions);

// Page numbers: blanks, a sign, "$" hexadecimal or "%" binary, then digits up to the first other
// character; held at the 32-bit limits instead of wrapping.
std::int32_t ParsePageNumber(const std::string& text);
// Blanks, a sign, digits and a fraction; 0 when there are none.
float ParsePageFloat(const std::string& text);

// "$28,766"; a negative difference shows as "-$1,234".
std::string FormatMortgage(std::int64_t amount);
// "1 day", "2 days".
std::string FormatDays(std::int32_t day);

// a + b held at the 32-bit limits.
std::int32_t SaturatedAdd(std::int32_t a, std::int64_t b);
