#pragma once
// A job or personal-project template of a task table, or the heroine's own copy of one with
// its flags and counters.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TTask {
public:
    // Modes of Activate and Deactivate.
    static constexpr std::uint16_t CURRENT = 1;
    static constexpr std::uint16_t PENDING = 2;
    static constexpr std::uint16_t PERSONAL = 3;
    // Values of jobclass on the heroine's copies (personal projects have PERSONAL).
    static constexpr std::uint16_t BASIC = 4;
    static constexpr std::uint16_t PREMIUM = 5;
    static constexpr std::uint16_t PRO = 6;

    // Outcomes of a working turn or a deadline (resulttype); the first five index the result
    // texts and pictures.
    static constexpr std::uint16_t RESULT_FINISHED = 0;
    static constexpr std::uint16_t RESULT_AHEAD = 1;
    static constexpr std::uint16_t RESULT_ON_SCHEDULE = 2;
    static constexpr std::uint16_t RESULT_BEHIND = 3;
    static constexpr std::uint16_t RESULT_MISSED = 4;
    static constexpr std::uint16_t RESULT_MISSED_NO_WORK = 5;

    static constexpr int RESULT_TYPES = 5;
    static constexpr int RESULT_LINES = 15;
    static constexpr int REWARD_ROWS = 2;
    static constexpr int REWARD_ENTRIES = 10;

    virtual ~TTask() = default;

    std::string name = "(none)";
    std::array<std::string, 10> description;
    std::string icon_addy;
    std::string rating;
    std::uint16_t jobclass = 0;
    std::string qualifying_item;
    std::array<std::string, 6> qualifying_skills;
    std::array<std::int32_t, 10> qualifying_statistics{};
    std::uint16_t chance_of_generation = 0;
    float hitpoints = 0.0f;
    std::int32_t cost = 0;
    std::uint8_t costcovered = 0;
    std::uint8_t offertype = 0;
    std::uint8_t confirmation = 0;
    std::array<std::string, 8> confirmationdescription;
    std::string confirmationyesselection;
    std::string confirmationnoselection;
    std::uint8_t confirmrepeatonyes = 0;
    std::uint8_t confirmrepeatonno = 0;
    std::uint16_t daystocomplete = 0;
    std::uint16_t copydaystocomplete = 0;
    std::uint16_t turnstocomplete = 0;
    std::array<std::array<std::string, RESULT_LINES>, RESULT_TYPES> result;
    std::array<std::string, RESULT_TYPES> resultcharactergraphicaddy;
    std::array<std::string, RESULT_TYPES> resulteventpicaddy;
    std::array<std::int32_t, REWARD_ROWS> rewardmoney{};
    std::array<std::string, REWARD_ROWS> rewardtask;
    std::array<std::array<std::string, REWARD_ENTRIES>, REWARD_ROWS> rewardskills;
    std::array<std::array<std::int32_t, REWARD_ENTRIES>, REWARD_ROWS> rewardskillbonuses{};
    std::array<std::array<std::string, REWARD_ENTRIES>, REWARD_ROWS> rewarditems;
    std::array<std::array<std::int32_t, REWARD_ENTRIES>, REWARD_ROWS> rewarditemamounts{};
    std::array<std::array<std::int32_t, REWARD_ENTRIES>, REWARD_ROWS> rewardstatbonuses{};
    std::array<std::int32_t, 10> acceptance_statistics{};
    std::uint16_t total_acceptskills = 0;
    std::array<std::string, 10> acceptance_skills;
    std::int32_t acceptance_chance = 0;
    std::uint8_t acceptable = 0;
    float pointstaken = 0.0f;
    std::uint16_t resulttype = 0;
    std::uint16_t responsewait = 0;
    std::uint16_t responsearrivetime = 0;
    std::string responseiconname;
    std::uint8_t moderatorintervened = 0;
    std::string playershortcoming;
    std::int32_t techreward = 0;
    std::int32_t active = 0;
    std::uint8_t isworkingon = 0;
    std::uint8_t ispending = 0;
    std::uint8_t selectable = 0;

    // CURRENT: being worked on, with the days at acceptance remembered; PENDING: applied for;
    // PERSONAL: an active, selectable project. Other modes change nothing.
    int Activate(std::uint16_t mode);
    // Undoes Activate: CURRENT also gives the remembered days back and clears the work done,
    // PENDING forgets the reply wait, PERSONAL only makes the project unselectable.
    int Deactivate(std::uint16_t mode);
};

using TTaskMap = std::map<std::string, std::shared_ptr<TTask>>;

// A new task with every field of `task` except those that belong to one offer or one reply
// (icon, rating, class, reply picture, moderation, refusal reason), which start afresh.
std::shared_ptr<TTask> CopyTask(const std::shared_ptr<TTask>& task);
