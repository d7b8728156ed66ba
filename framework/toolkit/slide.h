#pragma once
// Full-screen pictures for sequences such as an intro. A slide runs up to three transition
// effects in turn (in, hold, out); an effect can scroll and zoom the picture, bring it out of
// black or take it into black, cross-fade from the previous slide, or grow or shrink a mask
// picture over it. Effect lengths are whole logic ticks.
#include <functional>
#include <memory>
#include <string>

class TGameImage;
class TSlide;

class TTransitionEffect {
public:
    // EffectType values.
    static constexpr int kPlain = 0;
    static constexpr int kFromBlack = 1;  // or open a mask
    static constexpr int kToBlack = 2;    // or close a mask
    static constexpr int kCrossFade = 3;  // over the previous slide

    int EffectType = kPlain;
    int Length = 0;                            // ticks
    float ScrollSpeedX = 0, ScrollSpeedY = 0;  // pixels per tick taken off the position
    float ZoomSpeed = 0;                       // added to the scale per tick
    std::shared_ptr<TGameImage> MaskImage;
    float MaskStartSize = 1.0f, MaskEndSize = 1.0f;
    int MaskAndFade = 0;  // 1: types 1 and 2 fade as well as moving the mask

    static std::shared_ptr<TTransitionEffect> Create(int type, int ms);
    // Type, length, scroll speeds, the shared mask and its sizes; the copy has no zoom and
    // does not fade with its mask.
    std::shared_ptr<TTransitionEffect> CreateCopy() const;
};

class TSlide {
public:
    using ManageHook = std::function<int(TSlide*)>;
    using DrawHook = std::function<void(TSlide*)>;

    std::shared_ptr<TGameImage> Image;
    std::shared_ptr<TTransitionEffect> InEffect, HoldEffect, OutEffect;  // any may be none
    std::shared_ptr<TTransitionEffect> CurrentEffect;
    float Counter = 0;   // ticks into the current effect
    float x = 0, y = 0;  // where the picture's handle goes
    float ox = 0, oy = 0;
    float scale = 1.0f;
    int Centred = 1;                    // mid-handled at the screen centre
    std::shared_ptr<TSlide> LastSlide;  // drawn under this one by a cross-fade
    ManageHook UserManage;              // called first by Manage; 0 holds the scroll and zoom
    DrawHook UserDraw;                  // called after the picture is drawn

    // An empty path makes a slide without a picture; a missing picture is fatal.
    static std::shared_ptr<TSlide> Create(const std::string& path, int flags, int centred,
                                          const std::shared_ptr<TTransitionEffect>& in,
                                          const std::shared_ptr<TTransitionEffect>& hold,
                                          const std::shared_ptr<TTransitionEffect>& out);

    int CentreCoords();
    int Kill();
    int StoreOriginalCoords();
    // One logic tick; 1 on the tick the slide's last effect ends.
    int Manage();
    int Draw();
    int DrawMask(float size) const;

    // 0 to 1 over the current effect; an effect of no length is over at once.
    float Ratio() const;

private:
    enum Stage { kIn, kHold, kOut };

    // Moves on to the next effect there is; false when the slide is over.
    bool NextEffect();
    void DrawPicture(float alpha) const;

    // Which of the three effects runs; one effect object may fill more than one place.
    Stage stage_ = kIn;
};
