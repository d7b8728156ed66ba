#pragma once
// A timer of one or more phases in logic ticks, with a 0-to-1 ratio and eased variants.
#include <array>
#include <memory>

class TAnimation {
public:
    static constexpr int MAX_PHASES = 50;

    virtual ~TAnimation() = default;

    int Active = 0;
    float Counter = 0.0f;
    int CurrentPhase = 0;
    int Finished = 0;
    int TotalPhases = 1;
    int Cycle = 0;
    std::array<float, MAX_PHASES> Length{};
    int LeaveActive = 0;
    int Reverse = 0;

    // Not started: the owner calls Start.
    static std::shared_ptr<TAnimation> Create(int ms, int leaveActive, int reverse, int cycle);

    // Phases beyond MAX_PHASES are ignored.
    virtual int AddPhase(int ms);
    virtual int Clear();
    // The end-of-phase step; 1 when the whole animation finished.
    virtual int EndAnim();
    virtual int GetAnimFrame(int frames) const;
    virtual float GetRatio() const;
    virtual float GetRatioSine() const;
    virtual float GetRatioSine180() const;
    virtual float GetRatioInv() const;
    virtual float GetRatioInvSine() const;
    virtual float GetRatioInvSine180() const;
    virtual int Init(int ms, int leaveActive, int reverse, int cycle);
    // 1 on the tick a phase ends.
    virtual int Manage();
    virtual int Reset();
    virtual int Start();
    virtual int Stop();

protected:
    float PhaseLength() const;
};
