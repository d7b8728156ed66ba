#pragma once
// Named blocks of text lines read from a text file in the game's text folder. The file is a
// run of blocks, each a "[TEXT]" header line (any letter case), the block's name on the next
// line, then its text lines up to the next line that begins with "[" or the end of the file.
#include <map>
#include <memory>
#include <string>
#include <vector>

class TGameText {
public:
    // Keys are the upper-cased block names.
    std::map<std::string, std::vector<std::string>> Blocks;

    static std::shared_ptr<TGameText> Create(const std::string& file);

    // Empties the table and reads Game->TextPath + file. A missing file, or a block without
    // its header or its name line, is fatal. A later block replaces an earlier one of the
    // same name.
    int Read(const std::string& file);
    // The block's lines; none for a name that is not there. Names are matched in any case.
    std::vector<std::string> Find(const std::string& name) const;
    // The block's lines joined by line feeds, with none after the last.
    std::string FindString(const std::string& name) const;

private:
    // Fills the table from a text file's contents.
    void ReadText(const std::string& text);
};
