#pragma once
// The positioned picture: frame animation, timed growth and rotation, glow, drop shadow,
// simple movement and an attached sprite that moves along.
#include <functional>
#include <memory>
#include <string>

#include "framework/base/color.h"
#include "framework/shell/game_image.h"

// An angle in degrees running from StartPoint toward EndPoint and wrapping; ratio is its sine.
class TSineCounter {
public:
    virtual ~TSineCounter() = default;

    float Counter = 0.0f;
    float Speed = 1.0f;
    float StartPoint = 0.0f;
    float EndPoint = 360.0f;
    float ratio = 0.0f;

    virtual int Init(float start, float end, float speed);
    virtual int Manage();
    virtual int SetCounter(float value);
};

class TSprite {
public:
    TSprite();
    virtual ~TSprite() = default;

    std::string name;
    int active = 0;
    int visible = 1;
    float x = 0, y = 0;
    float offx = 0, offy = 0;
    int UseOffset = 0;
    float dx = 0, dy = 0;
    float xspeed = 0, yspeed = 0;
    float speed = 0;
    float ygravity = 0;
    int w = 0, h = 0;
    float w2 = 0, h2 = 0;
    std::shared_ptr<TGameImage> image;
    int RoundCoords = 0;
    int ImageFrame = 0;
    std::shared_ptr<TColor> Color;
    int Shadow = 0;
    float ShadowX = 3.0f, ShadowY = 3.0f;
    float ShadowAlpha = 0.5f;
    int frame = 0;
    int FramesTotal = 1;
    float AnimCounter = 0;
    int AnimLength = 1000;
    int AnimCounterDir = 0;
    int AnimReverse = 0;
    int PingPong = 0;
    float FrameLength = 0;
    int Loop = 1;
    int LoopCount = 0;
    float ScaleX = 1, ScaleY = 1;
    float BaseScaleX = 1, BaseScaleY = 1;
    float ScaleXSpeed = 0.1f, ScaleYSpeed = 0.1f;
    float ScaleCounter = 0;
    int ScaleLength = 1000;
    float Rotation = 0;
    float RotationSpeed = 1;
    float RotationCounter = 0;
    int RotationLength = 1000;
    int RotationLoop = 0;
    int UseAlpha = 1;
    float Alpha = 1;
    int GlowMode = 0;
    float Glow = 0;
    float GlowSpeed = 0;
    float GlowMin = 0, GlowMax = 1;
    float GlowRange = 1;
    std::shared_ptr<TSineCounter> GlowCounter;
    std::shared_ptr<TGameImage> AlternativeImage;
    std::shared_ptr<TSineCounter> MiscSineCounter;
    float cx = 0, cy = 0;
    std::function<int(TSprite*)> AnimStoppedFunction;
    float ox = 0, oy = 0;
    std::shared_ptr<TSprite> AttachedSprite;
    int KillAttachedSprite = 1;

    static std::shared_ptr<TSprite> Create(const std::shared_ptr<TGameImage>& image, float x, float y);
    // Loads Game.ImagePath + name + ".png" mid-handled; fatal when the picture is missing.
    static std::shared_ptr<TSprite> CreateFromFile(const std::string& name, float x, float y, int centre, int flags);

    virtual int AnimBoundsCheckLower();
    virtual int AnimBoundsCheckUpper();
    virtual int BoundsCheck();
    virtual int Centre();
    virtual int CentreX(float y);
    virtual int ClearRotation();
    virtual int ClearScale();
    virtual int ClearTransformations();
    virtual int DoDraw();
    virtual int Draw();
    virtual int DrawLight(float intensity, float r, float g, float b, const std::shared_ptr<TGameImage>& picture);
    virtual int DrawNormal();
    virtual int DrawRounded();
    virtual int DrawShadow(const std::shared_ptr<TGameImage>& picture, int frame, int scrolled);
    virtual int DrawWithOffset();
    virtual int GetAnimFrame() const;
    virtual int GetSize();
    virtual float Height() const;
    virtual int Init();
    virtual int Kill();
    // 1 on the tick the counter reached an end (a wrap, a turn or the stop).
    virtual int ManageAnim();
    virtual int ManageGlow();
    virtual int ManageRotation();
    virtual int ManageScale();
    virtual int Move();
    virtual int MoveAttachedSprite();
    virtual int MoveDown();
    virtual int MoveForward();
    virtual int MoveLeft();
    virtual int MoveOriginalCoords();
    virtual int MoveRight();
    virtual int MoveUp();
    virtual int OutOfBounds();
    virtual int RandomiseAnimPos();
    virtual int ScaleOriginalCoords();
    virtual int SetGlow(int mode, float glow, float speed, float min, float max);
    virtual int SetImage(const std::shared_ptr<TGameImage>& image);
    virtual int SetName(const std::string& name);
    virtual int SetPosition(float x, float y);
    virtual int SetScaleXY(float sx, float sy);
    virtual int SetShadow(int on, float x, float y, float alpha);
    virtual int SetupAnim(int frames, int ms, int direction, int reverse, int random, int pingpong, int loop);
    virtual int SetupRotation(float speed, int ms, int loop, int random);
    virtual int SetupScale(float xspeed, float yspeed, int ms);
    virtual int Stop();
    virtual int StopAnim();
    virtual int StoreCentreCoords();
    virtual int StoreOriginalCoords();
    virtual float Width() const;

protected:
    // The frame to draw: the animation's while its counter runs, else ImageFrame.
    int DrawFrame() const;
    const std::shared_ptr<TGameImage>& DrawPicture() const;
    // Where the picture goes: the position, moved by the offset when UseOffset is on.
    void DrawPosition(float& px, float& py) const;
    // The sprite's scale, rotation and (when used) alpha for one drawing, and back to plain.
    void BeginTransform();
    void EndTransform();
};

// The frame of a strip of `frames` for a tick counter; direction 0 runs the counter down.
int AnimFrameFromTime(float counter, int length, int frames, int direction);
float FrameMillisecs(int rate);
int BezierPoint(float startX, float startY, float endX, float endY, float control1X, float control1Y, float control2X,
                float control2Y, float t, float& x, float& y);
float ScreenXToPan(float x);
