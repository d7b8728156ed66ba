/*
 * Holds the heroine's state: Init sets up a new game or a replay, the Calculate methods apply the
 * rules for health, stress, inspiration, levels and mood, and SnapshotPlayerStats copies her
 * figures for later use. Init fills the inventory and job maps from the catalogues, so these must
 * be loaded first. Several rules read the global Player instead of the object they are called on,
 * so Player should already point at the heroine when they run. Each rule changes its fields at
 * once, so the order in which a caller applies stress, health and inspiration affects the outcome.
 */
#include "game/model/player.h"

#include <algorithm>

#include "game/model/catalogues.h"
#include "game/model/game_time.h"
#include "platform/trace.h"

std::shared_ptr<TPlayer> Player;
std::shared_ptr<TPlayer> PlayerSnapshot;

namespace {

// A new game's statistics and rates.
constexpr std::int32_t kNewTechnicalSkill = 100;
constexpr std::int32_t kNewSocialSkill = 10;
constexpr std::int32_t kNewRenown = 10;
constexpr std::int32_t kFullHealth = 100;
constexpr std::int32_t kEndurance = 50;
constexpr std::int32_t kWorkStress = 15;
constexpr std::int32_t kSleepDeprivationStress = 50;
constexpr std::int32_t kSleepDeprivationHealth = 5;
constexpr std::int32_t kBaseInspiration = 25;
constexpr std::int16_t kActiveProjectsAtStart = 7;

// Levels: technical per 100 points, social and renown per 10, never below level 1.
constexpr std::int32_t kTechnicalPerLevel = 100;
constexpr std::int32_t kSocialPerLevel = 10;
// Social skill and renown never sink below this.
constexpr std::int32_t kSocialFloor = 10;
// Health above this is the best mood; above the lower one the middle mood.
constexpr std::int32_t kMoodAHealth = 75;
constexpr std::int32_t kMoodBHealth = 45;
// Above this much stress a day's health gain that stays below the maximum is lost.
constexpr std::int32_t kStressBlocksRecovery = 20;
constexpr std::int32_t kSickHealth = 50;
constexpr std::int32_t kMaxSickPoints = 100;

// Tokens a replay lets her keep.
constexpr const char* kKeptTokens[] = {"Token - B Grade", "Token - C Grade", "Token - Crafts"};
// Story flags a new game starts with.
constexpr const char* kNewGameFlags[] = {"New to Park",    "Standard Park Description",
                                         "New to Library", "Library Travel First",
                                         "New to Museum",  "New to Gallery"};
constexpr const char* kNewToPark = "New to Park";

bool IsKeptToken(const std::string& name) {
    return std::any_of(std::begin(kKeptTokens), std::end(kKeptTokens),
                       [&](const char* token) { return name == token; });
}

// Puts one copy of every named job of a catalogue into both of the heroine's job maps.
void CopyJobs(TPlayer& player, const std::shared_ptr<TTaskMap>& catalogue, std::uint16_t jobclass) {
    if (!catalogue) return;
    for (const auto& [name, task] : *catalogue) {
        if (name.empty() || !task) continue;
        // Both maps share this one copy, so a change made through `tasks` also shows in
        // `jobapplications`.
        auto copy = CopyTask(task);
        copy->jobclass = jobclass;
        player.tasks[name] = copy;
        player.jobapplications[name] = copy;
    }
}

// The level rule shared by social skill and renown.
std::string SocialStyleLevel(std::int32_t& value, std::int32_t& level) {
    // The value is a reference, so the floor is written back to the heroine's own statistic: 4
    // becomes 10.
    if (value < kSocialFloor) {
        value = kSocialFloor;
        level = 1;
        return "10/100";
    }
    // The level is the tens and the text shows what is left over: 23 gives level 2 and "3/100".
    level = value < 2 * kSocialPerLevel ? 1 : value / kSocialPerLevel;
    return std::to_string(value - kSocialPerLevel * level) + "/100";
}

}  // namespace

