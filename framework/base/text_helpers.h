#pragma once
// Small helpers for texts, numbers, arrays and lists used all over the framework.
//
// Texts are byte strings. Positions given to MidOrEmpty count from 1, as the game's own text
// functions do. Rounding to the nearest whole number is floor(x + 0.5): halves go up.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/stream.h"

namespace platform {
class Image;
}

using TextArray = std::vector<std::string>;

// ---- paths and texts ----
std::string FixPath(const std::string& path);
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
std::string UpperCase(const std::string& text);

// ---- numbers ----
int RoundToInt(float x);
float RoundToDecimals(float x, int decimals);
std::string FormatFixed(float x, int decimals);
std::string FormatNumber(double x, int decimals, int group, int width);
int NextPowerOfTwo(int n);
void ClampPercent(int& value);
float SineEase(float t);
int NearZero(double v, double range);
double Distance(double x1, double y1, double x2, double y2);
int PointInQuad(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
int ScreenBottomDifference(int a, int b);
float SemitoneRatio(int n);
float ScaleDegreeRatio(int degree);
void MillisecsToMinSec(float ms, int& minutes, int& seconds);
int RuntimeRand(int min, int max);
void RuntimeSeedRand(int seed);
// Stops the channel; a null channel is left alone.
void StopChannelIfAny(const platform::ChannelPtr& channel);
// The platform's text-to-integer conversion: leading blanks, an optional sign, "$" for
// hexadecimal and "%" for binary; reading stops at the first other character; no digits give 0.
int ParseInt(const std::string& text);

// ---- arrays and lists ----
void CopyArraySlice(const TextArray& source, TextArray& target, int from, int to);
TextArray ArrayRemoveRange(const TextArray& source, int from, int to);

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

TextArray ReadSectionLines(const TextArray& lines, int& position);
std::string NextArrayLine(const TextArray& lines, int& position);
TextArray ReadStreamSection(platform::Stream& stream, std::string& line);
std::string ReadLinePair(platform::Stream& stream, std::string& second);
// Fatal through the error log unless the line, upper-cased, is "[" + name + "]".
void CheckSectionHeader(const std::string& name, const std::string& line);

// ---- drawing-layer, audio and geometry shortcuts ----
void SetImageCentreHandle(platform::Image& image, int centred);
void ListGraphicsModes();
