// The hub's status display: six statistic rows, a caption and three level badges slide in from
// the right, hold, show the change since the hub was last left, show a level change with what
// lies in the new level, turn and slide out. A click sends everything straight out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/fast_tally.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/status_display.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "platform/audio.h"

namespace {

constexpr float ROW_X = 483;
constexpr float ROW_Y[TStatusDisplay::STAT_ROWS] = {104, 150, 196, 242, 288, 334};
constexpr const char* ROW_FRAME = "statbar_back";
constexpr const char* ROW_BAR = "statbar_bar";
constexpr const char* RISE_OVERLAY = "statbar_bar_yellow";
constexpr const char* FALL_OVERLAY = "statbar_bar_red";
constexpr const char* RISE_NAME = "YELLOW";
constexpr const char* FALL_NAME = "RED";
constexpr const char* CAPTION = "statbar_text";
constexpr float CAPTION_X = 572, CAPTION_Y = 288;
constexpr const char* BADGE = "statbar_text_leveler";
// Badge offsets count from the caption's resting x of 572: technical skill rests at 632, social
// skill and renown at 602.
constexpr float TECH_BADGE_DX = 60, TECH_BADGE_Y = 127;
constexpr float SOCIAL_BADGE_DX = 30, SOCIAL_BADGE_Y = 172;
constexpr float RENOWN_BADGE_DX = 30, RENOWN_BADGE_Y = 356;
constexpr int FIRST_LEVEL = 1, TOP_LEVEL = 10;
constexpr const char* SLIDE_SOUND = "incbin::Data/sound/slider01.ogg";
constexpr const char* LEVEL_UP_SOUND = "incbin::Data/sound/bell_positive_25.wav";

// Technical skill has levels of 100 points, social skill and renown levels of 10.
constexpr int TECH_LEVEL_POINTS = 100;
constexpr int SOCIAL_LEVEL_POINTS = 10;

// Stage lengths in milliseconds, turned into ticks at the logic rate.
constexpr float SLIDE_MS = 500, HOLD_MS = 800, STAGE_MS = 500;
// Stands in for a computed length when the logic rate is 0, which would otherwise be divided by.
constexpr int TICKS_WITHOUT_RATE = 10;

// The values index `movement`, and TestStatBarMovement reaches the next stage by adding one, so
// they must stay in playing order without gaps.
enum Stage : std::uint16_t { SLIDE_IN = 0, HOLD = 1, CHANGE = 2, SPILL_OVER = 3, TURN = 4, SLIDE_OUT = 5 };
// Must follow the order of Rows(), which ROW_Y, scalerate and the spill flags in ScaleTechBar
// share.
enum RowIndex { TECH = 0, SOCIAL = 1, HEALTH = 2, STRESS = 3, INSPIRATION = 4, RENOWN = 5 };

ChannelPtr NewChannel() { return platform::GetAudio().AllocChannel(); }

void Play(ChannelPtr& channel, const std::shared_ptr<TGameSound>& sound) {
    if (Game) Game->GameSoundPlay(channel, sound, 0.0f);
}

// A row picture with its handle at its top-left corner, off screen to the right.
std::shared_ptr<TGameObject> RowSprite(const char* picture, float y) {
    auto image = ImageBank->Find(picture);
    auto sprite = TGameObject::Create(image, ROW_X, y);
    // cx keeps the resting x and ox the start off screen; the slide is computed from these two. On
    // a screen 1024 wide a picture 200 wide starts at 1224.
    sprite->cx = sprite->x;
    sprite->ox = static_cast<float>(ScreenWidth + sprite->w);
    sprite->x = sprite->ox;
    // With the handle at the left edge a change of ScaleX stretches the bar to the right and
    // leaves its start in place.
    image->MidHandle(0);
    return sprite;
}

// A centred picture recorded at its resting place and moved off screen.
std::shared_ptr<TGameObject> OffScreenSprite(const std::string& picture, float x, float y) {
    auto sprite = TGameObject::Create(ImageBank->Find(picture), x, y);
    sprite->cx = x;
    sprite->ox = static_cast<float>(ScreenWidth + sprite->w);
    sprite->x = sprite->ox;
    return sprite;
}

// Levels outside the badges' pictures never happen in play; a heroine not yet set up would
// otherwise stop the game on a missing picture.
std::string BadgePicture(int level) {
    char number[8];
    // Two digits with a leading zero: level 3 ends in "03", level 0 is raised to "01" and level 12
    // lowered to "10".
    std::snprintf(number, sizeof number, "%02d", std::clamp(level, FIRST_LEVEL, TOP_LEVEL));
    return std::string(BADGE) + number;
}

// Points within the current level: 250 at level 2 gives 50. Below 100 the value stands for itself,
// so 80 at level 1 gives 80 and not -20.
float TechProgress(int value, int level) {
    if (value < TECH_LEVEL_POINTS) return static_cast<float>(value);
    return static_cast<float>(value - TECH_LEVEL_POINTS * level);
}
float SocialProgress(int value, int level) { return static_cast<float>(value - SOCIAL_LEVEL_POINTS * level); }

// A bar has an overlay only when its value changed, so a null result serves throughout as the sign
// for "nothing to animate". The pointer is borrowed from the bar and ends with it.
TSprite* Overlay(const std::shared_ptr<TGameObject>& bar) { return bar ? bar->AttachedSprite.get() : nullptr; }

void SetLength(TSprite* sprite, float length) {
    if (sprite) sprite->ScaleX = length;
}

}  // namespace

