#pragma once
// Slides a pair of the caller's coordinates along a distance over a time, then holds.
#include <cstdint>
#include <memory>

class TAnimation;

class TListSlider {
public:
    virtual ~TListSlider() = default;

    float slide_distance_x = 0, slide_distance_y = 0;
    float cremx = 0, cremy = 0;
    std::shared_ptr<TAnimation> slideanim;
    std::uint8_t running = 0;

    static std::shared_ptr<TListSlider> Create(float slide_distance_x, float slide_distance_y, int movetime,
                                               int holdtime);
    virtual int Start();
    virtual int Kill();
    virtual int Manage(float& x, float& y);
};
