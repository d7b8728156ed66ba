// The story played at random through the running game: seeded games of 60 days in which the
// heroine visits the library, the museum and the park as the itinerary sends her, answers the
// phone when the hub rings, and otherwise works on her projects or sleeps through the screens
// that pass those turns; every page is played by the real page player with a random choice.
// Each game must keep the story's counts in their bounds and end every visit; the pages shown
// are written to a share log that the coverage test adds up (story_coverage_test.cpp).
//
// A share is chosen by the environment: STORY_WALK_SEEDS "first:count", STORY_WALK_DAYS and
// STORY_WALK_LOG (where the share log goes). Without them a short walk of two games runs.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/toolkit/button.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/hub/announcement_dialog.h"
#include "game/hub/hub_tables.h"
#include "game/hub/main_screen.h"
#include "game/hub/phone_call_dialog.h"
#include "game/hub/receipt_dialog.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "game/model/task.h"
#include "game/scenes/closing_screen.h"
#include "game/scenes/ending_choice.h"
#include "game/scenes/help_screen.h"
#include "game/scenes/library_screen.h"
#include "game/scenes/museum_screen.h"
#include "game/scenes/opening_screen.h"
#include "game/scenes/page_rules.h"
#include "game/scenes/park_screen.h"
#include "game/scenes/phone_call_screen.h"
#include "game/scenes/venue_screen.h"
#include "game/screens/end_save_option_screen.h"
#include "game/screens/screens.h"
#include "game/screens/sleep_screen.h"
#include "game/screens/work_results_screen.h"
#include "platform/random.h"
#include "tests/support/seeded_dice.h"
#include "tests/support/story_run.h"
#include "tests/support/walk_log.h"
#include "tests/walk/walk_rules.h"

