/*
 * Counts played time in whole seconds from the millisecond clock and draws it; Start must run
 * before the first Manage so that the counter has a starting point.
 */
#include "game/model/play_time.h"

#include "framework/base/bitmap_font.h"
#include "platform/clock.h"

namespace {
// Where Draw puts the time.
constexpr double kTextX = 10;
constexpr double kTextY = 40;
}  // namespace

std::shared_ptr<TPlayTime> PlayTime;

int TPlayTime::Start() {
    counter = static_cast<int>(platform::GetClock().Millisecs());
    return 0;
}

int TPlayTime::Manage() {
    const int now = static_cast<int>(platform::GetClock().Millisecs());
    // One call adds at most one second and restarts from now: a five-second gap between calls
    // counts as one, and milliseconds beyond 1000 are not carried over.
    if (now >= counter + 1000) {
        counter = now;
        seconds += 1;
        if (seconds >= 60) {
            seconds = 0;
            minutes += 1;
            if (minutes >= 60) {
                minutes = 0;
                hours += 1;
            }
        }
    }
    return 0;
}

// Hours are not padded: 1 hour, 5 minutes and 9 seconds give "1:05:09".
std::string TPlayTime::Text() const {
    const auto two_digits = [](int value) {
        std::string text = std::to_string(value);
        if (value < 10) text.insert(text.begin(), '0');
        return text;
    };
    return std::to_string(hours) + ":" + two_digits(minutes) + ":" + two_digits(seconds);
}

int TPlayTime::Draw(const std::shared_ptr<TBitmapFont>& font) {
    if (font) font->Draw(Text(), kTextX, kTextY, 0, 0, 0, 0, 0);
    return 0;
}
