#pragma once
// What the heroine has made and collected (grade, craft and comic tokens), her six statistics
// as bars with level badges, and her wardrobe: arrows page through her outfits, and the outfit
// shown when the screen is left is the one she wears. OK opens the tutorial, Exit the hub.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/screens.h"

class TBitmapFont;
class TDialogYesNo;
class TDress;
class TGameObject;

class TInventoryScreen : public TScreen {
public:
    static constexpr int STAT_ROWS = 6;
    static constexpr int BADGES = 3;

    // One statistic's row: frame, scaled bar and label picture.
    struct StatRow {
        std::shared_ptr<TGameObject> back;
        std::shared_ptr<TGameObject> bar;
        std::shared_ptr<TGameObject> label;
    };

    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::string A_Grades, B_Grades, C_Grades, Crafts, Comics;
    std::array<float, 2> A_XY{}, B_XY{}, C_XY{}, Craft_XY{}, Comics_XY{};
    // Technical skill, social skill, health, stress, inspiration, renown.
    std::array<StatRow, STAT_ROWS> statrows;
    std::shared_ptr<TGameObject> statbar_level;
    std::shared_ptr<TGameObject> statbar_social_level;
    std::shared_ptr<TGameObject> statbar_renown_level;
    std::shared_ptr<TGameObject> stats_deco;
    std::shared_ptr<TGameObject> whiteout;
    std::shared_ptr<TDress> displaydress;
    std::vector<std::string> dressnames;
    std::uint16_t de = 0;
    float dressnameX = 0.0f;
    std::vector<std::string> dressdetails;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;
    virtual int MainLogic();
    virtual int MainDraw();

    // The x at which `text` stands centred in `width` pixels from `x` (measured in `bmfont`).
    static float CenterText(const std::string& text, float x, float width, TBitmapFont& bmfont);
    virtual int LoadStatusBars();
    virtual int SetUpStatusBarScales();
    virtual int DrawStatusBars();
    virtual int KillStatusBars();

    // The share of a statistic's bar, within 0 and 1, for the row of that index.
    static float BarFraction(int row);
    // The bank name of the level badge for a level ("statbar_text_leveler" and two digits).
    static std::string BadgeName(std::int32_t level);

private:
    void LoadCounts();
    void LoadWardrobe();
    // The outfit at `de` shown, with its name and detail lines.
    void ShowDress();
};
