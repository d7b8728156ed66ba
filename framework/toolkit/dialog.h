#pragma once
// The base of every modal dialog: a box (a background picture or a plain rectangle) with a
// caption, a button menu, an optional header and two optional pictures, drawn over the running
// screen with optional dimming and timed transitions that slide and fade it. While open it owns
// the Escape key. Manage returns 0 while the dialog is open and its result exactly once.
#include <memory>
#include <string>

#include "framework/shell/game.h"

class TLabel;
class TGameImage;
class TShadow;
class TColor;
class TMenu;
class TSprite;
class TAnimation;
class TGameChannel;
class TGameSound;
class TBitmapFont;
namespace platform {
class ImageFont;
}

class TDialog {
public:
    virtual ~TDialog() = default;

    std::shared_ptr<TLabel> Caption;
    std::shared_ptr<TGameImage> Background;
    int Active = 0;
    int Disabled = 0;
    std::shared_ptr<TShadow> Shadow;
    int DrawHighlight = 1;
    int w = 0, h = 0;
    int x = 0, y = 0;
    int Border = 20;
    std::shared_ptr<TColor> DialogColor;
    std::shared_ptr<TMenu> Menu;
    int MenuShow = 1;
    int Centre = 1;
    int FixedWidth = 0;
    int ReenableEscapeKey = 1;
    int OldIgnoreEscapeKey = 0;
    int CaptionOX = 0, CaptionOY = 0;
    int CaptionOffsetX = 0, CaptionOffsetY = 0;
    int CaptionCentreVert = 0;
    int MenuOX = 0, MenuOY = 0;
    std::shared_ptr<TSprite> Header;
    std::string Ext = ".png";
    std::shared_ptr<TGameImage> Picture;
    int PictureX = 0, PictureY = 0;
    float PictureScale = 1.0f;
    float PictureAngle = 0;
    std::shared_ptr<TShadow> PictureShadow;
    std::shared_ptr<TGameImage> Picture2;
    int Picture2X = 0, Picture2Y = 0;
    float Picture2Scale = 1.0f;
    float Picture2Angle = 0;
    std::shared_ptr<TShadow> Picture2Shadow;
    std::shared_ptr<TAnimation> TransitionIn;
    std::shared_ptr<TAnimation> TransitionOut;
    int Transitioning = 0;  // 0 none, 1 opening, 2 closing
    float DimBackground = 0;
    int FadeDialog = 0;
    int CloseResultTemp = 0;
    int CloseResult = 0;
    std::shared_ptr<TGameChannel> FadeChannel;
    int Slide = 0;  // 1 top, 2 right, 3 bottom, 4 left, 5 one of those at random
    int SlideExtra = 0;
    float OffsetX = 0, OffsetY = 0;
    float Alpha = 1.0f;
    std::shared_ptr<TGameSound> ActivateSound;
    std::shared_ptr<TGameSound> SlideInSound;
    std::shared_ptr<TGameSound> SlideOutSound;

    virtual int Init(const std::string& caption, const std::shared_ptr<TGameImage>& background, int w, int h, int x,
                     int y);
    virtual int Start();
    virtual int SetupCaption(const std::shared_ptr<platform::ImageFont>& imageFont,
                             const std::shared_ptr<TColor>& color, const std::shared_ptr<TShadow>& shadow,
                             const std::shared_ptr<TBitmapFont>& bitmapFont);
    // Call right before Start: it starts the opening timer.
    virtual int SetTransitions(int inMs, int outMs, float dim, int fade);
    virtual int CalcAll();
    virtual int CalcSize();
    virtual int CalcXY();
    virtual int CalcOffset();
    virtual int CaptionGetCentredX();
    virtual int HeaderLoad(const std::string& name, float x, float y);
    virtual int SetLabelsXY();
    virtual int MenuPosition();
    virtual int MenuGetCentredX();
    virtual int Manage();
    virtual int ManageCore();
    virtual int Draw();
    virtual int SetAlphas(float alpha);
    virtual int DoDrawHighlight(float alpha);
    // The result at once without a closing transition, else 0 (it comes when the closing ends).
    virtual int Close(int result);
    virtual int Finalise();
    virtual int Kill();

protected:
    // Plays one of the dialog's sounds through the channel pool, when there is one.
    std::shared_ptr<TGameChannel> PlayDialogSound(const std::shared_ptr<TGameSound>& sound);
    // Forgets the activation sound's channel once it no longer plays that sound.
    void ReleaseFadeChannel();
    // The platform channel the activation sound went to.
    ChannelPtr FadeChannelHandle;
    void DrawPicture(const std::shared_ptr<TGameImage>& picture, int px, int py, float scale, float angle,
                     const std::shared_ptr<TShadow>& shadow);
};
