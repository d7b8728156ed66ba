#pragma once
// One memory-match card: a face's 13-frame strip that turns from its back (frame 0) to the face
// (frame 6) and on to the last frame when it turns back down. The face templates and the
// heroine's figures are made once by the card loader and live for the whole run.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TSprite;

class TCard {
public:
    // flipstate values.
    static constexpr std::uint16_t FACE_DOWN = 0;
    static constexpr std::uint16_t TURNING_UP = 1;
    static constexpr std::uint16_t FACE_UP = 2;
    static constexpr std::uint16_t TURNING_DOWN = 3;
    // What Manage answers on the tick the card arrives face up.
    static constexpr std::uint16_t ARRIVED = 2;
    // The strip's frame that shows the face.
    static constexpr int FACE_FRAME = 6;
    static constexpr std::uint16_t FRAMES = 13;
    static constexpr int TURN_MS = 600;

    virtual ~TCard() = default;

    std::shared_ptr<TSprite> sp;
    std::uint16_t flipstate = FACE_DOWN;
    std::int32_t id = 0;
    std::string name;  // empty: a pick not yet made
    std::uint16_t allframes = 0;
    std::uint8_t flipping = 0;

    // Advances a turning card; ARRIVED on the tick it comes to rest face up, else 0.
    std::uint16_t Manage();
    bool AnimDone() const;
    // Starts the turn up from the back.
    void TurnUp();
    // Starts the turn down from the face.
    void TurnDown();
};

// Filled by the card loader; every entry starts empty.
extern std::array<std::shared_ptr<TCard>, 10> CardFaces;
extern std::array<std::shared_ptr<TCard>, 5> LevelCardFaces;

// The memory match's figures: three animations each of the girl and of the book, cut from one
// strip per figure by the card loader.
extern std::shared_ptr<TSprite> MemoryGirl1, MemoryGirl2, MemoryGirl3;
extern std::shared_ptr<TSprite> MemoryBook1, MemoryBook2, MemoryBook3;
