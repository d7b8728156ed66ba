/*
 * Turns a page text into the text to show, and its "&" tokens into values or commands.
 * ScanPageText cuts out one token at a time, asks FindInlineToken whether it is a value, and
 * otherwise hands it to the caller's runCommand. ParsePageCommand is the other half: it looks the
 * token up in a table of prefixes, cuts the argument from a fixed position and fills a
 * TPageCommand. Malformed tokens come back with valid set to false, so callers must test that
 * before using the other fields. The number helpers hold large values at the limits of their type,
 * so odd page text cannot make them wrap.
 */
#include "game/model/page_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "framework/base/text_helpers.h"
#include "platform/trace.h"

namespace {

// The limits are kept as 64-bit values so that sums and clamps can go past them before the result
// is narrowed.
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();

struct TInlineWord {
    std::string_view word;
    PageInlineToken token;
};

// These words are matched against the whole token, closing "&" included. An unclosed "&DAYS" is
// therefore not a value and goes on to the command path.
constexpr std::array<TInlineWord, 7> INLINE_WORDS{{
    {"&DAYS&", PageInlineToken::Days},
    {"&PLAYERNAME&", PageInlineToken::PlayerName},
    {"&PLAYERFUNDS&", PageInlineToken::PlayerFunds},
    {"&MORTGAGE&", PageInlineToken::Mortgage},
    {"&KEYPAD&", PageInlineToken::KeyPad},
    {"&COMICNAME&", PageInlineToken::ComicName},
    {"&COMMISSIONS&", PageInlineToken::Commissions},
}};

// A command is known by the first characters of its upper-cased token. `argument` is the
// position its argument starts at (0: none); commands whose argument is a name or a text run to
// the closing "&" and are refused without one.
struct TCommandWord {
    std::string_view word;
    PageCommandKind kind;
    std::size_t argument;
    bool needsClose;
    int stat;
};

// The first matching row wins, so a new word that begins with an existing one must stand before
// it. Positions count the opening "&" as 1: in "&MONEY 50&" the amount starts at 8. "&WHITE"
// points at 7, the blank itself, which the number parser skips.
constexpr std::array<TCommandWord, 32> COMMAND_WORDS{{
    {"&BACK ", PageCommandKind::Back, 7, false, 0},
    {"&BACK&", PageCommandKind::Back, 7, false, 0},
    {"&SELL ", PageCommandKind::Sell, 7, false, 0},
    {"&WHITE", PageCommandKind::White, 7, false, 0},
    {"&BLACK", PageCommandKind::Black, 0, false, 0},
    {"&AVATAR", PageCommandKind::Avatar, 9, false, 0},
    {"&MONEY ", PageCommandKind::Money, 8, false, 0},
    {"&RANDIF", PageCommandKind::RandIf, 9, false, 0},
    {"&STAT01", PageCommandKind::Stat, 9, false, 1},
    {"&STAT02", PageCommandKind::Stat, 9, false, 2},
    {"&STAT03", PageCommandKind::Stat, 9, false, 3},
    {"&STAT04", PageCommandKind::Stat, 9, false, 4},
    {"&STAT05", PageCommandKind::Stat, 9, false, 5},
    {"&STAT06", PageCommandKind::Stat, 9, false, 6},
    {"&STAT07", PageCommandKind::Stat, 9, false, 7},
    {"&STAT08", PageCommandKind::Stat, 9, false, 8},
    {"&STAT09", PageCommandKind::Stat, 9, false, 9},
    {"&STAT10", PageCommandKind::Stat, 9, false, 10},
    {"&ADDITEM ", PageCommandKind::AddItem, 10, false, 0},
    {"&SUBITEM ", PageCommandKind::SubItem, 10, false, 0},
    {"&CHANGEBG", PageCommandKind::ChangeBackground, 11, true, 0},
    {"&CROSSFAD", PageCommandKind::CrossFade, 12, true, 0},
    {"&ANYWHERE", PageCommandKind::Anywhere, 0, false, 0},
    {"&SPENDTURNS", PageCommandKind::SpendTurns, 13, true, 0},
    {"&PLAYMUSIC&", PageCommandKind::PlayMusic, 0, true, 0},
    {"&FADEMUSIC&", PageCommandKind::FadeMusic, 0, true, 0},
    {"&FADEMUSICT", PageCommandKind::FadeMusicTo, 14, true, 0},
    {"&STOPMUSIC&", PageCommandKind::StopMusic, 0, true, 0},
    {"&LOADMUSIC ", PageCommandKind::LoadMusic, 12, true, 0},
    {"&PLAYSOUND ", PageCommandKind::PlaySound, 12, true, 0},
    {"&MUSICVOLUME ", PageCommandKind::MusicVolume, 14, true, 0},
    {"&SOUNDVOLUME ", PageCommandKind::SoundVolume, 14, true, 0},
}};

// The mood digit stands at this position and the closing "&" right after it.
constexpr std::size_t kAvatarDigit = 9;
// "&AVATAR 3&" is ten characters long, with the digit at position 9.
constexpr std::size_t kAvatarTokenLength = 10;
// In "&RANDIF 2 PARK LAKE&" the digit stands at 9 and the first page name starts at 11.
constexpr std::size_t kRandIfNames = 11;
constexpr int kFirstChoice = 1;
constexpr int kLastChoice = 4;
constexpr std::string_view kSubtractAll = "ALL";

bool Starts(const std::string& text, std::string_view word) {
    return text.size() >= word.size() && std::string_view(text).substr(0, word.size()) == word;
}

// The argument from a position counted from 1 up to the closing "&", or to the end of an
// unclosed token.
std::string ArgumentFrom(const std::string& token, std::size_t position, bool closed) {
    // For "&MONEY 50&" at position 8, end is 9 and two characters are taken from index 7, giving
    // "50". A closed token is at least two characters long, so the subtraction cannot go below
    // zero.
    const std::size_t end = closed ? token.size() - 1 : token.size();
    if (position == 0 || position - 1 >= end) return "";
    return token.substr(position - 1, end - (position - 1));
}

// Checks the characters only, not their order. Blanks are refused, and so are the "$" and "%"
// prefixes that ParsePageNumber itself would take.
bool IsNumberText(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
    }
    return true;
}

