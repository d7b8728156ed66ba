/*
 * Keeps rows of text, a selected row and a window of visible rows that starts at TopIndex. Manage
 * takes TopIndex from the scroll bar, turns clicks and arrow keys into SetIndex calls and times
 * double clicks; SetIndex moves the window to the selection and hands the position back to the
 * bar. Drawing and click testing place rows by the same arithmetic on Box, LineHeight and Scale,
 * so a change to one has to be made in the other. Call SetCoords before SetupFont, or
 * CalcLineHeight afterwards, because the rounded height and DisplayLines come from the box.
 */
#include "framework/toolkit/list_box.h"

#include <cmath>

#include "framework/base/bitmap_font.h"
#include "framework/base/color.h"
#include "framework/base/draw_helpers.h"
#include "framework/base/font.h"
#include "framework/base/globals.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/input.h"
#include "framework/toolkit/box.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/key_repeat.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/scroll_bar.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"

std::shared_ptr<TListBox> TListBox::Create(int first, int gap, int centred, int drawBox, int doubleClickMs) {
    auto list = std::make_shared<TListBox>();
    list->Init(first, gap, centred, drawBox);
    list->Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1), nullptr, 0, nullptr, nullptr, "");
    list->Box = TBox::Create(0, 0, 0, 0, TColor::Create(0, 0, 0, 1));
    list->HighlightCol = TColor::Create(0, 0, 150, 1);
    list->Strings.clear();
    list->DoubleClickTime = Game->CalcAnimLength(doubleClickMs);
    list->UpKeyRepeat = TKeyRepeat::Create(400, 100);
    list->DownKeyRepeat = TKeyRepeat::Create(400, 100);
    // The list needs a channel of its own only when the game has no shared Channels. PlayClick and
    // Kill choose by the same test.
    if (!Game->Channels) list->ClickChannel = platform::GetAudio().AllocChannel();
    return list;
}

int TListBox::Init(int first, int gap, int centred, int drawBox) {
    TextBorder = first;
    Gap = gap;
    Centred = centred;
    DrawBox = drawBox;
    return 0;
}

int TListBox::SetCoords(float x, float y, float w, float h) {
    Box->X = x;
    Box->Y = y;
    Box->W = w;
    Box->H = h;
    return 0;
}

int TListBox::SetupFont(const std::shared_ptr<platform::ImageFont>& imageFont, const std::shared_ptr<TColor>& color,
                        const std::shared_ptr<TShadow>& shadow, const std::shared_ptr<TBitmapFont>& bitmapFont,
                        const std::shared_ptr<TColor>& inverseColor) {
    Font->Init(imageFont, color, shadow, 0, bitmapFont, inverseColor, "");
    // The row height depends on the font's H, so it is worked out after the new font is in place.
    CalcLineHeight();
    if (bitmapFont) OldScale = bitmapFont->ScaleFactor;
    return 0;
}

int TListBox::SetupBox(const std::shared_ptr<TColor>& color) {
    Box->Color = color;
    return 0;
}

int TListBox::SetClickSound(const std::shared_ptr<TGameSound>& sound) {
    ClickSound = sound;
    // The bar's two buttons get the same sound, so attach the scroll bar before calling this.
    if (ScrollBar && ScrollBar->Menu) {
        for (const auto& name : {ScrollBar->UpName, ScrollBar->DownName}) {
            if (auto button = ScrollBar->Menu->FindButton(name)) button->SoundClick = sound;
        }
    }
    return 0;
}

int TListBox::CalcLineHeight() {
    // An H of 17.6 with a Gap of 5 gives 18 + 10 = 28. A box 200 high is then cut to 196 when
    // RoundHeight is set, and DisplayLines becomes 7.
    LineHeight = static_cast<int>(std::floor(Font->H + 0.5f)) + 2 * Gap;
    // Stops before the divisions below; the box height and DisplayLines stay as they were.
    if (LineHeight <= 0) return 0;
    if (RoundHeight != 0) Box->H = std::floor(Box->H / LineHeight) * LineHeight;
    DisplayLines = static_cast<int>(Box->H / LineHeight);
    return 0;
}

int TListBox::ClearIndex() {
    Index = -1;
    Clicked = -1;
    Value.clear();
    return 0;
}

