#include "tools/datac/text_measure.h"

#include <algorithm>

#include "game/model/page_command.h"

namespace datac {

namespace {

constexpr unsigned char kNoBreakSpace = 160;

}  // namespace

bool InFontSet(unsigned char c) {
    return (c >= 32 && c <= 95) || (c >= 97 && c <= 126) || (c >= 145 && c <= 149) || c == kNoBreakSpace;
}

TextMeasure::TextMeasure(std::shared_ptr<TBitmapFont> font, double scale, const std::vector<std::string>& comic_titles)
    : font_(std::move(font)), scale_(scale) {
    unsigned char widest = 'W';
    for (int c = 32; c < 256; ++c) {
        if (!InFontSet(static_cast<unsigned char>(c)) || c == kNoBreakSpace) continue;
        // Only a strictly wider character replaces the current one, so "W" wins ties.
        if (font_->StringWidth(std::string(1, static_cast<char>(c))) >
            font_->StringWidth(std::string(1, static_cast<char>(widest)))) {
            widest = static_cast<unsigned char>(c);
        }
    }
    name_.assign(kNameLength, static_cast<char>(widest));
    comic_ = kNoComicStandin;
    for (const std::string& title : comic_titles) {
        if (font_->StringWidth(title) > font_->StringWidth(comic_)) comic_ = title;
    }
}

std::string TextMeasure::Shown(const std::string& text) const {
    TPageTextActions actions;
    actions.inlineValue = [&](PageInlineToken token, const std::string&) -> std::string {
        switch (token) {
            case PageInlineToken::PlayerName: return name_;
            case PageInlineToken::ComicName: return comic_;
            case PageInlineToken::PlayerFunds: return std::string(kFundsStandin);
            case PageInlineToken::Mortgage: return std::string(kMortgageStandin);
            case PageInlineToken::Days: return std::string(kDaysStandin);
            default: return "";
        }
    };
    return ScanPageText(text, actions);
}

double TextMeasure::Width(const std::string& text) const { return PlainWidth(Shown(text)); }

double TextMeasure::PlainWidth(const std::string& text) const {
    // Where the ink ends: a last glyph such as "." or "y" reaches past its own advance.
    double pen = 0, right = 0;
    // Unsigned, so that bytes such as 146 index the tables forwards.
    for (unsigned char c : text) {
        // A glyph without width moves the pen but adds no ink. With the pen at 20, offset 1 and 12
        // pixels of glyph, the ink ends at 33.
        if (font_->width[c] > 0) right = std::max(right, pen + font_->xOffset[c] + font_->width[c] * font_->TextureW);
        pen += font_->xAdvance[c] + font_->CharGap;
    }
    return right * font_->ScaleFactor * scale_;
}

}  // namespace datac
