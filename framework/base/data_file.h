#pragma once
// Readers of the sectioned text files the game's data comes in: a "[NAME]" header line, then
// the section's lines up to the next header.
#include <string>

#include "framework/base/text_helpers.h"
#include "platform/stream.h"

// ---- a file already split into lines ----
// The lines from `position` up to the next header; `position` ends on that header.
TextArray ReadSectionLines(const TextArray& lines, int& position);
// The line at `position` ("" outside the lines), then one further.
std::string NextArrayLine(const TextArray& lines, int& position);

// ---- a stream ----
// The lines up to the next header; `line` receives that header, or the last line read when
// the stream ends first (a last line that is not a header also belongs to the section).
TextArray ReadStreamSection(platform::Stream& stream, std::string& line);
// Two lines: returns the first, `second` receives the second.
std::string ReadLinePair(platform::Stream& stream, std::string& second);

// Fatal through the error log unless the line, upper-cased, is "[" + name + "]".
void CheckSectionHeader(const std::string& name, const std::string& line);
