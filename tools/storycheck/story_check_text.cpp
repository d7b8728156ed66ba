// The checks on what pages write: command tokens as the game's parser reads them, the
// characters the fonts hold, the room lines take on screen, and the names commands and
// pictures use.
#include <algorithm>
#include <cctype>
#include <set>

#include "framework/base/text_helpers.h"
#include "game/model/blink_tables.h"
#include "tools/datac/page_layout.h"
#include "tools/storycheck/story_checks.h"

namespace storycheck {

namespace {

// None and OptionalChoice are settled before FormProblem cuts out an argument; the other forms are
// judged by its switch, where Name has no case of its own because any trimmed text will do.
enum class ArgumentForm { None, OptionalChoice, Integer, Digit, Decimal, Name, ItemAmount, Sale, Pages };

// One row ties a command kind to its word and form. A kind without a row passes FormProblem
// unjudged, so a new command needs a row here to have its spelling checked.
struct TokenForm {
    PageCommandKind kind;
    std::string_view word;  // upper-cased, without the space before the argument
    ArgumentForm argument;
};

// How each command is written: the word, one space, the argument, the closing "&".
constexpr std::array<TokenForm, 22> TOKEN_FORMS{{
    {PageCommandKind::Back, "&BACK", ArgumentForm::OptionalChoice},
    {PageCommandKind::Sell, "&SELL", ArgumentForm::Sale},
    {PageCommandKind::White, "&WHITE", ArgumentForm::Integer},
    {PageCommandKind::Black, "&BLACK", ArgumentForm::None},
    {PageCommandKind::Avatar, "&AVATAR", ArgumentForm::Digit},
    {PageCommandKind::Money, "&MONEY", ArgumentForm::Integer},
    {PageCommandKind::RandIf, "&RANDIF", ArgumentForm::Pages},
    {PageCommandKind::Stat, "&STAT", ArgumentForm::Integer},
    {PageCommandKind::AddItem, "&ADDITEM", ArgumentForm::ItemAmount},
    {PageCommandKind::SubItem, "&SUBITEM", ArgumentForm::ItemAmount},
    {PageCommandKind::ChangeBackground, "&CHANGEBG", ArgumentForm::Name},
    {PageCommandKind::CrossFade, "&CROSSFADE", ArgumentForm::Decimal},
    {PageCommandKind::Anywhere, "&ANYWHERE", ArgumentForm::None},
    {PageCommandKind::SpendTurns, "&SPENDTURNS", ArgumentForm::Integer},
    {PageCommandKind::PlayMusic, "&PLAYMUSIC", ArgumentForm::None},
    {PageCommandKind::FadeMusic, "&FADEMUSIC", ArgumentForm::None},
    {PageCommandKind::FadeMusicTo, "&FADEMUSICTO", ArgumentForm::Name},
    {PageCommandKind::StopMusic, "&STOPMUSIC", ArgumentForm::None},
    {PageCommandKind::LoadMusic, "&LOADMUSIC", ArgumentForm::Name},
    {PageCommandKind::PlaySound, "&PLAYSOUND", ArgumentForm::Name},
    {PageCommandKind::MusicVolume, "&MUSICVOLUME", ArgumentForm::Integer},
    {PageCommandKind::SoundVolume, "&SOUNDVOLUME", ArgumentForm::Integer},
}};

constexpr int kStatDigits = 2;
constexpr int kLastAvatarMood = 5;
constexpr int kChoices = 4;

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One sign at most: "+5" and "-5" pass, while "+" leaves nothing and "+-5" leaves a sign, and
// IsDigits refuses both.
bool IsInteger(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return IsDigits(text);
}

// A dot needs digits on both sides: "1.5" passes, ".5" and "5." do not. In "1.2.3" the second part
// is "2.3", which is no run of digits.
bool IsDecimal(std::string_view text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) return IsDigits(text);
    return IsDigits(text.substr(0, dot)) && IsDigits(text.substr(dot + 1));
}

bool Trimmed(std::string_view text) { return !text.empty() && text.front() != ' ' && text.back() != ' '; }

// What is wrong with the way a command is written, or nothing.
std::string FormProblem(const TPageCommand& command) {
    // The word is compared in token, against the upper-cased words of TOKEN_FORMS, while the
    // argument is cut from written to keep its case. Offsets found in one are used in the other,
    // so the two must have the same length.
    const std::string& upper = command.token;
    const auto form = std::find_if(TOKEN_FORMS.begin(), TOKEN_FORMS.end(),
                                   [&](const TokenForm& f) { return f.kind == command.kind; });
    if (form == TOKEN_FORMS.end()) return "";
    const std::string word(form->word);
    if (form->argument == ArgumentForm::None) {
        return upper == word + "&" ? "" : "write it exactly \"" + word + "&\"";
    }
    if (form->argument == ArgumentForm::OptionalChoice) {
        const bool bare = upper == word + "&";
        // "&BACK 2&" has 8 characters: the 5 of the word, a space, a digit and the "&". The last
        // one is not looked at again because CheckCommand has already turned away commands that
        // are not closed.
        const bool numbered =
            upper.size() == word.size() + 3 && upper[word.size()] == ' ' && IsDigits(upper.substr(word.size() + 1, 1));
        return bare || numbered ? "" : "write \"&BACK&\" or \"&BACK n&\" with one digit";
    }
    std::size_t start = word.size();
    std::string shown_word = word;
    // This command carries two more characters before the space: in "&STAT03 5&" start moves from
    // 5 to 7, and the messages show "&STAT03".
    if (command.kind == PageCommandKind::Stat) {
        start += kStatDigits;
        shown_word = upper.substr(0, start);
    }
    // The 2 covers the space and the closing "&". Without this test the length computed below
    // could wrap around; with it, "&MONEY &" gives an empty argument, which Trimmed refuses.
    if (upper.size() < start + 2 || upper[start] != ' ') {
        return "write \"" + shown_word + "\", one space, then its argument";
    }
    const std::string argument = command.written.substr(start + 1, command.written.size() - start - 2);
    if (!Trimmed(argument)) return "the argument of \"" + shown_word + "\" has blanks around it or is empty";
    switch (form->argument) {
        case ArgumentForm::Integer: return IsInteger(argument) ? "" : "\"" + argument + "\" is not a whole number";
        case ArgumentForm::Digit:
            return IsDigits(argument) && argument.size() == 1 ? "" : "\"" + argument + "\" is not one digit";
        case ArgumentForm::Decimal:
            return IsDecimal(argument) ? "" : "\"" + argument + "\" is not a number of milliseconds";
        case ArgumentForm::ItemAmount: {
            const std::size_t comma = argument.find(',');
            if (comma == std::string::npos) return "write the item, a comma and the amount";
            const std::string amount = argument.substr(comma + 1);
            // "ALL" is compared with the text as written, so it must be in capitals, and only a
            // removal accepts it.
            const bool all = command.kind == PageCommandKind::SubItem && amount == "ALL";
            if (!Trimmed(argument.substr(0, comma))) return "no blanks around the item name";
            return all || IsInteger(amount) ? "" : "\"" + amount + "\" is not an amount";
        }
        case ArgumentForm::Sale: {
            const std::size_t first = argument.find(',');
            // With no first comma the search starts at npos and finds nothing, so one test on
            // second covers both missing commas. In "Rose,40,25" the commas are at 4 and 7, giving
            // the chance "40" and the price "25".
            const std::size_t second = argument.find(',', first == std::string::npos ? first : first + 1);
            if (second == std::string::npos) return "write the item, the chance and the price, with commas";
            if (!Trimmed(argument.substr(0, first))) return "no blanks around the item name";
            const bool numbers =
                IsDigits(argument.substr(first + 1, second - first - 1)) && IsDigits(argument.substr(second + 1));
            return numbers ? "" : "the chance and the price are whole numbers";
        }
        case ArgumentForm::Pages: {
            // The size is tested first so that argument[1] exists. Three characters are the least
            // that hold a digit, a space and a one-letter page name; whether the digit names a
            // real choice is left to CheckCommand.
            if (argument.size() < 3 || !IsDigits(argument.substr(0, 1)) || argument[1] != ' ') {
                return "write the choice digit, then the page names";
            }
            return argument.find("  ") == std::string::npos ? "" : "page names are parted by single spaces";
        }
        default: return "";
    }
}

// The key an "&ADDITEM" of this item fires, or none. Any name holding "Unlock Book" fires it.
const UnlockKey* UnlockKeyOf(const std::string& item) {
    constexpr std::string_view kContainedKey = "Unlock Book";
    for (const UnlockKey& key : UNLOCK_KEYS) {
        // Both comparisons heed capitals. Keys other than "Unlock Book" need the whole name, and
        // the first row that matches is returned, so the order of UNLOCK_KEYS decides if two could
        // fire.
        const bool fires = key.item == kContainedKey ? item.find(key.item) != std::string::npos : item == key.item;
        if (fires) return &key;
    }
    return nullptr;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::vector<std::string> ComicTitles(const Story& story) {
    std::vector<std::string> titles;
    for (std::string_view type : COMIC_TYPES) {
        const auto item = story.items.find(std::string(type));
        // A type without an item is skipped, so the list can be shorter than COMIC_TYPES.
        // CheckWidths gives the titles to both of its text measures.
        if (item != story.items.end()) titles.push_back(item->second->description[1]);
    }
    return titles;
}

void CheckWidths(const Story& story, const StoryModel& model, const StoryFonts& fonts, Findings& findings) {
    // Both fonts are needed, as lines and choices are measured with different ones; with either
    // missing, no width is judged and no finding is added.
    if (!fonts.dialog || !fonts.menu) return;
    const datac::TextMeasure lines(fonts.dialog, LINE_SCALE, ComicTitles(story));
    const datac::TextMeasure choices(fonts.menu, CHOICE_SCALE, ComicTitles(story));
    for (const auto& [name, page] : model.pages) {
        const TextColumn column = ColumnOf(page.scenes);
        for (const PageText& text : page.texts) {
            const bool choice = text.choice >= 0;
            // The end is the column's left edge plus the measured width: a line starting at x 40
            // and 600 wide ends at 640, which is 20 too long if the column ends at 620. Text that
            // ends exactly on the edge passes.
            const double end =
                (choice ? column.choice_x : column.line_x) + (choice ? choices : lines).Width(*text.text);
            if (end > column.right) {
                findings.Add(Rule::Width, name, text.field, text.where,
                             "runs to x " + std::to_string(static_cast<int>(end)) + ", past " +
                                 std::to_string(static_cast<int>(column.right)) + " (" +
                                 std::to_string(static_cast<int>(end - column.right)) + " pixels too long)");
            }
        }
    }
}

// Descenders reach into the next row's capitals: a visible row keeps an empty one on each side,
// and a choice, whose second line is drawn 12 pixels under its first, keeps to one line.
void CheckRows(const StoryModel& model, Findings& findings) {
    for (const auto& [name, page] : model.pages) {
        for (int row : AdjacentRows(*page.page)) {
            const auto at = std::find_if(page.texts.begin(), page.texts.end(),
                                         [&](const PageText& t) { return t.choice < 0 && t.line == row + 1; });
            findings.Add(Rule::Rows, name, "lines " + std::to_string(row + 1) + " and " + std::to_string(row + 2),
                         at != page.texts.end() ? at->where : datac::Where{},
                         "stand next to each other: leave an empty row between two visible lines");
        }
        for (const PageText& text : page.texts) {
            if (text.choice >= 0 && text.line == 1) {
                findings.Add(Rule::ChoiceLine, name, text.field, text.where,
                             "a choice has one line: a second one is drawn against the first");
            }
        }
    }
}

void CheckCharacters(const StoryModel& model, Findings& findings) {
    for (const auto& [name, page] : model.pages) {
        for (const PageText& text : page.texts) {
            for (unsigned char c : *text.text) {
                if (datac::InFontSet(c)) continue;
                findings.Add(Rule::Character, name, text.field, text.where,
                             "character code " + std::to_string(c) + " is not in the fonts");
                // One finding per text is enough: a letter stored as several bytes could otherwise
                // be reported byte by byte.
                break;
            }
        }
    }
}

// The tests run from coarse to fine and stop at the first failure: closed, known, accepted by the
// parser, written in the right form, and last the value. Later steps rest on earlier ones:
// FormProblem counts on a closing "&", and the switch reads number and name only from a command
// that was accepted.
void CheckCommand(const Story& story, const PageModel& page, const PageCommandAt& at, Findings& findings) {
    const TPageCommand& c = at.command;
    const PageText& text = page.texts[at.text];
    const auto add = [&](Rule rule, const std::string& reason) {
        findings.Add(rule, page.name, text.field, text.where, "\"" + c.written + "\" " + reason);
    };
    if (!c.closed) {
        add(Rule::Token, "has no closing \"&\": it cuts the rest of the text");
        return;
    }
    if (c.kind == PageCommandKind::Unknown) {
        add(Rule::Token, "is no command the game knows");
        return;
    }
    const bool ranged = c.kind == PageCommandKind::Back || c.kind == PageCommandKind::RandIf;
    if (!c.valid) {
        add(ranged ? Rule::Argument : Rule::Token, "is refused: " + c.error);
        return;
    }
    if (const std::string problem = FormProblem(c); !problem.empty()) {
        add(Rule::Token, "is not written as the game reads it: " + problem);
        return;
    }
    // OnlyIn is stricter than In: SpendTurns needs a page used by no scene but the phone, while
    // Sell below is refused as soon as the phone is among the page's scenes.
    const bool call_only = page.OnlyIn(Scene::Phone);
    switch (c.kind) {
        case PageCommandKind::Avatar:
            if (c.number < 1 || c.number > kLastAvatarMood) add(Rule::Argument, "takes a mood from 1 to 5");
            break;
        case PageCommandKind::RandIf:
            if (c.number < 1 || c.number > kChoices) add(Rule::Argument, "names a choice from 1 to 4");
            break;
        case PageCommandKind::SpendTurns:
            if (!call_only) add(Rule::Argument, "works only in calls");
            break;
        case PageCommandKind::SoundVolume: add(Rule::Forbidden, "would change the player's own sound setting"); break;
        case PageCommandKind::PlaySound: {
            // Sound names match in any mix of capitals, unlike the song and sellable names, which
            // Contains compares exactly.
            const bool known = std::any_of(SPOKEN_LINES.begin(), SPOKEN_LINES.end(),
                                           [&](std::string_view line) { return EqualsIgnoringCase(line, c.name); });
            if (!known) add(Rule::Sound, "names no spoken line of the speech bank");
            break;
        }
        case PageCommandKind::Sell:
            if (!Contains(SELLABLES, c.name))
                add(Rule::Sell, "sells '" + c.name + "', which is not one of the five sellables");
            if (page.In(Scene::Phone)) add(Rule::Sell, "sells in a call, which has no market");
            break;
        case PageCommandKind::LoadMusic:
        case PageCommandKind::FadeMusicTo:
            // A page shared by several scenes needs its song loaded in each of them, so each scene
            // that lacks it brings its own finding.
            for (int s = 0; s < SCENE_COUNT; ++s) {
                if (!page.scenes.test(s)) continue;
                bool loaded = Contains(ALWAYS_LOADED, c.name);
                // Only the scenes listed in VENUE_MUSIC add to the always loaded songs: the shared
                // venue songs and their own. For any other scene the inner test never matches and
                // ALWAYS_LOADED alone decides.
                for (const SceneMusic& venue : VENUE_MUSIC) {
                    if (static_cast<int>(venue.scene) == s)
                        loaded = loaded || Contains(VENUE_LOADED, c.name) || Contains(venue.own, c.name);
                }
                if (!loaded)
                    add(Rule::Music, "plays a song the " + std::string(SCENE_NAMES[s]) + " scene has not loaded");
            }
            break;
        case PageCommandKind::AddItem:
            if (const UnlockKey* key = UnlockKeyOf(c.name)) {
                for (std::string_view project : key->projects) {
                    if (!story.projects.count(std::string(project))) {
                        add(Rule::UnlockProject,
                            "switches the project '" + std::string(project) + "', which the personal table lacks");
                    }
                }
            }
            break;
        default: break;
    }
}

void CheckInlineTokens(const PageModel& page, Findings& findings) {
    for (const std::string& token : page.inline_tokens) {
        if (token == "&KEYPAD&") {
            findings.Add(Rule::Forbidden, page.name, "text", page.texts.empty() ? datac::Where{} : page.texts[0].where,
                         "\"&KEYPAD&\" opens a keypad the game has no pictures for");
        }
        if (token == "&COMMISSIONS&") {
            // An inline token is kept as a bare string with no position, so findings point at the
            // page's first text, or nowhere if the page has no text.
            const datac::Where where = page.texts.empty() ? datac::Where{} : page.texts[0].where;
            if (!page.OnlyIn(Scene::Phone)) {
                findings.Add(Rule::Commissions, page.name, "text", where, "\"&COMMISSIONS&\" works only in calls");
            }
            // Choices are numbered from 0 here, so 2 is the one the message calls choice 3.
            if (!page.ChoiceHasText(2)) {
                findings.Add(Rule::Commissions, page.name, "choice 3 text", where,
                             "\"&COMMISSIONS&\" needs text on choice 3 to click");
            }
        }
    }
}

// The picture the scenes look up: the heroine's prefix written as the bank spells it.
std::string AfterAvatarRule(const std::string& name) {
    // The prefix matches in any mix of capitals and is rewritten in small letters; the rest of the
    // name keeps its spelling, so a wrong capital there still misses the blink table.
    if (name.size() >= AVATAR_PREFIX.size() &&
        UpperCase(name.substr(0, AVATAR_PREFIX.size())) == std::string(AVATAR_PREFIX)) {
        return "avatar" + name.substr(AVATAR_PREFIX.size());
    }
    return name;
}

void CheckPortraits(const Story& story, const StoryModel& model, Findings& findings) {
    // A cross-fade target's support picture names the new background instead.
    std::set<std::string> crossfade_targets;
    // A separate first pass is needed, because a target page can come before the page that fades
    // to it in the map. The target is read from the fading page's Selection(0).
    for (const auto& [name, page] : model.pages) {
        if (page.Has(PageCommandKind::CrossFade)) crossfade_targets.insert(LinkTarget(page.page->Selection(0)[2]));
    }
    for (const auto& [name, page] : model.pages) {
        const TDIF_File& record = *page.page;
        const bool crossfade_target = crossfade_targets.count(name) > 0;
        for (const auto& [field, picture] : {std::pair<std::string, std::string>{"Speaker_addy", record.Speaker_addy},
                                             {"supportgraphic_addy", record.supportgraphic_addy}}) {
            if (picture.empty() || (crossfade_target && field == "supportgraphic_addy")) continue;
            const std::string looked_up = AfterAvatarRule(picture);
            const auto blinks = [&looked_up](const TPortraitBlink& blink) { return blink.portrait == looked_up; };
            // An exact entry means the picture blinks and needs no finding. Otherwise the table is
            // searched again ignoring case, and only a near match is reported: a picture with no
            // entry in any spelling draws no finding.
            if (std::any_of(PORTRAIT_BLINKS.begin(), PORTRAIT_BLINKS.end(), blinks)) continue;
            for (const TPortraitBlink& blink : PORTRAIT_BLINKS) {
                const std::string_view blinking = blink.portrait;
                if (EqualsIgnoringCase(blinking, looked_up)) {
                    findings.Add(
                        Rule::Portrait, name, field, story.Locate(name, field),
                        "write '" + std::string(blinking) + "': spelled '" + picture + "' the portrait never blinks");
                }
            }
        }
        const auto two_person = [](const std::string& picture) { return picture.rfind(TWO_PERSON_PREFIX, 0) == 0; };
        // The two findings exclude each other: with a two-person picture in Speaker_addy, the
        // support picture beside it is not judged until that is put right.
        if (two_person(record.Speaker_addy)) {
            findings.Add(Rule::TwoPerson, name, "Speaker_addy", story.Locate(name, "Speaker_addy"),
                         "a two-person picture goes in supportgraphic_addy");
        } else if (two_person(record.supportgraphic_addy) && !record.Speaker_addy.empty()) {
            findings.Add(Rule::TwoPerson, name, "Speaker_addy", story.Locate(name, "Speaker_addy"),
                         "stays empty beside a two-person picture (its copy takes the speaker's place)");
        }
    }
}

// A key's effect runs only on "&ADDITEM": given as a reward it would be held and do nothing.
void CheckRewardKeys(const Story& story, const StoryModel& model, Findings& findings) {
    for (const auto& [name, page] : model.pages) {
        for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
            const std::string& item = page.page->rewarditem[i];
            // The same UnlockKeyOf as for "&ADDITEM" decides, so a reward whose name merely
            // contains "Unlock Book" is caught too.
            if (!UnlockKeyOf(item)) continue;
            findings.Add(Rule::RewardKey, name, "rewarditem[" + std::to_string(i) + "]",
                         story.Locate(name, "rewarditem", -1, i),
                         "'" + item + "' opens its projects only through \"&ADDITEM\", never as a reward");
        }
    }
}

}  // namespace

void CheckTexts(const Story& story, const StoryModel& model, const datac::AssetNames&, const StoryFonts& fonts,
                Findings& findings) {
    CheckCharacters(model, findings);
    for (const auto& [name, page] : model.pages) {
        for (const PageText& text : page.texts) {
            // The limit is for each text, not for the whole page, and a text that runs exactly
            // MAX_PAGE_COMMANDS passes.
            if (text.commands_run > MAX_PAGE_COMMANDS) {
                findings.Add(Rule::CommandCount, name, text.field, text.where,
                             "runs more than " + std::to_string(MAX_PAGE_COMMANDS) + " commands; the rest never run");
            }
        }
        for (const PageCommandAt& at : page.commands) CheckCommand(story, page, at, findings);
        CheckInlineTokens(page, findings);
    }
    CheckWidths(story, model, fonts, findings);
    CheckRows(model, findings);
    CheckPortraits(story, model, findings);
    CheckRewardKeys(story, model, findings);
}

}  // namespace storycheck
