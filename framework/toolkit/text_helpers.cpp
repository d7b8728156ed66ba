/*
 * Cuts and formats text, parses numbers, walks lists of lines section by section, and adds small
 * maths helpers and shortcuts to the platform layer. The functions keep no state of their own:
 * progress lives in arguments the caller holds, such as the text that SplitOff shortens or the
 * position that ReadSectionLines advances. The exception is the C library's random generator,
 * which RuntimeSeedRand sets and RuntimeRand draws from. Section readers stop at a line starting
 * with '[', and CheckSectionHeader tests such a line against the expected name.
 */
#include "framework/toolkit/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <numbers>

#include "framework/shell/error_log.h"
#include "framework/shell/globals.h"
#include "platform/image.h"
#include "platform/system.h"

namespace {

// Float-to-int as the game does it (toward zero), but saturating instead of undefined
// behaviour for values outside the int range.
int TruncToInt(double v) {
    // NaN fails both range comparisons below, so it must be caught before the cast, which would be
    // undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

bool StartsWith(const std::string& s, char c) { return !s.empty() && s[0] == c; }

}  // namespace

// ---- paths and texts ----

std::string FixPath(const std::string& path) {
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
    return path + "/";
}

// Splits at the first separator: "a=b=c" gives "a" here and "b=c" from TextAfter. Without a
// separator this returns the whole text and TextAfter returns nothing.
std::string TextBefore(const std::string& text, const std::string& separator) {
    const auto at = text.find(separator);
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string TextAfter(const std::string& text, const std::string& separator) {
    const auto at = text.find(separator);
    return at == std::string::npos ? std::string() : text.substr(at + separator.size());
}

std::string TextBeforeComma(const std::string& text) { return TextBefore(text, ","); }

// Takes the first field off the caller's text, so repeated calls walk a list: "a,b" returns "a"
// and leaves "b", then returns "b" and leaves nothing. Both "a," and "a" leave an empty text, so a
// trailing empty field can't be told from the end.
std::string SplitOff(std::string& text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string::npos) {
        std::string whole = std::move(text);
        // A moved-from string has unspecified content, so it is emptied explicitly.
        text.clear();
        return whole;
    }
    std::string before = text.substr(0, at);
    text.erase(0, at + 1);
    return before;
}

// Nothing is trimmed: "a = b" has the key "a " and the value " b".
std::string IniLineKey(const std::string& line) { return TextBefore(line, "="); }
std::string IniLineValue(const std::string& line) { return TextAfter(line, "="); }

// Positions count from 1. Position 0 with count 3 on "hello" covers -1 up to 2 and returns "he";
// the end has to be worked out before the start is clamped, or the window would keep its full
// length.
std::string MidOrEmpty(const std::string& text, int position, int count) {
    if (count < 0) return "";
    // Positions before the first character shorten the window, as Mid does.
    long start = static_cast<long>(position) - 1;
    long end = start + count;
    start = std::max(start, 0L);
    end = std::min<long>(end, static_cast<long>(text.size()));
    if (start >= end) return "";
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::string EmptyText() { return ""; }

// Whole copies of the pad are added, so a longer pad can overshoot: "7" padded to 4 with "ab"
// becomes "abab7".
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

std::string PadWithZeros(const std::string& text, int length) { return PadLeft(text, length, "0"); }

// The texts grow by filled characters rather than by gluing a literal in front: GCC 12 at -O3
// misreads the latter as an overlapping copy (-Wrestrict).
std::string SignedText(int value) {
    std::string text = std::to_string(value);
    // Zero stays unsigned, and negative numbers already carry their minus.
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
        // The test against pos keeps the look-back inside the current line, which matters for an
        // empty line at the very start of the text.
        if (end > pos && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(pos, end - pos));
        pos = lf + 1;
    }
    return lines;
}

std::string UpperCase(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Only ASCII letters change, so the result doesn't depend on the locale and other bytes
        // pass through.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// ---- numbers ----

int RoundToInt(float x) { return TruncToInt(std::floor(static_cast<double>(x) + 0.5)); }

float RoundToDecimals(float x, int decimals) {
    int m = TruncToInt(std::pow(10.0, decimals));
    if (m < 1) m = 1;  // negative decimals would divide by zero
    return static_cast<float>(TruncToInt(static_cast<double>(x) * m + 0.5)) / static_cast<float>(m);
}

// Works on a scaled whole number and then places the point. For -0.05 with 2 decimals n is -5, the
// digits "5" are padded to "005", the point makes "0.05" and the sign goes in front.
std::string FormatFixed(float x, int decimals) {
    if (decimals < 0) decimals = 0;
    const double scale = static_cast<double>(TruncToInt(std::pow(10.0, decimals)));
    const long long n = static_cast<long long>(std::floor(static_cast<double>(x) * scale + 0.5));
    // The sign stays outside the zero padding, so small negative values read sensibly.
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Padding to one digit more than the decimals guarantees a digit before the point.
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
    // Whole values arrive without a point; adding one lets the code below treat both forms alike.
    if (point == std::string::npos) {
        point = text.size();
        text += ".0";
    }
    if (decimals <= 0) {
        text.erase(point);
    } else {
        const std::size_t keep = point + 1 + static_cast<std::size_t>(decimals);
        while (text.size() < keep) text += '0';
        // Surplus decimals are cut, not rounded: 2.789 with 2 decimals gives 2.78.
        text.erase(keep);
    }
    if (group > 0) {
        std::size_t integer_end = std::min(point, text.size());
        std::size_t first_digit = (!text.empty() && text[0] == '-') ? 1 : 0;
        // Insert separators from the point leftwards while more than `group` digits remain.
        std::size_t at = integer_end;
        // Working leftwards keeps the remaining positions valid after each insertion: 1234567 in
        // groups of 3 becomes 1234,567 and then 1,234,567. Starting from first_digit prevents a
        // comma directly after a minus sign.
        while (at > first_digit + static_cast<std::size_t>(group)) {
            at -= static_cast<std::size_t>(group);
            text.insert(at, 1, ',');
        }
    }
    if (width > 0) {
        // Width covers the part before the point, including sign and commas; width 5 with 2
        // decimals makes a field of 8 characters.
        const std::size_t field = static_cast<std::size_t>(decimals > 0 ? width + decimals + 1 : width);
        if (text.size() > field) text = "Error";
        if (text.size() < field) text = std::string(field - text.size(), ' ') + text;
        // Applies when even "Error" is too long for the field: a field of 3 shows "ror".
        if (text.size() > field) text = text.substr(text.size() - field);
    }
    return text;
}

// Results run from 1, also for zero or negative input, up to 2^30, where the cap keeps the value
// within int.
int NextPowerOfTwo(int n) {
    long long p = 1;
    while (p < n && p < (1LL << 30)) p <<= 1;
    return static_cast<int>(p);
}

void ClampPercent(int& value) { value = std::clamp(value, 0, 100); }

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with a slow start and finish; 0.25 gives about 0.15.
float SineEase(float t) {
    return 0.5f + static_cast<float>(std::sin((t - 0.5) * std::numbers::pi)) / 2.0f;
}

// The bounds are exclusive, so the separate zero test is what accepts an exact 0 when range is 0.
int NearZero(double v, double range) { return (v == 0.0 || (v > -range && v < range)) ? 1 : 0; }

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// The point must lie strictly on the same side of all four edges, so one on an edge counts as
// outside. The corners must form a convex shape and run clockwise with y pointing down: for (0,0),
// (10,0), (10,10), (0,10) the point (5,5) gives 50 on each edge, while the reverse order gives 0
// for every point.
int PointInQuad(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const long long xs[4] = {x1, x2, x3, x4};
    const long long ys[4] = {y1, y2, y3, y4};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const long long side = (py - ys[i]) * (xs[j] - xs[i]) - (px - xs[i]) * (ys[j] - ys[i]);
        if (side <= 0) return 0;
    }
    return 1;
}

int ScreenBottomDifference(int a, int b) { return b - (a + ScreenHeight); }

float SemitoneRatio(int n) { return static_cast<float>(std::pow(2.0, n / 12.0)); }

// Turns a step of the major scale, counted from 0, into a pitch ratio. Each threshold reached adds
// a semitone where the scale has a whole step: degree 4 passes 1, 2 and 4, giving 7 semitones, and
// degree 7 gives 12, a ratio of 2.
float ScaleDegreeRatio(int degree) {
    static constexpr int kThresholds[] = {1, 2, 4, 5, 6, 8, 9, 11, 12, 13};
    int semitones = degree;
    for (int t : kThresholds) {
        if (degree >= t) ++semitones;
    }
    return static_cast<float>(std::pow(2.0, semitones / 12.0));
}

void MillisecsToMinSec(float ms, int& minutes, int& seconds) {
    // Splitting the absolute value and restoring the sign afterwards keeps both parts consistent:
    // -90500 gives -1 and -30, where flooring the negative value would give -2 minutes.
    const double t = std::fabs(static_cast<double>(ms) / 1000.0);
    minutes = TruncToInt(std::floor(t / 60.0));
    seconds = TruncToInt(std::floor(t - minutes * 60.0));
    if (ms < 0) {
        minutes = -minutes;
        seconds = -seconds;
    }
}

int RuntimeRand(int min, int max) {
    // Both ends are included, and the wider type keeps the span from overflowing when min and max
    // are far apart.
    const long long range = static_cast<long long>(max) - min + 1;
    if (range <= 0) return min;  // an empty range would divide by zero
    return static_cast<int>(std::rand() % range + min);
}

void RuntimeSeedRand(int seed) { std::srand(static_cast<unsigned>(seed)); }

void StopChannelIfAny(const platform::ChannelPtr& channel) {
    if (channel) channel->Stop();
}

// Reads leading blanks, a sign, a base mark ($ for hex, % for binary) and then digits up to the
// first character that doesn't fit. " -$1F" gives -31, "12abc" gives 12, and text without digits
// gives 0.
int ParseInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    // 32-bit arithmetic that wraps, as the platform's own conversion does.
    std::uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            break;
        }
        // Stops binary input at digits 2 to 9, so "%102" reads as 2.
        if (digit >= base) break;
        value = value * base + digit;
    }
    if (negative) value = 0u - value;
    return static_cast<int>(value);
}

