// The craft puzzle's moves: clicks counted on release, selecting, swapping and turning tiles,
// locking those home and upright with their "+1" pop-ups, and the crafter's face and hands.
#include <utility>

#include "framework/base/globals.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/minigames/craft/craft_game_screen.h"
#include "platform/random.h"

namespace {

constexpr float kSelectedScale = 0.95f, kMovableScale = 0.9f, kLockedScale = 1.0f;
constexpr float kSelectedGlow = 0.35f;
constexpr int kQuarterTurn = 90, kFullTurn = 360;
constexpr int kHandsMs = 350, kHandFrames = 5;
constexpr int kFaceFrames = 5;
constexpr int kFaceMinMs = 300, kFaceMaxMs = 1000;
constexpr int kFaceWaitMinMs = 1200, kFaceWaitMaxMs = 4000;
constexpr int kPopUpStepMs = 10;
constexpr float kPopUpRise = -1.0f, kPopUpFade = 0.02f;
constexpr int kForward = 1;

// Keeps a tile and the sprite attached to it, when it has one, at the same scale, so the two never
// differ in size.
void Scale(TSprite& tile, float scale) {
    tile.SetScaleXY(scale, scale);
    if (tile.AttachedSprite) tile.AttachedSprite->SetScaleXY(scale, scale);
}

}  // namespace

// True for a tile that exists and is not locked. The range check comes first, so an index outside
// the board is never used on the Tile array.
bool TCraftGameScreen::Movable(std::uint16_t tile) const {
    return tile < TILES && Tile[tile] && Tile[tile]->active != 0;
}

// One tick of play; true means the board is solved. The face and hands are advanced before
// anything can return, so they keep moving while a button is held and after the last tile is
// locked.
bool TCraftGameScreen::TileSwapMain() {
    ManageBlinkingAnimation();
    ManageCraftingAnimation();
    if (tiletally == TILES) return true;
    const auto& mouse = *Game->Mouse;
    // A click counts when the button comes up; the right button wins when both are held.
    if (mouse.b1 != 0 || mouse.b2 != 0) {
        // Rewritten on each tick with a button down, so the last such tick decides what the
        // release does: if right is let go before left, the move becomes a left click.
        mousepressed = mouse.b2 != 0 ? PRESSED_RIGHT : PRESSED_LEFT;
        return false;
    }
    if (mousepressed != PRESSED_NONE) {
        ActOnRelease(mousepressed);
        mousepressed = PRESSED_NONE;
    }
    // Checked right after the move, so the tick that locks the last tile starts the outro counter
    // and switches off the quit button. Later ticks return at the check above and don't start it
    // again.
    if (tiletally == TILES) {
        outrocounter->Activate();
        if (auto quit = Menu->FindButton("QuitButton")) quit->Active = 0;
        return true;
    }
    return false;
}

// Left selects a tile, then swaps it with the next one clicked. Right turns the selected tile
// wherever the mouse is, or the tile under the mouse when none is selected. Moves that change the
// board run the position test, as a swap or a turn may bring a tile home.
void TCraftGameScreen::ActOnRelease(std::uint16_t button) {
    if (button == PRESSED_LEFT) {
        if (t1e == NOTCHOSEN) {
            t1e = ScanTiles(0);
            if (Movable(t1e)) SelectTile(t1e);
            return;
        }
        t2e = ScanTiles(0);
        if (!Movable(t2e)) return;  // the first selection stays
        // Clicking the selected tile again passes this point with t2e equal to t1e: the swap moves
        // nothing, but it ends the selection.
        SelectTile(t2e);
        SwapTiles();
        StartCraftingAnimation();
        RunPositionTest();
        return;
    }
    if (t1e != NOTCHOSEN) {
        RotateTile(t1e);
        RunPositionTest();
        StartCraftingAnimation();
        return;
    }
    pte = ScanTiles(0);
    if (pte == NOTCHOSEN) return;
    RotateTile(pte);
    RunPositionTest();
    StartCraftingAnimation();
}

