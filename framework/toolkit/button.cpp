/*
 * Turns mouse and key input into hover and click state once per tick, and draws the picture that
 * fits that state. Manage tests the mouse and passes a press to Click, which may refuse it; an
 * accepted click sets Clicked and, with a pressed picture loaded, starts MouseClickCounter. Draw
 * reads that counter, MouseOver, the glow and the growth in ScaleOnMO to pick and size the
 * picture. Loading comes first, because the hover rectangle and the caption's place depend on the
 * measured size.
 */
#include "framework/toolkit/button.h"

#include "framework/base/color.h"
#include "framework/base/globals.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/input.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/mouse_repeat.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

std::shared_ptr<TButton> TButton::CreateSpecial(const std::string& name, const std::string& mouseOverPicture,
                                                const std::string& mouseOverSound, const std::string& clickSound) {
    auto button = std::make_shared<TButton>();
    button->Load(name, mouseOverPicture, mouseOverSound, clickSound, 0, 0, 1);
    return button;
}

// The folder is chosen anew at each load, so UseMenuPath has to be set before the load it should
// affect. CreateSpecial loads at once with the flag still 0 and therefore reads from ImagePath.
std::string TButton::GetPath() const { return UseMenuPath == 1 ? Game->MenuPath : Game->ImagePath; }

int TButton::Load(const std::string& buttonName, const std::string& mouseOverPicture, const std::string& mouseOverSound,
                  const std::string& clickSound, int frameWidth, int frameHeight, int frames) {
    SetName(buttonName);
    // The button needs channels of its own only when the game has no shared channel object;
    // PlaySound and Kill make the same distinction.
    if (!Game->Channels) {
        ChannelMouseOver = platform::GetAudio().AllocChannel();
        ChannelClick = platform::GetAudio().AllocChannel();
    }
    LoadImages(buttonName, mouseOverPicture, frameWidth, frameHeight, frames);
    // An empty name leaves the sound null, which PlaySound takes as silence.
    if (!mouseOverSound.empty()) SoundMouseOver = TGameSound::Create(Game->SoundPath + mouseOverSound + ".wav", 0);
    if (!clickSound.empty()) SoundClick = TGameSound::Create(Game->SoundPath + clickSound + ".wav", 0);
    // Init follows the picture loads so that GetSize runs with the normal picture in place.
    Init();
    return 0;
}

int TButton::LoadImages(const std::string& picture, const std::string& mouseOverPicture, int frameWidth,
                        int frameHeight, int frames) {
    const std::string folder = GetPath();
    // Loaded mid-handled like every picture, then handled at the top-left corner, where a
    // button's position is.
    image = TGameImage::CreateAuto(folder + picture + ".png", frameWidth, frameHeight, 0, frames, -1, 1);
    image->MidHandle(0);
    if (!mouseOverPicture.empty()) {
        ImageMouseOver =
            TGameImage::CreateAuto(folder + mouseOverPicture + ".png", frameWidth, frameHeight, 0, frames, -1, 1);
        ImageMouseOver->MidHandle(0);
    }
    return 0;
}

int TButton::LoadDisabled(const std::string& picture) {
    ImageDisabled = TGameImage::Create(GetPath() + picture + ".png", -1, 0);
    ImageDisabled->MidHandle(0);
    return 0;
}

// Loading this picture also switches on the hold after a click: without it Click never starts
// MouseClickCounter, and the next press is accepted straight away.
int TButton::LoadMouseClick(const std::string& picture, int milliseconds) {
    ImageMouseClick = TGameImage::Create(GetPath() + picture + ".png", -1, 0);
    ImageMouseClick->MidHandle(0);
    MouseClickDuration = Game->CalcAnimLength(milliseconds);
    return 0;
}

int TButton::Init() {
    TSprite::Init();
    GetSize();
    ClearClick();
    return 0;
}

int TButton::CentreX(float newY) {
    x = static_cast<float>((ScreenWidth - w) / 2);
    y = static_cast<float>(static_cast<int>(newY));
    return 0;
}

int TButton::MoveBy(float byX, float byY) {
    x += byX;
    y += byY;
    if (Caption) {
        Caption->X += byX;
        Caption->Y += byY;
    }
    return 0;
}

// Going through MoveBy keeps the caption's distance: a move from x 100 to 130 takes a caption at
// 150 to 180.
int TButton::MoveTo(float newX, float newY) { return MoveBy(newX - x, newY - y); }

