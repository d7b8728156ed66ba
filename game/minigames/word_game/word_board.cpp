/*
 * Keeps the hidden word as a list of single-character tiles and answers what the game asks about
 * it. The list owns the tiles, and each tile holds a plain pointer back to its board, which its
 * Kill clears as it leaves the list.
 */
#include "game/minigames/word_game/word_board.h"

#include <algorithm>

#include "game/minigames/word_game/word_list.h"

std::shared_ptr<TLetterTile> TLetterTile::Create(const std::string& letter) {
    auto tile = std::make_shared<TLetterTile>();
    tile->letter = letter;
    return tile;
}

int TLetterTile::Kill() {
    if (TWordBoard* board = WordBoard) {
        // Cleared first, so a second Kill finds no board and does nothing.
        WordBoard = nullptr;
        board->Remove(this);
    }
    return 0;
}

void TWordBoard::Remove(const TLetterTile* tile) {
    Items.remove_if([tile](const auto& item) { return item.get() == tile; });
}

int TWordBoard::AddWord(const std::string& word) {
    Word = word;
    for (char c : word) {
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        auto tile = TLetterTile::Create(std::string(1, upper));
        tile->WordBoard = this;
        Items.push_back(tile);
    }
    totalletters = static_cast<int>(Items.size());
    return 0;
}

bool TWordBoard::AllFlipped() const {
    return std::all_of(Items.begin(), Items.end(), [](const auto& tile) { return tile->isflipped != 0; });
}

int TWordBoard::FindPadding() const {
    const int spare = WORD_SLOTS - static_cast<int>(Word.size());
    if (spare <= 0) return 0;
    // An odd remainder rounds up: 8 characters leave 3 spare slots, so 2 go before the word and 1
    // after.
    return (spare + 1) / 2;
}

std::uint16_t TWordBoard::CorrectGuess(const std::string& letter) const {
    return std::any_of(Items.begin(), Items.end(), [&](const auto& tile) { return tile->letter == letter; }) ? 1 : 0;
}

int TWordBoard::Kill() {
    totalletters = 0;
    totalflippedletters = 0;
    // Each tile takes itself out of the list.
    const std::list<std::shared_ptr<TLetterTile>> tiles = Items;
    // Runs over the copy because each Kill erases from Items, which would break a loop over Items
    // itself.
    for (const auto& tile : tiles) tile->Kill();
    return 0;
}