// One row: its sprites and the raw values it compares.
struct TStatusDisplay::Row {
    // These point at the display's own fields, so LoadStatusBars can create the sprites and
    // KillStatusBars can empty them through a row.
    std::shared_ptr<TGameObject>* back;
    std::shared_ptr<TGameObject>* bar;
    int before;
    int now;
    // For stress a rise is bad news; the flag turns the overlay's colour around and has no effect
    // on the lengths.
    bool stress;
    bool rose() const { return now > before; }
};

// Built anew on each call from the snapshot and the current heroine. The snapshot must therefore
// stay as it is while the display runs, or rose() would change its answer halfway and the wrong
// sprite would be scaled.
std::array<TStatusDisplay::Row, TStatusDisplay::STAT_ROWS> TStatusDisplay::Rows() {
    const TPlayer& was = *PlayerSnapshot;
    const TPlayer& is = *Player;
    return {{
        {&techskill_statbar_back, &techskill_statbar_bar, was.technicalskill, is.technicalskill, false},
        {&socialskill_statbar_back, &socialskill_statbar_bar, was.socialskill, is.socialskill, false},
        {&health_statbar_back, &health_statbar_bar, was.Health, is.Health, false},
        {&stress_statbar_back, &stress_statbar_bar, was.stress, is.stress, true},
        {&inspire_statbar_back, &inspire_statbar_bar, was.inspiration, is.inspiration, false},
        {&renown_statbar_back, &renown_statbar_bar, was.renown, is.renown, false},
    }};
}

// Takes a plain function pointer, so only lambdas without captures fit. Attached overlays are not
// visited.
void TStatusDisplay::ForEachRowSprite(void (*action)(TGameObject&)) {
    for (const Row& row : Rows()) {
        if (*row.back) action(**row.back);
        if (*row.bar) action(**row.bar);
    }
}

// Builds the whole display off screen; StartStatBarMovement then sets it going.
int TStatusDisplay::LoadStatusBars() {
    const auto rows = Rows();
    for (int i = 0; i < STAT_ROWS; ++i) {
        *rows[i].back = RowSprite(ROW_FRAME, ROW_Y[i]);
        *rows[i].bar = RowSprite(ROW_BAR, ROW_Y[i]);
    }
    statbar_text = OffScreenSprite(CAPTION, CAPTION_X, CAPTION_Y);

    const TPlayer& was = *PlayerSnapshot;
    const TPlayer& is = *Player;
    // A changed value starts with the badge of the old level. If the level changed too,
    // RemakeLevelBadge swaps in the new one after the change has been shown.
    const auto shown = [](int before, int now, int oldLevel, int level) { return before != now ? oldLevel : level; };
    const float captionX = statbar_text->cx;
    statbar_level = OffScreenSprite(BadgePicture(shown(was.technicalskill, is.technicalskill, was.level, is.level)),
                                    captionX + TECH_BADGE_DX, TECH_BADGE_Y);
    statbar_sociallevel =
        OffScreenSprite(BadgePicture(shown(was.socialskill, is.socialskill, was.socialLevel, is.socialLevel)),
                        captionX + SOCIAL_BADGE_DX, SOCIAL_BADGE_Y);
    statbar_renownlevel = OffScreenSprite(BadgePicture(shown(was.renown, is.renown, was.renownlevel, is.renownlevel)),
                                          captionX + RENOWN_BADGE_DX, RENOWN_BADGE_Y);

    // The order matters: the overlays must exist before the lengths are set, and the lengths and
    // spill flags must be known before the rates and the number of phases are worked out.
    LoadSupportBars();
    SetUpStatBarsStartingScales();
    SetUpMeterAnimation();

    statbar_set_enter = TGameSound::Create(SLIDE_SOUND, 0);
    statbar_set_exit = TGameSound::Create(SLIDE_SOUND, 0);
    statbar_set_Channel = NewChannel();
    play_statbar_slide_sounds = true;
    levelup_channel = NewChannel();
    levelup_sound = TGameSound::Create(LEVEL_UP_SOUND, 0);
    return 0;
}