int TButton::SetupCaption(const std::string& text, const std::shared_ptr<platform::ImageFont>& imageFont,
                          const std::shared_ptr<TColor>& color, const std::shared_ptr<TShadow>& shadow,
                          const std::shared_ptr<TBitmapFont>& bitmapFont, const std::shared_ptr<TColor>& inverseColor) {
    Caption = TLabel::CreateSpecial(text, x + w2, y + h2, 1, 0);
    Caption->CentreVertically = 1;
    Caption->Init(imageFont, color, shadow, 0, bitmapFont, inverseColor, "");
    return 0;
}

int TButton::SetupCaptionDown(const std::shared_ptr<TColor>& color, float scale, float offsetX, float offsetY) {
    CaptionDownColor = color;
    CaptionDownScale = scale;
    CaptionDownOffsetX = offsetX;
    CaptionDownOffsetY = offsetY;
    return 0;
}

// Only stores the settings; the glow itself starts in FixedGlowOnMOActivate, on hover or on a
// simulated click.
int TButton::SetFixedGlowOnMO(float glowMax, float glowSpeed, int useMouseOverPicture) {
    FixedGlowOnMO = 1;
    FixedGlowOnMOUseMO = useMouseOverPicture;
    GlowMax = glowMax;
    GlowSpeed = glowSpeed;
    return 0;
}

int TButton::SetAutoGlow(float min, float max, float glowSpeed, int onMouseOver) {
    SetGlow(3, max, glowSpeed, min, max);
    AutoGlowOnMO = onMouseOver;
    return 0;
}

// A max of 1 or less leaves growth off. With max 1.2, speeds 0.03 and 0.01 and a Delta of 1, the
// button is full size after 7 ticks of hovering and back to normal about 20 ticks after the mouse
// leaves.
int TButton::SetupScaleOnMO(float max, float upSpeed, float downSpeed) {
    ScaleOnMOMax = max;
    ScaleOnMOUpSpeed = upSpeed;
    ScaleOnMODownSpeed = downSpeed;
    return 0;
}

int TButton::SetupMouseRepeat(int initialDelay, int repeatDelay) {
    MouseRepeat = TMouseRepeat::Create(initialDelay, repeatDelay);
    return 0;
}

int TButton::ClearClick() {
    Clicked = 0;
    MouseClickCounter = 0;
    MouseOver = 0;
    Glow = 0;
    return 0;
}

// Hover and click sounds both check NoSound, so this pass updates the state silently and the next
// Manage is audible again.
int TButton::ManageNoSound() {
    NoSound = 1;
    Manage();
    NoSound = 0;
    return 0;
}

int TButton::ManageScaleOnMO() {
    if (ScaleOnMO > 1) {
        ScaleOnMO -= ScaleOnMODownSpeed * Delta;
        // Stopping at exactly 1 matters, since drawing treats anything above 1 as grown.
        if (ScaleOnMO < 1) ScaleOnMO = 1;
    }
    return 0;
}

int TButton::Manage() {
    const bool handled = Active != 0 && (Disabled == 0 || (Disabled == 1 && ClickDisabled == 1));
    bool over = false;
    if (!handled) {
        MouseOver = 0;
        Clicked = 0;
        // A hover glow is still advanced while the button is out of use, rather than freezing at
        // its last strength.
        if (FixedGlowOnMO == 1) ManageGlow();
    } else {
        ManageAnim();
        if (GlowMode > 0) ManageGlow();

        // The rectangle of the normal picture at the button's own place; growth, scale and
        // the drawing offset do not count.
        const float px = static_cast<float>(Game->Mouse->x);
        const float py = static_cast<float>(Game->Mouse->y);
        // The right and bottom edges are excluded: with x 100 and w 50, mouse positions 100 to 149
        // hit and 150 does not, so two buttons side by side never both react.
        over = x <= px && px < x + w && y <= py && py < y + h;
        if (over && MouseOverUserFunction && MouseOverUserFunction() != 0) over = false;

        if (over) {
            // During the hold after a click the hover state is left as it was, so no hover sound
            // plays over the pressed picture.
            if (MouseClickCounter == 0) {
                if (MouseOver == 0 && NoSound == 0) PlayMouseOver();
                MouseOver = 1;
            }
            FixedGlowOnMOActivate();
            // A click lives for one tick: what was clicked last tick is not this tick's
            // click, and must neither stand in for a refused press nor silence a new one.
            Clicked = 0;
            // A repeat result of 2 asks for the second click sound. When the repeat reports 0, the
            // ordinary mouse button check still gets its turn.
            const int repeat = MouseRepeat ? MouseRepeat->GetButton() : 0;
            if (repeat != 0) {
                Click(repeat == 2 ? 1 : 0);
            } else if (Game->Mouse->GetMh(1) != 0) {
                Click(0);
            }
            if (ScaleOnMOMax > 1) {
                ScaleOnMO += ScaleOnMOUpSpeed * Delta;
                if (ScaleOnMO > ScaleOnMOMax) ScaleOnMO = ScaleOnMOMax;
            }
        } else {
            MouseOver = 0;
            Clicked = 0;
        }

        // The keys work wherever the mouse is. This runs after the hover step has cleared Clicked,
        // so a key click survives until the owner reads it.
        if (OKButton != 0) {
            // Space is taken from the key layer even when it does not click.
            if (InputKeyHit(platform::KEY_ENTER) != 0) {
                SimulateClick();
            } else if (InputKeyHit(platform::KEY_SPACE) != 0 && OKButtonUseSpace != 0) {
                SimulateClick();
            }
        }
    }
    if (!over) ManageScaleOnMO();
    // The countdown runs after the input, so the tick of the click already uses up one step. With
    // a duration of 6 and a Delta of 1, the next five ticks refuse a click and the sixth accepts
    // one. The clamp to 0 is needed because Click compares the counter with exactly 0.
    if (MouseClickCounter > 0) {
        MouseClickCounter -= Delta;
        if (MouseClickCounter < 0) MouseClickCounter = 0;
    }
    return 0;
}