// ---- arrays and lists ----

void CopyArraySlice(const TextArray& source, TextArray& target, int from, int to) {
    // -1 stands for the last element; with an empty source it stays -1 and the target is cleared
    // below.
    if (to == -1) to = static_cast<int>(source.size()) - 1;
    if (from > to || to < 0) {
        target.clear();
        return;
    }
    from = std::max(from, 0);
    // Elements keep their source index: copying 2 to 4 yields five entries with the first two
    // empty, and entries past the source's end stay empty too. Filling a separate array allows
    // source and target to be the same.
    TextArray out(static_cast<std::size_t>(to) + 1);
    for (int i = from; i <= to && i < static_cast<int>(source.size()); ++i) {
        out[static_cast<std::size_t>(i)] = source[static_cast<std::size_t>(i)];
    }
    target = std::move(out);
}

TextArray ArrayRemoveRange(const TextArray& source, int from, int to) {
    TextArray out;
    for (int i = 0; i < static_cast<int>(source.size()); ++i) {
        // Both ends are removed; a range with from above to removes nothing.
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

TextArray ReadSectionLines(const TextArray& lines, int& position) {
    TextArray out;
    if (position < 0) position = 0;
    while (position < static_cast<int>(lines.size())) {
        const std::string& line = lines[static_cast<std::size_t>(position)];
        // Position stays on the header, so the caller must step past it before reading the next
        // section, or the next call returns nothing.
        if (StartsWith(line, '[')) break;
        out.push_back(line);
        ++position;
    }
    return out;
}

std::string NextArrayLine(const TextArray& lines, int& position) {
    std::string line;
    if (position >= 0 && position < static_cast<int>(lines.size())) {
        line = lines[static_cast<std::size_t>(position)];
    }
    // Advances even past the end, where each call returns an empty line; only position tells that
    // apart from a real blank line.
    ++position;
    return line;
}

TextArray ReadStreamSection(platform::Stream& stream, std::string& line) {
    TextArray out;
    std::string last;
    while (!stream.Eof()) {
        last = stream.ReadLine();
        // Reaching the end also breaks before the line is stored, so the stream's last line is
        // added after the loop instead.
        if (StartsWith(last, '[') || stream.Eof()) break;
        out.push_back(last);
    }
    // A stream can't step back, so the header that ended the section is handed to the caller here.
    line = last;
    if (!last.empty() && !StartsWith(last, '[')) out.push_back(last);
    return out;
}

std::string ReadLinePair(platform::Stream& stream, std::string& second) {
    std::string first = stream.ReadLine();
    second = stream.ReadLine();
    return first;
}

void CheckSectionHeader(const std::string& name, const std::string& line) {
    // Only the line is upper-cased, so name must be passed in capitals: "AUDIO" accepts "[audio]".
    if (UpperCase(line) != "[" + name + "]") {
        ErrorLog("[" + name + "] header hot found", 1);
    }
}

// ---- drawing-layer shortcuts ----

void SetImageCentreHandle(platform::Image& image, int centred) {
    if (centred) {
        image.MidHandle();
    } else {
        image.SetHandle(0, 0);
    }
}

void ListGraphicsModes() {
    const auto modes = platform::GetSystem().DisplayModes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        std::cout << i << " Width: " << modes[i].width << " Height: " << modes[i].height
                  << " Depth: " << modes[i].depth << " Hertz: " << modes[i].hertz << "\n";
    }
}
