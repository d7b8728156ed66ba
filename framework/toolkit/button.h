/*
 * Declares a sprite whose behaviour is set through public fields and Setup calls, and whose state
 * is read back from the same object. Load comes first, then placing, then the caption. Manage
 * changes the hover, click and growth state that Draw later shows, so skipping Manage freezes the
 * button's look and leaves an old Clicked standing.
 */
#pragma once
// The clickable picture: up to four pictures (normal, mouse-over, pressed, disabled), a hover
// and a click sound, an optional caption, glow or growth while hovered, mouse auto-repeat and
// an optional binding to Enter and Space. The owner calls Manage once per tick and Draw once
// per frame and reads the one-tick flag Clicked.
#include <functional>
#include <memory>
#include <string>

#include "framework/shell/game.h"
#include "framework/toolkit/sprite.h"

class TGameImage;
class TGameSound;
class TLabel;
class TColor;
class TMouseRepeat;
class TBitmapFont;
class TShadow;

class TButton : public TSprite {
public:
    std::shared_ptr<TGameImage> ImageDisabled;
    std::shared_ptr<TGameImage> ImageMouseClick;
    std::shared_ptr<TGameImage> ImageMouseOver;
    std::shared_ptr<TGameSound> SoundMouseOver;
    std::shared_ptr<TGameSound> SoundClick;
    std::shared_ptr<TGameSound> SoundClick2;
    std::shared_ptr<TLabel> Caption;
    std::shared_ptr<TColor> CaptionDisabledColor;
    std::shared_ptr<TMouseRepeat> MouseRepeat;
    int Active = 1;
    // Nonzero draws the button even while Active is 0; input stays off.
    int AlwaysDraw = 0;
    int Animated = 0;
    // At 1, the default, a disabled button still follows the mouse and sets Clicked, so code that
    // must tell the difference also checks Disabled.
    int ClickDisabled = 1;
    // At 1 a click is accepted even while the pressed picture of the last one is showing.
    int ClickWhenDown = 0;
    int Disabled = 0;
    int OKButton = 0;
    int OKButtonUseSpace = 1;
    int UseMenuPath = 0;
    // Asked only when the mouse is inside the rectangle; a nonzero answer makes the button count
    // as not hovered.
    std::function<int()> MouseOverUserFunction;
    int Clicked = 0;
    int MouseOver = 0;
    int AutoGlowOnMO = 0;
    std::shared_ptr<TColor> CaptionDownColor;
    float CaptionDownScale = 1;
    float CaptionDownOffsetX = 0, CaptionDownOffsetY = 0;
    // Both stay null when the game's shared channel object exists at load time.
    ChannelPtr ChannelMouseOver, ChannelClick;
    int FixedGlowOnMO = 0;
    // Nonzero keeps the mouse-over picture up while any glow is left, even after the mouse has
    // gone.
    int FixedGlowOnMOUseMO = 0;
    // Time left of the hold after a click, lowered by Delta; above 0 it shows the pressed picture
    // and, unless ClickWhenDown is 1, refuses clicks.
    float MouseClickCounter = 0;
    float MouseClickDuration = 0;
    int NoSound = 0;
    // The caption's rounding setting, saved at the start of each Draw and put back after scaled
    // text.
    int OldRoundedCoords = 0;
    float ScaleOnMOMax = 1;
    // Current growth, from 1 for none up to ScaleOnMOMax; it changes gradually by the two speeds
    // below, each multiplied by Delta.
    float ScaleOnMO = 1;
    float ScaleOnMOUpSpeed = 0.03f;
    float ScaleOnMODownSpeed = 0.01f;

    // ---- sprite operations the button replaces ----
    int CentreX(float y) override;
    int Draw() override;
    int Init() override;
    int Kill() override;

    // ---- its own ----
    virtual int ClearClick();
    // 1 when the click was accepted.
    virtual int Click(int second);
    static std::shared_ptr<TButton> CreateSpecial(const std::string& name, const std::string& mouseOverPicture,
                                                  const std::string& mouseOverSound, const std::string& clickSound);
    virtual int DrawCaption();
    virtual int FixedGlowOnMOActivate();
    virtual std::string GetPath() const;
    virtual int Load(const std::string& name, const std::string& mouseOverPicture, const std::string& mouseOverSound,
                     const std::string& clickSound, int frameWidth, int frameHeight, int frames);
    virtual int LoadDisabled(const std::string& picture);
    virtual int LoadImages(const std::string& picture, const std::string& mouseOverPicture, int frameWidth,
                           int frameHeight, int frames);
    virtual int LoadMouseClick(const std::string& picture, int milliseconds);
    virtual int Manage();
    virtual int ManageNoSound();
    virtual int ManageScaleOnMO();
    virtual int MoveBy(float dx, float dy);
    virtual int MoveTo(float x, float y);
    virtual int PlayClick();
    virtual int PlayClick2();
    virtual int PlayMouseOver();
    virtual int Precache();
    virtual int SetFixedGlowOnMO(float glowMax, float glowSpeed, int useMouseOverPicture);
    virtual int SetAutoGlow(float min, float max, float speed, int onMouseOver);
    virtual int SetupCaption(const std::string& text, const std::shared_ptr<platform::ImageFont>& imageFont,
                             const std::shared_ptr<TColor>& color, const std::shared_ptr<TShadow>& shadow,
                             const std::shared_ptr<TBitmapFont>& bitmapFont,
                             const std::shared_ptr<TColor>& inverseColor);
    virtual int SetupCaptionDown(const std::shared_ptr<TColor>& color, float scale, float offsetX, float offsetY);
    virtual int SetupMouseRepeat(int initialDelay, int repeatDelay);
    virtual int SetupScaleOnMO(float max, float upSpeed, float downSpeed);
    virtual int SimulateClick();

private:
    void PlaySound(const std::shared_ptr<TGameSound>& sound, ChannelPtr& channel);
    // The picture must not be null; Draw checks before choosing one.
    void DrawState(const std::shared_ptr<TGameImage>& picture, int pictureFrame, int glow);
};
