#pragma once
// A memory-match card face.
// Placeholder: only the fields the loaders touch; the match itself comes with the mini-games.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TSprite;

class TCard {
public:
    virtual ~TCard() = default;

    std::shared_ptr<TSprite> sp;
    int flipstate = 0;
    int id = 0;
    std::string name;
    std::uint16_t allframes = 0;
    int flipping = 0;
};

// Filled by the card loader; every entry starts empty.
extern std::array<std::shared_ptr<TCard>, 10> CardFaces;
extern std::array<std::shared_ptr<TCard>, 5> LevelCardFaces;

// The memory match's figures: three animations each of the girl and of the book, cut from one
// strip per figure by the card loader.
extern std::shared_ptr<TSprite> MemoryGirl1, MemoryGirl2, MemoryGirl3;
extern std::shared_ptr<TSprite> MemoryBook1, MemoryBook2, MemoryBook3;
