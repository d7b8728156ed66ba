#include "game/model/play_time.h"

#include "platform/clock.h"

std::shared_ptr<TPlayTime> PlayTime;

int TPlayTime::Start() {
    counter = static_cast<int>(platform::GetClock().Millisecs());
    return 0;
}

int TPlayTime::Manage() {
    const int now = static_cast<int>(platform::GetClock().Millisecs());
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
