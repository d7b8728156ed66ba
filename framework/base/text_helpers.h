#pragma once
// Helpers for texts: paths, cutting and padding, lines, upper case, numbers as text, and arrays
// and lists of texts.
//
// Texts are byte strings. Positions given to MidOrEmpty count from 1, as the game's own text
// functions do.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

using TextArray = std::vector<std::string>;

// ---- paths and texts ----
std::string FixPath(const std::string& path);
// The file name of a path without its folder and extension ("\" counts as a folder mark).
std::string BareFileName(const std::string& path);
std::string TextBefore(const std::string& text, const std::string& separator);
std::string TextAfter(const std::string& text, const std::string& separator);
std::string TextBeforeComma(const std::string& text);
// Returns the part before the first `separator`; `text` keeps the part after it.
std::string SplitOff(std::string& text, char separator);
std::string IniLineKey(const std::string& line);
std::string IniLineValue(const std::string& line);
std::string MidOrEmpty(const std::string& text, int position, int count);
std::string EmptyText();
std::string PadLeft(const std::string& text, int length, const std::string& pad);
std::string PadRight(const std::string& text, int length, const std::string& pad);
std::string PadWithZeros(const std::string& text, int length);
std::string SignedText(int value);
// LF and CR LF end lines; an empty text has no lines; a final break adds no empty line.
TextArray SplitLines(const std::string& text);

// The one upper-casing rule of the framework: ASCII letters only, every other byte as it is,
// whatever the locale.
constexpr char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string UpperCase(const std::string& text);

// ---- numbers as text ----
std::string FormatFixed(float x, int decimals);
std::string FormatNumber(double x, int decimals, int group, int width);
// What the integer readers skip before the digits: blanks (spaces and tabs), an optional sign,
// then "$" for hexadecimal or "%" for binary. `digits` is the position of the first digit.
struct TIntegerPrefix {
    bool negative = false;
    unsigned base = 10;
    std::size_t digits = 0;
};
TIntegerPrefix ScanIntegerPrefix(const std::string& text);
// The value of `c` as a digit in `base` (2, 10 or 16), or -1 where reading stops.
int DigitValue(char c, unsigned base);
// The platform's text-to-integer conversion: leading blanks, an optional sign, "$" for
// hexadecimal and "%" for binary; reading stops at the first other character; no digits give 0.
// Wraps in 32 bits.
int ParseInt(const std::string& text);

// ---- arrays and lists ----
void CopyArraySlice(const TextArray& source, TextArray& target, int from, int to);
TextArray ArrayRemoveRange(const TextArray& source, int from, int to);

// Position from 0 of the object among the list's non-null elements; -1 when absent.
template <typename T>
int ListIndexOfObject(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& object) {
    int index = 0;
    for (const auto& element : list) {
        if (!element) continue;
        if (element == object) return index;
        ++index;
    }
    return -1;
}
// Position from 0 of the first element equal to the text (case-sensitive); -1 when absent.
int ListIndexOfString(const TextArray& list, const std::string& text);
