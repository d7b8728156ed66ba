/*
 * Holds a picture's place, frame, glow and transform, changes them tick by tick and draws the
 * result. The movement and manage methods are independent steps scaled by Delta, and the owner
 * calls those it needs. Draw goes through DoDraw, which sets the transform and colour, draws
 * shadow and picture, and then resets the state; a glow repeats that pass in light blend. The
 * animation counter links the two halves: above zero it picks the frame, otherwise the fixed
 * ImageFrame is drawn.
 */
#include "framework/toolkit/sprite.h"

#include <algorithm>
#include <cmath>

#include "framework/base/text_helpers.h"
#include "framework/toolkit/ticks.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

int WholeTicks(int ms) { return static_cast<int>(MsToTicks(ms)); }

platform::Graphics& Gfx() { return platform::GetGraphics(); }

// Frames outside the strip would draw nothing sensible; the strip's ends stand in for them.
int ClampFrame(const TGameImage& picture, int frame) {
    const int frames = picture.image ? picture.image->Frames() : 0;
    // The upper test comes first, so a picture without frames goes to -1 and then to 0.
    if (frame >= frames) frame = frames - 1;
    if (frame < 0) frame = 0;
    return frame;
}
}  // namespace

// ---- free helpers ----

int AnimFrameFromTime(float counter, int length, int frames, int direction) {
    if (length == 0) return 0;
    // Multiplying before dividing keeps whole-tick frame boundaries exact.
    double value;
    // Direction 0 reads the counter as time left, others as time gone. With length 40, 4 frames
    // and a counter of 25, the first gives 15 * 4 / 40 = 1.5, frame 1, and the second 2.5, frame
    // 2.
    if (direction == 0) {
        value = (static_cast<double>(length) - counter) * frames / length;
    } else {
        value = static_cast<double>(counter) * frames / length;
    }
    // Keep absurd counters inside int before converting.
    value = std::clamp(value, -1.0e9, 1.0e9);
    int frame = static_cast<int>(std::floor(value));
    // A pass that is exactly complete works out to the frame count itself and is held on the last
    // frame. A counter outside the other end can still give a negative frame.
    if (frame >= frames) frame = frames - 1;
    return frame;
}

float FrameMillisecs(int rate) { return 1000.0f / static_cast<float>(rate); }

// A cubic curve: t of 0 gives the start point, 1 the end point, and the two control points bend
// the path between them. With x values 0, 0, 100 and 100, t of 0.5 gives 37.5 + 12.5 = 50.
int BezierPoint(float startX, float startY, float endX, float endY, float control1X, float control1Y, float control2X,
                float control2Y, float t, float& x, float& y) {
    const double td = t;
    const double u = 1.0 - td;
    x = static_cast<float>(startX * u * u * u + 3.0 * control1X * u * u * td + 3.0 * control2X * u * td * td +
                           endX * td * td * td);
    y = static_cast<float>(startY * u * u * u + 3.0 * control1Y * u * u * td + 3.0 * control2Y * u * td * td +
                           endY * td * td * td);
    return 0;
}

// On a screen 800 wide, x of 0 gives -0.5, 400 gives 0 and 800 gives 0.5.
float ScreenXToPan(float x) { return (x - static_cast<float>(ScreenWidth / 2)) / static_cast<float>(ScreenWidth); }

// ---- TSineCounter ----

int TSineCounter::Init(float start, float end, float speed) {
    StartPoint = start;
    EndPoint = end;
    Speed = speed;
    Counter = start;
    // The ratio stays 0 until the first Manage or SetCounter, whatever the start angle.
    ratio = 0.0f;
    return 0;
}

int TSineCounter::Manage() {
    Counter += Speed * Delta;
    // The counter is an angle in degrees. Wrapping keeps the overshoot, so in a range of 0 to 360
    // an angle of 362 becomes 2; the second test serves negative speeds. One wrap per call means a
    // step has to be smaller than the range.
    if (Counter >= EndPoint) Counter -= EndPoint - StartPoint;
    if (Counter < StartPoint) Counter += EndPoint - StartPoint;
    ratio = static_cast<float>(std::sin(Counter * kDegToRad));
    return 0;
}