std::uint16_t TCraftGameScreen::ScanTiles(int) {
    const float mx = static_cast<float>(Game->Mouse->x);
    const float my = static_cast<float>(Game->Mouse->y);
    for (std::uint16_t i = 0; i < TILES; ++i) {
        if (!Movable(i)) continue;
        const auto& tile = *Tile[i];
        // The tile's own size, whatever its scale; halves are whole pixels.
        const float half_w = static_cast<float>(tile.w / 2);
        const float half_h = static_cast<float>(tile.h / 2);
        // Edges belong to the tile, so neighbours share a line and the lower index wins. With a
        // width of 110, a tile at x 346 covers 291 to 401 and one at 456 covers 401 to 511; a
        // click at 401 takes whichever comes first in Tile.
        if (mx >= tile.x - half_w && mx <= tile.x + half_w && my >= tile.y - half_h && my <= tile.y + half_h) {
            return i;
        }
    }
    return NOTCHOSEN;
}

int TCraftGameScreen::SelectTile(std::uint16_t tile) {
    if (tile >= TILES) return 0;
    Tile[tile]->SetGlow(1, kSelectedGlow, 1, 0, 1);
    Scale(*Tile[tile], kSelectedScale);
    return 0;
}

// Changes only the look, not t1e or t2e. The scale depends on active: a tile still in play goes
// back to 0.9, a locked one to full size.
void TCraftGameScreen::Unselect(std::uint16_t tile) {
    if (tile >= TILES || !Tile[tile]) return;
    auto& sprite = *Tile[tile];
    sprite.SetGlow(0, 0, 1, 0, 1);
    Scale(sprite, sprite.active != 0 ? kMovableScale : kLockedScale);
}

// Given a tile, restores that tile's look and leaves the selection as it is. Given NOTCHOSEN,
// restores both selected tiles and empties t1e and t2e.
int TCraftGameScreen::DeselectTiles(std::uint16_t tile) {
    if (tile != NOTCHOSEN) {
        Unselect(tile);
        return 0;
    }
    for (auto* selected : {&t1e, &t2e}) {
        if (*selected == NOTCHOSEN) continue;
        Unselect(*selected);
        *selected = NOTCHOSEN;
    }
    return 0;
}

// Needs t1e and t2e to be valid tiles, which ActOnRelease checks first. Only the current place is
// exchanged: the home (ox, oy) and the rotation stay with each tile.
int TCraftGameScreen::SwapTiles() {
    auto& first = *Tile[t1e];
    auto& second = *Tile[t2e];
    std::swap(first.x, second.x);
    std::swap(first.y, second.y);
    for (auto* tile : {&first, &second}) {
        if (tile->AttachedSprite) tile->AttachedSprite->SetPosition(tile->x, tile->y);
    }
    Game->GameSoundPlay(swapchannel, swapsound, 0);
    // Comes last because it empties t1e and t2e, which the swap above still needed.
    DeselectTiles(NOTCHOSEN);
    return 0;
}

int TCraftGameScreen::RotateTile(std::uint16_t tile) {
    auto& sprite = *Tile[tile];
    sprite.Rotation += kQuarterTurn;
    // Keeps the rotation at 0, 90, 180 or 270: a turn from 270 gives 360, which becomes 0, the
    // upright value the position test looks for.
    if (sprite.Rotation >= kFullTurn || sprite.Rotation < 0) sprite.Rotation = 0;
    Game->GameSoundPlay(rotateChannel, rotatesound, 0);
    return 0;
}

int TCraftGameScreen::StartCraftingAnimation() {
    Crafters_Hands->SetupAnim(kHandFrames, kHandsMs, kForward, 0, 0, 0, 0);
    return 0;
}

