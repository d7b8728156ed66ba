/*
 * Measures elapsed clock time for the game's logic and for the debug counters. For
 * TFixedRateLogic, Init sets the tick length and starting time, and each Calc then turns the time
 * since the previous call into NumTicks, usually through a ring of recent frame times. SetDelta is
 * a separate step that publishes a value to the global Delta; Calc does not call it unless a
 * window move makes it run Init. The counters reuse the current and maximum values of
 * TTrackingVar.
 */
#include "framework/shell/fixed_rate_logic.h"

#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "platform/clock.h"
#include "platform/graphics.h"

namespace {
std::int64_t Now() { return platform::GetClock().Millisecs(); }
}  // namespace

std::string PadNumber(int n, int chars) {
    std::string text = std::to_string(n);
    while (static_cast<int>(text.size()) < chars) text = "0" + text;
    return text;
}

// ---------------------------------------------------------------- TTrackingVar

int TTrackingVar::Init() {
    current = 0;
    maximum = 0;
    displayLimit = 999;
    displayLimitChars = static_cast<int>(std::to_string(displayLimit).size());
    return 0;
}

int TTrackingVar::Display(int x, int y) {
    platform::GetGraphics().DrawText(GetDisplay(), static_cast<float>(x), static_cast<float>(y));
    return 0;
}

std::string TTrackingVar::GetDisplay() const {
    return Label + PadNumber(current, displayLimitChars) + "/" + PadNumber(maximum, displayLimitChars);
}

// ---------------------------------------------------------------- TFixedRateLogic

int TFixedRateLogic::Create() {
    History.assign(static_cast<std::size_t>(HistorySizeMax), 0);
    return 0;
}

int TFixedRateLogic::Init() {
    CalcMS();
    LastTime = static_cast<double>(Now());
    NumTicks = 0;
    LastNumTicks = 1.0;
    SetDelta(1.0f);
    TTrackingVar::Init();
    // The next FirstMax frames bypass the history, so they count at their own length. The history
    // itself is not cleared here.
    First = FirstMax;
    return 0;
}

namespace {
float MillisecondsPerTick(float framerate) {
    // The rate is cut to a whole number first: 200 gives 5 ms. Anything below 1 falls back to 1000
    // ms instead of dividing by zero.
    const int rate = static_cast<int>(framerate);
    return rate > 0 ? 1000.0f / static_cast<float>(rate) : 1000.0f;
}
}  // namespace

int TFixedRateLogic::CalcMS() {
    MS = MillisecondsPerTick(Framerate);
    return 0;
}

float TFixedRateLogic::TickLength() const { return MS > 0.0f ? MS : MillisecondsPerTick(Framerate); }

int TFixedRateLogic::SetThreshold(int ms) {
    Threshold = ms;
    return 0;
}

int TFixedRateLogic::SetDelta(float f) {
    // Only Delta is scaled: f = 2 with a multiplier of 0.5 gives Delta 1 and FullDelta 2.
    Delta = f * DeltaMultiplier;
    FullDelta = f;
    return 0;
}

int TFixedRateLogic::SetDefaultFramerate(int n) {
    FramerateDefault = n;
    Framerate = static_cast<float>(n);
    return 0;
}

int TFixedRateLogic::HistoryClear() {
    // The slots must be zeroed before HistorySize drops to 1, since the loop runs over the old
    // size.
    for (int i = 0; i < HistorySize && i < static_cast<int>(History.size()); ++i) History[i] = 0;
    HistorySize = 1;
    HistoryCounter = 0;
    return 0;
}

int TFixedRateLogic::Calc() {
    if (Game && Game->Fast) {
        NumTicks = 1.0;
        current = static_cast<int>(NumTicks);
        return 0;
    }

    // A moved window counts as no time.
    if (Game) {
        int left = 0, top = 0;
        if (GetGameWindowOrigin(left, top) && (left != Game->WindowX || top != Game->WindowY)) {
            Init();
            Game->SetWindowCoords();
            Game->SetClientCoords();
        }
    }

    const double now = static_cast<double>(Now());
    // The clock went backwards: the last tick count is repeated, and LastTime still moves to the
    // new reading so that the next frame measures normally.
    if (now < LastTime) {
        NumTicks = LastNumTicks;
    } else {
        TmpMS = now - LastTime;
        // Caps a stall: with a threshold of 50 and 5 ms ticks, one frame yields at most 10 ticks.
        if (TmpMS > Threshold) TmpMS = Threshold;

        double avg = 0;
        if (First > 0) {
            First -= 1;
            avg = TmpMS;
        } else {
            if (History.empty()) Create();
            History[HistoryCounter] = static_cast<int>(TmpMS);
            int sum = 0;
            for (int i = 0; i < HistorySize; ++i) sum += History[i];
            // A real division: the average keeps its fraction.
            avg = static_cast<double>(sum) / HistorySize;
            HistoryCounter += 1;
            // Growing before the wrap test matters: after the first frame the counter is 1 and the
            // size 2, so the next frame fills slot 1 instead of overwriting slot 0. Frames of 15
            // and 18 ms then average 16.5, or 3.3 ticks of 5 ms. At full size the oldest slot is
            // overwritten.
            if (HistorySize < HistorySizeMax) HistorySize += 1;
            if (HistoryCounter >= HistorySize) HistoryCounter = 0;
        }

        if (JitterCorrection) {
            const int vsync = Game ? Game->VSync : 0;
            // A frame over 1 ms shorter than the average counts at its real length: 10 ms against
            // 16.5 gives 2 ticks, not 3.3.
            if (IgnoreHistoryOnSpeedUp && vsync == 1 && TmpMS < avg - 1) avg = TmpMS;
            NumTicks = avg / MS;
        } else {
            NumTicks = TmpMS / MS;
        }
    }

    LastTime = now;
    LastNumTicks = NumTicks;
    if (NumTicks > maximum) maximum = static_cast<int>(NumTicks);
    current = static_cast<int>(NumTicks);
    return 0;
}

// ---------------------------------------------------------------- TDebugVar

int TDebugVar::Start() {
    current = static_cast<int>(Now());
    return 0;
}

int TDebugVar::Calc() {
    // `current` holds the start time until this line turns it into a duration, so each Calc needs
    // its own Start before it.
    current = static_cast<int>(Now()) - current;
    if (current > maximum) maximum = current;
    if (maximum > displayLimit) maximum = displayLimit;
    return 0;
}

// ---------------------------------------------------------------- TFPSCounter

int TFPSCounter::Init() {
    counter = 0;
    time = static_cast<int>(Now());
    framerate = 0;
    // Starts high so that the first reading replaces it.
    minimum = 999;
    TTrackingVar::Init();
    return 0;
}

int TFPSCounter::Display(int x, int y) {
    platform::GetGraphics().DrawText(GetDisplay(), static_cast<float>(x), static_cast<float>(y));
    return 0;
}

std::string TFPSCounter::GetDisplay() const {
    return Label + PadNumber(current, displayLimitChars) + "/" + PadNumber(minimum, displayLimitChars);
}

int TFPSCounter::Calc() {
    counter += 1;
    const int now = static_cast<int>(Now());
    // The count is published once more than 1001 ms have passed and is not scaled to an exact
    // second; until then `current` shows the previous reading.
    if (now > time + 1001) {
        framerate = counter;
        counter = 0;
        time = now;
        if (framerate > maximum) maximum = framerate;
        if (framerate < minimum) minimum = framerate;
        current = framerate;
    }
    return 0;
}