int TStatusDisplay::LoadSupportBars() {
    for (const Row& row : Rows()) {
        auto& bar = *row.bar;
        if (!bar) continue;
        // Dropped first, so that an unchanged value ends up without an overlay.
        bar->AttachedSprite.reset();
        if (row.before == row.now) continue;
        // A rise is good news in yellow and a fall bad news in red, except for stress.
        const bool good = row.rose() != row.stress;
        auto overlay = TSprite::CreateFromFile(good ? RISE_OVERLAY : FALL_OVERLAY, bar->x, bar->y, 0, -1);
        overlay->SetName(good ? RISE_NAME : FALL_NAME);
        // The same handle as the bar's, so that both stretch from one left edge.
        overlay->image->MidHandle(0);
        bar->AttachedSprite = overlay;
    }
    return 0;
}

int TStatusDisplay::SetUpStatBarsStartingPositions() {
    ForEachRowSprite([](TGameObject& sprite) { sprite.x = sprite.ox; });
    if (statbar_text) statbar_text->x = statbar_text->ox;
    if (statbar_level) statbar_level->x = statbar_level->ox;
    return 0;
}

// Sets the lengths for the start of the show. The overlay takes the longer of the two values and
// is drawn behind the bar, so the strip that sticks out is the change.
int TStatusDisplay::SetUpStatBarsStartingScales() {
    const TPlayer& was = *PlayerSnapshot;
    const TPlayer& is = *Player;
    const auto lengths = [](const std::shared_ptr<TGameObject>& bar, bool rose, float before, float now, float full,
                            bool levelTop) {
        TSprite* overlay = Overlay(bar);
        if (!overlay) {
            SetLength(bar.get(), levelTop ? 1.0f : Ratio(now, full));
        } else if (rose) {
            SetLength(overlay, Ratio(now, full));
            // For a rise the bar starts at the old length and grows to the overlay. For a fall the
            // overlay starts at the old length and shrinks to the bar.
            SetLength(bar.get(), Ratio(before, full));
        } else {
            SetLength(overlay, Ratio(before, full));
            SetLength(bar.get(), Ratio(now, full));
        }
    };

    // Technical skill: a new level shows the old one filled up first.
    float techBefore = TechProgress(was.technicalskill, was.level);
    float techNow = TechProgress(is.technicalskill, is.level);
    // Going from 180 at level 1 to 230 at level 2, the bar starts at 80 and fills to 100. The
    // remaining 30 become techspill and are shown in the spill-over stage.
    if (is.level > was.level) {
        haveleveledup = true;
        techNow = static_cast<float>(TECH_LEVEL_POINTS);
        // Landing exactly on a level's first point, such as 200, leaves nothing to spill and the
        // extra stage is dropped.
        if (is.technicalskill % TECH_LEVEL_POINTS > 0) {
            havespillover = true;
            techspill = is.technicalskill - TECH_LEVEL_POINTS * is.level;
        }
    }
    if (techskill_statbar_bar) {
        lengths(techskill_statbar_bar, techBefore < techNow, techBefore, techNow, static_cast<float>(TECH_LEVEL_POINTS),
                is.level >= TOP_LEVEL);
    }
    SetSocialStatBarStartingScales();

    // The maximum may have changed as well, so the old value is measured against the old maximum
    // and the new one against the new.
    const auto plain = [&](const std::shared_ptr<TGameObject>& bar, int before, int now, int oldMax, int max) {
        TSprite* overlay = Overlay(bar);
        if (!bar) return;
        if (!overlay) {
            SetLength(bar.get(), Ratio(static_cast<float>(now), static_cast<float>(max)));
        } else if (now > before) {
            SetLength(overlay, Ratio(static_cast<float>(now), static_cast<float>(max)));
            SetLength(bar.get(), Ratio(static_cast<float>(before), static_cast<float>(oldMax)));
        } else {
            SetLength(overlay, Ratio(static_cast<float>(before), static_cast<float>(oldMax)));
            SetLength(bar.get(), Ratio(static_cast<float>(now), static_cast<float>(max)));
        }
    };
    plain(health_statbar_bar, was.Health, is.Health, was.maxhealth, is.maxhealth);
    plain(stress_statbar_bar, was.stress, is.stress, was.maxstress, is.maxstress);
    plain(inspire_statbar_bar, was.inspiration, is.inspiration, was.maxinspiration, is.maxinspiration);
    SetRenownStatBarStartingScales();
    return 0;
}