int TListBox::SetIndex(int row) {
    if (row < 0 || row >= Count()) row = -1;
    Index = row;
    if (row == -1) {
        Value.clear();
    } else {
        Value = Strings[static_cast<std::size_t>(row)];
        if (Index < TopIndex) TopIndex = Index;
        // Scrolls down just far enough to make the selection the last visible row: Index 12 with a
        // Limit of 5 needs a TopIndex of at least 8.
        if (Limit > 0 && TopIndex < Index - (Limit - 1)) TopIndex = Index - (Limit - 1);
    }
    // The bar has to follow, because the next Manage copies its Value into TopIndex and would
    // otherwise undo the scrolling.
    if (ScrollBar) {
        ScrollBar->SliderSetPosition(TopIndex);
        ScrollBar->ValueCalc();
        ScrollBar->DisableButtons();
    }
    return 0;
}

// Keeps the last page full: with 20 rows and a Limit of 5, asking for row 18 gives 15. An attached
// scroll bar is not moved, and the next Manage takes TopIndex from it again.
int TListBox::SetTopIndex(int row) {
    TopIndex = row < 0 ? 0 : row;
    if (TopIndex + Limit > Count() - 1) {
        TopIndex = Count() - Limit;
        if (TopIndex < 0) TopIndex = 0;
    }
    return 0;
}

// Returns the row after the last visible one, for use as a loop bound: with 20 rows, a Limit of 5
// and a TopIndex of 18 it is 20, not 23.
int TListBox::GetTempLimit() const {
    if (Limit == 0 || TopIndex + Limit > Count()) return Count();
    return TopIndex + Limit;
}

int TListBox::GetIndexY() const {
    if (Index == -1) return 0;
    return static_cast<int>(Box->Y + (Index - TopIndex) * LineHeight * Scale);
}

// Reading the row also clears it, which lets Manage start the double-click timer again. While a
// row waits here unread, a new click on a row sets the timer to 0.
int TListBox::GetDoubleClicked() {
    const int row = DoubleClicked;
    DoubleClicked = -1;
    return row;
}

int TListBox::PlayClick() {
    if (!ClickSound) return 0;
    if (Game->Channels) {
        Game->Channels->PlayGameSound(ClickSound, nullptr, 1.0f, 0.0f);
    } else {
        ClickSound->PlayInChannel(ClickChannel, 0.0f);
    }
    return 0;
}

int TListBox::Manage() {
    if (ScrollBar) {
        ScrollBar->Manage();
        // Taken over before the click test, so that a click is matched against the rows at their
        // scrolled places.
        TopIndex = ScrollBar->Value;
    }
    if (Game->Mouse->GetMh(1) != 0) {
        const float px = static_cast<float>(Game->Mouse->x);
        const float py = static_cast<float>(Game->Mouse->y);
        const int last = GetTempLimit();
        for (int i = TopIndex; i < last; ++i) {
            const int r = i - TopIndex;
            const bool inX = px >= Box->X && px < Box->X + Box->W * Scale;
            const bool inY = py > Box->Y + r * LineHeight * Scale && py < Box->Y + (r + 1) * LineHeight * Scale;
            if (!inX || !inY) continue;
            // Compared before SetIndex below changes Index; afterwards a quick click on a
            // different row would pass for a double click too.
            if (DoubleClickCounter > 0 && i == Index) {
                DoubleClicked = i;
            } else {
                PlayClick();
            }
            SetIndex(i);
            DoubleClickCounter = DoubleClicked == -1 ? DoubleClickTime : 0;
            break;
        }
    }
    if (ArrowKeysMoveHighlight != 0) {
        // GetKey stands first so that it runs on each pass, even with the selection at the top.
        // Behind the Index test it could miss a release and carry old delays into the next press.
        if (UpKeyRepeat->GetKey(platform::KEY_UP) == 1 && Index > 0) {
            PlayClick();
            SetIndex(Index - 1);
        }
        // With nothing selected Index is -1, so this key selects row 0 if the list has rows, while
        // the up key does nothing.
        if (DownKeyRepeat->GetKey(platform::KEY_DOWN) == 1 && Index < Count() - 1) {
            PlayClick();
            SetIndex(Index + 1);
        }
    }
    if (DoubleClickCounter > 0) DoubleClickCounter -= Delta;
    return 0;
}

