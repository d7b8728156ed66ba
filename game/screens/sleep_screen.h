#pragma once
// The screen of a night's (or a nap's) sleep: entering it applies the recovery and passes the
// turn; it shows her asleep for the part of the day she lay down in and returns to the hub
// after two seconds or a click. On the way out she usually says a short sleepy line.
#include <memory>

#include "game/screens/result_screen.h"

class TCounter;
class TGameObject;
class TGameSound;

class TSleepScreen : public TResultScreen {
public:
    static constexpr int SHOW_MS = 2000;
    static constexpr int SLEEP_LINES = 6;

    std::shared_ptr<TCounter> sleepcounter;
    std::shared_ptr<TGameObject> sleepgraphic;
    std::shared_ptr<TGameSound> SleepSpeech;
    // The screen was clicked away: no line is spoken.
    bool stopspeech = false;

    int Load() override;
    int Kill() override;
    int MainLogic() override;
    int MainDraw() override;
    // Chooses one of the sleep lines.
    virtual int PickSleepSpeech();

private:
    // Plays the chosen line and waits for it, keeping the window alive; a held left button
    // cuts it short.
    void SpeakAndWait();
};