// Going from 28 at level 2 to 34 at level 3 starts the bar at 8 of 10 with a full overlay and
// leaves a spill of 4. The flags are only raised here; StopStatBarMovement lowers them.
int TStatusDisplay::SetSocialStatBarStartingScales() {
    const TPlayer& was = *PlayerSnapshot;
    const TPlayer& is = *Player;
    if (is.socialLevel > was.socialLevel) {
        haveleveledupsocial = true;
        if (is.socialskill % SOCIAL_LEVEL_POINTS > 0) {
            havesocialspill = true;
            socialspill = is.socialskill - SOCIAL_LEVEL_POINTS * is.socialLevel;
        }
    }
    SetSocialPointsBarStartingScales(socialskill_statbar_bar, was.socialskill, was.socialLevel, is.socialskill,
                                     is.socialLevel, haveleveledupsocial, false);
    return 0;
}

// Renown can also lose a level. From 31 at level 3 to 28 at level 2 the overlay starts at 1 of 10
// and the spill is 8.
int TStatusDisplay::SetRenownStatBarStartingScales() {
    const TPlayer& was = *PlayerSnapshot;
    const TPlayer& is = *Player;
    haveleveleduprenown = is.renownlevel > was.renownlevel;
    haveleveleddownrenown = is.renownlevel < was.renownlevel;
    if ((haveleveleduprenown || haveleveleddownrenown) && is.renown % SOCIAL_LEVEL_POINTS > 0) {
        haverenownspill = true;
        renownspill = is.renown - SOCIAL_LEVEL_POINTS * is.renownlevel;
    }
    SetSocialPointsBarStartingScales(renown_statbar_bar, was.renown, was.renownlevel, is.renown, is.renownlevel,
                                     haveleveleduprenown, haveleveleddownrenown);
    return 0;
}

void TStatusDisplay::SetSocialPointsBarStartingScales(const std::shared_ptr<TGameObject>& bar, int wasPoints,
                                                      int wasLevel, int isPoints, int isLevel, bool leveledUp,
                                                      bool leveledDown) {
    if (!bar) return;
    const float full = static_cast<float>(SOCIAL_LEVEL_POINTS);
    const float before = SocialProgress(wasPoints, wasLevel);
    const float now = SocialProgress(isPoints, isLevel);
    TSprite* overlay = Overlay(bar);
    if (!overlay) {
        SetLength(bar.get(), isLevel >= TOP_LEVEL ? 1.0f : Ratio(now, full));
    } else if (leveledUp) {
        // The new level's points are left out at first: the overlay is full, so the bar fills up
        // the old level.
        SetLength(overlay, 1.0f);
        SetLength(bar.get(), Ratio(before, full));
    } else if (leveledDown) {
        // The bar waits hidden for the new level's part in the spill-over stage.
        SetLength(overlay, Ratio(before, full));
        // With the bar at 0, ApplyRates makes the overlay shrink to nothing, which empties the old
        // level before the new one appears.
        bar->ScaleX = 0.0f;
        bar->ScaleY = 0.0f;
    } else if (isPoints > wasPoints) {
        SetLength(overlay, Ratio(now, full));
        SetLength(bar.get(), Ratio(before, full));
    } else {
        SetLength(overlay, Ratio(before, full));
        SetLength(bar.get(), Ratio(now, full));
    }
}

