// The pacing player's judgement: what to do with each turn, which job to apply for, when a
// membership pays back, which project serves the aim and which place is worth a visit.
#include "tests/pacing/pacing_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/hub/hub_tables.h"
#include "game/hub/main_screen.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/scenes/ending_choice.h"
#include "game/scenes/library_screen.h"
#include "game/scenes/museum_screen.h"
#include "game/scenes/park_screen.h"
#include "game/screens/screens.h"
#include "platform/random.h"

namespace pacing {

namespace {

// Rest: by day the word game takes stress away (and trains her hand); health below this wants
// stress low enough for it to come back overnight.
constexpr int kReliefStress = 45;
constexpr int kRecoveryStress = 20;
constexpr int kWellHealth = 80;
constexpr int kRestHealth = 50;
// Night work only to save a deadline, and only while she can take it.
constexpr int kNightWorkHealth = 60;
constexpr int kNightStress = 50;
// A visit by day only for a story step within a few pages; by night for anything of worth.
constexpr double kStoryVisit = 10.0;
constexpr double kNightVisit = 3.0;
constexpr double kLineWorth = 3.0;
constexpr int kStoryEvery = 2;
// Jobs: applied for while fewer working turns than this are promised, when a yes is likely,
// and only when they fit in this share of the day turns before the deadline.
constexpr double kPipeline = 6.0;
constexpr double kLikely = 0.5;
constexpr double kWorkShare = 0.7;
// A membership is bought when its better pay returns the price within this many days, at this
// many working turns a day, with this much money left over.
constexpr double kPaybackDays = 60.0;
constexpr double kWorkTurnsPerDay = 1.5;
constexpr int kReserve = 200;
constexpr int kPremiumPrice = 2000;
constexpr int kProPrice = 5000;
// Sellable stock worth a trip to the market, at about what the market pays.
constexpr int kMarketStock = 100;
constexpr std::array<std::pair<const char*, int>, 5> kStock{{{"Token - Crafts", 15},
                                                             {"Token - C Grade", 35},
                                                             {"Token - B Grade", 80},
                                                             {"Token - A Grade", 230},
                                                             {"Comic Prints - A", 11}}};
// Her own way, free turns go round a visit, a project and a mini-game.
constexpr int kFreeRound = 3;
constexpr int kFreeVisit = 0;
constexpr int kFreeProject = 1;
// Fillers: two memory matches for every craft board.
constexpr int kFillerRound = 3;
constexpr int kTurnsOfDay = 3;

constexpr std::uint16_t kSaturday = 6;

// The pay for a point of work of a tier, over its whole table.
double PayPerPoint(std::uint16_t tier) {
    double pay = 0, points = 0;
    for (const auto& [name, job] : Player->tasks) {
        if (!job || job->jobclass != tier || job->hitpoints <= 0) continue;
        pay += job->rewardmoney[0];
        points += job->hitpoints;
    }
    return points > 0 ? pay / points : 0;
}

}  // namespace

int PacingPlayer::Count(const char* item) const {
    const auto found = Player->FindItem(item);
    return found ? found->count : 0;
}

std::vector<std::shared_ptr<TTask>> PacingPlayer::CurrentJobs() const {
    std::vector<std::shared_ptr<TTask>> jobs;
    for (const auto& [name, job] : Player->tasks) {
        if (job && job->isworkingon != 0) jobs.push_back(job);
    }
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const auto& a, const auto& b) { return DayTurnsLeft(*a) < DayTurnsLeft(*b); });
    return jobs;
}

int PacingPlayer::TurnsNeeded(const TTask& job) const {
    const int pace = Player->SimulateProgress(0);
    if (pace <= 0) return 999;
    return static_cast<int>(std::ceil((job.hitpoints - job.pointstaken) / static_cast<float>(pace)));
}

int PacingPlayer::DayTurnsLeft(const TTask& job) {
    const int today = std::max(0, 2 - GameTime->onturn);
    return today + 2 * std::max(0, job.daystocomplete - 1);
}

int PacingPlayer::Slack() const {
    int slack = 1000, due = 0;
    for (const auto& job : CurrentJobs()) {
        due += TurnsNeeded(*job);
        slack = std::min(slack, DayTurnsLeft(*job) - due);
    }
    return slack;
}

double PacingPlayer::Acceptance(const TTask& job) const {
    return std::clamp((job.acceptance_chance + Player->renown) / 100.0, 0.0, 1.0);
}

double PacingPlayer::Committed() const {
    double turns = 0;
    for (const auto& job : CurrentJobs()) turns += TurnsNeeded(*job);
    for (const auto& [name, application] : Player->jobapplications) {
        if (application && application->ispending != 0) turns += Acceptance(*application) * TurnsNeeded(*application);
    }
    return turns;
}

