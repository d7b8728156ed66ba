#pragma once
// A value from 0 to a maximum, shown as a slider picture on a track (vertical or horizontal),
// changed by dragging the slider or by two arrow buttons that step it and repeat while held.
#include <memory>
#include <string>

class TGameImage;
class TMenu;

class TScrollBar {
public:
    virtual ~TScrollBar() = default;

    std::shared_ptr<TGameImage> Slider;
    std::shared_ptr<TMenu> Menu;  // the two arrows
    int Vertical = 1;
    int Value = 0;
    double ValuePrecise = 0;
    double ValueStep = 1;
    int Size = 0;  // track length in pixels
    double ValueMax = 0;
    int SliderPosition = 0;
    int SliderSelected = 0;
    int SliderOffset = 0;
    float X = 0, Y = 0;
    std::string UpName, DownName;
    int FixedGlowOnMO = 0;
    float SliderGlow = 0;
    float GlowMax = 0.5f;
    float GlowSpeed = 0.02f;
    float Scale = 1;

    static std::shared_ptr<TScrollBar> Create(const std::shared_ptr<TGameImage>& slider, int size, double valueMax,
                                              float x, float y, int vertical);
    virtual int DisableButtons();
    virtual int Draw();
    virtual int Kill();
    virtual int Manage();
    virtual int SetArrows(const std::string& upPicture, const std::string& downPicture, int pressedMilliseconds);
    virtual int SliderSetPosition(double value);
    virtual int ValueCalc();
    virtual int ValueRound();

private:
    // Track length the slider can move along.
    int Range() const;
    int SliderLength() const;
};
