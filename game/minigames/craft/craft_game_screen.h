#pragma once
// The craft puzzle: a picture cut into a 4 by 4 board of tiles, shuffled, put back by swapping
// tiles with two left clicks and turning one a quarter with a right click. A tile home and
// upright locks and counts a craft; a solved board adds its level's bonus. Leaving pays the
// crafts as "Token - Crafts" (nothing after a confirmed quit) and lets a turn pass.
//
// The operations are spread over two files by concern:
//   craft_game_screen.cpp  entry, board level, shuffle, the Escape and quit questions, frame,
//                          leaving
//   craft_moves.cpp        clicks, swaps, turns, locks, the "+1" pop-ups and the crafter
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "framework/shell/game.h"
#include "game/screens/screens.h"

class TCounter;
class TDialogYesNo;
class TGameObject;
class TGameSound;
class TSprite;

class TCraftGameScreen : public TScreen {
public:
    static constexpr std::uint16_t NOTCHOSEN = 16;
    static constexpr int TILES = 16;
    // screenmode values.
    static constexpr std::uint16_t MODE_IDLE = 0;
    static constexpr std::uint16_t MODE_PLAY = 1;
    static constexpr std::uint16_t MODE_OUTRO = 2;
    // mousepressed values.
    static constexpr std::uint16_t PRESSED_NONE = 0;
    static constexpr std::uint16_t PRESSED_LEFT = 1;
    static constexpr std::uint16_t PRESSED_RIGHT = 2;

    std::shared_ptr<TGameObject> outro;
    std::shared_ptr<TSprite> Crafter_Calm, Crafter_Ooo, Crafter_Nuts;
    std::shared_ptr<TSprite> Crafters_Face;
    std::shared_ptr<TSprite> Crafters_Hands;
    std::shared_ptr<TCounter> blinkcounter;
    std::uint16_t blinkstate = 0;
    std::array<std::shared_ptr<TGameObject>, TILES> Tile{};
    std::uint16_t t1e = NOTCHOSEN, t2e = NOTCHOSEN;
    std::uint16_t pte = NOTCHOSEN;
    std::uint16_t rt = NOTCHOSEN;
    std::string CraftCounterName;
    std::list<std::shared_ptr<TGameObject>> CraftCounters;
    std::shared_ptr<TCounter> CraftCounterCounter;
    std::shared_ptr<TMenu> QuitYesNo;
    std::shared_ptr<TGameObject> QuitYesNoWindow;
    std::uint8_t didquit = 0;  // Yes answered in the quit question
    // The quit question is open; with didquit (Yes answered) it means the visit pays nothing.
    std::uint16_t crafttally = 0;
    std::uint16_t tiletally = 0;
    std::uint16_t tilevalue = 1;
    std::uint16_t endlevelbonus = 0;
    std::uint8_t gameover = 0;
    std::uint16_t mousepressed = PRESSED_NONE;
    std::uint8_t rotationinprogress = 0;
    std::uint16_t screenmode = MODE_IDLE;
    std::shared_ptr<TCounter> outrocounter;
    std::uint16_t players_craft_count = 0;
    std::shared_ptr<TGameSound> rotatesound;
    ChannelPtr rotateChannel;
    std::shared_ptr<TGameSound> rightspotsound;
    ChannelPtr rightspotchannel;
    std::shared_ptr<TGameSound> swapsound;
    ChannelPtr swapchannel;
    std::shared_ptr<TGameSound> quitsound;
    std::shared_ptr<TGameSound> winsound;
    ChannelPtr winchannel;
    std::shared_ptr<TDialogYesNo> DialogYesNo;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    int MainDraw();
    int AssignTileMatchTechBonus();
    int AssignEndLevelBonus(const std::string& level);
    std::string ChooseTileLevel();
    int DeselectTiles(std::uint16_t tile);
    int GiveReward();
    int ManageBlinkingAnimation();
    int ManageCraftingAnimation();
    int ManageCraftCounters();
    int RandomizeTiles();
    int RotateTile(std::uint16_t tile);
    int RunPositionTest();
    std::uint16_t ScanTiles(int flag);
    int SelectTile(std::uint16_t tile);
    int SetupCraftCounter(float x, float y);
    int StartCraftingAnimation();
    int SwapTiles();
    bool TileSwapMain();
    int TileLoad();

private:
    void PlayTick();
    void OutroTick();
    void OpenQuitQuestion();
    void CloseQuitQuestion();
    void ActOnRelease(std::uint16_t button);
    void Unselect(std::uint16_t tile);
    void Lock(std::uint16_t tile);
    bool Movable(std::uint16_t tile) const;
    void DrawNumbers();
    void DrawOutro();
};