int TListBox::DrawHighlight() {
    // A selection scrolled out of the window stays selected but gets no bar.
    if (Index < 0 || Index < TopIndex || Index >= GetTempLimit()) return 0;
    HighlightCol->Apply();
    platform::GetGraphics().DrawRect(Box->X, Box->Y + (Index - TopIndex) * LineHeight * Scale, Box->W * Scale,
                                     LineHeight * Scale);
    HighlightCol->Restore();
    return 0;
}

int TListBox::Draw() {
    auto& gfx = platform::GetGraphics();
    if (Background && Background->image)
        gfx.DrawImage(*Background->image, Box->X + BackgroundOffsetX, Box->Y + BackgroundOffsetY, 0);
    if (DrawBox != 0) Box->Draw();

    float tx = Box->X + TextBorder * Scale;
    int alignment = 0;
    if (Centred != 0) {
        tx = Box->X + Box->W / 2 * Scale;
        alignment = 1;
    }
    float ty = Box->Y + (Gap + LineYOffset) * Scale;

    // HighlightUnder decides whether the bar goes behind the text here or over it after the rows
    // are drawn.
    if (HighlightUnder != 0) DrawHighlight();
    Font->Apply();
    const auto& bitmap = Font->BitmapFont;
    if (bitmap) {
        // Saved now, not when the font was set up: the font is shared and may have been given
        // to the list another way or rescaled since.
        OldScale = bitmap->ScaleFactor;
        bitmap->ScaleFactor = Scale;
    } else {
        gfx.SetScale(Scale, Scale);
    }

    const int last = GetTempLimit();
    for (int i = TopIndex; i < last; ++i) {
        const bool selected = i == Index;
        // LockedArray may be shorter than Strings; rows beyond its end count as unlocked.
        const bool locked = i < static_cast<int>(LockedArray.size()) && LockedArray[static_cast<std::size_t>(i)] != 0;
        std::shared_ptr<TColor> color = Font->Color;
        bool recoloured = false;
        if (selected && Font->InverseColor) {
            color = Font->InverseColor;
            recoloured = true;
        } else if (locked && LockedColor) {
            color = LockedColor;
            recoloured = true;
        }
        if (recoloured) color->Apply();

        float alpha = Font->Color ? Font->Color->Alpha : 1.0f;
        // The inverse colour wins over the locked one for a selected row, but a locked row still
        // takes its opacity from LockedColor.
        if (locked && LockedColor) alpha = LockedColor->Alpha;
        const bool shadowed = Font->Shadow && !(selected && NoShadowOnHighlighted == 1);
        if (shadowed) {
            Font->Shadow->ApplyToText();
            TextAlpha = alpha;
        } else {
            gfx.SetAlpha(alpha);
        }
        const std::string& text = Strings[static_cast<std::size_t>(i)];
        if (bitmap) {
            // Positions are rounded only at a scale of exactly 1.
            const int round = Scale == 1 ? 1 : 0;
            if (shadowed) {
                bitmap->DrawAlignedWithShadow(text, tx, ty, alignment, round, round);
            } else {
                bitmap->DrawAligned(text, tx, ty, alignment, round, round, 0);
            }
        } else {
            DrawTextAligned(text, tx, ty, shadowed ? 1 : 0, alignment, 1);
        }
        ty += LineHeight * Scale;
        // Brings back the font's usual colour, so that the next row does not inherit this one's.
        if (recoloured) Font->Apply();
    }

    if (bitmap) {
        bitmap->ScaleFactor = OldScale;
    } else {
        gfx.SetScale(1, 1);
    }
    if (Font->Color) {
        Font->Color->Restore();
    } else {
        gfx.SetColor(255, 255, 255);
        gfx.SetAlpha(1);
    }
    if (HighlightUnder == 0) DrawHighlight();
    if (ScrollBar) ScrollBar->Draw();
    return 0;
}

// Stops the click channel only when the list allocated it itself; the shared Channels are left
// alone, and so is the scroll bar.
int TListBox::Kill() {
    if (Box) Box->Kill();
    if (Font) Font->Kill();
    Strings.clear();
    HighlightCol = nullptr;
    if (!Game->Channels) ChannelStop(ClickChannel);
    ClickChannel = nullptr;
    return 0;
}
