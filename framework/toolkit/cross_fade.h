#pragma once
// Whole-picture fades: a cross-fade run by the main loop, and a blocking fade of one picture
// from or to black timed by the millisecond clock.
#include <memory>

#include "framework/toolkit/animation.h"
#include "platform/audio.h"
#include "platform/image.h"

class TCrossFade {
public:
    virtual ~TCrossFade() = default;

    platform::ImagePtr Image1;
    platform::ImagePtr Image2;
    float X1 = 0, Y1 = 0;
    float X2 = 0, Y2 = 0;
    std::shared_ptr<TAnimation> Anim;

    static std::shared_ptr<TCrossFade> Create(const platform::ImagePtr& image1, const platform::ImagePtr& image2,
                                              int ms);

    virtual int Draw();
    virtual int Init(const platform::ImagePtr& image1, const platform::ImagePtr& image2, int ms);
    virtual int Manage();
    virtual int SetImage1Coords(float x, float y);
    virtual int SetImage2Coords(float x, float y);
};

class TFade {
public:
    virtual ~TFade() = default;

    platform::ChannelPtr Channel;
    platform::ImagePtr Image;
    int X = 0, Y = 0;
    float Length = 0;
    float StartTime = 0;
    float Elapsed = 0;
    float Ratio = 0;
    float LastTime = 0;
    platform::ImagePtr Background;
    float BackgroundX = 0, BackgroundY = 0;
    float BackgroundZoom = 1;
    float BackgroundXSpeed = 0, BackgroundYSpeed = 0;
    float BackgroundZoomSpeed = 0;
    float BackgroundFadeTime = 0;
    float BackgroundAlpha = 0;
    int Out = 0;

    virtual int Init(float lengthMs, const platform::ImagePtr& image, const platform::ChannelPtr& channel);
    virtual int Reset();
    virtual int CentreImage();
    // 1 when the fade ran its length, -1 when the player cut it short.
    virtual int FadeDo(int out);
    virtual int MoveBackground(float now, float elapsed);
    // 0 when the time passed, -1 when cut short.
    virtual int WaitForTime(float ms);
    virtual int Draw();
    virtual int Full();
    virtual int Zero();
};

// Fades a copy of the current back buffer in or out.
int FadeScreenGrab(int ms, int out, const platform::ChannelPtr& channel);
