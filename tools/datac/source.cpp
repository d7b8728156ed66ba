/*
 * Turns a UTF-8 content source into records of one-byte game text. ReadSource loads the bytes and
 * hands them to ParseSource, which takes them line by line: trim, convert with Utf8ToGameBytes,
 * then treat the line as a record header, a text line or whatever SplitField can cut. Lines before
 * the first header become directives, later ones join the latest record. A line that cannot be
 * converted or cut is reported and skipped while parsing goes on, so one pass gathers the problems
 * of the whole file.
 */
#include "tools/datac/source.h"

#include <fstream>
#include <sstream>

namespace datac {

std::string Problem::Text() const { return where.file + ":" + std::to_string(where.line) + ": " + message; }

namespace {

constexpr std::uint32_t kBackquote = 0x60;
constexpr std::uint32_t kNoBreakSpace = 0xA0;
constexpr std::uint8_t kNoBreakSpaceByte = 160;

// The game byte of a code point the fonts hold, or 0.
std::uint8_t GameByte(std::uint32_t cp) {
    // 0 can mean "no such character" because no mapped character has that byte. Control characters
    // end there too, so a tab inside a line is an error.
    if (cp >= 0x20 && cp <= 0x7E && cp != kBackquote) return static_cast<std::uint8_t>(cp);
    switch (cp) {
        case 0x2018: return 145;  // left single quote
        case 0x2019: return 146;  // right single quote
        case 0x201C: return 147;  // left double quote
        case 0x201D: return 148;  // right double quote
        case 0x2022: return 149;  // bullet
        case kNoBreakSpace: return kNoBreakSpaceByte;
        default: return 0;
    }
}

// Strips spaces and tabs only. A no-break space survives at either end, so it can serve as
// deliberate padding.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Leaves the leading blanks alone, since a text line's indentation belongs to its text.
std::string TrimRight(const std::string& text) {
    const auto last = text.find_last_not_of(" \t");
    return last == std::string::npos ? "" : text.substr(0, last + 1);
}

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string Hex(std::uint32_t cp) {
    std::ostringstream out;
    out << "U+" << std::uppercase << std::hex;
    // The width holds for the next output only, so it is set after "U+" has gone out; 0xE9 then
    // gives U+00E9.
    out.width(4);
    out.fill('0');
    out << cp;
    return out.str();
}

// "key", "key[index]" or "section N" before the colon; false when the line has no such shape.
bool SplitField(const std::string& line, SourceLine& out) {
    // "name[ 2 ]: a: b" gives key "name", index "2" and value "a: b", as only the colon right
    // after the key or bracket separates. On false, `out` may be half filled and must be dropped.
    std::size_t i = 0;
    while (i < line.size() && IsKeyChar(line[i])) ++i;
    if (i == 0) return false;
    out.key = line.substr(0, i);
    if (i < line.size() && line[i] == '[') {
        const auto close = line.find(']', i);
        if (close == std::string::npos) return false;
        out.has_index = true;
        out.index = Trim(line.substr(i + 1, close - i - 1));
        i = close + 1;
    }
    if (i < line.size() && line[i] == ':') {
        out.kind = LineKind::Field;
        out.value = Trim(line.substr(i + 1));
        return true;
    }
    // A section line: "choice 2", "row 0", "result 4", optionally with ": value".
    if (out.has_index || i >= line.size() || line[i] != ' ') return false;
    const std::string rest = line.substr(i + 1);
    const auto colon = rest.find(':');
    const std::string number = Trim(colon == std::string::npos ? rest : rest.substr(0, colon));
    // Digits only, so "choice two" and "choice -1" are refused; the number stays a string and its
    // range is not checked here. A section leaves has_index false although index is set, so tell
    // it by its kind.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
    out.kind = LineKind::Section;
    out.index = number;
    out.value = colon == std::string::npos ? "" : Trim(rest.substr(colon + 1));
    return true;
}

}  // namespace

bool Utf8ToGameBytes(const std::string& utf8, std::string& out, int& bad_column, std::uint32_t& bad_code_point) {
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    // Counts characters, not bytes, so a reported column matches what an editor shows. On failure
    // `out` keeps what was converted before the bad character.
    int column = 0;
    for (std::size_t i = 0; i < n;) {
        ++column;
        std::uint32_t cp = p[i];
        int extra = 0;
        // The lead byte tells how many continuation bytes follow, each adding six bits. The right
        // single quote is E2 80 99: E2 leaves 2, then 0x80, then 0x2019, which GameByte turns into
        // 146.
        if (cp >= 0xF0 && cp < 0xF8) {
            cp &= 0x07;
            extra = 3;
        } else if (cp >= 0xE0) {
            cp &= 0x0F;
            extra = 2;
        } else if (cp >= 0xC0) {
            cp &= 0x1F;
            extra = 1;
        } else if (cp >= 0x80) {
            bad_column = column;
            bad_code_point = cp;
            return false;
        }
        // Stops a sequence cut off by the end of the text from being read past it. No code point
        // could be decoded, so the lead byte is reported in its place.
        if (i + extra >= n && extra > 0) {
            bad_column = column;
            bad_code_point = p[i];
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                bad_column = column;
                bad_code_point = p[i];
                return false;
            }
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        i += 1 + extra;
        const std::uint8_t byte = GameByte(cp);
        if (byte == 0) {
            bad_column = column;
            bad_code_point = cp;
            return false;
        }
        out.push_back(static_cast<char>(byte));
    }
    return true;
}

SourceFile ParseSource(const std::string& path, const std::string& utf8, Diagnostics& diagnostics) {
    SourceFile file;
    file.path = path;
    std::istringstream in(utf8);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // ReadSource opens in binary mode, so CRLF line ends leave a '\r' that Trim keeps and the
        // fonts do not hold.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const Where where{path, number};
        // Indentation may be tabs; inside the text every character must be a font character.
        const std::string trimmed = Trim(raw);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::string line;
        int column = 0;
        std::uint32_t cp = 0;
        if (!Utf8ToGameBytes(trimmed, line, column, cp)) {
            // The column counts from 1 within the trimmed line; adding the blanks cut off in front
            // gives the place in the file. Four blanks and column 3 make column 7.
            const int lead = static_cast<int>(raw.find_first_not_of(" \t"));
            diagnostics.Error(where, "character " + Hex(cp) + " at column " + std::to_string(lead + column) +
                                         " is not one the game's fonts can show");
            continue;
        }
        if (line.rfind("===", 0) == 0) {
            RecordSource record;
            record.where = where;
            const std::string rest = Trim(line.substr(3));
            const auto space = rest.find(' ');
            record.kind = space == std::string::npos ? rest : rest.substr(0, space);
            record.name = space == std::string::npos ? "" : Trim(rest.substr(space + 1));
            // A record of unknown kind is reported but still stored, so the lines under it do not
            // slip into the record before.
            if (record.kind != "item" && record.kind != "task" && record.kind != "page") {
                diagnostics.Error(where,
                                  "a record header is \"=== item NAME\", \"=== task NAME\" or "
                                  "\"=== page NAME\"");
            }
            file.records.push_back(std::move(record));
            continue;
        }
        SourceLine source;
        source.where = where;
        if (line[0] == '>') {
            // One space after the marker separates; any further indentation is the text's.
            const std::string raw_text = TrimRight(raw.substr(raw.find('>') + 1));
            std::string converted;
            // The result can be ignored: this text is part of the trimmed line that has already
            // converted. A lone ">" gives an empty text line, which is kept.
            Utf8ToGameBytes(raw_text, converted, column, cp);
            if (!converted.empty() && converted[0] == ' ') converted.erase(0, 1);
            source.kind = LineKind::Text;
            source.value = converted;
        } else if (!SplitField(line, source)) {
            diagnostics.Error(where,
                              "expected \"field: value\", a section line such as "
                              "\"choice 1\", or a page text line starting with \">\"");
            continue;
        }
        if (file.records.empty()) {
            file.directives.push_back(std::move(source));
        } else {
            file.records.back().lines.push_back(std::move(source));
        }
    }
    return file;
}

SourceFile ReadSource(const std::string& path, Diagnostics& diagnostics) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diagnostics.Error({path, 0}, "cannot be read");
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ParseSource(path, bytes.str(), diagnostics);
}

}  // namespace datac