// Fields filled before the refusal keep their values, so `valid` alone decides whether a command
// may be used.
void Refuse(TPageCommand& command, const std::string& why) {
    command.valid = false;
    command.error = why;
}

// Expects "name,chance,price": "Old Lamp,30,500" gives the name "Old Lamp", chance 30 and price
// 500. Both number texts are checked before either is converted, so a refused sale leaves chance
// and price at 0.
void ParseSell(TPageCommand& command, const std::string& argument) {
    const std::size_t first = argument.find(',');
    if (first == std::string::npos || first == 0) {
        Refuse(command, command.written + " : Erroneous 'SELL' Declaration of ITEMNAME'");
        return;
    }
    command.name = argument.substr(0, first);
    const std::string rest = argument.substr(first + 1);
    const std::size_t second = rest.find(',');
    // Without a second comma this is the whole remainder, which the test on the next line then
    // refuses.
    const std::string chance = rest.substr(0, second);
    if (second == std::string::npos || !IsNumberText(chance)) {
        Refuse(command, command.written + " : Erroneous 'SELL' Declaration of SALECHANCE'");
        return;
    }
    // The price is everything after the second comma, so a third comma makes it fail the number
    // check.
    const std::string price = rest.substr(second + 1);
    if (!IsNumberText(price)) {
        Refuse(command, command.written + " : Erroneous 'SELL' Declaration of SALEPRICE'");
        return;
    }
    command.chance = ParsePageNumber(chance);
    command.price = ParsePageNumber(price);
}

// "name,amount": the name as written before the first comma, the amount after it.
void ParseItemAmount(TPageCommand& command, const std::string& written, const std::string& upper) {
    // The comma found in the written text also cuts the upper-cased one. This relies on both
    // having the same length.
    const std::size_t comma = written.find(',');
    if (comma == std::string::npos || comma == 0) {
        Refuse(command, command.written + " names no item and amount.");
        return;
    }
    command.name = written.substr(0, comma);
    const std::string amount = upper.substr(comma + 1);
    // The amount must be exactly "ALL", with no blank after the comma. For AddItem the word has no
    // special meaning and goes through the number parser.
    if (command.kind == PageCommandKind::SubItem && amount == kSubtractAll) {
        command.all = true;
    } else {
        command.number = ParsePageNumber(amount);
    }
}

