/*
 * Splits sectioned text into lines, from an array or straight from a stream. The array readers
 * share the caller's `position`, and the stream reader hands back the header it had to consume.
 */
#include "framework/base/data_file.h"

#include "framework/base/error_log.h"

namespace {

bool StartsWith(const std::string& s, char c) { return !s.empty() && s[0] == c; }

}  // namespace

// Called on a header, this returns nothing and does not move, so the caller steps past it first,
// for instance with NextArrayLine.
TextArray ReadSectionLines(const TextArray& lines, int& position) {
    TextArray out;
    if (position < 0) position = 0;
    while (position < static_cast<int>(lines.size())) {
        const std::string& line = lines[static_cast<std::size_t>(position)];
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
    ++position;
    return line;
}

TextArray ReadStreamSection(platform::Stream& stream, std::string& line) {
    TextArray out;
    std::string last;
    while (!stream.Eof()) {
        last = stream.ReadLine();
        if (StartsWith(last, '[') || stream.Eof()) break;
        out.push_back(last);
    }
    line = last;
    // The loop leaves before storing the stream's final line; it is added here unless empty or a
    // header.
    if (!last.empty() && !StartsWith(last, '[')) out.push_back(last);
    return out;
}

std::string ReadLinePair(platform::Stream& stream, std::string& second) {
    std::string first = stream.ReadLine();
    second = stream.ReadLine();
    return first;
}

// Only the line is upper-cased, so `name` must be in capitals to match.
void CheckSectionHeader(const std::string& name, const std::string& line) {
    if (UpperCase(line) != "[" + name + "]") {
        ErrorLog("[" + name + "] header hot found", 1);
    }
}
