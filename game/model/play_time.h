#pragma once
// How long the player has played this run, counted once per frame.
#include <memory>

class TPlayTime {
public:
    virtual ~TPlayTime() = default;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int counter = 0;  // millisecond clock at the start of the current second

    virtual int Start();
    virtual int Manage();
};

extern std::shared_ptr<TPlayTime> PlayTime;
