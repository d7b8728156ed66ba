#pragma once
// The word hidden on the word game's board: one tile per character, in order, each knowing the
// letter slot it shows in and whether it is revealed. Spaces count as characters.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class TWordBoard;

class TLetterTile {
public:
    std::string letter;  // one upper-case character or a space
    std::uint8_t isflipped = 0;
    int pos = 0;
    TWordBoard* WordBoard = nullptr;

    static std::shared_ptr<TLetterTile> Create(const std::string& letter);
    // Leaves the board's list.
    int Kill();
};

class TWordBoard {
public:
    std::list<std::shared_ptr<TLetterTile>> Items;
    std::string Word;
    int totalletters = 0;
    int totalflippedletters = 0;  // letters revealed by right guesses; spaces not counted

    int AddWord(const std::string& word);
    bool AllFlipped() const;
    // Empty slots before the word, so that it stands in the middle of the board.
    int FindPadding() const;
    std::uint16_t CorrectGuess(const std::string& letter) const;
    int Kill();

    void Remove(const TLetterTile* tile);
};
