/*
 * Carries out a visit to a venue, taking whatever differs between venues from the rules_ table.
 * Load fixes the market limits from the heroine's state on arrival, loads missing music and opens
 * a page through CorrectOpening, or fades back to the hub when none qualifies. Logic and Draw
 * defer to the base dialog unless the exit question is open. Kill then applies the outfit, the
 * passing turn and the page's rewards in an order that the rules partly decide.
 */
#include "game/scenes/venue_screen.h"

#include <algorithm>

#include "framework/base/globals.h"
#include "framework/base/number_helpers.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/loading_screen.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/main_screen.h"
#include "game/model/dialog_directory.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/page_command.h"
#include "game/model/player.h"
#include "game/model/turn_cycle.h"
#include "game/music_tracks.h"
#include "game/scenes/page_rules.h"
#include "game/screens/title_screen.h"
#include "platform/trace.h"

namespace {

constexpr float kPageTextX = 230.0f;
constexpr float kChoiceX = 260.0f;
// The floor's share of the cap that renown adds, held in single precision as the game holds it.
constexpr float kRenownShare = 0.66f;
constexpr std::int32_t kFloorDivisor = 3;

// A bonus added to a statistic of the heroine, held between 0 and its maximum.
void AddBonus(std::int32_t& value, std::int32_t bonus, std::int32_t maximum) {
    // The sum saturates instead of overflowing, and the inner max keeps the clamp's upper bound
    // from falling below its lower one. With a maximum of 100, 95 plus 10 gives 100, and 5 plus -8
    // gives 0.
    value = std::clamp(SaturatedAdd(value, bonus), 0, std::max(maximum, 0));
}

}  // namespace

TVenueScreen::TVenueScreen(const TVenueRules& rules) : rules_(rules) { name = rules.name; }

std::int32_t TVenueScreen::EarningsCap() const {
    if (rules_.capperskill == 0) return rules_.fixedcap;
    const std::int32_t bonus = Player->outfit ? Player->outfit->salesbonus : 0;
    // The product is widened to 64 bits before it is cut back to range. Social skill 42 at 10 per
    // point with a sales bonus of 25 gives 445.
    return SaturatedAdd(SaturatedAdd(0, static_cast<std::int64_t>(Player->socialskill) * rules_.capperskill), bonus);
}

std::int32_t TVenueScreen::EarningsFloor(std::int32_t cap, std::int32_t renown) {
    // With either value at 0 the cap itself comes back, so floor and cap are equal.
    if (renown == 0 || cap == 0) return cap;
    // A third of the cap plus renown's percentage of 0.66 of it: cap 300 and renown 50 give 100 +
    // 99 = 199. At renown 110 the sum passes 300 and the min below holds it at the cap.
    const float floor = static_cast<float>(cap) / static_cast<float>(kFloorDivisor) +
                        (static_cast<float>(renown) / 100.0f) * (static_cast<float>(cap) * kRenownShare);
    return std::min(TruncToInt(floor), cap);
}

