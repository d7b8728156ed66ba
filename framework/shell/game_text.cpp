/*
 * Parses a text file into a table of line blocks and answers lookups by name. Read empties the
 * table, loads the whole file and hands it to ReadText, which cuts it at the section headers. Find
 * and FindString then search the table without changing it. Names are upper-cased both when stored
 * and when looked up, so the two sides must stay alike.
 */
#include "framework/shell/game_text.h"

#include "framework/base/data_file.h"
#include "framework/base/error_log.h"
#include "framework/base/text_helpers.h"
#include "framework/shell/game.h"
#include "platform/trace.h"

namespace {
const std::string kSection = "TEXT";

std::string ReadAll(platform::Stream& stream) {
    std::string text(static_cast<std::size_t>(stream.Size()), '\0');
    // Trims the string when fewer bytes arrive than Size reported.
    text.resize(stream.Read(text.data(), text.size()));
    return text;
}
}  // namespace

std::shared_ptr<TGameText> TGameText::Create(const std::string& file) {
    auto table = std::make_shared<TGameText>();
    table->Read(file);
    return table;
}

int TGameText::Read(const std::string& file) {
    Blocks.clear();
    const platform::StreamPtr stream = ReadFileOrDie(Game->TextPath + file);
    if (!stream) return 0;
    ReadText(ReadAll(*stream));
    platform::Trace("TGameText.Read(): " + std::to_string(Blocks.size()) + " blocks from " + file);
    return 0;
}

void TGameText::ReadText(const std::string& text) {
    const std::vector<std::string> lines = SplitLines(text);
    const int count = static_cast<int>(lines.size());
    int position = 0;
    while (position < count) {
        CheckSectionHeader(kSection, lines[static_cast<std::size_t>(position)]);
        ++position;
        std::vector<std::string> block = ReadSectionLines(lines, position);
        // A header with no name line after it (the end of the file, or another "[" line) is
        // as wrong as a missing header, and is reported the same way.
        if (block.empty()) {
            CheckSectionHeader(kSection, std::string());
            return;
        }
        // The name is taken off the front, so the lines "intro", "Hello", "Bye" give the key INTRO
        // with two text lines.
        const std::string key = UpperCase(block.front());
        block.erase(block.begin());
        Blocks[key] = std::move(block);
    }
}

std::vector<std::string> TGameText::Find(const std::string& name) const {
    const auto it = Blocks.find(UpperCase(name));
    return it == Blocks.end() ? std::vector<std::string>() : it->second;
}

std::string TGameText::FindString(const std::string& name) const {
    std::string joined;
    const std::vector<std::string> lines = Find(name);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An unknown name has no lines, so it gives an empty string, just as an empty block does.
        if (i > 0) joined += '\n';
        joined += lines[i];
    }
    return joined;
}
