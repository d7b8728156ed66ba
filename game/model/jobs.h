#pragma once
// Job offers, the difficulty rating, the reply wait and the deadlines: the rules of the job
// market that run every turn, and the two globals the job screens share.
#include <cstdint>
#include <memory>
#include <string>

#include "game/model/task.h"

// The task being shown, applied for or worked on.
extern std::shared_ptr<TTask> task;
// How the way back to the hub was taken (1 a scene's end page, 2 a finished task, 4 the
// employer's reply); the hub only resets it.
extern std::uint16_t HubReturnCode;

inline constexpr std::uint16_t HUB_RETURN_NONE = 0;
inline constexpr std::uint16_t HUB_RETURN_SCENE = 1;
inline constexpr std::uint16_t HUB_RETURN_TASK_DONE = 2;
inline constexpr std::uint16_t HUB_RETURN_REPLY = 4;

// This turn's offers of each tier: name to a fresh copy of the catalogue task. Never null.
extern std::shared_ptr<TTaskMap> offeredbasictasks, offeredpremiumtasks, offeredprotasks;
extern std::uint16_t totalofferedbasictasks, totalofferedpremiumtasks, totalofferedprotasks;

// Rebuild one tier's offers: every named catalogue task the heroine is neither working on nor
// waiting to hear about is offered by its chance of generation, rated and made acceptable.
int CreateOfferedBasicTaskList();
int CreateOfferedPremiumTaskList();
int CreateOfferedProTaskList();

// The difficulty words, easiest first, and the word for a task that needs no work.
inline constexpr const char* RATING_SUPER_EASY = "Super Easy";
inline constexpr const char* RATING_FAIRLY_SIMPLE = "Fairly Simple";
inline constexpr const char* RATING_CAN_HANDLE = "I Can Handle This";
inline constexpr const char* RATING_MIGHT_BE_HARD = "This Might Be Hard";
inline constexpr const char* RATING_NO_CHANCE = "No Chance";
inline constexpr const char* RATING_NO_WORK = "Oh! Is It Coming That Soon?";

// The difficulty word for the heroine's technical skill, also stored in the task's rating.
std::string RateTask(const std::shared_ptr<TTask>& task);
// a / b in single precision; 0 when either is 0.
float Ratio(float a, float b);
// One turn of waiting for every pending application whose reply has not yet arrived.
int UpdateApplicationWait();
// n days pass for every job being worked on; a job whose days run out keeps its last day and
// is marked as having missed its deadline.
int UpdateDeadLines(std::uint16_t n);
