/*
 * Holds the pointer's position and button state and draws it. Update takes a snapshot from the
 * platform, and the totals mb and mh are stored sums, so they have to be recalculated or cleared
 * together with the single buttons. Draw refreshes the position once more in windowed mode, then
 * paints particles, the second image, the main image and the user's drawing, in that order.
 */
#include "framework/shell/mouse_pointer.h"

#include "framework/shell/game.h"
#include "platform/graphics.h"
#include "platform/input.h"

TMousePointer::TMousePointer() : ParticleList(MakePointerParticleList()) {}

int TMousePointer::On() {
    Active = 1;
    return 0;
}

int TMousePointer::Off() {
    Active = 0;
    if (ParticleList) ParticleList->Clear();
    return 0;
}

int TMousePointer::Load(const std::string& name) {
    Image = LoadImageOrDie(Game->ImagePath + name + Ext, -1);
    if (Image) Image->SetHandle(static_cast<float>(offsetx), static_cast<float>(offsety));
    CalcSize();
    return 0;
}

int TMousePointer::CalcSize() {
    w = Image ? Image->Width() : 0;
    h = Image ? Image->Height() : 0;
    return 0;
}

int TMousePointer::Update() {
    auto& input = platform::GetInput();
    x = input.MouseX();
    y = input.MouseY();
    b1 = input.MouseDown(1);
    b2 = input.MouseDown(2);
    b3 = input.MouseDown(3);
    // Overwritten by the next Update, so a click not read by then is gone from here.
    h1 = input.MouseHit(1);
    h2 = input.MouseHit(2);
    h3 = input.MouseHit(3);
    CalcButtonTotals();
    return 0;
}

int TMousePointer::Manage() {
    if (!Active) return 0;
    if (ParticleFunc) {
        ParticleFunc();
        if (ParticleList) ParticleList->Manage();
    }
    return 1;
}

// When either lookup fails, x and y keep their last values. A cursor at screen x 500 with ClientX
// 100 is 400 in the window, which is then converted to logical coordinates.
int TMousePointer::UpdateCoords() {
    int sx = 0, sy = 0;
    if (!platform::GetInput().CursorScreenPosition(sx, sy)) return 0;
    int cx = 0, cy = 0;
    if (!GetGameClientOrigin(cx, cy)) return 0;
    Game->SetClientCoords();
    platform::GetGraphics().WindowToLogical(sx - Game->ClientX, sy - Game->ClientY, x, y);
    return 0;
}

int TMousePointer::ClearButtons() {
    b1 = b2 = b3 = 0;
    mb = 0;
    ClearMouseHit();
    return 0;
}

int TMousePointer::ClearMouseHit() {
    h1 = h2 = h3 = 0;
    mh = 0;
    return 0;
}

int TMousePointer::GetMb() const { return mb; }

int TMousePointer::GetMh(int clear) {
    // Taken before the clearing, which zeroes mh as well.
    const int value = mh;
    if (clear != 0) ClearMouseHit();
    return value;
}

int TMousePointer::CalcButtonTotals() {
    mb = b1 + b2 + b3;
    mh = h1 + h2 + h3;
    return 0;
}

int TMousePointer::Draw() {
    // Comes before the Active test, so the position stays current while the pointer is hidden.
    if (Game && Game->FullScreen == 0) UpdateCoords();
    if (!Active) return 0;
    if (ParticleList) ParticleList->Draw();  // under the pointer
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetRotation(static_cast<float>(Rotation));
    if (Image2) {
        gfx.SetScale(Image2Scale, Image2Scale);
        gfx.DrawImage(*Image2, static_cast<float>(x + Image2xoff), static_cast<float>(y + Image2yoff), Image2Frame);
        // The scale belongs to Image2 alone and would otherwise carry over to the main image; the
        // rotation applies to both and is undone before UserDraw.
        gfx.SetScale(1.0f, 1.0f);
    }
    if (!Image) {
        gfx.Plot(static_cast<float>(x), static_cast<float>(y));
    } else {
        gfx.DrawImage(*Image, static_cast<float>(x), static_cast<float>(y), ImageFrame);
    }
    gfx.SetRotation(0.0f);
    if (UserDraw) UserDraw(x, y);
    return 0;
}
