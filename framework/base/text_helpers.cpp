/*
 * Cuts, pads, splits and formats byte strings, turns numbers into text and back, and slices arrays
 * of texts. The functions share no state; SplitOff and CopyArraySlice write to an argument, while
 * the others return a new value. ParseInt reads in two stages: ScanIntegerPrefix settles sign and
 * base, then DigitValue judges each character until one does not fit. A missing separator or an
 * out-of-range position gives a defined result rather than an error.
 */
#include "framework/base/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "framework/base/number_helpers.h"

// ---- paths and texts ----

std::string FixPath(const std::string& path) {
    // Either folder mark counts, so a path that has been through here once comes back unchanged
    // the second time.
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
    return path + "/";
}

// The order of the cuts matters: with the folder gone first, a dot in a folder name cannot pass
// for the extension. Only the last dot cuts, so "a/b.c/d.e.png" gives "d.e".
std::string BareFileName(const std::string& path) {
    std::string::size_type slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // "incbin::name.png" has no folder but a stream prefix.
    std::string::size_type colons = file.rfind("::");
    if (colons != std::string::npos) file = file.substr(colons + 2);
    std::string::size_type dot = file.rfind('.');
    if (dot != std::string::npos) file = file.substr(0, dot);
    return file;
}

std::string TextBefore(const std::string& text, const std::string& separator) {
    const auto at = text.find(separator);
    return at == std::string::npos ? text : text.substr(0, at);
}

// Without the separator this gives an empty text where TextBefore gives the whole one, so an ini
// line with no "=" is all key and no value.
std::string TextAfter(const std::string& text, const std::string& separator) {
    const auto at = text.find(separator);
    return at == std::string::npos ? std::string() : text.substr(at + separator.size());
}

std::string TextBeforeComma(const std::string& text) { return TextBefore(text, ","); }

std::string SplitOff(std::string& text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string::npos) {
        std::string whole = std::move(text);
        // A moved-from string has no promised content; without the clear, a caller looping until
        // `text` is empty might not end.
        text.clear();
        return whole;
    }
    std::string before = text.substr(0, at);
    text.erase(0, at + 1);
    return before;
}

std::string IniLineKey(const std::string& line) { return TextBefore(line, "="); }

std::string IniLineValue(const std::string& line) { return TextAfter(line, "="); }

std::string MidOrEmpty(const std::string& text, int position, int count) {
    if (count < 0) return "";
    // Positions before the first character shorten the window, as Mid does.
    long start = static_cast<long>(position) - 1;
    // The end is fixed before the start is clamped, so position -1 with count 4 spans -2 to 2 and
    // gives the first two characters.
    long end = start + count;
    start = std::max(start, 0L);
    end = std::min<long>(end, static_cast<long>(text.size()));
    if (start >= end) return "";
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::string EmptyText() { return ""; }

// `pad` is added whole, so a longer one can overshoot: "7" to length 4 with "ab" becomes "abab7".
// Text that is already long enough is not cut.
std::string PadLeft(const std::string& text, int length, const std::string& pad) {
    if (pad.empty()) return text;  // nothing to pad with: would never end
    std::string out = text;
    while (static_cast<int>(out.size()) < length) out = pad + out;
    return out;
}

std::string PadRight(const std::string& text, int length, const std::string& pad) {
    if (pad.empty()) return text;
    std::string out = text;
    while (static_cast<int>(out.size()) < length) out += pad;
    return out;
}

// The zeros go before a sign too: "-5" at length 4 gives "00-5".
std::string PadWithZeros(const std::string& text, int length) { return PadLeft(text, length, "0"); }

// The texts grow by filled characters rather than by gluing a literal in front: GCC 12 at -O3
// misreads the latter as an overlapping copy (-Wrestrict).
std::string SignedText(int value) {
    std::string text = std::to_string(value);
    if (value >= 1) text.insert(0, 1, '+');
    return text;
}

TextArray SplitLines(const std::string& text) {
    TextArray lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lf = text.find('\n', pos);
        if (lf == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        std::size_t end = lf;
        // `end > pos` keeps the test inside the current line, so "a\r\n\nb" gives "a", "" and "b".
        // Only a CR directly before the LF is dropped.
        if (end > pos && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(pos, end - pos));
        pos = lf + 1;
    }
    return lines;
}

std::string UpperCase(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = UpperChar(c);
    return out;
}

// ---- numbers as text ----

std::string FormatFixed(float x, int decimals) {
    if (decimals < 0) decimals = 0;
    const double scale = static_cast<double>(TruncToInt(std::pow(10.0, decimals)));
    const long long n = static_cast<long long>(std::floor(static_cast<double>(x) * scale + 0.5));
    // The sign stays outside the zero padding, so small negative values read sensibly.
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Zeros are added until one digit stands before the point: -0.05 with 2 decimals has n = -5,
    // so "5" becomes "005", then "0.05", then "-0.05".
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    if (n < 0) digits.insert(0, 1, '-');
    return digits;
}

std::string FormatNumber(double x, int decimals, int group, int width) {
    // Start from the shortest text that reads back as exactly this value, so that a value like
    // 0.29 is not cut from its binary neighbour 0.28999999999999998.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
    auto point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text += ".0";
    }
    if (decimals <= 0) {
        text.erase(point);
    } else {
        const std::size_t keep = point + 1 + static_cast<std::size_t>(decimals);
        while (text.size() < keep) text += '0';
        // Surplus decimals are cut, not rounded: 1.999 with 2 decimals gives "1.99".
        text.erase(keep);
    }
    if (group > 0) {
        std::size_t integer_end = std::min(point, text.size());
        std::size_t first_digit = (!text.empty() && text[0] == '-') ? 1 : 0;
        // Insert separators from the point leftwards while more than `group` digits remain.
        std::size_t at = integer_end;
        // For 1234567 in groups of 3, `at` goes from 7 to 4 to 1, giving "1,234,567". Counting
        // from the first digit past a minus keeps "-123" free of a comma.
        while (at > first_digit + static_cast<std::size_t>(group)) {
            at -= static_cast<std::size_t>(group);
            text.insert(at, 1, ',');
        }
    }
    if (width > 0) {
        // `width` covers what stands before the point, sign and commas included; the point and
        // decimals come on top. Width 5 with 2 decimals makes a field of 8, so 3.14 gets four
        // leading spaces. A text that does not fit is replaced by "Error", itself cut to its last
        // characters in a narrower field.
        const std::size_t field = static_cast<std::size_t>(decimals > 0 ? width + decimals + 1 : width);
        if (text.size() > field) text = "Error";
        if (text.size() < field) text = std::string(field - text.size(), ' ') + text;
        if (text.size() > field) text = text.substr(text.size() - field);
    }
    return text;
}

