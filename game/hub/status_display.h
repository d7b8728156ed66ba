#pragma once
// The hub's status display: six statistic rows, a caption and three level badges that slide in
// from the right, hold, show the change since the hub was last left, show a level change with
// what lies in the new level, turn and slide out. A click sends everything straight out.
#include <array>
#include <cstdint>
#include <memory>

#include "framework/shell/game.h"

class TAnimation;
class TGameObject;
class TGameSound;
class TPlayer;

class TStatusDisplay {
public:
    // The resting stage: nothing shown.
    static constexpr std::uint16_t HIDE_STATBARS = 6;
    static constexpr int STAT_ROWS = 6;

    bool havespillover = false;
    int techspill = 0;
    std::shared_ptr<TAnimation> StatusBarSet_Anim;
    std::shared_ptr<TGameObject> techskill_statbar_back, techskill_statbar_bar;
    bool havesocialspill = false;
    int socialspill = 0;
    std::shared_ptr<TGameObject> socialskill_statbar_back, socialskill_statbar_bar;
    std::shared_ptr<TGameObject> health_statbar_back, health_statbar_bar;
    std::shared_ptr<TGameObject> stress_statbar_back, stress_statbar_bar;
    std::shared_ptr<TGameObject> inspire_statbar_back, inspire_statbar_bar;
    bool haverenownspill = false;
    int renownspill = 0;
    std::shared_ptr<TGameObject> renown_statbar_back, renown_statbar_bar;
    std::shared_ptr<TGameObject> statbar_text;
    std::shared_ptr<TGameObject> statbar_level, statbar_sociallevel, statbar_renownlevel;
    std::shared_ptr<TGameSound> statbar_set_enter, statbar_set_exit;
    ChannelPtr statbar_set_Channel;
    bool play_statbar_slide_sounds = true;
    ChannelPtr levelup_channel, levelup_social_channel, levelup_renown_channel;
    std::shared_ptr<TGameSound> levelup_sound, leveldown_sound;
    std::array<float, STAT_ROWS> scalerate{};
    std::array<std::uint16_t, STAT_ROWS> movement{};
    std::uint16_t lastmove = 0;
    std::uint16_t onmove = HIDE_STATBARS;
    // The display's phase counter (one phase per tick) and its number of phases.
    int statusphase = 0;
    int statusphases = 0;
    bool haveleveledup = false, haveleveledupsocial = false, haveleveleduprenown = false, haveleveleddownrenown = false;

    std::shared_ptr<TGameSound> metersound;
    ChannelPtr meterchannel;
    bool doplayexitsound = false;

    int LoadStatusBars();
    int LoadSupportBars();
    int SetUpStatBarsStartingPositions();
    int SetUpStatBarsStartingScales();
    int SetSocialStatBarStartingScales();
    int SetRenownStatBarStartingScales();
    int SetUpMeterAnimation();
    int StartStatBarMovement();
    int ManageStatusBarsAnimation();
    bool TestStatBarMovement();
    int MoveStatusBars();
    int ScaleStatusBars();
    int ScaleTechBar();
    int ReverseStatBarDirection();
    int RushOnScreen();
    int SetupOverSpillAnimation();
    int SetSocialStatBarOverSpillStartingScales();
    int SetRenownStatBarOverSpillStartingScales();
    int StopStatBarMovement();
    int KillStatusBars();
    int DrawStatusBars();
    int LoadTechnicalLevelDisplay(const TPlayer& heroine);
    int LoadSocialLevelDisplay(const TPlayer& heroine);
    int LoadRenownLevelDisplay(const TPlayer& heroine);

private:
    struct Row;
    std::array<Row, STAT_ROWS> Rows();
    void ForEachRowSprite(void (*action)(TGameObject&));
    void ApplyRates();
    void RemakeLevelBadge(std::shared_ptr<TGameObject>& badge, int level, float x, float y);
    // The starting lengths of a bar counted in social points (the social skill and renown), from
    // the snapshot's points and level to the heroine's.
    void SetSocialPointsBarStartingScales(const std::shared_ptr<TGameObject>& bar, int wasPoints, int wasLevel,
                                          int isPoints, int isLevel, bool leveledUp, bool leveledDown);
};