int TButton::Click(int second) {
    if (!(MouseClickCounter == 0 || ClickWhenDown == 1)) return 0;
    // A second click accepted within the same tick finds Clicked already set and stays silent. A
    // second-type click without its own sound falls back to the normal one.
    if (Clicked == 0 && NoSound == 0) {
        if (second != 0 && SoundClick2) {
            PlayClick2();
        } else {
            PlayClick();
        }
    }
    Clicked = 1;
    if (ImageMouseClick) MouseClickCounter = MouseClickDuration;
    return 1;
}

int TButton::SimulateClick() {
    // The glow has to start before Click, because Click may set MouseClickCounter and a running
    // counter blocks the glow.
    FixedGlowOnMOActivate();
    if (Click(0) != 0) MouseOver = 1;
    return 0;
}

int TButton::FixedGlowOnMOActivate() {
    if (FixedGlowOnMO == 1 && MouseClickCounter == 0) SetGlow(2, GlowMax, GlowSpeed, 0, GlowMax);
    return 0;
}

void TButton::PlaySound(const std::shared_ptr<TGameSound>& sound, ChannelPtr& channel) {
    if (!sound) return;
    if (Game->Channels) {
        Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
    } else {
        sound->PlayInChannel(channel, 0.0f);
    }
}

int TButton::PlayMouseOver() {
    PlaySound(SoundMouseOver, ChannelMouseOver);
    return 0;
}
int TButton::PlayClick() {
    PlaySound(SoundClick, ChannelClick);
    return 0;
}
int TButton::PlayClick2() {
    PlaySound(SoundClick2, ChannelClick);
    return 0;
}

int TButton::Precache() {
    // Pictures that were never loaded are null and are skipped.
    for (const auto& picture : {image, ImageMouseOver, ImageDisabled, ImageMouseClick}) {
        if (picture) picture->Precache();
    }
    return 0;
}

// Stops only channels the button allocated itself; sounds sent through the shared channel object
// play on. Pictures stay loaded, while the caption has to be set up again.
int TButton::Kill() {
    if (!Game->Channels) {
        ChannelStop(ChannelMouseOver);
        ChannelStop(ChannelClick);
    }
    ChannelMouseOver = nullptr;
    ChannelClick = nullptr;
    Caption = nullptr;
    MouseRepeat = nullptr;
    return 0;
}

// Relies on Draw having saved the caption's rounding in OldRoundedCoords. Rounding is off during
// growth so that the text can sit at fractional positions.
int TButton::DrawCaption() {
    if (!Caption) return 0;
    const bool grown = ScaleOnMO > 1;
    if (grown) {
        platform::GetGraphics().SetScale(ScaleOnMO, ScaleOnMO);
        Caption->RoundCoords = 0;
    }
    Caption->Draw(0, 0, 0);
    if (grown) Caption->RoundCoords = OldRoundedCoords;
    return 0;
}