int TSineCounter::SetCounter(float value) {
    Counter = value;
    ratio = static_cast<float>(std::sin(value * kDegToRad));
    return 0;
}

// ---- TSprite: creation and set-up ----

TSprite::TSprite() : GlowCounter(std::make_shared<TSineCounter>()) {}

std::shared_ptr<TSprite> TSprite::Create(const std::shared_ptr<TGameImage>& image, float x, float y) {
    auto sprite = std::make_shared<TSprite>();
    sprite->SetImage(image);
    sprite->SetPosition(x, y);
    return sprite;
}

// A nonzero centre overrides x and y with the middle of the screen; it does not change how the
// picture itself is loaded.
std::shared_ptr<TSprite> TSprite::CreateFromFile(const std::string& name, float x, float y, int centre, int flags) {
    auto picture = TGameImage::Create(Game->ImagePath + name + ".png", flags, 1);
    auto sprite = Create(picture, x, y);
    if (centre != 0) {
        sprite->SetPosition(static_cast<float>(ScreenWidth / 2), static_cast<float>(ScreenHeight / 2));
    }
    return sprite;
}

int TSprite::SetImage(const std::shared_ptr<TGameImage>& picture) {
    image = picture;
    GetSize();
    return 0;
}

// The size is a copy, so it has to be fetched again after image is assigned directly. Without a
// picture the old size stays.
int TSprite::GetSize() {
    if (image) {
        w = image->w;
        h = image->h;
        w2 = image->w2;
        h2 = image->h2;
    }
    return 0;
}

int TSprite::SetName(const std::string& newName) {
    // Stored in upper case, so a name compared with it must be in upper case too.
    name = UpperCase(newName);
    return 0;
}

int TSprite::SetPosition(float nx, float ny) {
    x = nx;
    y = ny;
    return 0;
}

int TSprite::SetScaleXY(float sx, float sy) {
    ScaleX = sx;
    // A height scale of 0 means the same as the width: (2, 0) sets 2 for both.
    ScaleY = sy == 0.0f ? sx : sy;
    return 0;
}

int TSprite::SetShadow(int on, float sx, float sy, float alpha) {
    Shadow = on;
    ShadowX = sx;
    ShadowY = sy;
    ShadowAlpha = alpha;
    return 0;
}

// Mode 2 fades Glow down to 0 and mode 3 swings it between min and max, where the speed is in
// degrees per tick. Other modes above 0 draw a steady glow. The limits matter to mode 3 alone.
int TSprite::SetGlow(int mode, float glow, float glowSpeed, float min, float max) {
    GlowMode = mode;
    Glow = glow;
    GlowSpeed = glowSpeed;
    GlowMin = min;
    GlowMax = max;
    GlowRange = max - min;
    if (mode == 3) GlowCounter->Init(0.0f, 360.0f, glowSpeed);
    return 0;
}

int TSprite::Centre() {
    // The handle belongs to the picture, so other sprites sharing that picture are affected too.
    if (image) image->MidHandle(1);
    x = static_cast<float>(ScreenWidth / 2);
    y = static_cast<float>(ScreenHeight / 2);
    return 0;
}

int TSprite::CentreX(float ny) {
    if (image) image->MidHandle(1);
    x = static_cast<float>(ScreenWidth / 2);
    y = ny;
    return 0;
}

int TSprite::StoreCentreCoords() {
    cx = x;
    cy = y;
    return 0;
}

int TSprite::StoreOriginalCoords() {
    ox = x;
    oy = y;
    return 0;
}

int TSprite::ScaleOriginalCoords() {
    // Starts from the stored position, so repeated calls do not compound: 100 at a base scale of
    // 1.5 gives 150 each time.
    x = ox * BaseScaleX;
    y = oy * BaseScaleY;
    return 0;
}

