#pragma once
// The heroine: her statistics and their rules, money and mortgage, inventory (which is also
// the story's state), jobs and projects, wardrobe, memberships and the endings she has seen.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/model/account.h"
#include "game/model/dress.h"
#include "game/model/item.h"
#include "game/model/save_data.h"
#include "game/model/task.h"

class TCounter;
class TSprite;

class TPlayer {
public:
    static constexpr std::int32_t WINNING_AMOUNT = 50000;
    // The mortgage of a new game, and of a replay after an ending.
    static constexpr std::int32_t NEW_MORTGAGE = 50000;
    static constexpr std::int32_t REPLAY_MORTGAGE = 30000;
    static constexpr std::int32_t ALL_DRESSES = 15;
    static constexpr const char* CASHCODE = "CASH";
    // hasruffledress while the ruffle set is in the wardrobe.
    static constexpr std::int16_t RUFFLE_SET_HELD = 3;
    // Statistic indexes of page and task arrays; the others name nothing.
    static constexpr int STAT_TECHNICAL = 0;
    static constexpr int STAT_SOCIAL = 1;
    static constexpr int STAT_HEALTH = 2;
    static constexpr int STAT_STRESS = 3;
    static constexpr int STAT_INSPIRATION = 5;
    static constexpr int STAT_RENOWN = 7;
    static constexpr int ENDINGS = 16;

    virtual ~TPlayer() = default;

    std::uint8_t seenopening = 0;
    std::string avatarname = "Nessa";
    std::string mood;
    std::int32_t level = 0;
    std::int32_t socialLevel = 0;
    std::int32_t renownlevel = 0;
    std::shared_ptr<TDress> outfit;
    std::string lastdress;
    std::int16_t hasruffledress = 0;
    std::shared_ptr<TSaveData> SaveData;
    std::shared_ptr<TAvatarData> avatardata;
    TItemMap inventory;
    std::int16_t totalinventory = 0;
    std::shared_ptr<TAccount> account;
    std::shared_ptr<TJournal> journal;
    std::uint8_t lotsalemade = 0;
    TTaskMap tasks;
    std::int16_t totaltasks = 0;
    TTaskMap personaltasks;
    std::int16_t totalpersonaltasks = 0;
    std::int32_t mortgage = 0;
    TTaskMap jobapplications;
    std::int16_t totaljobapplications = 0;
    std::int16_t totalunreadresponses = 0;
    std::vector<std::string> readingapplicationmessage;
    std::int16_t aei = 0;
    std::int16_t totalunreadoffers = 0;
    std::vector<std::string> readingoffermessage;
    std::int16_t oei = 0;
    std::int32_t money = 0;
    std::int32_t Health = 0;
    std::int32_t basehealth = 0;
    std::int32_t maxhealth = 100;
    std::int32_t endurance = 0;
    std::int32_t sickpoints = 0;
    std::int16_t sickdays = 0;
    std::int32_t stress = 0;
    std::int32_t maxstress = 100;
    std::int32_t workstress = 0;
    std::int32_t workstressbonus = 0;
    std::int32_t socialstress = 0;
    std::int32_t socialstressbonus = 0;
    std::int32_t st_sleepdep = 0;
    std::int32_t h_sleepdep = 0;
    std::int16_t allnighter = 0;
    std::int32_t inspiration = 0;
    std::int32_t baseinspiration = 0;
    std::int32_t maxinspiration = 100;
    std::int32_t technicalskill = 0;
    std::int32_t maxtechnicalskill = 1000;
    std::int32_t socialskill = 0;
    std::int32_t maxsocialskill = 100;
    std::int32_t renown = 0;
    std::int32_t maxrenown = 100;
    std::int32_t progress = 0;
    std::int32_t baseprogress = 0;
    std::array<std::int32_t, 6> statresults{};
    std::shared_ptr<std::map<std::string, std::string>> deck;
    std::uint8_t has_premium_membership = 0;
    std::uint8_t has_professional_membership = 0;
    std::shared_ptr<TDressList> wardrobe;
    std::string jammies = "Pajamas";
    std::map<std::string, std::shared_ptr<TSprite>> Blinks;
    std::map<std::string, std::shared_ptr<TSprite>> ItineraryBlinks;
    std::shared_ptr<TCounter> avatarblinktimer;
    std::int32_t avatarblinkminframelength = 350;
    std::int32_t avatarblinkmaxframelength = 500;
    std::int32_t avatarblinkminwait = 1500;
    std::int32_t avatarblinkmaxwait = 5000;
    std::uint8_t nightout = 0;
    std::uint8_t playopening = 0;
    std::array<std::uint8_t, ENDINGS> endingsviewed{};
    std::uint8_t usedonce = 0;