// The shadow goes first so that the picture covers it. Alpha is set again after the light pass, so
// the caption drawn next still gets the button's own value.
void TButton::DrawState(const std::shared_ptr<TGameImage>& picture, int pictureFrame, int glow) {
    auto& gfx = platform::GetGraphics();
    DrawShadow(picture, 0, 0);
    gfx.DrawImage(*picture->image, x, y, pictureFrame);
    if (glow) {
        DrawLight(Glow, 1, 1, 1, picture == image ? nullptr : picture);
        if (UseAlpha != 0) gfx.SetAlpha(Alpha);
    }
}

int TButton::Draw() {
    if (Active == 0 && AlwaysDraw == 0) return 0;
    if (!image) return 0;
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    // The position and scale fields are changed for the length of this call and put back at the
    // end, so a return added in between would leave the button displaced.
    const float savedX = x, savedY = y;
    x += offx;
    y += offy;
    if (UseAlpha != 0) gfx.SetAlpha(Alpha);
    if (Caption) OldRoundedCoords = Caption->RoundCoords;

    const float savedScaleX = ScaleX, savedScaleY = ScaleY;
    const bool grown = ScaleOnMO > 1;
    if (grown) {
        // Grow about the centre; the shadow and glow passes grow with it through ScaleX/Y.
        gfx.SetScale(ScaleOnMO, ScaleOnMO);
        // A picture 100 wide at scale 1.2 moves 10 to the left and is drawn 120 wide, which keeps
        // its centre in place.
        x += image->image->Width() * (1 - ScaleOnMO) / 2;
        y += image->image->Height() * (1 - ScaleOnMO) / 2;
        ScaleX = ScaleOnMO;
        ScaleY = ScaleOnMO;
    } else {
        gfx.SetScale(ScaleX, ScaleY);
    }

    const bool glowing = GlowMode > 0 && Glow > 0;
    // The order of these branches is the priority: pressed, hovered, disabled, normal. A disabled
    // button that still tracks the mouse therefore shows its mouse-over picture while hovered.
    if (MouseClickCounter > 0 && ImageMouseClick) {
        DrawState(ImageMouseClick, 0, glowing);
        if (Caption) {
            if (CaptionDownColor) {
                Caption->ApplyCustomColor(CaptionDownColor);
            } else {
                Caption->Apply();
            }
            const bool rescaled = CaptionDownScale != 1 || grown;
            if (rescaled) Caption->RoundCoords = 0;
            float s = CaptionDownScale;
            if (grown) {
                gfx.SetScale(ScaleOnMO, ScaleOnMO);
                // For a caption without a bitmap font, a pressed scale of 0.9 at growth 1.2
                // becomes 1.08; with a bitmap font it stays 0.9.
                if (!Caption->BitmapFont) s *= ScaleOnMO;
            }
            // Only a scale that was applied is put back: the caption's bitmap font is shared,
            // and restoring a scale never saved would shrink every later text in it to nothing.
            const bool applied = CaptionDownScale != 1;
            if (applied) Caption->ApplyScale(s);
            Caption->Draw(CaptionDownOffsetX * ScaleOnMO, CaptionDownOffsetY * ScaleOnMO, 0);
            if (applied) Caption->RestoreScale();
            if (rescaled) Caption->RoundCoords = OldRoundedCoords;
        }
    } else if ((MouseOver != 0 && ImageMouseOver) || (FixedGlowOnMOUseMO != 0 && glowing)) {
        // A missing mouse-over picture shows the normal one.
        const auto& picture = ImageMouseOver ? ImageMouseOver : image;
        // An automatic glow set up without its mouse-over option is left out while this picture
        // shows.
        DrawState(picture, frame, glowing && (FixedGlowOnMO != 0 || AutoGlowOnMO != 0));
        if (Caption) {
            Caption->ApplyInverse();
            DrawCaption();
        }
    } else if (Disabled != 0) {
        if (ImageDisabled) {
            DrawState(ImageDisabled, 0, 0);
        } else {
            DrawState(image, frame, 0);
        }
        if (Caption) {
            if (CaptionDisabledColor) {
                Caption->ApplyCustomColor(CaptionDisabledColor);
            } else {
                Caption->Apply();
            }
            DrawCaption();
        }
    } else {
        DrawState(image, frame, glowing);
        if (Caption) {
            Caption->Apply();
            DrawCaption();
        }
    }

    x = savedX;
    y = savedY;
    // Alpha and scale belong to the shared graphics object, so they go back to 1 for whatever is
    // drawn next.
    if (UseAlpha != 0) gfx.SetAlpha(1);
    ScaleX = savedScaleX;
    ScaleY = savedScaleY;
    gfx.SetScale(1, 1);
    return 1;
}