int TSprite::ClearRotation() {
    Rotation = 0;
    return 0;
}

int TSprite::ClearScale() {
    ScaleX = ScaleY = 1;
    return 0;
}

int TSprite::ClearTransformations() {
    ClearScale();
    ClearRotation();
    return 0;
}

// Gravity is kept, so a positive ygravity builds up speed again from the next Move.
int TSprite::Stop() {
    dx = dy = 0;
    return 0;
}

int TSprite::StopAnim() {
    // A zero counter makes DrawFrame fall back to ImageFrame, and a total of one frame makes
    // ManageAnim return at once.
    AnimCounter = 0;
    FramesTotal = 1;
    return 0;
}

int TSprite::RandomiseAnimPos() {
    // Starts above 0 because a counter of 0 would draw ImageFrame in place of an animation frame.
    AnimCounter = static_cast<float>(platform::Rnd(0.01, static_cast<double>(AnimLength)));
    return 0;
}

int TSprite::Init() { return 0; }

int TSprite::Kill() {
    if (AttachedSprite) {
        // Otherwise the attached sprite is merely let go and lives on if something else holds it.
        if (KillAttachedSprite == 1) AttachedSprite->Kill();
        AttachedSprite.reset();
    }
    return 0;
}

float TSprite::Width() const { return static_cast<float>(w) * ScaleX; }
float TSprite::Height() const { return static_cast<float>(h) * ScaleY; }

int TSprite::GetAnimFrame() const { return AnimFrameFromTime(AnimCounter, AnimLength, FramesTotal, AnimCounterDir); }

// ---- animation ----

int TSprite::SetupAnim(int frames, int ms, int direction, int reverse, int random, int pingpong, int loop) {
    // LoopCount is not set here; a limited number of loops has to be given separately.
    frame = 0;
    FramesTotal = frames;
    AnimLength = WholeTicks(ms);
    AnimCounterDir = direction;
    AnimReverse = reverse;
    PingPong = pingpong;
    FrameLength = FramesTotal != 0 ? static_cast<float>(AnimLength) / FramesTotal : 0.0f;
    Loop = loop;
    if (random != 0) {
        RandomiseAnimPos();
    } else if (direction == 0) {
        // Counting down, the full length is the first frame and nearly 0 the last, so reverse
        // starts at the low end. The small 0.01 keeps the counter above the zero that means no
        // animation.
        AnimCounter = reverse != 0 ? 0.01f : static_cast<float>(AnimLength);
    } else {
        AnimCounter = reverse != 0 ? static_cast<float>(AnimLength) : 0.0f;
    }
    return 0;
}

int TSprite::ManageAnim() {
    if (FramesTotal <= 1) return 0;
    // Counts down when direction and reverse are both zero or both nonzero, and up when they
    // differ.
    const bool down = (AnimCounterDir == 0) == (AnimReverse == 0);
    int result;
    if (down) {
        AnimCounter -= Delta;
        result = AnimBoundsCheckLower();
    } else {
        AnimCounter += Delta;
        result = AnimBoundsCheckUpper();
    }
    frame = AnimFrameFromTime(AnimCounter, AnimLength, FramesTotal, AnimCounterDir);
    return result;
}

int TSprite::AnimBoundsCheckLower() {
    if (AnimCounter > 0.0f) return 0;
    if (PingPong != 0) {
        // Reflects the overshoot and skips one frame so that the end frame is not shown twice.
        // With length 40, 4 frames and direction 0, a counter of -1 becomes 1 + 10 = 11, which is
        // frame 2 after frame 3.
        AnimCounter = -AnimCounter + FrameLength;
        AnimReverse = 1;
        if (AnimCounter == 0.0f) AnimCounter = 0.01f;
    } else if (Loop != 0) {
        // A LoopCount of 3 plays three passes; 0 from the start loops without end. The last pass
        // returns before the callback, which then comes from the non-looping branch on a later
        // tick, as Loop is now 0.
        if (LoopCount > 0) {
            --LoopCount;
            if (LoopCount == 0) {
                Loop = 0;
                AnimCounter = 0.01f;
                return 1;
            }
        }
        // Adding the length, not assigning it, carries the overshoot into the next pass.
        AnimCounter += static_cast<float>(AnimLength);
        if (AnimStoppedFunction) AnimStoppedFunction(this);
    } else {
        // Held just above 0 so that the last frame stays on screen. Later ticks reach this branch
        // again, so the callback has to cope with repeated calls while ManageAnim keeps running.
        AnimCounter = 0.01f;
        if (AnimStoppedFunction) AnimStoppedFunction(this);
    }
    return 1;
}

