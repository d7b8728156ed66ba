#pragma once
// How wide a page text is drawn: commands cut out as the page player cuts them, inline values
// at the widest they can show, measured with the font's own advances at the scale it is drawn.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/bitmap_font.h"

namespace datac {

// "&PLAYERNAME&" is measured as this many of the font's widest character.
inline constexpr int kNameLength = 10;
// Stand-ins for the other inline values when a line is measured.
inline constexpr std::string_view kFundsStandin = "9999999";
inline constexpr std::string_view kMortgageStandin = "$50,000";
inline constexpr std::string_view kDaysStandin = "999 days";
inline constexpr std::string_view kNoComicStandin = "No Comic Book Found.";

class TextMeasure {
public:
    // `comic_titles`: every title "&COMICNAME&" can show; the widest stands in for it.
    TextMeasure(std::shared_ptr<TBitmapFont> font, double scale, const std::vector<std::string>& comic_titles);

    // The text as the page shows it, the stand-ins in place of the inline values.
    std::string Shown(const std::string& text) const;
    // How far right of where it starts the shown text's ink reaches, in screen pixels.
    double Width(const std::string& text) const;
    // The same for text that holds no commands.
    double PlainWidth(const std::string& text) const;
    const std::string& NameStandin() const { return name_; }
    const std::string& ComicStandin() const { return comic_; }

private:
    std::shared_ptr<TBitmapFont> font_;
    double scale_;
    std::string name_;
    std::string comic_;
};

// Whether the font set holds the character (printable ASCII but the backquote, the curly quotes,
// the bullet and the no-break space).
bool InFontSet(unsigned char c);

}  // namespace datac