void ParseRandIf(TPageCommand& command) {
    const std::string& token = command.token;
    const std::size_t digit = 9;
    // A missing digit, or another character in its place, gives choice 0 without refusing the
    // command.
    command.number =
        token.size() > digit - 1 && token[digit - 1] >= '0' && token[digit - 1] <= '9' ? token[digit - 1] - '0' : 0;
    std::string names = ArgumentFrom(token, kRandIfNames, command.closed);
    while (!names.empty()) {
        const std::size_t space = names.find(' ');
        // A blank at the front means two blanks in a row or a leading one; it is dropped without
        // adding an empty page name.
        if (space != 0) command.pages.push_back(names.substr(0, space));
        if (space == std::string::npos) break;
        names.erase(0, space + 1);
    }
    // The limit is tested after splitting, so a refused command still carries the full list of
    // names.
    if (static_cast<int>(command.pages.size()) > MAX_RANDIF_NAMES) {
        Refuse(command, command.token + " names more than " + std::to_string(MAX_RANDIF_NAMES) + " pages.");
    } else if (command.pages.empty()) {
        Refuse(command, command.token + " names no page.");
    }
}

}  // namespace

PageInlineToken FindInlineToken(const std::string& upper) {
    for (const TInlineWord& word : INLINE_WORDS) {
        if (upper == word.word) return word.token;
    }
    return PageInlineToken::None;
}

TPageCommand ParsePageCommand(const std::string& upper, const std::string& written) {
    TPageCommand command;
    command.token = upper;
    command.written = written;
    // A lone "&" cannot serve as both opening and closing mark, hence the minimum of two
    // characters.
    command.closed = upper.size() >= 2 && upper.back() == '&';
    const TCommandWord* word = nullptr;
    for (const TCommandWord& candidate : COMMAND_WORDS) {
        if (Starts(upper, candidate.word)) {
            word = &candidate;
            break;
        }
    }
    if (!word) {
        Refuse(command, upper + " is an unidentified keyword.");
        return command;
    }
    command.kind = word->kind;
    command.stat = word->stat;
    // Such an argument would otherwise swallow the rest of the page text as a name, because an
    // unclosed token runs to the end.
    if (word->needsClose && !command.closed) {
        Refuse(command, upper + " has no closing '&'.");
        return command;
    }
    const std::string argument = ArgumentFrom(upper, word->argument, command.closed);
    // Item names keep their written case, while the other commands use the upper-cased argument.
    // The same positions are used for both texts, so they must be equally long.
    const std::string written_argument = ArgumentFrom(written, word->argument, command.closed);
    switch (command.kind) {
        case PageCommandKind::Back:
            // A bare "&BACK&" means choice 1. Text that is no number parses as 0 and is refused by
            // the range test.
            command.number = argument.empty() ? kFirstChoice : ParsePageNumber(argument);
            if (command.number < kFirstChoice || command.number > kLastChoice) {
                Refuse(command, "Erroneous BACK Declaration of SELECTION ID " + upper);
            }
            break;
        case PageCommandKind::Sell: ParseSell(command, written_argument); break;
        case PageCommandKind::Avatar:
            if (upper.size() != kAvatarTokenLength || !command.closed || upper[kAvatarDigit - 1] < '0' ||
                upper[kAvatarDigit - 1] > '9') {
                Refuse(command, upper + " is not a one-digit portrait mood.");
            } else {
                command.number = upper[kAvatarDigit - 1] - '0';
            }
            break;
        case PageCommandKind::RandIf: ParseRandIf(command); break;
        case PageCommandKind::AddItem:
        case PageCommandKind::SubItem: ParseItemAmount(command, written_argument, argument); break;
        case PageCommandKind::CrossFade: command.milliseconds = ParsePageFloat(argument); break;
        case PageCommandKind::ChangeBackground:
        case PageCommandKind::FadeMusicTo:
        case PageCommandKind::LoadMusic:
        case PageCommandKind::PlaySound:
        case PageCommandKind::MusicVolume: command.name = argument; break;
        case PageCommandKind::White:
        case PageCommandKind::Money:
        case PageCommandKind::Stat:
        case PageCommandKind::SpendTurns:
        case PageCommandKind::SoundVolume: command.number = ParsePageNumber(argument); break;
        // Commands without an argument need nothing more than their kind.
        default: break;
    }
    return command;
}

