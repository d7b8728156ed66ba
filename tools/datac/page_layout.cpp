/*
 * Places a page's source lines on its rows. Lines are first sorted into blocks of commands or
 * paragraph text, paragraphs are filled into lines that fit the width, and visible lines are put
 * down with at least one row between them. If that takes more rows than a page has, a second
 * attempt gives up the extra row between paragraphs and indents them instead. The result replaces
 * the record's Speakers_Lines and their line claims. Blocks, words and lines hold pointers into
 * page.text, which must not change meanwhile.
 */
#include "tools/datac/page_layout.h"

#include <algorithm>

#include "game/model/page_command.h"

namespace datac {

namespace {

constexpr unsigned char kNoBreakSpace = 160;

// A stretch of the page in source order: a line of commands alone, or one paragraph.
struct Block {
    bool commands = false;
    bool paragraph_start = false;  // a paragraph rather than the rest of one after commands
    std::vector<const PageSourceText*> lines;
};

struct Word {
    std::string text;
    const Where* where;
};

// The cast is needed because char may be signed, and 160 would then never compare equal.
bool IsBlank(char c) { return c == ' ' || static_cast<unsigned char>(c) == kNoBreakSpace; }

bool ShowsNothing(const std::string& shown) { return std::all_of(shown.begin(), shown.end(), IsBlank); }

// What a text shows with every inline value standing for something.
std::string ShownAnyhow(const std::string& text) {
    TPageTextActions actions;
    actions.inlineValue = [](PageInlineToken token, const std::string&) {
        // These two tokens count as showing nothing, so a line holding just one of them is treated
        // as a line of commands. The others stand in as "x", which makes their line a visible one.
        return token == PageInlineToken::KeyPad || token == PageInlineToken::Commissions ? std::string() : "x";
    };
    return ScanPageText(text, actions);
}

enum class TextKind { Blank, Commands, Words };

// The raw text is tested first, so that an empty line, which ends a paragraph, is told apart from
// a line whose commands leave nothing to show.
TextKind KindOf(const std::string& text) {
    if (ShowsNothing(text)) return TextKind::Blank;
    return ShowsNothing(ShownAnyhow(text)) ? TextKind::Commands : TextKind::Words;
}

// Blank lines make no block and only end the paragraph, while commands leave it open. Words,
// commands, words thus give three blocks, the last with paragraph_start false; with a blank line
// before the last words it would be true.
std::vector<Block> Blocks(const std::vector<PageSourceText>& text) {
    std::vector<Block> blocks;
    bool in_paragraph = false;
    for (const PageSourceText& line : text) {
        switch (KindOf(line.text)) {
            case TextKind::Blank: in_paragraph = false; break;
            case TextKind::Commands:
                if (blocks.empty() || !blocks.back().commands) blocks.push_back({true, false, {}});
                blocks.back().lines.push_back(&line);
                break;
            case TextKind::Words:
                // After commands inside a paragraph its text goes on without opening a new one.
                if (blocks.empty() || blocks.back().commands || !in_paragraph) {
                    blocks.push_back({false, !in_paragraph, {}});
                }
                blocks.back().lines.push_back(&line);
                in_paragraph = true;
                break;
        }
    }
    return blocks;
}

// The words of a source line: cut at ordinary spaces, a command between its ampersands kept
// whole (an unclosed one runs to the end of the line, as the page player reads it).
void AddWords(const PageSourceText& line, std::vector<Word>& words) {
    const std::string& text = line.text;
    std::string word;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            const std::size_t close = text.find('&', i + 1);
            const std::size_t end = close == std::string::npos ? text.size() : close + 1;
            word += text.substr(i, end - i);
            // Stops on the command's last character, since the loop's ++i moves past it. Text
            // touching the command stays in the same word.
            i = end - 1;
        } else if (text[i] == ' ') {
            // The empty test makes a run of spaces count as one cut. No-break spaces do not cut,
            // so they hold their words together.
            if (!word.empty()) words.push_back({word, &line.where});
            word.clear();
        } else {
            word += text[i];
        }
    }
    if (!word.empty()) words.push_back({word, &line.where});
}

struct Line {
    std::string text;
    const Where* where;
};

// A paragraph's lines: filled word by word while they fit the room, or as written.
std::vector<Line> Reflow(const Block& block, const std::string& indent, const TextMeasure* measure, double room) {
    std::vector<Line> lines;
    // Without a measure each source line stays one line; only its leading spaces go, and the first
    // line gets the indent.
    if (!measure) {
        for (const PageSourceText* source : block.lines) {
            std::string text = source->text;
            text.erase(0, text.find_first_not_of(' '));
            lines.push_back({lines.empty() ? indent + text : text, &source->where});
        }
        return lines;
    }
    std::vector<Word> words;
    for (const PageSourceText* source : block.lines) AddWords(*source, words);
    for (const Word& word : words) {
        if (lines.empty()) {
            // The first word is placed without measuring, and a later word too wide for the room
            // gets a line of its own; words are never split. A line filled from several source
            // lines points to the one its first word came from.
            lines.push_back({indent + word.text, word.where});
            continue;
        }
        const std::string longer = lines.back().text + " " + word.text;
        if (measure->Width(longer) <= room) {
            lines.back().text = longer;
        } else {
            lines.push_back({word.text, word.where});
        }
    }
    return lines;
}

