#pragma once
// The arithmetic of the day's events, on the task and the heroine they are given: which letters
// an arrival at the hub brings, the phone's next countdown, the employer's answer, the penalty
// for giving up a job and the night's recovery. The screens that show these events call them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPlayer;
class TTask;

// The letters an arrival brings, by task name: the employers' replies that are due (only on a
// morning arrival), then the jobs whose deadline passed unfinished, each group in name order.
std::vector<std::string> DueLetters(const TPlayer& heroine, bool morning);

// The phone's next countdown in days once a call fell due: shorter for a well-known heroine.
std::int32_t DrawPhoneCountdown(const TPlayer& heroine);

// The employer's answer to an application against a draw from 1 to 100: the job's chance plus
// her renown must reach the draw, and a moderator's intervention always refuses.
bool ApplicationAccepted(const TTask& application, const TPlayer& heroine, int draw);

// The experience a job is worth: three times its difficulty over her technical skill, never
// negative, and nothing while she has no skill at all.
void ScaleExperience(TTask& job, const TPlayer& heroine);

// The penalty for giving up `job`: half of its failure row, her renown lowered by the job's
// class, and the failure row's follow-up project in place of the one she gave up.
void GiveQuitJobPenalty(const std::shared_ptr<TTask>& job, TPlayer& heroine);

// The night's recovery before a slept turn passes: less stress (more or less in her pyjamas) and
// a little health.
void NightRecovery(TPlayer& heroine);