// Turns the stage lengths into ticks and derives the speeds and rates from them. At 16 ms a tick
// the slide in takes 31 ticks, the hold 50 and the other stages 32 each.
int TStatusDisplay::SetUpMeterAnimation() {
    const float ms = Game->FixedRateLogic->MS;
    float ticks = ms > 0.0f ? SLIDE_MS / ms : static_cast<float>(TICKS_WITHOUT_RATE);
    if (ticks <= 0.0f) ticks = 1.0f;
    const auto stage = [ms](float length) {
        return static_cast<std::uint16_t>(ms > 0.0f ? std::ceil(length / ms) : TICKS_WITHOUT_RATE);
    };
    movement = {static_cast<std::uint16_t>(ticks),
                stage(HOLD_MS),
                stage(STAGE_MS),
                stage(STAGE_MS),
                stage(STAGE_MS),
                stage(STAGE_MS)};

    if (techskill_statbar_back) {
        // Negative, because the resting place lies to the left of the start. Rows share one speed,
        // so frames and bars stay together.
        const float dx = (techskill_statbar_back->cx - techskill_statbar_back->ox) / ticks;
        for (const Row& row : Rows()) {
            if (*row.back) (*row.back)->dx = dx;
            if (*row.bar) (*row.bar)->dx = dx;
        }
    }
    for (auto* sprite : {&statbar_text, &statbar_level, &statbar_sociallevel, &statbar_renownlevel}) {
        if (*sprite) (*sprite)->dx = ((*sprite)->cx - (*sprite)->ox) / movement[SLIDE_IN];
    }
    // Divides by the length of the change stage, so `movement` must be filled first.
    ApplyRates();

    // One phase per tick; the phases are counted here (statusphase) so that no phase table is
    // needed for the hundreds of ticks the display lasts.
    StatusBarSet_Anim = TAnimation::Create(static_cast<int>(ms), 0, 0, 1);
    statusphases = 1;
    for (int s = SLIDE_IN; s <= SLIDE_OUT; ++s) {
        // The spill-over stage counts only when something spills. With the 16 ms lengths that
        // makes 210 phases with a spill and 178 without.
        if (s == SPILL_OVER && !(havespillover || havesocialspill || haverenownspill)) continue;
        statusphases += movement[s];
    }
    statusphase = 0;
    return 0;
}

// The change of length per tick, negative for a fall. A rise from 0.3 to 0.5 over 32 ticks gives
// 0.00625.
void TStatusDisplay::ApplyRates() {
    const auto rows = Rows();
    for (int i = 0; i < STAT_ROWS; ++i) {
        const auto& bar = *rows[i].bar;
        TSprite* overlay = Overlay(bar);
        if (!bar || !overlay) {
            scalerate[i] = 0.0f;
        } else if (rows[i].rose()) {
            scalerate[i] = (overlay->ScaleX - bar->ScaleX) / movement[CHANGE];
        } else {
            scalerate[i] = (bar->ScaleX - overlay->ScaleX) / movement[CHANGE];
        }
    }
}

int TStatusDisplay::StartStatBarMovement() {
    if (StatusBarSet_Anim) StatusBarSet_Anim->Start();
    statusphase = 0;
    onmove = SLIDE_IN;
    // Starts at 1 because the phase is raised before the first test. A slide of 31 ticks thus
    // moves at phases 1 to 31 and ends at phase 32.
    lastmove = 1;
    return 0;
}

int TStatusDisplay::ManageStatusBarsAnimation() {
    // A click counts once, since the stage is SLIDE_OUT afterwards. The phase count is not
    // shortened, so StopStatBarMovement still waits for it to wrap to 0.
    if (Game->Mouse->mh >= 1 && onmove != SLIDE_OUT) {
        RushOnScreen();
        onmove = SLIDE_OUT;
    }
    if (StatusBarSet_Anim && StatusBarSet_Anim->Manage() == 1) {
        // The last phase ends the timer, which then stands at phase 0.
        statusphase = statusphase + 1 >= statusphases ? 0 : statusphase + 1;
        switch (onmove) {
            case SLIDE_IN:
                // Here the test comes first, so the tick that ends the stage makes no further
                // move.
                if (TestStatBarMovement()) MoveStatusBars();
                break;
            case HOLD: TestStatBarMovement(); break;
            case CHANGE:
                // Scaling comes before the test, so the last tick of the stage still counts and
                // bar and overlay meet after the full number of steps.
                ScaleStatusBars();
                TestStatBarMovement();
                break;
            case SPILL_OVER:
                ScaleTechBar();
                TestStatBarMovement();
                break;
            case TURN:
                ReverseStatBarDirection();
                TestStatBarMovement();
                break;
            case SLIDE_OUT:
                if (doplayexitsound) {
                    Play(statbar_set_Channel, statbar_set_exit);
                    doplayexitsound = false;
                }
                if (TestStatBarMovement()) MoveStatusBars();
                break;
            default: break;
        }
        // The phase was raised above, so 0 here means that the count has wrapped and the show is
        // over.
        if (statusphase == 0) StopStatBarMovement();
    }
    return 0;
}

