// The pacing player's hands: each turn taken through the screen that takes it in the game,
// entered as the hub enters it and left as the player leaves it, so that the screen's own
// leaving does the turn's work, pays and passes the time.
#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/hub/announcement_dialog.h"
#include "game/hub/main_screen.h"
#include "game/hub/phone_call_dialog.h"
#include "game/hub/receipt_dialog.h"
#include "game/minigames/craft/craft_game_screen.h"
#include "game/minigames/memory_match/memory_match_screen.h"
#include "game/minigames/word_game/word_board.h"
#include "game/minigames/word_game/writing_game_screen.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "game/scenes/library_screen.h"
#include "game/scenes/museum_screen.h"
#include "game/scenes/page_rules.h"
#include "game/scenes/park_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "game/screens/job_listing_result_screen.h"
#include "game/screens/screens.h"
#include "game/screens/sleep_screen.h"
#include "game/screens/work_results_screen.h"
#include "tests/pacing/pacing_player.h"

namespace pacing {

namespace {

// A visit that shows more pages than this never ends.
constexpr int kPageLimit = 120;
// Frames of 50 ms (ten logic ticks each) that a screen change may take.
constexpr int kArrivalFrames = 400;
constexpr std::int64_t kFastFrameMs = 50;
const char* const kTurnLetters = "man";  // morning, afternoon, night

// How a person plays the mini-games. The memory match: about 7 of the 10 pairs, the board
// cleared one game in three with about 10 seconds left. The word game: four in five won with
// two tries left; a lost one shows about half the word first.
constexpr int kPairsFound = 7;
constexpr int kClearedOneIn = 3;
constexpr std::int32_t kSecondsLeft = 10;
constexpr int kWordsWonOutOf5 = 4;
constexpr int kTriesLeft = 2;
constexpr int kTries = 5;

}  // namespace

void PacingPlayer::SetUp() {
    StoryRun::SetUp();
    // Nobody looks at the drawing: recording it would only fill memory.
    graphics.SetRecording(false);
}

void PacingPlayer::FastFrame() {
    clock->Advance(kFastFrameMs);
    Game->MainLogicLoop();
    Game->ScreenDraw();
}

bool PacingPlayer::Arrive(const ScreenPtr& screen) {
    int i = 0;
    for (; i < kArrivalFrames && Game->CurrentTScreen != screen; ++i) FastFrame();
    for (; i < kArrivalFrames && Game->Fading(); ++i) FastFrame();
    return Game->CurrentTScreen == screen;
}

void PacingPlayer::Problem(const std::string& what) {
    record_.problems.push_back("seed " + std::to_string(record_.seed) + " (" +
                               (aim_.Label().empty() ? std::string("own way") : aim_.Label()) + "), day " +
                               std::to_string(day_) + kTurnLetters[std::clamp(GameTime ? GameTime->onturn : 0, 0, 2)] +
                               ": " + what);
}

bool PacingPlayer::PassTurnThrough(const ScreenPtr& screen, const char* what) {
    Game->FadeToScreen(screen, 0);
    if (!Arrive(screen)) {
        Problem(std::string("the ") + what + " screen never came on");
        return false;
    }
    Click(400, 300);
    if (!Arrive(MainScreen)) {
        Problem(std::string("the ") + what + " screen did not lead back");
        return false;
    }
    return true;
}

bool PacingPlayer::Press(TDialog& box, const char* name) {
    for (int i = 0; i < kArrivalFrames && box.Transitioning != 0; ++i) FastFrame();
    if (ClickDialogButton(box, name)) return true;
    Problem(std::string("no button ") + name + " on the hub's box");
    return false;
}

// The mail first, as the hub takes it, every letter opened; then the receipt of the last sales.
bool PacingPlayer::ReadMailAndReceipt() {
    auto& hub = *MainScreen;
    for (int i = 0; i < kArrivalFrames && Game->Fading(); ++i) FastFrame();
    const auto working = [] {
        int count = 0;
        for (const auto& [name, job] : Player->tasks) count += job && job->isworkingon ? 1 : 0;
        return count;
    };
    const int before = working();
    const int money = Player->money;
    for (const auto& [name, job] : Player->tasks) {
        if (job && job->isworkingon && job->resulttype == TTask::RESULT_MISSED) ++record_.jobs_failed;
    }
    for (int letter = 0; letter < kArrivalFrames && hub.announcementdialogrunning != 0 && hub.AnnouncementDialog;
         ++letter) {
        TDialog& mail = *hub.AnnouncementDialog;
        for (int i = 0; i < kArrivalFrames && mail.Transitioning != 0; ++i) FastFrame();
        const auto shown = std::find_if(mail.Menu->Buttons.begin(), mail.Menu->Buttons.end(),
                                        [](const auto& button) { return button && button->Active != 0; });
        if (shown == mail.Menu->Buttons.end()) break;
        Click(static_cast<int>((*shown)->x + mail.OffsetX) + 4, static_cast<int>((*shown)->y + mail.OffsetY) + 4);
    }
    if (hub.announcementdialogrunning != 0) {
        Problem("the mail cannot be read to its end");
        return false;
    }
    record_.accepted += std::max(0, working() - before);
    if (Player->money != money) record_.earned["mail"] += Player->money - money;
    if (hub.receiptdialogrunning == 1 && hub.ReceiptDialog && !Press(*hub.ReceiptDialog, "Close Dialog")) return false;
    return true;
}

// A call's page may show her job list in place of choice 3; she closes it to choose.
void PacingPlayer::CloseJobList(TDialogScreen& scene) {
    if (!scene.ActiveCommissionDisplay() || !scene.CommissionDisplay) return;
    TActionDialog& list = *scene.CommissionDisplay;
    Press(list, list.Menu && list.Menu->FindButton("Close Dialog") ? "Close Dialog" : "Task OK");
    for (int i = 0; i < kArrivalFrames && scene.ActiveCommissionDisplay(); ++i) Frame();
    if (scene.ActiveCommissionDisplay()) Problem("the job list of a call does not close");
}

// The choice whose pages serve the aim best; among equals, one at random.
int PacingPlayer::Choose(TDialogScreen& scene, const ShownPage& shown) {
    CloseJobList(scene);
    if (!CurrentDif) return -1;
    const std::array<const std::array<std::string, 3>*, 4> choices{
        &scene.Choices.Selection1, &scene.Choices.Selection2, &scene.Choices.Selection3, &scene.Choices.Selection4};
    std::vector<int> best;
    double top = -1e9;
    for (int k = 0; k < 4; ++k) {
        if (!shown.active[k]) continue;
        const std::string link =
            CurrentDif->iflink[k].empty() ? (*choices[k])[2] : PageJudge::LinkOf(*CurrentDif, k, *Player);
        const double worth = judge_->WorthOfPage(link, *Player);
        if (worth > top + 1e-6) {
            top = worth;
            best.clear();
        }
        if (worth > top - 1e-6) best.push_back(k);
    }
    return best.empty() ? -1 : best[static_cast<std::size_t>(dice_.Below(static_cast<int>(best.size())))];
}

bool PacingPlayer::PlayThrough(TDialogScreen& scene, const ScreenPtr& screen, const std::string& place,
                               const ScreenPtr& after) {
    if (!Arrive(screen)) {
        // A scene whose scan found no page goes straight back to the hub.
        if (Game->CurrentTScreen == MainScreen.Base() || Game->DestinationTScreen == MainScreen.Base()) {
            return Arrive(MainScreen);
        }
        Problem("the " + place + " never came on");
        return false;
    }
    std::vector<std::string> seen;
    const ScreenPtr next = PlayScene(
        scene,
        [&](const ShownPage& page) {
            const int k = Choose(scene, page);
            if (trace_) std::printf("    %s -> %d\n", page.name.c_str(), k + 1);
            return k;
        },
        &seen, kPageLimit);
    if (!next) {
        Problem("a visit to the " + place + " did not end within " + std::to_string(kPageLimit) + " pages");
        return false;
    }
    if (!Arrive(after)) {
        Problem("the " + place + " did not lead back");
        return false;
    }
    return true;
}

// ---- one turn of each kind ----

bool PacingPlayer::Work(const std::shared_ptr<TTask>& job, bool personal) {
    task = job;
    const auto list =
        personal ? TActionDialog::CreatePersonalProjectActionDialog() : TActionDialog::CreateTaskListActionDialog(0);
    task = job;
    list->PrepWorkResultsScreen(task);
    list->Kill();
    MainScreen->parentdialog = 0;
    kind_ = personal ? "project" : "job";
    if (!PassTurnThrough(WorkResultsScreen, "work")) return false;
    if (!personal && job->isworkingon == 0) ++record_.jobs_done;
    return true;
}

// As the job board files it when it closes on the offer shown; the result screen passes the turn.
bool PacingPlayer::Apply(const std::shared_ptr<TTask>& offer) {
    const auto board = TActionDialog::CreateJobListingActionDialog();
    task = offer;
    RateTask(task);
    board->pickedtask = 1;
    board->PrepJobApplicationResultScreen();
    board->Kill();
    MainScreen->parentdialog = 0;
    ++record_.applied;
    kind_ = "apply";
    return PassTurnThrough(JobListingResultScreen, "application");
}

bool PacingPlayer::BuyMembership(bool professional) {
    const auto board = TActionDialog::CreateJobListingActionDialog();
    const int money = Player->money;
    if (professional) {
        board->ActivateProAccount();
        record_.pro = day_;
    } else {
        board->ActivatePremiumAccount();
        record_.premium = day_;
    }
    record_.earned["memberships"] += Player->money - money;
    board->Kill();
    MainScreen->parentdialog = 0;
    return true;
}

bool PacingPlayer::Sleep() {
    kind_ = "sleep";
    return PassTurnThrough(SleepScreen, "sleep");
}

bool PacingPlayer::Visit(int venue) {
    static constexpr std::array<const char*, 3> kPlaces{"library", "museum", "park"};
    const std::array<TDialogScreen*, 3> scenes{LibraryScreen.get(), MuseumScreen.get(), ParkScreen.get()};
    const std::array<const ScreenPtr*, 3> screens{&LibraryScreen.Base(), &MuseumScreen.Base(), &ParkScreen.Base()};
    // As the itinerary travels: a fresh list of this visit's sales, the scene fading its own
    // music out.
    if (SaleItemList) SaleItemList->Kill();
    SaleItemList = std::make_shared<TSaleItemList>();
    Game->FadeToScreen(*screens[venue], 1);
    scenes[venue]->letmusicplay = 0;
    kind_ = "visit";
    return PlayThrough(*scenes[venue], *screens[venue], kPlaces[venue], MainScreen);
}

bool PacingPlayer::Call() {
    if (!MainScreen->PhoneCallDialog) return false;
    if (!Press(*MainScreen->PhoneCallDialog, "OK")) return false;
    kind_ = "call";
    return PlayThrough(*PhoneCallScreen, PhoneCallScreen, "phone", MainScreen);
}

// The grade is rolled as the board is laid; what a person then finds is set where the play
// would leave it, and the screen's own signs, result dialog and leaving do the rest.
bool PacingPlayer::MemoryMatch() {
    kind_ = "memory";
    MemoryMatchScreen.Base()->Destination = MainScreen;
    Game->FadeToScreen(MemoryMatchScreen, 1);
    if (!Arrive(MemoryMatchScreen)) {
        Problem("the memory match never came on");
        return false;
    }
    TMemoryMatchScreen& game = *MemoryMatchScreen;
    for (int i = 0; i < kArrivalFrames && game.runreadysequence != 0; ++i) FastFrame();
    const bool cleared = dice_.Below(kClearedOneIn) == 0;
    game.matchesmade = cleared ? TMemoryMatchScreen::PAIRS : kPairsFound;
    game.score = game.matchesmade;
    game.time = cleared ? kSecondsLeft : 0;
    for (int i = 0; i < kArrivalFrames && game.runfinish == 0; ++i) FastFrame();
    if (game.runfinish == 0) {
        Problem("the memory match shows no result");
        return false;
    }
    Game->FadeToScreen(MainScreen);
    return Arrive(MainScreen);
}

// A board solved: every tile locked by the player, paid as the finished board pays.
bool PacingPlayer::Craft() {
    kind_ = "craft";
    CraftGameScreen.Base()->Destination = MainScreen;
    Game->FadeToScreen(CraftGameScreen, 1);
    if (!Arrive(CraftGameScreen)) {
        Problem("the craft puzzle never came on");
        return false;
    }
    TCraftGameScreen& game = *CraftGameScreen;
    constexpr std::uint16_t kTiles = 16;
    // The corner tile starts locked and counts no craft.
    game.crafttally = static_cast<std::uint16_t>((kTiles - 1) * game.tilevalue);
    game.tiletally = kTiles;
    Game->FadeToScreen(MainScreen);
    return Arrive(MainScreen);
}

// The word game played on its own letter buttons for technical skill: the letters of the word
// after a few wrong ones (a win with two tries left), or half the word and then the tries out.
bool PacingPlayer::WordGame() {
    kind_ = "word";
    WritingGameScreen->category = TWritingGameScreen::CATEGORY_TECHNICAL;
    Game->FadeToScreen(WritingGameScreen, 0);
    if (!Arrive(WritingGameScreen)) {
        Problem("the word game never came on");
        return false;
    }
    TWritingGameScreen& game = *WritingGameScreen;
    std::string word;
    for (const auto& tile : game.WordBoard->Items) {
        if (tile->letter != " " && word.find(tile->letter) == std::string::npos) word += tile->letter;
    }
    std::string wrong;
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        if (word.find(letter) == std::string::npos) wrong += letter;
    }
    const bool won = dice_.Below(5) < kWordsWonOutOf5;
    std::string guesses;
    if (won) {
        guesses = wrong.substr(0, kTries - kTriesLeft) + word;
    } else {
        guesses = word.substr(0, word.size() / 2) + wrong.substr(0, kTries);
    }
    for (const char letter : guesses) {
        if (game.GamePhase != TWritingGameScreen::PHASE_PLAYING) break;
        if (!ClickButton(std::string(1, letter))) {
            Problem(std::string("the word game has no letter ") + letter);
            break;
        }
    }
    if (game.GamePhase != TWritingGameScreen::PHASE_RESULTS) {
        Problem("the word game did not end on its guesses");
        return false;
    }
    // Its results dialog's OK leads home.
    Game->FadeToScreen(MainScreen);
    return Arrive(MainScreen);
}

}  // namespace pacing
