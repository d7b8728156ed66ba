#pragma once
// Reading the content sources: UTF-8 text turned into the game's one-byte characters, cut into
// records of field, section and text lines.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datac/diagnostics.h"

namespace datac {

// Converts UTF-8 to the characters the game's fonts hold: printable ASCII but the backquote,
// the curly quotes (145 to 148), the bullet (149) and the no-break space (160). On a character
// outside that set (or bad UTF-8) returns false with its 1-based column and code point.
bool Utf8ToGameBytes(const std::string& utf8, std::string& out, int& bad_column, std::uint32_t& bad_code_point);

enum class LineKind { Field, Section, Text };

// One meaningful line of a record.
struct SourceLine {
    Where where;
    LineKind kind = LineKind::Field;
    std::string key;  // field or section name ("choice", "row", "result")
    bool has_index = false;
    std::string index;  // text between the brackets; for a section its number
    std::string value;  // the value (text lines: the page text)
};

struct RecordSource {
    Where where;       // the header line
    std::string kind;  // "item", "task" or "page"
    std::string name;
    std::vector<SourceLine> lines;
};

// A source file: its directives before the first record ("total: 14") and its records.
struct SourceFile {
    std::string path;
    std::vector<SourceLine> directives;
    std::vector<RecordSource> records;
};

// Parses the text of one file (UTF-8); problems go to `diagnostics`.
SourceFile ParseSource(const std::string& path, const std::string& utf8, Diagnostics& diagnostics);
// Reads and parses a file from disk; a file that cannot be read is a problem at line 0.
SourceFile ReadSource(const std::string& path, Diagnostics& diagnostics);

}  // namespace datac