std::shared_ptr<TTask> PacingPlayer::BestOffer() const {
    std::shared_ptr<TTask> best;
    double top = 0;
    const double committed = Committed();
    const auto consider = [&](const TTaskMap& offers) {
        for (const auto& [name, offer] : offers) {
            if (!offer || RateTask(offer) == RATING_NO_CHANCE) continue;
            const double chance = Acceptance(*offer);
            if (chance < kLikely) continue;
            const int need = TurnsNeeded(*offer);
            if (need + committed > kWorkShare * 2.0 * offer->daystocomplete) continue;
            const double worth = chance * offer->rewardmoney[0] / (1.0 + chance * need);
            if (worth > top) {
                top = worth;
                best = offer;
            }
        }
    };
    consider(*offeredbasictasks);
    if (Player->has_premium_membership) consider(*offeredpremiumtasks);
    if (Player->has_professional_membership) consider(*offeredprotasks);
    return best;
}

void PacingPlayer::ConsiderMemberships() {
    const double pace = std::max(1, Player->SimulateProgress(0));
    const auto paysBack = [&](double better, double now, int price) {
        const double gain = (better - now) * pace * kWorkTurnsPerDay;
        return gain > 0 && price / gain <= kPaybackDays && Player->money >= price + kReserve;
    };
    const double basic = PayPerPoint(TTask::BASIC), premium = PayPerPoint(TTask::PREMIUM),
                 pro = PayPerPoint(TTask::PRO);
    if (!Player->has_premium_membership && paysBack(premium, basic, kPremiumPrice)) BuyMembership(false);
    if (Player->has_premium_membership && !Player->has_professional_membership &&
        paysBack(pro, std::max(basic, premium), kProPrice)) {
        BuyMembership(true);
    }
}

bool PacingPlayer::WantsProject(const std::string& name) const {
    if (name == "Make My Own Comic Book") return aim_.WantsComic() && Count("Comic Book") == 0;
    if (name.find('#') != std::string::npos) return aim_.WantsSeries();
    if (name == "Tobias's Request") return aim_.perfect == Perfect::Tobias || aim_.Open();
    if (name.rfind("New Look:", 0) == 0) return aim_.dresses == 1 || aim_.Open();
    return false;
}

std::shared_ptr<TTask> PacingPlayer::ProjectToWork() const {
    for (const auto& [name, project] : Player->personaltasks) {
        if (!project || project->active != 1 || project->selectable == 0) continue;
        if (!project->costcovered && project->cost > Player->money) continue;
        if (name.find("Writing") != std::string::npos) continue;
        if (WantsProject(name)) return project;
    }
    return nullptr;
}

int PacingPlayer::StockWorth() const {
    int worth = 0;
    for (const auto& [item, price] : kStock) worth += Count(item) * price;
    return worth;
}

double PacingPlayer::VisitWorth(int venue) {
    const std::array<TVenueScreen*, 3> scenes{LibraryScreen.get(), MuseumScreen.get(), ParkScreen.get()};
    if (scenes[venue]->CorrectOpening() == 0 || !CurrentDif) return -1;
    return judge_->WorthOfPage(CurrentDif->dif_addy, *Player);
}

int PacingPlayer::BestVisit(double& worth) {
    worth = -1;
    if (Player->Health <= hub::SICK_HEALTH) return -1;
    int best = -1;
    for (int venue = LIBRARY; venue < VENUES; ++venue) {
        const double value = VisitWorth(venue);
        if (value > worth) {
            worth = value;
            best = venue;
        }
    }
    return best;
}

// ---- the turn ----

bool PacingPlayer::NightTurn() {
    const auto jobs = CurrentJobs();
    if (!jobs.empty() && Slack() < 0 && Player->Health >= kNightWorkHealth && Player->stress <= kNightStress) {
        return Work(jobs.front(), false);
    }
    double worth = 0;
    const int venue = Player->stress <= kNightStress ? BestVisit(worth) : -1;
    if (venue >= 0 && worth >= kNightVisit) return Visit(venue);
    return Sleep();
}