// A `keep` of 0 starts a new game; any other value is a replay. A replay keeps the viewed endings,
// skills, renown, levels, memberships and kept tokens, while money, health, stress, calendar and
// jobs start over in both cases.
int TPlayer::Init(int keep) {
    const bool fresh = keep == 0;
    // 1
    if (fresh) endingsviewed.fill(0);
    // 2: a new calendar whatever was loaded before.
    GameTime = std::make_shared<TGameTime>();
    GameTime->Load();
    GameTime->StartCalendar(0, 0, 1, 0, 0);
    // 3
    SaveData = std::make_shared<TSaveData>();
    if (fresh) inventory.clear();
    // 4
    wardrobe = MakeBasicWardrobe();
    hasruffledress = 0;
    // 5
    tasks.clear();
    jobapplications.clear();
    avatardata = std::make_shared<TAvatarData>();
    avatardata->id = "avatar";
    mood = "_MoodA";
    // 6
    mortgage = fresh ? NEW_MORTGAGE : REPLAY_MORTGAGE;
    // 7
    Health = kFullHealth;
    maxhealth = Health;
    endurance = kEndurance;
    stress = 0;
    maxstress = 100;
    workstress = kWorkStress;
    st_sleepdep = kSleepDeprivationStress;
    h_sleepdep = kSleepDeprivationHealth;
    maxinspiration = 100;
    baseinspiration = kBaseInspiration;
    inspiration = 0;
    // 8
    if (fresh) technicalskill = kNewTechnicalSkill;
    maxtechnicalskill = 1000;
    if (fresh) socialskill = kNewSocialSkill;
    maxsocialskill = 100;
    if (fresh) renown = kNewRenown;
    maxrenown = 100;
    // 9
    CalculateBaseProgress();
    progress = baseprogress;
    // 10
    if (itemmap) {
        for (const auto& [name, item] : *itemmap) {
            // On a replay a kept token already in the inventory stays with its count. Other
            // catalogue items are replaced by a fresh copy, as is a kept token she does not have
            // yet.
            if (IsKeptToken(name) && !fresh && inventory.count(name)) continue;
            inventory[name] = CopyItem(item);
        }
    }
    // 11
    for (const char* flag : kNewGameFlags) {
        // The flags are items themselves, so they can only be set once the inventory has been
        // filled above.
        if (auto item = FindItem(flag)) {
            item->count = 1;
        } else if (std::string(flag) == kNewToPark) {
            platform::Trace("New to Park not found.");
        }
    }
    // 12
    journal = TJournal::Create("Sales");
    account = std::make_shared<TAccount>();
    personaltasks.clear();
    AddPersonalTaskLibrary();
    // 13
    WearDress(WORK_CLOTHES);
    lastdress = WORK_CLOTHES;
    totalpersonaltasks = kActiveProjectsAtStart;
    totaltasks = 0;
    // 14
    if (fresh) {
        has_premium_membership = 0;
        has_professional_membership = 0;
    }
    money = 0;
    // 15
    tasks.clear();
    jobapplications.clear();
    // The tiers are copied in this order into the same maps, so a name found in two catalogues
    // ends up as the later tier's job.
    CopyJobs(*this, basictaskmap, TTask::BASIC);
    CopyJobs(*this, premiumtaskmap, TTask::PREMIUM);
    CopyJobs(*this, protaskmap, TTask::PRO);
    // 16
    if (fresh) {
        level = 1;
        socialLevel = 1;
        renownlevel = 1;
    }
    // 17
    seenopening = 0;
    // 18
    LoadBlinkCycles();
    // The blink is picked for the mood set in step 5, after the cycles have been loaded.
    PickBlink(mood, 0);
    // 19
    SnapshotPlayerStats();
    return 0;
}

std::shared_ptr<TItem> TPlayer::FindItem(const std::string& name) const {
    auto found = inventory.find(name);
    return found == inventory.end() ? nullptr : found->second;
}

int TPlayer::AddItem(const std::shared_ptr<TItem>& item) {
    if (!item) return 0;
    if (HasItem(item->name)) {
        // An item already present gains exactly one, whatever count the passed item carries.
        inventory[item->name]->count += 1;
    } else {
        // The caller's object itself is stored, not a copy, so later changes to it show in the
        // inventory.
        inventory[item->name] = item;
    }
    return 0;
}

// Tells whether an entry exists, not whether its count is above 0. A token whose count was reset
// to 0 is still found.
int TPlayer::HasItem(const std::string& name) const { return inventory.count(name) ? 1 : 0; }

// Base progress equals technical skill. RateTask divides a job's hitpoints by it to get the turns
// needed.
int TPlayer::CalculateBaseProgress() {
    // The rule always works on the heroine in play.
    TPlayer& player = Player ? *Player : *this;
    player.baseprogress = player.technicalskill;
    return 0;
}

int TPlayer::CalculateHealth() {
    const std::int32_t endurance_bonus = outfit ? outfit->endurancebonus : 0;
    // The day's balance: endurance 50 without an outfit bonus and stress 15 give +35, stress 80
    // gives -30. At exactly 0 neither health nor sick points change.
    const std::int32_t d = endurance + endurance_bonus - stress;
    if (d > 0) {
        // Reaching past the maximum works under any stress that leaves a gain: with stress 30,
        // health 90 goes to 100, but health 60 stays at 60. With stress 15 it would rise to 95.
        if (Health + d > kFullHealth) {
            Health = kFullHealth;
        } else if (stress <= kStressBlocksRecovery) {
            Health += d;
        }
        sickpoints -= 1;
    } else if (d < 0) {
        Health += d;
        // The test uses the health just lowered: 60 - 30 = 30 is below 50 and adds a sick point.
        sickpoints += Health < kSickHealth ? 1 : -1;
        sickpoints = std::clamp(sickpoints, 0, kMaxSickPoints);
    }
    if (Health < 0) Health = 0;
    return 0;
}

int TPlayer::CalculateInspiration() {
    // Inspiration 10 plus base 25 minus stress 15 gives 20. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow.
    inspiration = std::clamp(inspiration + baseinspiration - stress, 0, std::max(0, maxinspiration));
    return 0;
}

