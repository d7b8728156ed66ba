#pragma once
// A sensible player on the running game: the real start-up, rules, screens and pages on the
// platform fakes, with a driven clock and a seeded generator, so a seed replays. Every turn it
// does what a player who plays well would: it reads the mail, answers the phone, takes the
// best-paying job it can finish in time, buys a membership once it pays back, works its jobs
// (at night only to save a deadline), rests when stress or health ask for it, plays the
// mini-games as a person does, and goes out to move the story on, its page choices steered by
// an aim (an ending, or its own way). What it does is written into a game record.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/model/task.h"
#include "tests/pacing/pacing_aims.h"
#include "tests/pacing/pacing_pages.h"
#include "tests/pacing/pacing_record.h"
#include "tests/support/seeded_dice.h"
#include "tests/support/story_run.h"

namespace pacing {

using test_support::Dice;

class PacingPlayer : public StoryRun {
protected:
    void SetUp() override;

    // One new game from the opening to the win, or to the last day allowed.
    GameRecord PlayGame(unsigned seed, const Aim& aim, int maxdays);

private:
    enum Venue { LIBRARY, MUSEUM, PARK, VENUES };

    // ---- the screens (pacing_screens.cpp) ----
    void FastFrame();
    bool Arrive(const ScreenPtr& screen);
    void Problem(const std::string& what);
    bool PassTurnThrough(const ScreenPtr& screen, const char* what);
    bool ReadMailAndReceipt();
    bool PlayThrough(TDialogScreen& scene, const ScreenPtr& screen, const std::string& place, const ScreenPtr& after);
    int Choose(TDialogScreen& scene, const ShownPage& shown);
    void CloseJobList(TDialogScreen& scene);
    bool Press(TDialog& box, const char* name);

    // ---- one turn of each kind (pacing_screens.cpp) ----
    bool Work(const std::shared_ptr<TTask>& job, bool personal);
    bool Apply(const std::shared_ptr<TTask>& offer);
    bool Sleep();
    bool Visit(int venue);
    bool Call();
    bool MemoryMatch();
    bool Craft();
    bool WordGame();
    bool BuyMembership(bool professional);

    // ---- the decisions (pacing_player.cpp) ----
    bool Turn();
    bool NightTurn();
    bool EveryTurn();
    bool DayTurn();
    void ConsiderMemberships();
    // Her jobs in hand, earliest deadline first.
    std::vector<std::shared_ptr<TTask>> CurrentJobs() const;
    // Working turns a task still needs at her pace by day.
    int TurnsNeeded(const TTask& job) const;
    // Day turns left before the job's deadline, this one included.
    static int DayTurnsLeft(const TTask& job);
    // The least spare day turns over her jobs, each deadline against the work due by then.
    int Slack() const;
    // Working turns already promised: jobs in hand and the likely share of applications.
    double Committed() const;
    std::shared_ptr<TTask> BestOffer() const;
    double Acceptance(const TTask& job) const;
    std::shared_ptr<TTask> ProjectToWork() const;
    bool WantsProject(const std::string& name) const;
    // What a visit to the place now is worth to the aim; its entry page by the place's own scan.
    double VisitWorth(int venue);
    int BestVisit(double& worth);
    int StockWorth() const;
    int Count(const char* item) const;
    void EndOfDay();

    GameRecord record_;
    Aim aim_;
    std::unique_ptr<PageJudge> judge_;
    Dice dice_{1};
    int day_ = 1;
    int weekday_ = 0;
    int fillers_ = 0;     // mini-games played as fillers, to take turns between them
    int idle_ = 0;        // free turns, to give some of them to the mini-games
    int storyday_ = 0;    // the last day she went out by day for a story step
    std::string kind_;    // what this turn was spent on, for the record
    bool trace_ = false;  // PACING_TRACE set: every turn is printed
};

}  // namespace pacing