int TSprite::AnimBoundsCheckUpper() {
    const float length = static_cast<float>(AnimLength);
    if (AnimCounter < length) return 0;
    if (PingPong != 0) {
        // The same reflection at the top: with length 40 and a frame length of 10, 41 becomes 80 -
        // 41 - 10 = 29.
        AnimCounter = 2.0f * length - AnimCounter - FrameLength;
        AnimReverse = 0;
    } else if (Loop != 0) {
        if (LoopCount > 0) {
            --LoopCount;
            if (LoopCount == 0) {
                Loop = 0;
                AnimCounter = length;
                return 1;
            }
        }
        AnimCounter -= length;
        if (AnimStoppedFunction) AnimStoppedFunction(this);
    } else {
        AnimCounter = length;
        if (AnimStoppedFunction) AnimStoppedFunction(this);
    }
    return 1;
}

// ---- glow, rotation, scale ----

int TSprite::ManageGlow() {
    if (GlowMode == 2) {
        if (Glow > 0.0f) {
            Glow -= GlowSpeed * Delta;
            if (Glow <= 0.0f) Glow = 0.0f;
        }
    } else if (GlowMode == 3) {
        GlowCounter->Manage();
        // The absolute sine gives two pulses per full turn. With a minimum of 0.2 and a range of
        // 0.6, an angle of 30 degrees gives 0.2 + 0.6 * 0.5 = 0.5.
        Glow = GlowMin + GlowRange * std::fabs(GlowCounter->ratio);
    }
    return 0;
}

// A looping rotation ignores ms, and random applies to looping alone. ManageRotation tests
// RotationLoop first, so a timed turn runs when that is 0.
int TSprite::SetupRotation(float rotationSpeed, int ms, int loop, int random) {
    RotationSpeed = rotationSpeed;
    if (loop != 0) {
        RotationLoop = 1;
        if (random != 0) Rotation = static_cast<float>(platform::Rnd(0.0, 360.0));
    } else {
        RotationLength = WholeTicks(ms);
        RotationCounter = static_cast<float>(RotationLength);
    }
    return 0;
}

int TSprite::ManageRotation() {
    if (RotationLoop != 0) {
        Rotation += RotationSpeed * Delta;
        // The loop keeps the angle within one turn, provided a step is under 360. A timed turn is
        // not wrapped and may end beyond it.
        if (Rotation >= 360.0f) Rotation -= 360.0f;
        if (Rotation < 0.0f) Rotation += 360.0f;
    } else if (RotationCounter > 0.0f) {
        RotationCounter -= Delta;
        Rotation += RotationSpeed * Delta;
    }
    return 0;
}

// The speeds are added per tick: 0.02 over 50 ticks raises the scale by about 1.
int TSprite::SetupScale(float sxSpeed, float sySpeed, int ms) {
    ScaleXSpeed = sxSpeed;
    ScaleYSpeed = sySpeed;
    ScaleLength = WholeTicks(ms);
    ScaleCounter = static_cast<float>(ScaleLength);
    return 0;
}

int TSprite::ManageScale() {
    if (ScaleCounter > 0.0f) {
        ScaleCounter -= Delta;
        ScaleX += ScaleXSpeed * Delta;
        ScaleY += ScaleYSpeed * Delta;
    }
    return 0;
}

// ---- movement and bounds ----