namespace {

constexpr int kDefaultDays = 60;
constexpr unsigned kDefaultFirstSeed = 1;
constexpr int kDefaultGames = 2;
// A visit that shows more pages than this never ends.
constexpr int kPageLimit = 120;
// Frames of 50 ms (ten logic ticks each) that a screen change may take.
constexpr int kArrivalFrames = 400;
constexpr std::int64_t kFastFrameMs = 50;
// A choice leading to a page no game has shown yet is this much likelier to be taken.
constexpr int kUnseenWeight = 6;

// How likely each action of a turn is, before the walk's curiosity: the three places, a call,
// and a turn at home (work or sleep).
enum Action { LIBRARY, MUSEUM, PARK, CALL, HOME, ACTIONS };
constexpr std::array<int, ACTIONS> kActionWeights{20, 20, 20, 12, 28};
// Each game leans its own way: every action's weight is multiplied by 1, 2 or 4, and one game
// in four keeps away from one of the places until the first Saturday (a new game starts on a
// Sunday), so that games reach the story in different orders and at different speeds.
constexpr int kFirstWeek = 6;
constexpr int kAvoidChance = 4;  // one game in this many
// Most games have a favourite line of projects, worked on whenever it can be (three times in
// four): the comic and its series, the dresses, Tobias's book, the masterpiece; the last
// entry, empty, stands for a game without one.
constexpr std::array<const char*, 6> kFavouriteProjects{"Comic", "#", "New Look", "Tobias", "Masterpiece!", ""};
constexpr int kFavouriteChance = 75;
// An action whose opening page no game has shown yet is this much likelier.
constexpr int kUnseenEntryWeight = 8;
// At home by day: a job (taking an offered one when she has none) this often in hundredths,
// else a project.
constexpr int kJobChance = 50;

const char* const kTurnLetters = "man";  // morning, afternoon, night

using test_support::Dice;

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class StoryWalk : public StoryRun {
protected:
    void SetUp() override {
        StoryRun::SetUp();
        // Nobody looks at the drawing: recording it would only fill memory.
        graphics.SetRecording(false);
    }

    // One frame over many logic ticks, for the screens between pages.
    void FastFrame() {
        clock->Advance(kFastFrameMs);
        Game->MainLogicLoop();
        Game->ScreenDraw();
    }
    bool Arrive(const ScreenPtr& screen) {
        int i = 0;
        for (; i < kArrivalFrames && Game->CurrentTScreen != screen; ++i) FastFrame();
        for (; i < kArrivalFrames && Game->Fading(); ++i) FastFrame();
        return Game->CurrentTScreen == screen;
    }

    void Problem(const std::string& what) {
        log_.problems.push_back("seed " + std::to_string(seed_) + ", day " + std::to_string(day_ + 1) + " " +
                                kTurnLetters[std::clamp(GameTime ? GameTime->onturn : 0, 0, 2)] + ": " + what);
    }

    // How likely each choice is: the pickable ones, more so where they lead to a page not shown
    // yet.
    int Choose(TDialogScreen& scene, const ShownPage& shown) {
        std::array<int, 4> weights{};
        int total = 0;
        for (int k = 0; k < 4; ++k) {
            if (!shown.active[k]) continue;
            weights[k] = 1;
            for (const std::string& link : ChoiceTargets(scene, k)) {
                if (!link.empty() && !log_.seen.count(PageFileName(link))) weights[k] = kUnseenWeight;
            }
            total += weights[k];
        }
        if (total == 0) return -1;
        int roll = dice_.Below(total);
        for (int k = 0; k < 4; ++k) {
            if (roll < weights[k]) return k;
            roll -= weights[k];
        }
        return -1;
    }
    // Where choice k leads now: its link, or the link its condition takes.
    static std::vector<std::string> ChoiceTargets(const TDialogScreen& scene, int k) {
        if (!CurrentDif) return {};
        if (!CurrentDif->iflink[k].empty()) {
            return {ChoiceQualifies(*CurrentDif, k, *Player) ? CurrentDif->iflink[k] : CurrentDif->elselink[k]};
        }
        const std::array<const std::array<std::string, 3>*, 4> choices{
            &scene.Choices.Selection1, &scene.Choices.Selection2, &scene.Choices.Selection3, &scene.Choices.Selection4};
        return {(*choices[k])[2]};
    }

    // A call's page may show her job list in place of choice 3; she closes it to choose.
    void CloseJobList(TDialogScreen& scene) {
        if (!scene.ActiveCommissionDisplay() || !scene.CommissionDisplay) return;
        TActionDialog& list = *scene.CommissionDisplay;
        Press(list, list.Menu && list.Menu->FindButton("Close Dialog") ? "Close Dialog" : "Task OK");
        for (int i = 0; i < kArrivalFrames && scene.ActiveCommissionDisplay(); ++i) Frame();
        if (scene.ActiveCommissionDisplay()) Problem("the job list of a call does not close");
    }

    // Plays the scene that is current to where it leads, writing its pages and choices into the
    // route; the destination, or none when the visit did not end.
    ScreenPtr Play(TDialogScreen& scene, const std::string& place) {
        route_ +=
            " | d" + std::to_string(day_ + 1) + kTurnLetters[std::clamp(GameTime->onturn, 0, 2)] + " " + place + ":";
        std::vector<std::string> shown;
        const ScreenPtr next = PlayScene(
            scene,
            [&](const ShownPage& page) {
                CloseJobList(scene);
                const int k = Choose(scene, page);
                route_ +=
                    " " + page.name.substr(0, page.name.size() - 4) + "(" + (k < 0 ? "*" : std::to_string(k + 1)) + ")";
                return k;
            },
            &shown, kPageLimit);
        for (const std::string& name : shown) {
            if (!name.empty()) log_.seen.insert(name);
        }
        log_.pages += static_cast<int>(shown.size());
        if (!shown.empty() && IsDirectoryPage(shown.front())) log_.opened.insert(shown.front());
        if (!next)
            Problem("a visit to the " + place + " did not end within " + std::to_string(kPageLimit) + " pages, at " +
                    (shown.empty() ? std::string("its start") : shown.back()) +
                    "; the route's end:" + route_.substr(route_.size() > 400 ? route_.size() - 400 : 0));
        return next;
    }

    // The scene is entered as the screen before it enters it, played, and left for `after`.
    bool PlayThrough(TDialogScreen& scene, const ScreenPtr& screen, const std::string& place, const ScreenPtr& after) {
        if (!Arrive(screen)) {
            // A scene whose scan found no page goes straight back to the hub.
            if (Game->CurrentTScreen == MainScreen.Base() || Game->DestinationTScreen == MainScreen.Base()) {
                Problem("no page opened the " + place + " (money $" + std::to_string(Player->money) + ")");
                return Arrive(MainScreen);
            }
            Problem("the " + place + " never came on");
            return false;
        }
        if (!Play(scene, place)) return false;
        if (!Arrive(after)) {
            Problem("the " + place + " did not lead back");
            return false;
        }
        return true;
    }

    // ---- the turn's actions, each as the hub starts it ----

    bool Visit(int venue) {
        static constexpr std::array<const char*, 3> kPlaces{"library", "museum", "park"};
        const std::array<TDialogScreen*, 3> scenes{LibraryScreen.get(), MuseumScreen.get(), ParkScreen.get()};
        const std::array<const ScreenPtr*, 3> screens{&LibraryScreen.Base(), &MuseumScreen.Base(), &ParkScreen.Base()};
        // As the itinerary travels: a fresh list of this visit's sales, the scene fading its own
        // music out.
        if (SaleItemList) SaleItemList->Kill();
        SaleItemList = std::make_shared<TSaleItemList>();
        Game->FadeToScreen(*screens[venue], 1);
        scenes[venue]->letmusicplay = 0;
        ++log_.visits;
        return PlayThrough(*scenes[venue], *screens[venue], kPlaces[venue], MainScreen);
    }

    // Clicks a button of a box on the hub once the box has slid in.
    bool Press(TDialog& box, const char* name) {
        for (int i = 0; i < kArrivalFrames && box.Transitioning != 0; ++i) FastFrame();
        if (ClickDialogButton(box, name)) return true;
        Problem(std::string("no button ") + name + " on the hub's box");
        return false;
    }

    // Makes the phone due and lets the hub ring; a ringing phone is answered by its button.
    bool Call() {
        auto& hub = *MainScreen;
        if (!hub.PhoneCallDialog) {
            GameTime->turn = -1;
            hub.CheckForPhoneCalls();
        }
        if (!hub.PhoneCallDialog) return Home();
        if (!Press(*hub.PhoneCallDialog, "OK")) return false;
        ++log_.calls;
        return PlayThrough(*PhoneCallScreen, PhoneCallScreen, "phone", MainScreen);
    }

    // A result screen that passes the turn: entered from the hub, left by a click.
    bool PassTurnThrough(const ScreenPtr& screen, const char* what) {
        route_ += " | d" + std::to_string(day_ + 1) + kTurnLetters[std::clamp(GameTime->onturn, 0, 2)] + " " + what +
                  (std::string(what) == "work" && task ? " on " + task->name : std::string()) + " ($" +
                  std::to_string(Player->money) + ")";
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

    // The job she is working on, if any.
    static std::shared_ptr<TTask> CurrentJob() {
        for (const auto& [name, job] : Player->tasks) {
            if (job && job->isworkingon != 0) return job;
        }
        return nullptr;
    }
    // She takes an offered job she can handle and afford. The walk hires her at once: the application's
    // letter, which takes days and a trip through the mail, is left out.
    std::shared_ptr<TTask> TakeJob() {
        std::vector<std::shared_ptr<TTask>> offers;
        for (const auto& [name, offer] : *offeredbasictasks) {
            const auto job = Player->tasks.find(name);
            // A job whose materials cost more than she has would put her in debt, and in debt
            // no place opens its doors: she passes those by.
            if (offer && job != Player->tasks.end() && job->second && RateTask(offer) != RATING_NO_CHANCE &&
                job->second->cost <= Player->money) {
                offers.push_back(job->second);
            }
        }
        if (offers.empty()) return nullptr;
        auto job = offers[static_cast<std::size_t>(dice_.Below(static_cast<int>(offers.size())))];
        job->Activate(TTask::CURRENT);
        job->resulttype = TTask::RESULT_AHEAD;
        return job;
    }

    // A turn of work on `job` through the result screen, prepared as the hub's lists prepare it.
    bool Work(const std::shared_ptr<TTask>& job, bool personal) {
        task = job;
        const auto list = personal ? TActionDialog::CreatePersonalProjectActionDialog()
                                   : TActionDialog::CreateTaskListActionDialog(0);
        task = job;
        list->PrepWorkResultsScreen(task);
        list->Kill();
        MainScreen->parentdialog = 0;
        return PassTurnThrough(WorkResultsScreen, "work");
    }

    // A turn at home: a job or a project she can work on, or sleep (projects wait for the day).
    bool Home() {
        const bool night = GameTime->onturn == TGameTime::NIGHT;
        if (dice_.Below(100) < kJobChance) {
            auto job = CurrentJob();
            if (!job && !night) job = TakeJob();
            if (job) return Work(job, false);
        }
        if (!night) {
            std::vector<std::string> projects = WorkableProjects();
            std::vector<std::string> favourites;
            for (const std::string& name : projects) {
                if (*favourite_ && name.find(favourite_) != std::string::npos) favourites.push_back(name);
            }
            if (!favourites.empty() && dice_.Below(100) < kFavouriteChance) projects = favourites;
            if (!projects.empty()) {
                return Work(Player->personaltasks.at(
                                projects[static_cast<std::size_t>(dice_.Below(static_cast<int>(projects.size())))]),
                            true);
            }
        }
        return PassTurnThrough(SleepScreen, "sleep");
    }

    // The page a place would open with now, by the place's own scan; empty when none.
    static std::string EntryNow(int venue) {
        const std::array<TVenueScreen*, 3> scenes{LibraryScreen.get(), MuseumScreen.get(), ParkScreen.get()};
        return scenes[venue]->CorrectOpening() != 0 && CurrentDif ? PageFileName(CurrentDif->dif_addy) : std::string();
    }
    // Whether a call now could open with a page not shown yet, by the phone's own scan.
    bool UnseenCallNow() const {
        if (PhoneCallScreen->CorrectOpening() == 0) return false;
        return std::any_of(PhoneCallScreen->AvailableCalls.begin(), PhoneCallScreen->AvailableCalls.end(),
                           [this](const auto& page) { return page && !log_.seen.count(PageFileName(page->dif_addy)); });
    }

    // The mail and the receipt of the last sales come before anything else at the hub, the mail
    // first as the hub takes it.
    bool ReadMailAndReceipt() {
        auto& hub = *MainScreen;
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
        if (hub.receiptdialogrunning == 1 && hub.ReceiptDialog && !Press(*hub.ReceiptDialog, "Close Dialog"))
            return false;
        return true;
    }

    bool Turn() {
        if (!ReadMailAndReceipt()) return false;
        // Nothing else can be done at the hub while the phone rings.
        if (MainScreen->PhoneCallDialog) return Call();
        std::array<int, ACTIONS> weights = temperament_;
        // A place she keeps away from in her first week stays closed to her until then.
        for (int venue = LIBRARY; venue <= PARK; ++venue) {
            if (day_ < kFirstWeek && avoids_ == venue) weights[venue] = 0;
        }
        // The hub sends nobody out who is sick.
        const bool sick = Player->Health <= hub::SICK_HEALTH;
        for (int venue = LIBRARY; venue <= PARK; ++venue) {
            if (sick) {
                weights[venue] = 0;
            } else if (const std::string entry = EntryNow(venue); !entry.empty() && !log_.seen.count(entry)) {
                weights[venue] *= kUnseenEntryWeight;
            }
        }
        if (!MainScreen->PhoneCallDialog && UnseenCallNow()) weights[CALL] *= kUnseenEntryWeight;
        int roll = dice_.Below(weights[LIBRARY] + weights[MUSEUM] + weights[PARK] + weights[CALL] + weights[HOME]);
        int action = LIBRARY;
        while (roll >= weights[action]) roll -= weights[action++];
        if (action <= PARK) return Visit(action);
        if (action == CALL) return Call();
        return Home();
    }

    // ---- one game ----

    void NewGame() {
        // As the title starts a new profile: a new heroine in her work clothes, then the offers.
        Player = std::make_shared<TPlayer>();
        Player->Init(0);
        Player->WearDress(WORK_CLOTHES);
        CreateOfferedBasicTaskList();
        CreateOfferedPremiumTaskList();
        CreateOfferedProTaskList();
    }

    bool Opening() {
        Game->FadeToScreen(OpeningScreen, 1);
        if (!PlayThrough(*OpeningScreen, OpeningScreen, "opening", MainScreen)) return false;
        // The hub asks about the tutorial on the first visit: yes.
        for (int i = 0;
             i < 200 && Game->DestinationTScreen != HelpScreen.Base() && Game->CurrentTScreen == MainScreen.Base();
             ++i) {
            Key('Y');
        }
        return PlayThrough(*HelpScreen, HelpScreen, "tutorial", MainScreen);
    }

    void Ending() {
        if (!ChooseEnding()) {
            Problem("no ending was chosen");
            return;
        }
        game_.ending = PageFileName(CurrentDif->dif_addy);
        Game->FadeToScreen(ClosingScreen, 1);
        PlayThrough(*ClosingScreen, ClosingScreen, "closing", EndSaveOptionScreen);
    }

    void CheckCounts() {
        for (const std::string& broken : BrokenStoryRules(*Player)) Problem(broken);
    }

    void PlayGame(unsigned seed, int days) {
        seed_ = seed;
        day_ = 0;
        dice_ = Dice(seed);
        platform::SeedRandom(seed);
        route_.clear();
        game_ = WalkGame{};
        game_.seed = seed;
        for (int action = 0; action < ACTIONS; ++action)
            temperament_[action] = kActionWeights[action] << dice_.Below(3);
        avoids_ = dice_.Below(kAvoidChance) == 0 ? dice_.Below(3) : -1;
        favourite_ =
            kFavouriteProjects[static_cast<std::size_t>(dice_.Below(static_cast<int>(kFavouriteProjects.size())))];
        try {
            NewGame();
            bool going = Opening();
            for (day_ = 0; going && day_ < days; ++day_) {
                const int startday = GameTime->day;
                for (int turn = 0; going && GameTime->day == startday && turn < 6; ++turn) {
                    going = Turn();
                    CheckCounts();
                    if (Player->money >= TPlayer::WINNING_AMOUNT) break;
                }
                if (Player->money >= TPlayer::WINNING_AMOUNT) break;
            }
            log_.days += day_;
            if (going) Ending();
        } catch (const std::exception& error) {
            Problem(std::string("fatal error: ") + error.what());
        }
        ++log_.games;
        game_.route = route_;
        log_.routes.push_back(game_);
    }

    WalkLog log_;
    Dice dice_{1};
    unsigned seed_ = 0;
    int day_ = 0;
    std::string route_;
    WalkGame game_;
    std::array<int, ACTIONS> temperament_ = kActionWeights;
    int avoids_ = -1;  // the place kept away from in the first week, or -1
    const char* favourite_ = "";
};

TEST_F(StoryWalk, SeededGamesKeepTheStoryInBoundsAndEndEveryVisit) {
    const int days = EnvInt("STORY_WALK_DAYS", kDefaultDays);
    unsigned first = kDefaultFirstSeed;
    int games = kDefaultGames;
    if (const char* seeds = std::getenv("STORY_WALK_SEEDS"); seeds && *seeds) {
        const std::string text = seeds;
        const auto colon = text.find(':');
        first = static_cast<unsigned>(std::stoul(text.substr(0, colon)));
        if (colon != std::string::npos) games = std::stoi(text.substr(colon + 1));
    }
    const auto start = std::chrono::steady_clock::now();
    for (int game = 0; game < games; ++game) PlayGame(first + static_cast<unsigned>(game), days);
    log_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (const char* path = std::getenv("STORY_WALK_LOG"); path && *path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(WriteWalkLog(log_, path)) << path;
    }
    EXPECT_EQ(log_.games, games);
    EXPECT_GT(log_.visits + log_.calls, games * days / 2) << "most turns are visits or calls";
    for (const std::string& problem : log_.problems) ADD_FAILURE() << problem;
    std::printf("%d games of %d days from seed %u: %d visits, %d calls, %d pages shown (%zu different) in %.1f s\n",
                log_.games, days, first, log_.visits, log_.calls, log_.pages, log_.seen.size(), log_.seconds);
}

}  // namespace
