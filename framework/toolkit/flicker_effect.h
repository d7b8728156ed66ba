#pragma once
// A drawing alpha that rests at a base value and, at random moments, sparks up towards a
// maximum or dims towards a minimum and comes back.
#include <cstdint>
#include <memory>

class TAnimation;
class TCounter;

class TFlickerEffect {
public:
    virtual ~TFlickerEffect() = default;

    double flickerrate = 0;                        // alpha step per firing; the sign gives the direction
    std::shared_ptr<TAnimation> flickeranimation;  // fires once per tick's worth of time
    std::shared_ptr<TCounter> flickerwait;         // the rest between actions
    std::int16_t minwait = 500, maxwait = 1500;
    std::int16_t minfaderate = 200, maxfaderate = 500;
    float basealpha = 0.7f;
    float maxalpha = 0.95f;
    float minalpha = 0.4f;
    float currentalpha = 0.7f;
    float flickerto = 0;
    // 0 resting, 1 spark to maximum, 2 back up to base, 3 dim to minimum, 4 back down to base
    std::int16_t flickermode = 0;

    static std::shared_ptr<TFlickerEffect> Create();

    virtual double Manage();
    virtual int SetFlickerAction();
    virtual int SparkToMax();
    virtual int SparkToBase();
    virtual int DimToMin();
    virtual int DimToBase();
    virtual int BeginFlicker();
    virtual int EndFlicker(double alpha);

private:
    // Milliseconds of one logic tick.
    static float TickMs();
    // On a firing tick, C prints the state to standard output for tuning.
    void DebugPrintOnC();
};