// True while the current stage goes on. On the tick that ends it this moves to the next stage,
// does that stage's opening work and returns false.
bool TStatusDisplay::TestStatBarMovement() {
    // Past the last stage `movement` has no entry to compare with.
    if (onmove >= HIDE_STATBARS) return false;
    // lastmove is the phase at which the stage began, so the difference is the number of ticks
    // spent in it.
    if (statusphase - lastmove != movement[onmove]) return true;
    ++onmove;
    const bool spill = havespillover || havesocialspill || haverenownspill;
    if (onmove == SPILL_OVER) {
        if (spill) {
            SetupOverSpillAnimation();
            Play(meterchannel, metersound);
        } else if (meterchannel) {
            meterchannel->Stop();
        }
        // Badges change at this point even when nothing spills: 180 to 200 points gives a new
        // badge and then goes straight on to the turn.
        if (haveleveledup) {
            RemakeLevelBadge(statbar_level, Player->level, statbar_level ? statbar_level->x : 0, TECH_BADGE_Y);
            meterchannel = NewChannel();
            Play(levelup_channel, levelup_sound);
        }
        if (haveleveledupsocial) {
            SetSocialStatBarOverSpillStartingScales();
            RemakeLevelBadge(statbar_sociallevel, Player->socialLevel, statbar_sociallevel ? statbar_sociallevel->x : 0,
                             SOCIAL_BADGE_Y);
            meterchannel = NewChannel();
            Play(levelup_social_channel, levelup_sound);
        }
        if (haveleveleduprenown || haveleveleddownrenown) {
            RemakeLevelBadge(statbar_renownlevel, Player->renownlevel, statbar_renownlevel ? statbar_renownlevel->x : 0,
                             RENOWN_BADGE_Y);
            SetRenownStatBarOverSpillStartingScales();
            meterchannel = NewChannel();
            Play(levelup_renown_channel, haveleveleduprenown ? levelup_sound : leveldown_sound);
        }
    }
    if (onmove == CHANGE) {
        meterchannel = NewChannel();
        Play(meterchannel, metersound);
    }
    // Must agree with SetUpMeterAnimation, which leaves this stage out of the phase count under
    // the same condition. Otherwise the count would end before or after the slide out.
    if (onmove == SPILL_OVER && !spill) ++onmove;
    if (onmove == SLIDE_OUT) doplayexitsound = true;
    lastmove = static_cast<std::uint16_t>(statusphase);
    return false;
}

void TStatusDisplay::RemakeLevelBadge(std::shared_ptr<TGameObject>& badge, int level, float x, float y) {
    // The new badge stands where the old one stood and rests there.
    const float speed = badge ? badge->dx : 0.0f;
    badge = TGameObject::Create(ImageBank->Find(BadgePicture(level)), x, y);
    badge->cx = x;
    badge->ox = static_cast<float>(ScreenWidth + badge->w);
    badge->dx = speed;
}

// Each overlay is carried along through its bar; captions and badges have no attached picture to
// move.
int TStatusDisplay::MoveStatusBars() {
    for (const Row& row : Rows()) {
        for (auto* sprite : {row.back, row.bar}) {
            if (!*sprite) continue;
            (*sprite)->Move();
            (*sprite)->MoveAttachedSprite();
        }
    }
    for (auto* sprite : {&statbar_text, &statbar_level, &statbar_sociallevel, &statbar_renownlevel}) {
        if (*sprite) (*sprite)->Move();
    }
    return 0;
}

// Rows without an overlay are skipped. In the others the bar grows to the overlay on a rise, or
// the overlay shrinks to the bar on a fall.
int TStatusDisplay::ScaleStatusBars() {
    const auto rows = Rows();
    for (int i = 0; i < STAT_ROWS; ++i) {
        const auto& bar = *rows[i].bar;
        TSprite* overlay = Overlay(bar);
        if (!bar || !overlay) continue;
        if (rows[i].rose()) {
            bar->ScaleX += scalerate[i];
        } else {
            overlay->ScaleX += scalerate[i];
        }
    }
    return 0;
}

