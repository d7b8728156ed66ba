#pragma once
// The heroine's working turn on a job or a personal project: the task's progress meter grows
// by what this turn will add (a second "Midnight Oil" bar at night doubles it), her mood picture
// blinks and she comments on the work. Nothing changes while the screen shows: the work, the
// reward of a finished task, the turn and the one-time cost all happen when it is left.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/result_screen.h"
#include "platform/audio.h"

class TAnimation;
class TFlickerEffect;
class TGameSound;
class TTask;

class TWorkResultsScreen : public TMoodResultScreen {
public:
    // Steps of the meter sequence (progressbarstep).
    static constexpr std::uint16_t STEP_SUPPORT_BAR = 1;
    static constexpr std::uint16_t STEP_MAIN_BAR_PAUSE = 2;
    static constexpr std::uint16_t STEP_MAIN_BAR = 3;
    static constexpr std::uint16_t STEP_OIL_PAUSE = 4;
    static constexpr std::uint16_t STEP_OIL_BAR = 5;
    static constexpr std::uint16_t STEP_CATCH_UP_PAUSE = 6;
    static constexpr std::uint16_t STEP_CATCH_UP = 7;
    static constexpr std::uint16_t STEP_LINE = 8;
    static constexpr std::uint16_t STEP_LINE_PLAYING = 9;
    static constexpr std::uint16_t STEP_DONE = 10;

    // Qualities of the chosen line (dostartjobspeech).
    static constexpr std::uint8_t NO_LINE = 0;
    static constexpr std::uint8_t AVERAGE = 1;
    static constexpr std::uint8_t DONE = 2;
    static constexpr std::uint8_t GOOD = 3;
    static constexpr std::uint8_t POOR = 4;

    static constexpr int WAIT_MS = 1000;
    static constexpr int PAUSE_MS = 500;
    // A bar covers its distance in this time.
    static constexpr float BAR_MS = 1000.0f;

    std::string bgname;
    std::shared_ptr<TCounter> WorkResultscounter;
    std::shared_ptr<TGameObject> progress_back;
    std::shared_ptr<TGameObject> progress_bar;  // the support bar is its attached sprite
    std::shared_ptr<TGameObject> progress_bar_oil;
    std::shared_ptr<TGameObject> progress_cover;
    std::shared_ptr<TAnimation> Progress_Statbar_Anim;
    std::shared_ptr<TCounter> DelayCounter;
    float scalerate = 0.0f;
    float startingscale = 0.0f;
    float finalscale = 0.0f;
    std::uint16_t progressbarstep = STEP_SUPPORT_BAR;
    std::shared_ptr<TFlickerEffect> flicker;
    int midnight_oil = 0;
    float oil_starting_scale = 0.0f;
    float oil_final_scale = 0.0f;
    std::shared_ptr<TGameSound> meterSound;
    std::shared_ptr<TGameSound> meterSound2;
    std::shared_ptr<TGameSound> midnightsound;
    platform::ChannelPtr meterChannel;
    std::uint16_t totalgoodspeeches = 5;
    std::uint16_t totalaveragespeeches = 4;
    std::uint16_t totalpoorspeeches = 5;
    std::uint16_t totaldonespeeches = 4;
    std::vector<std::string> goodspeeches;
    std::vector<std::string> averagespeeches;
    std::vector<std::string> poorspeeches;
    std::vector<std::string> donespeeches;
    std::uint16_t se = 0;
    std::shared_ptr<TGameSound> JobSpeech;
    std::uint8_t dostartjobspeech = NO_LINE;

    int Load() override;
    int Start() override;
    int Kill() override;
    int MainLogic() override;
    int MainDraw() override;

    // The line choice of the task list: with n at most 5 a line of that quality is chosen.
    virtual int LoadGoodJobSpeech(int n);
    virtual int LoadAverageJobSpeech(int n);
    virtual int LoadPoorJobSpeech(int n);
    virtual int LoadDoneJobSpeech(int n);
    virtual int LoadSpeechArrays();

    virtual int ChooseSupportBarColor();
    virtual int CreateProgressAnimation();
    virtual int ManageProgressAnimation();
    // The night bar from the main bar to this turn's work twice over; returns its rate.
    virtual float SetMidnightOilBar();
    // One step of the night bar; true when it reached its target.
    virtual bool RunMidnightOilBar();
    // The main bar straight at its final length (leaving early).
    virtual int SkipProgressAnimation();

    // The completion row of the task's rewards (work_task_reward.cpp).
    virtual int GiveTaskReward();
    virtual int ScaleExperience();
    virtual int ScaleRenown();
    static bool CheckIfADress(const std::string& item);
    static bool CheckIfLastIssue(const std::string& item);
    static bool CheckIfNovel(const std::string& item);

private:
    int Choose(int n, std::uint8_t quality, const std::vector<std::string>& list);
    const std::vector<std::string>* ListOf(std::uint8_t quality) const;
    bool Night() const;
    // The support bar, or nullptr.
    TSprite* SupportBar() const;
    // Starts the pause between two steps.
    void Pause();
    // The pause ran out (and is stopped).
    bool PauseOver();
    void PlayMeter(const std::shared_ptr<TGameSound>& sound);
    // Adds the items of the reward row and what they unlock.
    void RewardItem(TTask& job, const std::string& item, std::int32_t amount);
    void RewardStatistic(TTask& job, int index, std::int32_t bonus);
};