std::string ScanPageText(const std::string& text, const TPageTextActions& actions) {
    std::string shown;
    std::string rest = text;
    int commands = 0;
    while (!rest.empty()) {
        const std::size_t at = rest.find('&');
        shown += rest.substr(0, at);
        if (at == std::string::npos) break;
        rest.erase(0, at);
        const std::size_t close = rest.find('&', 1);
        // Without a second "&" the token takes all the remaining text, so nothing after it is
        // shown.
        const std::string token = rest.substr(0, close == std::string::npos ? std::string::npos : close + 1);
        const std::string upper = UpperCase(token);
        const PageInlineToken inline_token = FindInlineToken(upper);
        if (inline_token != PageInlineToken::None) {
            // The value is shown as it stands: a name holding "&" must neither run nor vanish.
            if (actions.inlineValue) shown += actions.inlineValue(inline_token, upper);
            // Only this occurrence is removed. The same inline token further on asks for its value
            // again, unlike a command, which runs once.
            rest.erase(0, token.size());
            continue;
        }
        // The command runs before the limit is tested, so the 21st different command still takes
        // effect; the text after it is dropped.
        if (actions.runCommand) actions.runCommand(upper, token);
        if (commands >= MAX_PAGE_COMMANDS) {
            platform::Trace("command maximum for line " + std::to_string(shown.size() + 1) + "exceeded.");
            break;
        }
        ++commands;
        // The same command further on has run already: every copy leaves the text.
        std::string kept;
        std::size_t from = 0;
        // The remaining text begins with the token, so the first hit is at 0 and each round
        // shortens it. "&BLACK&a&BLACK&b" becomes "ab". Copies are compared as written, so
        // "&Black&" stays in the text and later counts as a command of its own.
        for (std::size_t found = rest.find(token); found != std::string::npos; found = rest.find(token, from)) {
            kept += rest.substr(from, found - from);
            from = found + token.size();
        }
        kept += rest.substr(from);
        rest = std::move(kept);
    }
    return shown;
}

std::int32_t ParsePageNumber(const std::string& text) {
    const TIntegerPrefix prefix = ScanIntegerPrefix(text);
    // Anything past the limit stays at the limit.
    constexpr std::int64_t kCeiling = kMax32 + 1;
    std::int64_t value = 0;
    for (std::size_t i = prefix.digits; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], prefix.base);
        // The first character that is no digit of the base ends the number: "2.5" gives 2.
        if (digit < 0) break;
        // Capping in each round keeps the product small enough for 64 bits however many digits
        // follow.
        value = std::min<std::int64_t>(value * prefix.base + digit, kCeiling);
    }
    if (prefix.negative) value = -value;
    return static_cast<std::int32_t>(std::clamp(value, kMin32, kMax32));
}

float ParsePageFloat(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // The sign is taken here because from_chars does not accept a leading "+".
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    float value = 0.0f;
    const char* begin = text.data() + i;
    const char* end = text.data() + text.size();
    // The fixed format knows no exponent, so "1e3" reads as 1. The result does not depend on the
    // locale either.
    const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
    // from_chars also accepts "inf" and "nan", which become 0 here. A number too large for a float
    // becomes the largest finite one.
    if (result.ec != std::errc() || !std::isfinite(value)) {
        value = result.ec == std::errc::result_out_of_range ? std::numeric_limits<float>::max() : 0.0f;
    }
    return negative ? -value : value;
}

std::string FormatMortgage(std::int64_t amount) {
    const bool negative = amount < 0;
    // Negating as unsigned also works for the lowest 64-bit value, which has no positive
    // counterpart in the signed type.
    const std::uint64_t size = negative ? 0u - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::string digits = std::to_string(size);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: in 28766 that is at i = 2,
        // giving "28,766".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return (negative ? "-$" : "$") + grouped;
}

std::string FormatDays(std::int32_t day) { return std::to_string(day) + (day == 1 ? " day" : " days"); }

std::int32_t SaturatedAdd(std::int32_t a, std::int64_t b) {
    // b itself may lie anywhere in 64 bits; holding it first keeps the sum from overflowing.
    const std::int64_t held = std::clamp(b, 2 * kMin32, 2 * kMax32);
    // The sum is narrowed only after the clamp: 2000000000 + 2000000000 gives 2147483647.
    return static_cast<std::int32_t>(std::clamp(static_cast<std::int64_t>(a) + held, kMin32, kMax32));
}