int TSprite::Move() {
    x += dx * Delta;
    y += dy * Delta;
    // Gravity is added after the step, so it takes effect on the following tick: from rest with
    // 0.5 and a Delta of 1, y moves by 0, then 0.5, then 1. Negative gravity is ignored.
    if (ygravity > 0.0f) dy += ygravity * Delta;
    return 0;
}

// x and y stay put until ScaleOriginalCoords derives them from the moved originals.
int TSprite::MoveOriginalCoords() {
    ox += dx * Delta;
    oy += dy * Delta;
    if (ygravity > 0.0f) dy += ygravity * Delta;
    return 0;
}

int TSprite::MoveAttachedSprite() {
    if (AttachedSprite) {
        // Uses the present speeds. Under gravity, call this before Move, which changes dy, to give
        // both sprites the same step.
        AttachedSprite->x += dx * Delta;
        AttachedSprite->y += dy * Delta;
    }
    return 0;
}

int TSprite::MoveLeft() {
    x -= xspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveRight() {
    x += xspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveUp() {
    y -= yspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveDown() {
    y += yspeed * Delta;
    return BoundsCheck();
}

int TSprite::MoveForward() {
    // Rotation 0 faces up and 90 faces right: a speed of 4 at 90 degrees gives dx 4 and dy 0. Both
    // speeds are overwritten here, so fall speed gathered from gravity does not last into the next
    // call.
    dx = static_cast<float>(std::sin(Rotation * kDegToRad)) * speed;
    dy = -static_cast<float>(std::cos(Rotation * kDegToRad)) * speed;
    return Move();
}

// Treats x and y as the picture's centre: 64 pixels wide on a screen of 800, x is kept within 32
// to 768. Scaling is not counted.
int TSprite::BoundsCheck() {
    const float right = static_cast<float>(ScreenWidth) - w2;
    const float bottom = static_cast<float>(ScreenHeight) - h2;
    if (x < w2) x = w2;
    if (x > right) x = right;
    if (y < h2) y = h2;
    if (y > bottom) y = bottom;
    return 0;
}

int TSprite::OutOfBounds() {
    const float sw = static_cast<float>(ScreenWidth);
    const float sh = static_cast<float>(ScreenHeight);
    // A picture handled at its middle is gone half a width past an edge. One handled at its corner
    // needs a full width on the left but none on the right. Just touching the limit still counts
    // as inside.
    if (image && image->midhandled != 0) {
        if (x < -w2 || x > sw + w2 || y < -h2 || y > sh + h2) return 1;
    } else {
        if (x < static_cast<float>(-w) || x > sw || y < static_cast<float>(-h) || y > sh) return 1;
    }
    return 0;
}

// ---- drawing ----

int TSprite::DrawFrame() const {
    if (AnimCounter > 0.0f) return AnimFrameFromTime(AnimCounter, AnimLength, FramesTotal, AnimCounterDir);
    return ImageFrame;
}

// DrawLight sets AlternativeImage for the length of one draw.
const std::shared_ptr<TGameImage>& TSprite::DrawPicture() const { return AlternativeImage ? AlternativeImage : image; }

void TSprite::DrawPosition(float& px, float& py) const {
    px = x;
    py = y;
    if (UseOffset == 1) {
        px += offx;
        py += offy;
    }
}

void TSprite::BeginTransform() {
    auto& gfx = Gfx();
    gfx.SetScale(BaseScaleX * ScaleX, BaseScaleY * ScaleY);
    gfx.SetRotation(Rotation);
    // Without UseAlpha, the alpha already set by the caller stays in force.
    if (UseAlpha == 1) gfx.SetAlpha(Alpha);
}

void TSprite::EndTransform() {
    auto& gfx = Gfx();
    gfx.SetScale(1, 1);
    gfx.SetRotation(0);
    if (UseAlpha == 1) gfx.SetAlpha(1);
}

int TSprite::Draw() {
    DoDraw();
    if (GlowMode > 0) DrawLight(Glow, 1, 1, 1, nullptr);
    return 0;
}

int TSprite::DoDraw() {
    if (visible == 0) return 0;
    BeginTransform();
    if (Color) Color->ApplyNoAlpha();
    if (RoundCoords == 1) {
        DrawRounded();
    } else {
        DrawNormal();
    }
    EndTransform();
    // Resets the colour just when the sprite set one, so a tint chosen by the caller, as DrawLight
    // does, survives the pass.
    if (Color) Gfx().SetColor(255, 255, 255);
    return 0;
}

int TSprite::DrawNormal() {
    const auto& picture = DrawPicture();
    if (!picture || !picture->image) return 0;
    const int f = ClampFrame(*picture, DrawFrame());
    DrawShadow(picture, f, 0);
    float px, py;
    DrawPosition(px, py);
    Gfx().DrawImage(*picture->image, px, py, f);
    return 0;
}

int TSprite::DrawRounded() {
    const auto& picture = DrawPicture();
    if (!picture || !picture->image) return 0;
    const int f = ClampFrame(*picture, DrawFrame());
    DrawShadow(picture, f, 0);
    float px, py;
    DrawPosition(px, py);
    // Rounds to whole pixels with halves going up: 10.5 becomes 11 and -10.5 becomes -10.
    Gfx().DrawImage(*picture->image, std::floor(px + 0.5f), std::floor(py + 0.5f), f);
    return 0;
}

int TSprite::DrawShadow(const std::shared_ptr<TGameImage>& picture, int f, int scrolled) {
    if (Shadow == 0 || !picture || !picture->image) return 0;
    auto& gfx = Gfx();
    // The colour in force is saved because the shadow is drawn in black and the picture after it
    // needs the caller's tint back.
    const int r = gfx.State().red, g = gfx.State().green, b = gfx.State().blue;
    gfx.SetColor(0, 0, 0);
    // The shadow fades with its sprite: 0.5 of an alpha of 0.5 is 0.25.
    gfx.SetAlpha(ShadowAlpha * Alpha);
    float sx = x + ShadowX, sy = y + ShadowY;
    if (UseOffset == 1) {
        sx += offx;
        sy += offy;
    }
    // Follows the scroll of DrawWithOffset, so the shadow stays beside its picture.
    if (scrolled == 1) {
        sx -= Game->ScrollX;
        sy -= Game->ScrollY;
    }
    gfx.DrawImage(*picture->image, sx, sy, f);
    if (Color) {
        Color->ApplyNoAlpha();
    } else {
        gfx.SetColor(r, g, b);
    }
    gfx.SetAlpha(Alpha);
    return 0;
}

int TSprite::DrawWithOffset() {
    const auto& picture = DrawPicture();
    if (!picture || !picture->image) return 0;
    BeginTransform();
    const int f = ClampFrame(*picture, DrawFrame());
    DrawShadow(picture, f, 1);
    float px, py;
    DrawPosition(px, py);
    // Turns a world position into a screen one: x of 500 with a scroll of 200 is drawn at 300.
    Gfx().DrawImage(*picture->image, px - Game->ScrollX, py - Game->ScrollY, f);
    EndTransform();
    return 0;
}

int TSprite::DrawLight(float intensity, float r, float g, float b, const std::shared_ptr<TGameImage>& picture) {
    if (visible == 0) return 0;
    auto& gfx = Gfx();
    gfx.SetBlend(platform::LIGHTBLEND);
    // Intensity goes into the colour, not the alpha: 0.5 with r of 1 gives 127.
    gfx.SetColor(static_cast<int>(255.0f * intensity * r), static_cast<int>(255.0f * intensity * g),
                 static_cast<int>(255.0f * intensity * b));
    // A null picture means the sprite's own image. The reset after DoDraw is needed so that later
    // ordinary draws do not keep using the light picture.
    AlternativeImage = picture;
    DoDraw();
    AlternativeImage.reset();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetColor(255, 255, 255);
    return 1;
}
