/*
 * Draws the job offers of three tiers, rates how hard a job is for the heroine, and moves her
 * applications and running jobs forward in time. The three public builders pass their catalogue,
 * offer map and counter to one shared routine, which copies each candidate, drops the held or
 * unlucky ones and has RateTask put a word on the rest. The wait and deadline updates work on the
 * job maps inside Player and do nothing without her. A catalogue must be loaded before its tier is
 * drawn, or that tier ends up empty.
 */
#include "game/model/jobs.h"

#include "game/model/catalogues.h"
#include "game/model/player.h"
#include "platform/random.h"
#include "platform/trace.h"

std::shared_ptr<TTask> task;
std::uint16_t HubReturnCode = HUB_RETURN_NONE;

std::shared_ptr<TTaskMap> offeredbasictasks = std::make_shared<TTaskMap>();
std::shared_ptr<TTaskMap> offeredpremiumtasks = std::make_shared<TTaskMap>();
std::shared_ptr<TTaskMap> offeredprotasks = std::make_shared<TTaskMap>();
std::uint16_t totalofferedbasictasks = 0;
std::uint16_t totalofferedpremiumtasks = 0;
std::uint16_t totalofferedprotasks = 0;

namespace {

// The draw an offer's chance of generation is held against: 1 to 100.
constexpr int kChanceDrawLow = 1;
constexpr int kChanceDrawHigh = 100;

// Turns per day: the rating compares turns available with turns needed.
constexpr float kTurnsPerDay = 2.0f;

// Lower bounds of the difficulty words, easiest first; a bound belongs to its word.
struct RatingBound {
    float least;
    const char* word;
};
constexpr RatingBound kRatingBounds[] = {
    {3.0f, RATING_SUPER_EASY},
    {1.6f, RATING_FAIRLY_SIMPLE},
    {0.86f, RATING_CAN_HANDLE},
    {0.51f, RATING_MIGHT_BE_HARD},
};

// The member pointer lets one lookup serve both flags. An absent name or a null entry counts as
// not held.
bool HeldIn(const TTaskMap& map, const std::string& name, std::uint8_t TTask::*flag) {
    auto found = map.find(name);
    return found != map.end() && found->second && (*found->second).*flag != 0;
}

// One tier's draw. `traced` names the map in the trace lines the upper tiers write.
void CreateOfferedTaskList(const std::shared_ptr<TTaskMap>& catalogue, std::shared_ptr<TTaskMap>& offers,
                           std::uint16_t& count, const char* traced) {
    // A new map replaces the old one instead of clearing it, so whoever still holds the previous
    // offers keeps them intact.
    offers = std::make_shared<TTaskMap>();
    count = 0;
    if (!catalogue) return;
    for (const auto& [name, source] : *catalogue) {
        auto offer = CopyTask(source);
        if (!offer || name.empty()) continue;
        // A job she works on or waits to hear about is not offered again; without a heroine
        // nothing is held.
        if (Player && HeldIn(Player->tasks, name, &TTask::isworkingon)) continue;
        if (Player && HeldIn(Player->jobapplications, name, &TTask::ispending)) continue;
        platform::SeedRandomFromClock();
        const int draw = platform::Rand(kChanceDrawLow, kChanceDrawHigh);
        // A chance of 30 passes on draws 1 to 30; 100 passes on each draw and 0 on none.
        if (offer->chance_of_generation < draw) continue;
        ++count;
        offer->rating = RateTask(offer);
        offer->acceptable = 1;
        const bool inserted = offers->insert_or_assign(name, offer).second;
        if (traced) {
            platform::Trace(name + (inserted ? " successfully entered into " : " failed to enter into ") + traced +
                            ".");
        }
    }
}

}  // namespace

int CreateOfferedBasicTaskList() {
    CreateOfferedTaskList(basictaskmap, offeredbasictasks, totalofferedbasictasks, nullptr);
    return 0;
}

int CreateOfferedPremiumTaskList() {
    CreateOfferedTaskList(premiumtaskmap, offeredpremiumtasks, totalofferedpremiumtasks, "offeredpremiumtasks");
    return 0;
}

int CreateOfferedProTaskList() {
    CreateOfferedTaskList(protaskmap, offeredprotasks, totalofferedprotasks, "offeredprotasks");
    return 0;
}

float Ratio(float a, float b) {
    if (a == 0.0f || b == 0.0f) return 0.0f;
    return a / b;
}

std::string RateTask(const std::shared_ptr<TTask>& rated) {
    if (!rated) return "";
    std::string word;
    if (rated->hitpoints == 0.0f) {
        word = RATING_NO_WORK;
    } else {
        std::int32_t base = 0;
        if (Player) {
            Player->CalculateBaseProgress();
            base = Player->baseprogress;
        }
        // Without skill she needs for ever: Ratio gives 0 for a zero divisor.
        const float needed = base == 0 ? 0.0f : rated->hitpoints / static_cast<float>(base);
        // With 600 hitpoints, 6 days and a base of 100 she needs 6 turns and has 12, so r is 2.0
        // and the word is "Fairly Simple".
        const float r = Ratio(kTurnsPerDay * static_cast<float>(rated->daystocomplete), needed);
        word = RATING_NO_CHANCE;
        // The first bound reached wins, so the table must stay in descending order. Below 0.51 the
        // preset "No Chance" remains.
        for (const RatingBound& bound : kRatingBounds) {
            if (r >= bound.least) {
                word = bound.word;
                break;
            }
        }
    }
    rated->rating = word;
    return word;
}

int UpdateApplicationWait() {
    if (!Player) return 0;
    for (auto& [name, application] : Player->jobapplications) {
        if (application && application->ispending && application->responsewait < application->responsearrivetime) {
            application->responsewait += 1;
        }
    }
    return 0;
}

int UpdateDeadLines(std::uint16_t n) {
    if (!Player) return 0;
    for (auto& [name, job] : Player->tasks) {
        if (!job || !job->isworkingon) continue;
        // The subtraction is done in signed int, so overshooting goes negative instead of
        // wrapping. With 3 days left, n = 2 leaves 1, while n = 3 gives 0 and counts as missed.
        if (static_cast<int>(job->daystocomplete) - n > 0) {
            job->daystocomplete = static_cast<std::uint16_t>(job->daystocomplete - n);
        } else {
            job->resulttype = job->hitpoints == 0.0f ? TTask::RESULT_MISSED_NO_WORK : TTask::RESULT_MISSED;
        }
    }
    return 0;
}
