#pragma once
// A small picture with wrapped text that comes up beside the pointer once the pointer has
// rested on something for a while, fades in, and fades out when the pointer leaves. The owner
// tells it every logic tick whether the pointer is over its target (Collide) and draws it
// every frame. There is no Create: the owner sets image, font and the other fields itself,
// then calls SetText.
#include <memory>
#include <string>
#include <vector>

class TFont;
class TGameImage;
class TGameSound;

class TToolTip {
public:
    int Visible = 0;                    // 1 while shown, fade-out included
    float x = 0, y = 0;                 // top-left corner of the picture
    std::shared_ptr<TGameImage> image;  // its size places the tip; its centre anchors the text
    std::shared_ptr<TFont> font;        // the bitmap font draws and wraps; colour and shadow apply
    int RoundedCoords = 1;
    int TextYOffset = 0;
    std::string Text;
    std::vector<std::string> TextWrapped;
    int TextDrawWidth = 200;
    int DrawUnderMouseCursor = 1;
    int GapFromMouse = 5;
    int XOffset = 0;
    int SetCoordsOnceOnly = 1;  // 1: placed when it comes up, then stays; 0: follows
    float CollideCounter = 0;   // ticks the pointer has rested on the target
    int CollideCounterMax = 50;
    int Fade = 1;
    float FadeInSpeed = 0.02f;  // alpha per tick
    float FadeOutSpeed = 0.04f;
    float FadeLevel = 0;
    int AlwaysShowAboveMouse = 0;
    std::shared_ptr<TGameSound> ToolTipSound;  // played each time the tip comes up

    // One logic tick; over is not 0 while the pointer is over the target.
    int Collide(int over);
    int Kill();
    // 0 when not visible, else draws and returns 1.
    int Draw();
    int SetCollideCounterMax(int ms);
    // Refused (0) while the tip has any alpha, so the text never changes under the player's
    // eyes; else wraps the text and returns 1.
    int SetText(const std::string& text);

private:
    void PlaceAtPointer();
    int PictureWidth() const;
    int PictureHeight() const;
};
