#pragma once
// Temporary stand-ins for shell and helper pieces that are still being written. Each goes
// away as soon as the real one is merged; nothing here is meant to stay.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/image.h"

class TGameSound;
class TChannelArray;

extern float Delta;
extern int ScreenWidth;
extern int ScreenHeight;
extern int BankErrorOnMissing;

class TGame {
public:
    float CalcAnimLength(int ms) { return static_cast<float>(ms) / MS / CurrentSpeed; }
    float CalcAnimLengthFromFloat(float ms) { return ms / MS / CurrentSpeed; }

    float MS = 5.0f;
    float CurrentSpeed = 1.0f;
    float ScrollX = 0, ScrollY = 0;
    int Driver = 1;
    int VSync = 1;
    int SoundVolume = 100;
    std::string ImagePath = "incbin::Data/graphics/";
    std::string SoundPath = "incbin::Data/sound/";
    std::shared_ptr<TChannelArray> Channels;
    int GameSoundPlay(void* channel, TGameSound* sound, float pan);
};
extern std::shared_ptr<TGame> Game;

class TColor {
public:
    int R = 0, G = 0, B = 0;
    float Alpha = 1.0f;
    static std::shared_ptr<TColor> Create(int r, int g, int b, float alpha);
    virtual ~TColor() = default;
    virtual int Apply();
    virtual int ApplyNoAlpha();
    virtual int Restore();
    virtual int Set(int r, int g, int b, float alpha);
};

class TShadow {
public:
    float X = 1, Y = 1, Alpha = 0.5f;
    static std::shared_ptr<TShadow> Create(float x, float y, float alpha);
    virtual ~TShadow() = default;
    virtual int ApplyToText();
};

extern float TextShadowX, TextShadowY, TextShadowAlpha, TextAlpha;
int SetTextShadow(float x, float y, float alpha);
int RoundToInt(double x);
std::vector<std::string> SplitLines(const std::string& text);
int NextPowerOfTwo(int n);
std::string FixPath(const std::string& path);
int PrecacheImage(const platform::ImagePtr& image);
int DrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment, int round);
int DrawTextLeft(const std::string& text, float x, float y, int shadow, int round);

// The fatal error report; while tests run it throws FatalError instead of ending the process.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
int ErrorLog(const std::string& message, int end);
platform::ImagePtr LoadImageOrDie(const std::string& path, int flags);
platform::ImagePtr LoadAnimImageOrDie(const std::string& path, int cw, int ch, int first,
                                      int count, int flags);

// The drawing layer's image font: only the built-in one exists for now.
struct TImageFont {};
using ImageFontPtr = std::shared_ptr<TImageFont>;
int SetImageFont(const ImageFontPtr& font);
float ImageFontTextWidth(const std::string& text);
float ImageFontTextHeight(const std::string& text);
