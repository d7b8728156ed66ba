#pragma once
// How long the player has played this run, counted once per frame.
#include <memory>
#include <string>

class TBitmapFont;

class TPlayTime {
public:
    virtual ~TPlayTime() = default;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int counter = 0;  // millisecond clock at the start of the current second

    int Start();
    int Manage();
    // Draws "h:mm:ss" at (10, 40).
    int Draw(const std::shared_ptr<TBitmapFont>& font);
    // The time as Draw shows it.
    std::string Text() const;
};

extern std::shared_ptr<TPlayTime> PlayTime;
