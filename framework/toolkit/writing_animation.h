#pragma once
// Typewriter text: reveals a line one character at a time, with an optional blip per character.
#include <cstdint>
#include <memory>
#include <string>

class TAnimation;
class TGameSound;
class TBitmapFont;

class TWritingAnimation {
public:
    virtual ~TWritingAnimation() = default;

    std::shared_ptr<TAnimation> writingtimer;  // cycling, one character per phase
    std::uint16_t textpos = 0;                 // characters shown
    std::uint16_t textstart = 1;               // 1-based first character shown
    std::shared_ptr<TGameSound> blip;
    std::string text;
    std::uint16_t textlength = 0;
    std::uint8_t doskipspaces = 0;

    // `unused` is accepted for callers that pass it and not read.
    static std::shared_ptr<TWritingAnimation> Create(const std::string& text, int length, std::uint16_t textpos,
                                                     const std::shared_ptr<TGameSound>& blip, int unused,
                                                     std::uint8_t doskipspaces);

    virtual int Start();
    virtual int Fini();
    // 1 on the tick the last character is revealed, else 0. Does nothing after Fini.
    virtual std::uint16_t Manage();
    // Draws the revealed part with the font, or as plain text when there is none.
    virtual int WritingText(int x, int y, const std::shared_ptr<TBitmapFont>& font, std::uint8_t f1, std::uint8_t f2,
                            std::uint8_t f3, std::uint8_t f4, std::uint8_t f5);
    virtual int SkipLeadingSpaces();
    virtual int SkiptoEndofLine();

    // The part of `text` shown now.
    std::string VisibleText() const;
};
