#pragma once
// The heroine's reaction to a job she has just applied for: her mood picture (prepared by the
// job board by the job's difficulty word), a blink and usually a spoken line that sounds
// confident, concerned or dejected. Leaving it passes the turn; the reply comes later by mail.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/result_screen.h"

class TGameSound;

class TJobListingResultScreen : public TMoodResultScreen {
public:
    // Line categories of doplayapplicationspeech before Load; after Load it is LINE_WAITING
    // while the chosen line still has to be started.
    static constexpr std::uint8_t NO_LINE = 0;
    static constexpr std::uint8_t CONFIDENT = 1;
    static constexpr std::uint8_t CONCERNED = 2;
    static constexpr std::uint8_t DEJECTED = 3;
    static constexpr std::uint8_t LINE_WAITING = 1;
    static constexpr int WAIT_MS = 1000;

    std::shared_ptr<TCounter> JobListingResultscounter;
    std::uint16_t totalconfidentspeeches = 3;
    std::uint16_t totalconcernedspeeches = 2;
    std::uint16_t totaldejectedspeeches = 2;
    std::vector<std::string> confidentspeeches;
    std::vector<std::string> concernedspeeches;
    std::vector<std::string> dejectedspeeches;
    std::shared_ptr<TGameSound> ApplicationSpeech;
    std::uint8_t doplayapplicationspeech = NO_LINE;
    std::uint16_t se = 0;

    int Load() override;
    int Start() override;
    int Kill() override;
    int MainLogic() override;
    int MainDraw() override;

    virtual int LoadConfidentSpeeches();
    virtual int LoadConcernedSpeeches();
    virtual int LoadDejectedSpeeches();
    // Each fills its list, draws `se` from it and chooses that line's category.
    virtual int PickConfidentSpeech();
    virtual int PickConcernedSpeech();
    virtual int PickDejectedSpeech();

private:
    int Pick(std::vector<std::string>& list, std::uint8_t category);
    // The list of a category, or nullptr.
    std::vector<std::string>* ListOf(std::uint8_t category);
};
