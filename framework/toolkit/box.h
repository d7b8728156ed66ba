#pragma once
// A filled rectangle with a colour; draws nothing without one.
#include <memory>

class TColor;

class TBox {
public:
    virtual ~TBox() = default;

    int Active = 1;
    std::shared_ptr<TColor> Color;
    float X = 0, Y = 0;
    float W = 0, H = 0;

    static std::shared_ptr<TBox> Create(float x, float y, float w, float h, const std::shared_ptr<TColor>& color);
    virtual int Draw();
    virtual int Init(float x, float y, float w, float h, const std::shared_ptr<TColor>& color);
    virtual int Kill();
};
