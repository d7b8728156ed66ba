#pragma once
// Laying a page's text into its 27 rows. The page player draws row i at y 65 + 12 i, and a line
// of the dialogue font is about 16 pixels tall, so two visible rows next to each other touch:
// every visible line is followed by an empty row. A paragraph break adds one more empty row
// when the page has room; a page that has none drops those rows and opens each paragraph after
// the first with two no-break spaces instead. Paragraphs are reflowed to the room the scene
// leaves, measured with the font. A line of commands alone runs in the next free empty row
// (the gap after the line before it, or row 0 before the first line), so commands still run in
// the order they are written and an inline value shows what the commands before it left.
#include <string>
#include <vector>

#include "tools/datac/content.h"
#include "tools/datac/text_measure.h"

namespace datac {

inline constexpr int kPageRows = TDIF_File::LINES;
// Opens a paragraph on a page that has no room for paragraph rows.
inline constexpr const char* kParagraphIndent = "\xA0\xA0";

struct PageLayout {
    int rows = 0;                         // rows used, empty gaps between lines included
    bool paragraph_rows_dropped = false;  // paragraphs stand one empty row apart, indented
    bool fits = true;                     // the text fits the page's rows
};

// Lays the page's source text into `Speakers_Lines` and records each row's source line. With a
// measure each paragraph is reflowed to `room` pixels; without one every source line stays a
// line of its own. A page that does not fit is reported (its file, page and the first line that
// falls past the last row) and keeps the rows that fit.
PageLayout LayOutPage(CompiledPage& page, const TextMeasure* measure, double room, Diagnostics& diagnostics);

// Lays out every page without a measure: the layout the compiler gives when no fonts are known.
void LayOutPagesPlainly(std::vector<CompiledPage>& pages, Diagnostics& diagnostics);

// Whether a row shows anything once its commands are cut out (inline values always show).
bool RowIsVisible(const std::string& row);

}  // namespace datac