bool PacingPlayer::DayTurn() {
    const auto jobs = CurrentJobs();
    if (Player->Health <= kRestHealth) return Player->stress > kRecoveryStress ? WordGame() : Sleep();
    if (!jobs.empty() && Slack() <= 0) return Work(jobs.front(), false);
    if (Player->stress >= kReliefStress || (Player->Health < kWellHealth && Player->stress > kRecoveryStress)) {
        return WordGame();
    }
    double worth = 0;
    const int venue = BestVisit(worth);
    // Aiming at an ending, a story step within reach comes before the day's work; her own way,
    // only every other day and while her jobs are well ahead of their deadlines.
    if (venue >= 0 && worth >= kStoryVisit &&
        (!aim_.Open() || (Slack() > kTurnsOfDay && day_ - storyday_ >= kStoryEvery))) {
        storyday_ = day_;
        return Visit(venue);
    }
    // Saturday is market day in the park: stock to sell is worth the trip.
    if (GameTime->dwe == kSaturday && StockWorth() >= kMarketStock && VisitWorth(PARK) > 0) return Visit(PARK);
    if (Committed() < kPipeline) {
        if (const auto offer = BestOffer()) return Apply(offer);
    }
    const auto project = ProjectToWork();
    if (project && !aim_.Open() && Slack() > kTurnsOfDay && record_.turns["project"] <= record_.turns["job"]) {
        return Work(project, true);
    }
    if (!jobs.empty()) return Work(jobs.front(), false);
    // A free turn. Aiming at an ending: a visit that keeps a story line going, else a project.
    // Her own way: a visit, a project and a mini-game by turns.
    const bool open = aim_.Open();
    const int turn = open ? idle_++ % kFreeRound : 0;
    if (turn <= kFreeVisit && venue >= 0 && worth >= kLineWorth) return Visit(venue);
    if (turn <= kFreeProject && project) return Work(project, true);
    return fillers_++ % kFillerRound == kFillerRound - 1 ? Craft() : MemoryMatch();
}

// Work every day turn: an application while few turns of work are promised, a job in hand, a
// project or a mini-game; sleep every night, and by day only when sick.
bool PacingPlayer::EveryTurn() {
    const auto jobs = CurrentJobs();
    const bool night = GameTime->onturn == TGameTime::NIGHT;
    if (Player->Health <= kRestHealth) return Sleep();
    if (night) return Sleep();
    if (Committed() < kPipeline) {
        if (const auto offer = BestOffer()) return Apply(offer);
    }
    if (!jobs.empty()) return Work(jobs.front(), false);
    if (const auto project = ProjectToWork()) return Work(project, true);
    return MemoryMatch();
}

bool PacingPlayer::Turn() {
    // Nothing else can be done at the hub while the phone rings.
    if (MainScreen->PhoneCallDialog) return Call();
    if (aim_.everyturn) return EveryTurn();
    return GameTime->onturn == TGameTime::NIGHT ? NightTurn() : DayTurn();
}

void PacingPlayer::EndOfDay() {
    record_.money[day_] = Player->money;
    ++day_;
}

GameRecord PacingPlayer::PlayGame(unsigned seed, const Aim& aim, int maxdays) {
    record_ = GameRecord{};
    record_.seed = seed;
    record_.aim = aim.Label();
    aim_ = aim;
    judge_ = std::make_unique<PageJudge>(aim);
    dice_ = Dice(seed);
    platform::SeedRandom(seed);
    day_ = 1;
    fillers_ = 0;
    idle_ = 0;
    storyday_ = -kStoryEvery;
    trace_ = std::getenv("PACING_TRACE") != nullptr;
    // As the title starts a new profile: a new heroine in her work clothes, then the offers.
    Player = std::make_shared<TPlayer>();
    Player->Init(0);
    Player->WearDress(WORK_CLOTHES);
    CreateOfferedBasicTaskList();
    CreateOfferedPremiumTaskList();
    CreateOfferedProTaskList();
    if (!PlayOpeningToHub()) {
        Problem("the opening did not lead to the hub");
        return record_;
    }
    weekday_ = GameTime->dwe;
    while (day_ <= maxdays) {
        if (!ReadMailAndReceipt()) break;
        if (Player->money >= TPlayer::WINNING_AMOUNT) {
            record_.won = day_;
            const std::string page(ChooseEndingPage(*Player).page);
            record_.ending = page.substr(0, page.rfind(".dif"));
            break;
        }
        if (!MainScreen->PhoneCallDialog) ConsiderMemberships();
        const int money = Player->money;
        const int before = day_ * kTurnsOfDay + GameTime->onturn;
        const int turn = GameTime->onturn;
        kind_.clear();
        const bool going = Turn();
        if (trace_) {
            std::printf("d%d%c %-8s $%d stress %d health %d tech %d insp %d renown %d jobs %zu\n", day_,
                        "man"[std::clamp(turn, 0, 2)], kind_.c_str(), Player->money, Player->stress, Player->Health,
                        Player->technicalskill, Player->inspiration, Player->renown, CurrentJobs().size());
        }
        if (GameTime->dwe != weekday_) {
            EndOfDay();
            weekday_ = GameTime->dwe;
        }
        if (!going) break;
        const std::string kind = kind_.empty() ? "other" : kind_;
        record_.turns[kind] += std::max(0, day_ * kTurnsOfDay + GameTime->onturn - before);
        record_.earned[kind] += Player->money - money;
    }
    record_.days = record_.won ? record_.won : day_ - 1;
    record_.technical = Player->technicalskill;
    record_.social = Player->socialskill;
    record_.renown = Player->renown;
    return record_;
}

}  // namespace pacing