int TPlayer::CalculateWorkStress() {
    const std::int32_t bonus = outfit ? outfit->stressbonus : 0;
    // The outfit bonus is added, so a negative one reduces the stress of work.
    stress = std::clamp(stress + workstress + bonus, 0, std::max(0, maxstress));
    return 0;
}

int TPlayer::CalculateSocialStress() {
    stress = std::min(stress + socialstress, maxstress);
    return 0;
}

std::string TPlayer::CalculateTechnicalLevel() {
    if (technicalskill == 0) return "0/100";
    // Skill 360 gives level 3 and the text "60/100". The level is stored as a side effect, so call
    // this after changing the skill.
    level = technicalskill <= kTechnicalPerLevel ? 1 : technicalskill / kTechnicalPerLevel;
    return std::to_string(technicalskill - kTechnicalPerLevel * level) + "/100";
}

std::string TPlayer::CalculateSocialLevel() { return SocialStyleLevel(socialskill, socialLevel); }

std::string TPlayer::CalculateRenownLevel() { return SocialStyleLevel(renown, renownlevel); }

int TPlayer::CalculateMood(std::uint16_t view) {
    // Views above 2 leave mood and blink as they are.
    if (view > 2) return 0;
    const std::int32_t health = Player ? Player->Health : Health;
    if (health > kMoodAHealth) {
        mood = "_MoodA";
    } else if (health > kMoodBHealth && health < kMoodAHealth) {
        mood = "_MoodB";
    } else {
        mood = "_MoodC";
    }
    // The blink belongs to a mood, so it is picked again after each update.
    PickBlink(mood, 0);
    return 0;
}

int TPlayer::PersonalityBonus() const {
    const std::int32_t bonus = outfit ? outfit->socialbonus : 0;
    if (socialskill == 0) return bonus;
    // Whole tens of social skill count: 23 with an outfit bonus of 3 gives 5.
    return socialskill / kSocialPerLevel + bonus;
}

// Clears what a replay would otherwise carry over. The tokens stay in the inventory with count 0,
// so a later Init with `keep` set finds them and leaves them at 0 instead of copying the
// catalogue's.
int TPlayer::ResetHardwonStats() {
    for (const char* token : kKeptTokens) {
        if (auto item = FindItem(token)) item->count = 0;
    }
    technicalskill = kNewTechnicalSkill;
    level = 1;
    socialskill = kNewSocialSkill;
    socialLevel = 1;
    renown = kNewRenown;
    renownlevel = 1;
    has_premium_membership = 0;
    has_professional_membership = 0;
    return 0;
}

int TPlayer::VideoMakerMode() {
    technicalskill = 360;
    socialskill = 23;
    Health = 90;
    stress = 5;
    inspiration = 40;
    renown = 17;
    // The levels must follow the figures set above. The returned texts are ignored; the calls are
    // made for the stored levels: renown 1, social 2, technical 3.
    CalculateRenownLevel();
    CalculateSocialLevel();
    CalculateTechnicalLevel();
    money = 1755;
    const std::pair<const char*, std::int32_t> counts[] = {
        {"Token - B Grade", 7}, {"Token - C Grade", 12}, {"Token - Crafts", 41}, {"Sun Dress", 1}, {"Kimono Dress", 1}};
    for (const auto& [name, count] : counts) {
        // Names missing from the inventory are passed over, so this adds no items.
        if (auto item = FindItem(name)) item->count = count;
    }
    wardrobe = UpdatePlayerWardrobe();
    for (const char* name : {"New Look: Basic Sun Dress", "New Look: Japanese Gown"}) {
        auto found = personaltasks.find(name);
        if (found != personaltasks.end() && found->second) found->second->Deactivate(TTask::PERSONAL);
    }
    for (const char* name :
         {"Help me Draw my Comic!", "Cool Motorcycle Decal Concept", "Anniversary Gift Commission"}) {
        auto found = tasks.find(name);
        if (found != tasks.end() && found->second) found->second->Activate(TTask::CURRENT);
    }
    // The flag is set but not tested here; a caller that wants this to happen only once has to
    // check it.
    usedonce = 1;
    return 0;
}

// Each call makes a new object, so an earlier snapshot held elsewhere stays unchanged. Only the
// figures listed are copied; inventory, jobs and outfit are not. Without a heroine the snapshot
// keeps its default values.
int SnapshotPlayerStats() {
    PlayerSnapshot = std::make_shared<TPlayer>();
    if (!Player) return 0;
    PlayerSnapshot->money = Player->money;
    PlayerSnapshot->Health = Player->Health;
    PlayerSnapshot->stress = Player->stress;
    PlayerSnapshot->inspiration = Player->inspiration;
    PlayerSnapshot->technicalskill = Player->technicalskill;
    PlayerSnapshot->socialskill = Player->socialskill;
    PlayerSnapshot->renown = Player->renown;
    PlayerSnapshot->totalpersonaltasks = Player->totalpersonaltasks;
    PlayerSnapshot->totaltasks = Player->totaltasks;
    PlayerSnapshot->level = Player->level;
    PlayerSnapshot->socialLevel = Player->socialLevel;
    PlayerSnapshot->renownlevel = Player->renownlevel;
    return 0;
}