// Handles all three rows that can spill. It uses the rates from SetupOverSpillAnimation, which
// divide by the length of the change stage; that fits because both stages last STAGE_MS.
int TStatusDisplay::ScaleTechBar() {
    const auto rows = Rows();
    const bool spilled[STAT_ROWS] = {havespillover, havesocialspill, false, false, false, haverenownspill};
    for (int i = 0; i < STAT_ROWS; ++i) {
        const auto& bar = *rows[i].bar;
        TSprite* overlay = Overlay(bar);
        if (!spilled[i] || !bar || !overlay) continue;
        if (rows[i].rose()) {
            bar->ScaleX += scalerate[i];
        } else {
            overlay->ScaleX += scalerate[i];
        }
    }
    return 0;
}

// Runs on each tick of the turn. Taking the absolute value makes the repeats harmless: the speed
// stays positive and so points to the right.
int TStatusDisplay::ReverseStatBarDirection() {
    const float speed = techskill_statbar_back ? std::fabs(techskill_statbar_back->dx) : 0.0f;
    for (const Row& row : Rows()) {
        if (*row.back) (*row.back)->dx = speed;
        if (*row.bar) (*row.bar)->dx = speed;
    }
    for (auto* sprite : {&statbar_text, &statbar_level, &statbar_sociallevel, &statbar_renownlevel}) {
        if (*sprite) (*sprite)->dx = speed;
    }
    if (meterchannel) meterchannel->Stop();
    meterchannel = NewChannel();
    return 0;
}

// Puts everything at its resting place first, so a click in the middle of the slide in still gives
// a full slide out. The overlays are set by hand because they are not rows of their own.
int TStatusDisplay::RushOnScreen() {
    const float restX = techskill_statbar_back ? techskill_statbar_back->cx : ROW_X;
    for (const Row& row : Rows()) {
        for (auto* sprite : {row.back, row.bar}) {
            if (!*sprite) continue;
            (*sprite)->x = restX;
            if ((*sprite)->AttachedSprite) (*sprite)->AttachedSprite->x = restX;
        }
    }
    for (auto* sprite : {&statbar_text, &statbar_level, &statbar_sociallevel, &statbar_renownlevel}) {
        if (*sprite) (*sprite)->x = (*sprite)->cx;
    }
    // The slide out is counted from this phase.
    lastmove = static_cast<std::uint16_t>(statusphase);
    ReverseStatBarDirection();
    if (meterchannel) meterchannel->Pause();
    // Played here because a click skips the stage change that would raise doplayexitsound.
    Play(statbar_set_Channel, statbar_set_exit);
    return 0;
}

// Starts the bars again for the new level and works out new rates for the rows that spill. A
// technical spill of 30 gives a bar at 0, an overlay at 0.3 and, over 32 ticks, a rate of
// 0.009375.
int TStatusDisplay::SetupOverSpillAnimation() {
    const auto rows = Rows();
    const auto recompute = [&](int i) {
        const auto& bar = *rows[i].bar;
        TSprite* overlay = Overlay(bar);
        if (!bar || !overlay) return;
        scalerate[i] = rows[i].rose() ? (overlay->ScaleX - bar->ScaleX) / movement[CHANGE]
                                      : (bar->ScaleX - overlay->ScaleX) / movement[CHANGE];
    };
    if (havespillover && techskill_statbar_bar) {
        SetLength(techskill_statbar_bar.get(), 0.0f);
        SetLength(Overlay(techskill_statbar_bar),
                  Ratio(static_cast<float>(techspill), static_cast<float>(TECH_LEVEL_POINTS)));
        recompute(TECH);
    }
    if (havesocialspill) {
        SetSocialStatBarOverSpillStartingScales();
        recompute(SOCIAL);
    }
    if (haverenownspill) {
        SetRenownStatBarOverSpillStartingScales();
        recompute(RENOWN);
    } else if (haveleveleduprenown || haveleveleddownrenown) {
        SetRenownStatBarOverSpillStartingScales();
    }
    return 0;
}

// Computes the spill again from the heroine, so it also works when none was recorded: 30 points at
// level 3 give 0, and the bar is emptied for the new level.
int TStatusDisplay::SetSocialStatBarOverSpillStartingScales() {
    socialspill = Player->socialskill - SOCIAL_LEVEL_POINTS * Player->socialLevel;
    SetLength(Overlay(socialskill_statbar_bar),
              Ratio(static_cast<float>(socialspill), static_cast<float>(SOCIAL_LEVEL_POINTS)));
    SetLength(socialskill_statbar_bar.get(), 0.0f);
    return 0;
}

