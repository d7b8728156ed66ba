/*
 * Steps a count of visible characters forward each time a repeating timer completes a phase, and
 * draws only that much of the text. Create sets up the timer, and Start has to run it before
 * Manage, called every tick, can move the count on. Drawing reads the same count through
 * VisibleText, so skipping ahead or finishing takes effect at the next draw.
 */
#include "framework/toolkit/writing_animation.h"

#include "framework/base/bitmap_font.h"
#include "framework/shell/game.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/animation.h"
#include "platform/graphics.h"

std::shared_ptr<TWritingAnimation> TWritingAnimation::Create(const std::string& text, int length, std::uint16_t textpos,
                                                             const std::shared_ptr<TGameSound>& blip, int unused,
                                                             std::uint8_t doskipspaces) {
    (void)unused;
    auto anim = std::make_shared<TWritingAnimation>();
    anim->writingtimer = TAnimation::Create(length, 0, 0, 1);
    anim->textpos = textpos;
    anim->doskipspaces = doskipspaces;
    if (blip) anim->blip = blip;
    anim->text = text;
    // The length is kept in 16 bits like textpos, so the two can be compared directly.
    anim->textlength = static_cast<std::uint16_t>(text.size());
    return anim;
}

int TWritingAnimation::Start() {
    if (!writingtimer) return 0;
    // Skipping overwrites the textpos given to Create.
    if (doskipspaces == 1) SkipLeadingSpaces();
    writingtimer->Start();
    return 0;
}

int TWritingAnimation::Fini() {
    writingtimer = nullptr;
    // The text itself stays, so drawing after Fini shows its first character.
    textpos = 1;
    textstart = 1;
    return 0;
}

std::uint16_t TWritingAnimation::Manage() {
    if (!writingtimer) return 0;
    if (writingtimer->Manage() != 1) return 0;
    textpos = static_cast<std::uint16_t>(textpos + 1);
    // Without a channel pool there is nowhere to play the blip.
    if (blip && Game && Game->Channels) Game->Channels->PlayGameSound(blip, nullptr, 1.0f, 0.0f);
    // With length 5, the phase that moves textpos from 4 to 5 returns 1, and later phases return
    // 0.
    return textpos == textlength ? 1 : 0;
}

std::string TWritingAnimation::VisibleText() const {
    const std::size_t start = textstart > 0 ? textstart - 1u : 0u;
    if (start >= text.size()) return std::string();
    // textpos is a count, not an end index: "Hello" with textstart 1 and textpos 3 gives "Hel".
    // substr cuts a count that runs past the end.
    return text.substr(start, textpos);
}

int TWritingAnimation::WritingText(int x, int y, const std::shared_ptr<TBitmapFont>& font, std::uint8_t f1,
                                   std::uint8_t f2, std::uint8_t f3, std::uint8_t f4, std::uint8_t f5) {
    const std::string shown = VisibleText();
    if (font) {
        font->Draw(shown, static_cast<float>(x), static_cast<float>(y), f1, f2, f3, f4, f5);
    } else {
        platform::GetGraphics().DrawText(shown, static_cast<float>(x), static_cast<float>(y));
    }
    return 0;
}

int TWritingAnimation::SkipLeadingSpaces() {
    if (text.empty()) return 0;
    // The last character is held back so that Manage still has one to reveal and can report the
    // end: three spaces give textpos 2.
    const std::size_t look = textlength > 0 ? textlength - 1u : 0u;
    std::size_t i = 0;
    while (i < look && i < text.size() && text[i] == ' ') ++i;
    if (i >= look) {
        textpos = static_cast<std::uint16_t>(textlength - 1);
    } else {
        // Shows the spaces and the first character after them: "  Hi" gives i = 2 and textpos 3.
        textpos = static_cast<std::uint16_t>(i + 1);
    }
    return 0;
}

int TWritingAnimation::SkiptoEndofLine() {
    // Manage adds one before it compares, so it does not report 1 for a line completed here.
    textpos = textlength;
    if (writingtimer) writingtimer->Active = 0;
    return 0;
}
