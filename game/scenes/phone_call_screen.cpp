/*
 * Chooses one call from the phone directory, plays it as a dialog and settles its cost in time
 * afterwards. CorrectOpening gathers the qualifying pages and leaves a copy of one in CurrentDif;
 * Load runs that scan itself, lays the page out and sets pageplaying. Logic gives the frame either
 * to a yes/no question or to the base dialog. Kill reads pageplaying and turnspassed to decide on
 * rewards and turns, before the base class ends the visit.
 */
#include "game/scenes/phone_call_screen.h"

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/action_dialog.h"
#include "game/hub/main_screen.h"
#include "game/model/dialog_directory.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/music_tracks.h"
#include "game/scenes/page_rules.h"
#include "game/screens/title_screen.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

constexpr float kPageTextX = 230.0f;
constexpr float kChoiceX = 260.0f;
constexpr std::uint16_t kOneDay = 1;

}  // namespace

TPhoneCallScreen::TPhoneCallScreen() { name = "phone call"; }

int TPhoneCallScreen::ExtractRenownRange(std::int32_t entry) {
    // The leading :: reaches the free function of the same name, which this method would otherwise
    // hide.
    const TRenownRange range = ::ExtractRenownRange(entry);
    minrenownlevel = range.min;
    maxrenownlevel = range.max;
    return 0;
}

// Starts afresh on each call, so two scans in a row may draw different pages. ce and maxcalls both
// follow the size of AvailableCalls, and a missing directory, player or calendar counts as no
// calls.
std::uint16_t TPhoneCallScreen::CorrectOpening() {
    AvailableCalls.clear();
    ce = 0;
    maxcalls = 0;
    if (PhoneDirectory && PhoneDirectory->DialogMap && Player && GameTime) {
        for (const auto& [page_name, page] : *PhoneDirectory->DialogMap) {
            if (!page || !PageOpensVisit(*page, OpeningScanForm::Phone, *Player, *GameTime)) continue;
            AvailableCalls.push_back(page);
            ++ce;
            ++maxcalls;
        }
    }
    platform::SeedRandomFromClock();
    // Leaving here keeps the draw below from asking for an index between 0 and -1 in an empty
    // list; with three calls it asks for 0 to 2.
    if (maxcalls == 0) {
        platform::Trace("No opening chosen.");
        return 0;
    }
    CurrentDif = CopyDialog(AvailableCalls[static_cast<std::size_t>(platform::Rand(0, maxcalls - 1))]);
    PreviousPage = CurrentDif->dif_addy;
    return 1;
}

int TPhoneCallScreen::Load() {
    BeginVisit();
    ImageLoad("BACKGROUNDS_PHONE_SCREEN.jpg", -1);
    if (Image) Image->SetHandle(Image->Width() / 2.0f, Image->Height() / 2.0f);
    // The hub rang because a call qualified; should none qualify now, there is no call to play.
    if (CorrectOpening() != 0) {
        SelectCurrentPage();
        bgr = bgg = bgb = 255;
        lineat = 0;
        constartx = kPageTextX;
        Choices.selstartx = kChoiceX;
        // The job list exists before the page is laid out, so that the page may offer it.
        LoadCommissionDisplay();
        SetupTestScreenText();
        // Kill pays rewards and passes turns on the strength of this flag, so the branch without a
        // call must leave it alone.
        pageplaying = 1;
        PreviousPage = CurrentDif->dif_addy;
    } else {
        platform::Trace("no valid dialog file.");
        Game->FadeToScreen(MainScreen, 1);
    }
    if (Game->Mouse->Active == 0) Game->Mouse->On();
    const char* overlay = GameTime->onturn < TGameTime::NIGHT ? "background_overlay_day" : "background_overlay_night";
    background_overlay = TGameObject::Create(ImageBank->Find(overlay), static_cast<float>(ScreenWidth / 2),
                                             static_cast<float>(ScreenHeight / 2));
    Game->MusicStop();
    Game->MusicSample = MusicGettingBusy;
    return 0;
}

int TPhoneCallScreen::Start() { return TDialogScreen::Start(); }

int TPhoneCallScreen::MainLogic() { return TDialogScreen::Logic(); }

int TPhoneCallScreen::Logic() {
    // Read before the question is managed, so that the answer is matched with the question that
    // was open.
    const std::uint16_t asked = yesno_requester;
    const int answer = ManageExitQuestion();
    if (answer == 0) return MainLogic();
    if (answer == QUESTION_OPEN) return 0;
    // Cleared for a yes and a no alike; from here on only a yes has any effect.
    yesno_requester = 0;
    if (answer != 1) return 0;
    if (asked == QUIT_JOB) {
        // She gives the job up; the call goes on with the list that no longer holds it.
        MainScreen->GiveFailurePenalty();
        MainScreen->RemoveAbandonedTask();
        if (CommissionDisplay) CommissionDisplay->LoadTaskList();
        return 0;
    }
    leaving = 1;
    Game->MusicVolume = SavedMusicVolume;
    Game->FadeToScreen(TitleScreen, 0);
    return 0;
}

int TPhoneCallScreen::Draw() {
    const int drawn = DrawSceneOrQuestion();
    // Drawn after the scene so that the job list lies on top; an open question hides it.
    if (!DialogYesNO && CommissionDisplay && CommissionDisplay->Active != 0) CommissionDisplay->DrawActionDialog();
    return drawn;
}

// The offers are rebuilt after onturn moves, once per turn. When a two-turn call reaches
// DAY_CHANGE on its first turn, the date and the deadlines move by one day and the second turn
// counts on from MORNING.
void TPhoneCallScreen::PassCallTurn() {
    GameTime->onturn += 1;
    UpdateApplicationWait();
    CreateOfferedBasicTaskList();
    CreateOfferedPremiumTaskList();
    CreateOfferedProTaskList();
    if (GameTime->onturn < TGameTime::DAY_CHANGE) return;
    GameTime->UpDateTime(kOneDay);
    UpdateDeadLines(kOneDay);
    GameTime->onturn = TGameTime::MORNING;
    // Falls once per day change, not with each step of onturn.
    GameTime->turn -= 1;
    Player->WearDress(Player->lastdress);
    Player->PickBlink(Player->mood, 0);
}

int TPhoneCallScreen::Kill() {
    // A visit without a call plays no page: no rewards and no time.
    if (pageplaying) {
        GiveReward();
        CreateOfferedBasicTaskList();
        CreateOfferedPremiumTaskList();
        CreateOfferedProTaskList();
        // Rewards come before the turns, and health and mood are worked out after the last one,
        // from the values the whole call has left. A call of 0 turns still renews the offers once,
        // just above.
        for (std::int32_t turn = 0; turn < turnspassed; ++turn) PassCallTurn();
        Player->CalculateHealth();
        Player->CalculateMood(0);
    }
    AvailableCalls.clear();
    maxcalls = 0;
    ce = 0;
    return TDialogScreen::Kill();
}
