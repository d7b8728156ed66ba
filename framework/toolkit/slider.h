#pragma once
// A horizontal bar with a dot on it holding a value from 0 to 100, set by the pointer while a
// mouse button is held over the bar.
#include <memory>
#include <string>

#include "framework/toolkit/sprite.h"

class TSlider : public TSprite {
public:
    std::string Ext = ".png";
    std::shared_ptr<TGameImage> DotImage;
    int DotX = 0, DotY = 0;
    int MouseOver = 0;
    int Value = 0;
    int Border = 0;   // inset at both ends of the bar
    int BorderY = 5;  // slack above and below the bar

    int Draw() override;
    int Init() override;

    static std::shared_ptr<TSlider> CreateSpecial(const std::string& barPicture, const std::string& dotPicture, int x,
                                                  int y, int border, const std::string& name, int borderY);
    virtual int Load(const std::string& barPicture, const std::string& dotPicture, const std::string& name);
    virtual int LoadImages(const std::string& barPicture, const std::string& dotPicture);
    virtual int SetValue(int value);
    // 1 in a tick in which the pointer set the value.
    virtual int Manage();
};
