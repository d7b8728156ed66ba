#pragma once
// The logic tick timer and the small counters of the debug overlay.
#include <string>
#include <vector>

// A current and a largest value with a label, shown as "Label 005/012".
class TTrackingVar {
public:
    virtual ~TTrackingVar() = default;

    int current = 0;
    int maximum = 0;
    int displayLimit = 999;
    int displayLimitChars = 3;
    std::string Label;

    virtual int Init();
    virtual int Display(int x, int y);
    virtual std::string GetDisplay() const;
};

// Turns the time since the previous frame into a real number of 5 ms ticks, smoothed over a
// history of recent frames and guarded against stalls, clock wrap and window moves.
class TFixedRateLogic : public TTrackingVar {
public:
    int FramerateDefault = 200;
    float Framerate = 200.0f;
    double LastTime = 0;
    double TmpMS = 0;
    double NumTicks = 0;
    double LastNumTicks = 0;
    float MS = 0.0f;
    float DeltaMultiplier = 1.0f;
    float FullDelta = 0.0f;
    int Threshold = 50;
    int JitterCorrection = 1;
    int HistorySize = 1;
    int HistorySizeMax = 50;
    std::vector<int> History;
    int HistoryCounter = 0;
    int First = 0;
    int FirstMax = 5;
    int IgnoreHistoryOnSpeedUp = 1;

    int Init() override;
    virtual int Create();
    virtual int CalcMS();
    // The length of one tick in milliseconds: MS once Init has run, else what the frame rate
    // gives, so a conversion made before the timer starts is never a division by zero.
    float TickLength() const;
    virtual int SetThreshold(int ms);
    virtual int Calc();
    virtual int SetDelta(float f);
    virtual int SetDefaultFramerate(int n);
    virtual int HistoryClear();
};

// A millisecond stopwatch.
class TDebugVar : public TTrackingVar {
public:
    virtual int Start();
    virtual int Calc();
};

// Frames per second, counted over whole seconds.
class TFPSCounter : public TTrackingVar {
public:
    int counter = 0;
    int time = 0;
    int framerate = 0;
    int minimum = 999;

    int Init() override;
    int Display(int x, int y) override;
    std::string GetDisplay() const override;
    virtual int Calc();
};

// Decimal text of n left-padded with "0" to `chars` characters.
std::string PadNumber(int n, int chars);