// Looks at the whole board, since one swap can bring two tiles home and lock both. Tiles locked
// earlier are skipped, so they are not counted twice.
int TCraftGameScreen::RunPositionTest() {
    for (std::uint16_t i = 0; i < TILES; ++i) {
        if (!Movable(i)) continue;
        const auto& tile = *Tile[i];
        // Exact comparison works because moves exchange stored positions and never compute new
        // ones.
        if (tile.x != tile.ox || tile.y != tile.oy) continue;
        if (tile.Rotation == 0) {
            Lock(i);
        } else {
            Crafters_Face = Crafter_Nuts;
        }
    }
    return 0;
}

// Takes the tile out of play and counts it. With active at 0, Movable refuses it, so it can't be
// clicked, swapped or tested again.
void TCraftGameScreen::Lock(std::uint16_t i) {
    auto& tile = *Tile[i];
    Game->GameSoundPlay(rightspotchannel, rightspotsound, 0);
    DeselectTiles(i);
    tile.active = 0;
    tile.SetGlow(0, 0, 1, 0, 1);
    tile.Alpha = 1;
    // Has to follow DeselectTiles, which ran while the tile was still active and so set the
    // smaller movable scale.
    Scale(tile, kLockedScale);
    Crafters_Face = Crafter_Ooo;
    crafttally = static_cast<std::uint16_t>(crafttally + tilevalue);
    ++tiletally;
    SetupCraftCounter(tile.x, tile.y);
    // Ends the selection as well, or a tile locked by a turn would stay chosen for the next swap.
    t1e = t2e = NOTCHOSEN;
}

int TCraftGameScreen::SetupCraftCounter(float x, float y) {
    auto popup = TGameObject::Create(ImageBank->Find(CraftCounterName), x, y);
    popup->dy = kPopUpRise;
    CraftCounters.push_back(popup);
    return 0;
}

int TCraftGameScreen::ManageCraftCounters() {
    if (CraftCounters.empty() || !CraftCounterCounter) return 0;
    // The pop-ups share one counter and so step together, once each time it runs out.
    if (CraftCounterCounter->Manage() != 1) return 0;
    for (auto it = CraftCounters.begin(); it != CraftCounters.end();) {
        auto& popup = **it;
        popup.Move();
        popup.Alpha -= kPopUpFade;
        // With a fade of 0.02, a pop-up that starts at Alpha 1 lasts about 50 steps before it
        // drops below zero and is removed.
        if (popup.Alpha < 0) {
            it = CraftCounters.erase(it);
        } else {
            ++it;
        }
    }
    CraftCounterCounter = TCounter::Create(kPopUpStepMs, 1);
    return 0;
}

// With blinkstate 0 it waits for the counter, otherwise it plays the current face. A face set by a
// move during the wait is animated when the counter ends, and then gives way to the calm one.
int TCraftGameScreen::ManageBlinkingAnimation() {
    if (blinkstate == 0) {
        if (blinkcounter->Manage() == 1) {
            blinkcounter->Stop();
            Crafters_Face->SetupAnim(kFaceFrames, platform::Rand(kFaceMinMs, kFaceMaxMs), kForward, 0, 0, 0, 0);
            blinkstate = 1;
        }
        return 0;
    }
    // A face put up by a lock or a wrong turn while another played starts its own animation.
    if (Crafters_Face->FramesTotal <= 1) {
        Crafters_Face->SetupAnim(kFaceFrames, platform::Rand(kFaceMinMs, kFaceMaxMs), kForward, 0, 0, 0, 0);
        return 0;
    }
    if (Crafters_Face->ManageAnim() == 1) {
        // The face that played rests on its first frame again.
        Crafters_Face->StopAnim();
        platform::SeedRandomFromClock();
        // Set after StopAnim, which must reach the face that has just played and not the calm one.
        Crafters_Face = Crafter_Calm;
        blinkcounter = TCounter::Create(platform::Rand(kFaceWaitMinMs, kFaceWaitMaxMs), 1);
        blinkstate = 0;
    }
    return 0;
}

int TCraftGameScreen::ManageCraftingAnimation() {
    Crafters_Hands->ManageAnim();
    return 0;
}