int TVenueScreen::Load() {
    BeginVisit();
    Game->MusicStop();
    venuemax = rules_.venuemax;
    earningscap = EarningsCap();
    // A venue with a fixed cap takes a floor of 0 and never goes through the renown formula.
    earningsfloor = rules_.capperskill == 0 ? 0 : EarningsFloor(earningscap, Player->renown);
    constartx = kPageTextX;
    Choices.selstartx = kChoiceX;
    ImageLoad(rules_.background, -1);
    if (Image) Image->SetHandle(Image->Width() / 2.0f, Image->Height() / 2.0f);
    // Both tests are made before either load, so the pointer goes off once for the two; it is
    // switched on again further down.
    const bool outdoorMissing = !MusicOutsideDay;
    const bool indoorMissing = !*rules_.tracks[0].track;
    if (outdoorMissing || indoorMissing) Game->Mouse->Off();
    if (outdoorMissing) LoadOutdoorSoundtrack();
    if (indoorMissing) LoadIndoorSoundTrack();
    (this->*rules_.loadblinks)();
    lineat = 0;
    OrigMusicVolume = SavedMusicVolume;
    Game->MusicSetVolume(SavedMusicVolume, 1);
    if (CorrectOpening() != 0) {
        SelectCurrentPage();
        bgr = bgg = bgb = 255;
        SetupTestScreenText();
        pageplaying = 1;
    } else {
        platform::Trace("no valid dialog file.");
        Game->FadeToScreen(MainScreen, 1);
    }
    // CurrentDif may be empty when no page qualified, hence the test.
    if (CurrentDif) PreviousPage = CurrentDif->dif_addy;
    if (Game->Mouse->Active == 0) Game->Mouse->On();
    const char* overlay = GameTime->onturn < TGameTime::NIGHT ? "background_overlay_day" : "background_overlay_night";
    background_overlay = TGameObject::Create(ImageBank->Find(overlay), static_cast<float>(ScreenWidth / 2),
                                             static_cast<float>(ScreenHeight / 2));
    return 0;
}

std::uint16_t TVenueScreen::CorrectOpening() {
    const std::uint16_t found = ScanOpeningPages(*rules_.directory, rules_.form);
    if (rules_.form == OpeningScanForm::Library && CurrentDif) PreviousPage = CurrentDif->dif_addy;
    return found;
}

int TVenueScreen::LoadIndoorSoundTrack() {
    if (Game->LoadingScreen) Game->LoadingScreen->DrawLoading(1);
    for (const TVenueTrack& track : rules_.tracks) {
        // Loads into each named slot without asking whether that track is already there.
        if (track.track) *track.track = LoadMusicTrack(track.file);
    }
    return 0;
}

int TVenueScreen::Start() { return TDialogScreen::Start(); }

int TVenueScreen::MainLogic() { return TDialogScreen::Logic(); }

int TVenueScreen::Logic() {
    const int answer = ManageExitQuestion();
    if (answer == 0) return MainLogic();
    // An open question or a no ends the frame here, without running the dialog.
    if (answer != 1) return 0;
    // Yes: back to the title; the visit still ends as every visit does, in Kill.
    leaving = 1;
    if (rules_.stopsmusiconexit) {
        TitleScreen->donotresetmusic = 0;
        Game->MusicStop();
    } else {
        Game->MusicVolume = SavedMusicVolume;
    }
    Game->FadeToScreen(TitleScreen, 0);
    if (rules_.stopsmusiconexit) Game->MusicVolume = SavedMusicVolume;
    return 0;
}

int TVenueScreen::Draw() { return DrawSceneOrQuestion(); }

void TVenueScreen::AddOutfitRenown() {
    if (Player->outfit) AddBonus(Player->renown, Player->outfit->renownbonus, Player->maxrenown);
}

void TVenueScreen::AddOutfitStressAndHealth() {
    if (!Player->outfit) return;
    AddBonus(Player->stress, Player->outfit->stressbonus, Player->maxstress);
    AddBonus(Player->Health, Player->outfit->healthbonus, Player->maxhealth);
}

int TVenueScreen::Kill() {
    AddOutfitRenown();
    // Tested before the time passes, while onturn still names the turn of the visit.
    if (GameTime->onturn == TGameTime::NIGHT) Player->nightout = 1;
    // The position matters: stress and health added here are already in place when the turn
    // passes, while those added after GiveReward are not.
    if (rules_.bonusesbeforeturn) AddOutfitStressAndHealth();
    PassTheTime(0, 1);
    // A visit that found no page to open with played none, so no page pays.
    if (pageplaying) GiveReward();
    if (!rules_.bonusesbeforeturn) AddOutfitStressAndHealth();
    MainScreen->letmusicPlay = 0;
    return TDialogScreen::Kill();
}