TIntegerPrefix ScanIntegerPrefix(const std::string& text) {
    TIntegerPrefix prefix;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        prefix.negative = text[i] == '-';
        ++i;
    }
    if (i < text.size() && text[i] == '$') {
        prefix.base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        prefix.base = 2;
        ++i;
    }
    prefix.digits = i;
    return prefix;
}

int DigitValue(char c, unsigned base) {
    int digit;
    if (c >= '0' && c <= '9') {
        digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
    } else {
        return -1;
    }
    // A decimal digit can still be too large for the base: '7' in base 2 gives -1.
    return static_cast<unsigned>(digit) < base ? digit : -1;
}

int ParseInt(const std::string& text) {
    const TIntegerPrefix prefix = ScanIntegerPrefix(text);
    // 32-bit arithmetic that wraps, as the platform's own conversion does.
    std::uint32_t value = 0;
    for (std::size_t i = prefix.digits; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], prefix.base);
        if (digit < 0) break;
        value = value * prefix.base + static_cast<std::uint32_t>(digit);
    }
    // The sign is applied last, in unsigned arithmetic, where wrapping is defined. "-$1F" scans as
    // negative, base 16, digits from position 2; the value is 1 * 16 + 15 = 31, so the result is
    // -31.
    if (prefix.negative) value = 0u - value;
    return static_cast<int>(value);
}

// ---- arrays and lists ----

void CopyArraySlice(const TextArray& source, TextArray& target, int from, int to) {
    // -1 means up to the last element. With an empty source it stays -1, and the next test clears
    // the target.
    if (to == -1) to = static_cast<int>(source.size()) - 1;
    if (from > to || to < 0) {
        target.clear();
        return;
    }
    from = std::max(from, 0);
    // Elements keep their source positions and the slots before `from` stay empty: {a, b, c} from
    // 1 to 1 gives {"", b}. Slots past the end of the source are empty too. Filling a separate
    // array lets source and target be the same object.
    TextArray out(static_cast<std::size_t>(to) + 1);
    for (int i = from; i <= to && i < static_cast<int>(source.size()); ++i) {
        out[static_cast<std::size_t>(i)] = source[static_cast<std::size_t>(i)];
    }
    target = std::move(out);
}

// Both ends are removed as well; a reversed range, or one outside the array, removes nothing.
TextArray ArrayRemoveRange(const TextArray& source, int from, int to) {
    TextArray out;
    for (int i = 0; i < static_cast<int>(source.size()); ++i) {
        if (i >= from && i <= to) continue;
        out.push_back(source[static_cast<std::size_t>(i)]);
    }
    return out;
}

int ListIndexOfString(const TextArray& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == text) return static_cast<int>(i);
    }
    return -1;
}
