#pragma once
// The whole-screen fade between screens. A fade-out to black triggers the screen switch; a
// fade-in brings the next screen up. The music channel passed in and the speech channel follow
// the brightness. Any key or click ends a fade at once. A fade-out that has run its length may
// stay at black, a second at most, while the next screen's pictures are still being decoded,
// and a fade-in may wait at black, a second at most, for the pictures its screen's Load asked
// for.
#include <memory>

namespace platform {
class Channel;
}
class TGameChannel;

class TGameFade {
public:
    virtual ~TGameFade() = default;

    int Length = 0;        // ticks
    float Counter = 0.0f;  // ticks elapsed
    int Active = 0;
    int Out = 1;         // 1 to black, 0 from black
    float Ratio = 0.0f;  // 1 fully visible, 0 black
    int Done = 0;
    std::shared_ptr<platform::Channel> Channel;
    std::shared_ptr<TGameChannel> Channel2;
    int Channel2IsGameChannelArray = 1;
    int AllowAnim = 0;
    int FadeInAborted = 0;
    float FadeCounterBeforeAbort = 0.0f;
    int SetToFullOnAbort = 1;
    int AbortKey = 0;
    // Whether a fade-out that ran its length waits at black for the next screen's pictures, and a
    // fade-in for its screen's (the game's own run turns it on; it waits in real time, which a
    // test's driven clock is not).
    bool WaitForPictures = false;
    float HeldFor = 0.0f;  // ticks a fade-in has waited at black

    virtual int Init(float ms, int out, const std::shared_ptr<platform::Channel>& channel, int allowAnim,
                     int startCounter);
    virtual int Finish();
    virtual int Manage();
    virtual int CalcRatio();
    virtual int FadeChannels();
    virtual int Draw();
    virtual int GetDone();
    // The fade-out has run its length, or the fade-in has not begun, and waits at black for
    // pictures still being decoded.
    bool HeldAtBlack() const;
    // Nothing of the screen shows through: the fade is at black.
    bool Covers() const { return Active != 0 && Ratio <= 0.0f; }
};