    // A fresh heroine for a new game (keep 0) or for a replay after an ending, which keeps
    // her skills, renown, memberships, tokens and the endings seen.
    virtual int Init(int keep);
    virtual int AddDress(const TItem& item);
    virtual int AddDressSet(const TItem& item);
    virtual int AddItem(const std::shared_ptr<TItem>& item);
    // A copy of the personal project of that name, made active/selectable as asked and filed
    // in personaltasks (replacing a project of that name); none when the catalogue lacks it.
    virtual std::shared_ptr<TTask> AddPersonalTask(const std::string& name, std::int32_t active,
                                                   std::uint8_t selectable);
    // The 29 projects of a new game.
    virtual int AddPersonalTaskLibrary();
    // Locks the project of that name (it stays listed); traces when she has none of that name.
    virtual int RemovePersonalTask(const std::shared_ptr<TTask>& task);
    // Replaces the project's description by the two lines and makes it unselectable.
    virtual int DeactivatePersonalTask(const std::shared_ptr<TTask>& task, const std::string& line1,
                                       const std::string& line2);
    // The fixed closing text of an active project that can no longer be worked on.
    virtual int UpdatePersonalTaskDescription(const std::shared_ptr<TTask>& task);
    // The bookkeeping after a working turn: a finished job becomes available again, a finished
    // project closes by its kind; an unfinished one is filed again under its name.
    virtual int UpdateTaskList(const std::shared_ptr<TTask>& task);
    // totaltasks := the jobs being worked on; ResetTasks stops them all.
    virtual int TallyTasks();
    virtual int ResetTasks();
    // totaljobapplications := the pending applications; ResetPendingTasks forgets them all.
    virtual int TallyJobApplications();
    virtual int ResetPendingTasks();
    // Work points of one turn into `progress` and the turn's outcome into the task's
    // resulttype; 1 when this turn's work finishes the task.
    virtual int CalculateProgress(const std::shared_ptr<TTask>& task, int night);
    // Adds `progress` to the task; 1 when it is finished, else the turn costs inspiration and
    // adds work stress.
    virtual int MakeProgress(const std::shared_ptr<TTask>& task);
    // One working turn on the task; 1 when it finished.
    virtual int WorkOnTask(const std::shared_ptr<TTask>& task, int night);
    // The work points a turn would bring, without changing anything.
    virtual int SimulateProgress(int night);
    // The outcome a turn on the task would foretell (0 done, 1 ahead, 2 on time, 3 behind).
    virtual int SimulateResponseType(const std::shared_ptr<TTask>& task, int night);
    virtual int CalculateBaseProgress();
    virtual int CalculateHealth();
    virtual int CalculateInspiration();
    virtual std::string CalculateRenownLevel();
    virtual std::string CalculateSocialLevel();
    virtual std::string CalculateTechnicalLevel();
    virtual int CalculateWorkStress();
    virtual int CalculateSocialStress();
    virtual int CalculateMood(std::uint16_t view);
    // Remembers the outfit worn (unless it is the night outfit) when asked, then wears `name`.
    virtual int ChangeClothes(const std::string& name, int remember);
    // Draws the outfit and its blink, tinted for the part of the day.
    virtual int Draw();
    virtual int HasItem(const std::string& name) const;
    virtual int LoadBlinkCycles();
    virtual int ManageAvatarBlinkCycle();
    virtual int PersonalityBonus() const;
    // The blink sprite for the mood, attached to the outfit's picture; view 0 the hub's,
    // view 1 the itinerary's. None for a mood without a blink.
    virtual std::shared_ptr<TSprite> PickBlink(const std::string& mood, int view);
    virtual int ResetHardwonStats();
    // Wears the outfit of that name; one that is not in the wardrobe gives "Work Clothes".
    virtual int WearDress(const std::string& name);

    // A fixed advanced heroine for recording the game; nothing in play calls it.
    int VideoMakerMode();

    // The inventory entry of that name, or nullptr.
    std::shared_ptr<TItem> FindItem(const std::string& name) const;
};

extern std::shared_ptr<TPlayer> Player;
extern std::shared_ptr<TPlayer> PlayerSnapshot;

// The names of the projects AddPersonalTaskLibrary adds, in its order.
std::span<const char* const> PersonalProjectLibrary();

// PlayerSnapshot := a new heroine holding the money, statistics, levels and counts the hub
// shows changes of.
int SnapshotPlayerStats();