struct Placed {
    std::vector<Line> rows;  // every row up to the last one used; empty rows have no source
};

// Commands take the next free row, which may be the one between two visible lines. With text on
// row 0 and one command on row 1, the next text goes to row 2; with two commands it goes to row 3.
Placed Place(const std::vector<Block>& blocks, bool paragraph_rows, const TextMeasure* measure, double room) {
    Placed placed;
    const auto put = [&](int row, const Line& line) {
        // Rows skipped over are filled in as empty with a null source, which LayOutPage relies on
        // to tell them from placed lines.
        if (static_cast<int>(placed.rows.size()) <= row) placed.rows.resize(row + 1, Line{"", nullptr});
        placed.rows[row] = line;
    };
    int next_free = 0;   // the first row not used yet
    int last_line = -1;  // the row of the last visible line
    bool any_paragraph = false;
    for (const Block& block : blocks) {
        if (block.commands) {
            for (const PageSourceText* source : block.lines) put(next_free++, {source->text, &source->where});
            continue;
        }
        // The first paragraph is not indented, nor is text that goes on after commands.
        const bool indent = !paragraph_rows && block.paragraph_start && any_paragraph;
        const std::vector<Line> lines = Reflow(block, indent ? kParagraphIndent : "", measure, room);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int row = next_free;
            if (last_line >= 0) {
                // A gap of 1 puts lines on rows 0, 2, 4. The first line of a new paragraph gets a
                // gap of 2 when paragraph rows are on, so after row 4 it goes to row 7.
                const int gap = 1 + (paragraph_rows && block.paragraph_start && i == 0 ? 1 : 0);
                row = std::max(row, last_line + 1 + gap);
            }
            put(row, lines[i]);
            last_line = row;
            next_free = row + 1;
        }
        any_paragraph = true;
    }
    return placed;
}

}  // namespace

// Uses the same test that sorts source lines, so a row holding only commands is not visible.
bool RowIsVisible(const std::string& row) { return !ShowsNothing(ShownAnyhow(row)); }

PageLayout LayOutPage(CompiledPage& page, const TextMeasure* measure, double room, Diagnostics& diagnostics) {
    const std::vector<Block> blocks = Blocks(page.text);
    PageLayout layout;
    Placed placed = Place(blocks, true, measure, room);
    const bool has_paragraphs =
        std::count_if(blocks.begin(), blocks.end(), [](const Block& b) { return b.paragraph_start; }) > 1;
    // With a single paragraph there is no extra row to give up, so a second attempt would change
    // nothing.
    if (static_cast<int>(placed.rows.size()) > kPageRows && has_paragraphs) {
        placed = Place(blocks, false, measure, room);
        layout.paragraph_rows_dropped = true;
    }
    layout.rows = static_cast<int>(placed.rows.size());
    TDIF_File& record = *page.record;
    // The old claims must go first, because Claim refuses a slot already taken and a repeated
    // layout would keep pointing at the old lines.
    page.lines.Forget("Speakers_Lines", -1);
    record.Speakers_Lines.fill("");
    for (int row = 0; row < std::min(layout.rows, kPageRows); ++row) {
        const Line& line = placed.rows[row];
        record.Speakers_Lines[row] = line.text;
        // Empty rows stay unclaimed, so LineOf answers with the record's header for them.
        if (line.where) page.lines.Claim("Speakers_Lines", -1, row, *line.where);
    }
    if (layout.rows > kPageRows) {
        layout.fits = false;
        // Finds the first row past the end that has a source, as the first one past it may be an
        // empty spacing row. The rows that fit have been stored by now even though the page is
        // reported.
        const auto past = std::find_if(placed.rows.begin() + kPageRows, placed.rows.end(),
                                       [](const Line& line) { return line.where != nullptr; });
        const Where where = past != placed.rows.end() ? *past->where : page.lines.Header();
        diagnostics.Error(where, "page " + record.dif_addy + " needs " + std::to_string(layout.rows) +
                                     " rows with a line on every other row, and a page has " +
                                     std::to_string(kPageRows) +
                                     ": this line falls past the last; "
                                     "shorten the page or split it");
    }
    return layout;
}

void LayOutPagesPlainly(std::vector<CompiledPage>& pages, Diagnostics& diagnostics) {
    // A null measure turns off filling, so the room of 0 is not used.
    for (CompiledPage& page : pages) LayOutPage(page, nullptr, 0, diagnostics);
}

}  // namespace datac