int TStatusDisplay::SetRenownStatBarOverSpillStartingScales() {
    renownspill = Player->renown - SOCIAL_LEVEL_POINTS * Player->renownlevel;
    const float part = Ratio(static_cast<float>(renownspill), static_cast<float>(SOCIAL_LEVEL_POINTS));
    TSprite* overlay = Overlay(renown_statbar_bar);
    if (haveleveleduprenown) {
        if (renownspill != 0) {
            SetLength(overlay, part);
            SetLength(renown_statbar_bar.get(), 0.0f);
        } else if (Player->renownlevel >= 2 && Player->renownlevel <= 9) {
            SetLength(overlay, 0.0f);
            SetLength(renown_statbar_bar.get(), 0.0f);
        }
    } else if (haveleveleddownrenown) {
        // After a lost level the overlay starts full and shrinks to the bar: 28 points at level 2
        // leave the bar at 0.8. ScaleY is put back because the bar was hidden by setting both
        // scales to 0.
        SetLength(overlay, 1.0f);
        SetLength(renown_statbar_bar.get(), part);
        if (renown_statbar_bar) renown_statbar_bar->ScaleY = 1.0f;
    }
    return 0;
}

// Sprites are stopped before KillStatusBars releases them. The flags and spills are cleared for
// the next show, because the technical and social ones are only raised during setup.
int TStatusDisplay::StopStatBarMovement() {
    ForEachRowSprite([](TGameObject& sprite) { sprite.Stop(); });
    if (statbar_text) statbar_text->Stop();
    if (statbar_level) statbar_level->Stop();
    onmove = HIDE_STATBARS;
    havespillover = havesocialspill = haverenownspill = false;
    techspill = socialspill = renownspill = 0;
    haveleveledup = haveleveledupsocial = haveleveleduprenown = haveleveleddownrenown = false;
    KillStatusBars();
    return 0;
}

int TStatusDisplay::KillStatusBars() {
    // Without the timer ManageStatusBarsAnimation no longer advances any phase.
    StatusBarSet_Anim.reset();
    for (const Row& row : Rows()) {
        for (auto* sprite : {row.back, row.bar}) {
            if (*sprite) (*sprite)->Kill();
            // `sprite` points at the display's own field, so this empties the field and not a
            // copy.
            sprite->reset();
        }
    }
    if (statbar_text) statbar_text->Kill();
    statbar_text.reset();
    if (statbar_level) statbar_level->Kill();
    statbar_level.reset();
    return 0;
}

int TStatusDisplay::DrawStatusBars() {
    for (const Row& row : Rows()) {
        if (*row.back) (*row.back)->Draw();
        // Drawn between frame and bar: the bar covers the shared part and leaves the difference in
        // colour.
        if (TSprite* overlay = Overlay(*row.bar)) overlay->Draw();
        if (*row.bar) (*row.bar)->Draw();
    }
    for (auto* sprite : {&statbar_text, &statbar_level, &statbar_sociallevel, &statbar_renownlevel}) {
        if (*sprite) (*sprite)->Draw();
    }
    return 0;
}

// Places a still badge straight at its resting place. The caption's constant is used, so no
// caption sprite has to be loaded.
int TStatusDisplay::LoadTechnicalLevelDisplay(const TPlayer& heroine) {
    statbar_level =
        TGameObject::Create(ImageBank->Find(BadgePicture(heroine.level)), CAPTION_X + TECH_BADGE_DX, TECH_BADGE_Y);
    return 0;
}

// Comes to rest at (602, 172), the same place the sliding badge reaches.
int TStatusDisplay::LoadSocialLevelDisplay(const TPlayer& heroine) {
    statbar_sociallevel = TGameObject::Create(ImageBank->Find(BadgePicture(heroine.socialLevel)),
                                              CAPTION_X + SOCIAL_BADGE_DX, SOCIAL_BADGE_Y);
    return 0;
}

// Likewise still, at (602, 356); the level comes from the heroine passed in, not from the
// snapshot.
int TStatusDisplay::LoadRenownLevelDisplay(const TPlayer& heroine) {
    statbar_renownlevel = TGameObject::Create(ImageBank->Find(BadgePicture(heroine.renownlevel)),
                                              CAPTION_X + RENOWN_BADGE_DX, RENOWN_BADGE_Y);
    return 0;
}
