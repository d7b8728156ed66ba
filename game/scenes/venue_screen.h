#pragma once
// The places the heroine visits from the travel itinerary: the library, the museum and the park.
// A visit opens with the first page of the venue's directory whose requirements she meets, sets
// the venue's market limits and plays the page chain; leaving it adds the outfit's bonuses,
// passes a turn and gives the last page's rewards. The three venues differ only in their rules.
#include <array>
#include <cstdint>
#include <memory>

#include "game/scenes/dialog_screen.h"
#include "platform/audio.h"

class TDialogDirectory;
enum class OpeningScanForm;

// A track a venue loads the first time it is visited.
struct TVenueTrack {
    platform::SoundPtr* track;
    const char* file;
};

struct TVenueRules {
    const char* name;
    const char* background;
    std::shared_ptr<TDialogDirectory>* directory;
    // Visitors at full renown; 0 sees a fixed number.
    std::int32_t venuemax;
    // The earnings cap: social skill times this plus the outfit's sales bonus, or a fixed cap.
    std::int32_t capperskill;
    std::int32_t fixedcap;
    OpeningScanForm form;
    // The library adds all of the outfit's bonuses before the turn passes; the museum and the
    // park add stress and health after it.
    bool bonusesbeforeturn;
    // The museum's answer to the exit question stops the music and lets the title start its own.
    bool stopsmusiconexit;
    int (TDialogScreen::*loadblinks)();
    // The first track is the venue's own, whose absence means the venue has not been visited.
    std::array<TVenueTrack, 3> tracks;
};

class TVenueScreen : public TDialogScreen {
public:
    explicit TVenueScreen(const TVenueRules& rules);

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    // The opening-page scan: CurrentDif holds a copy of the chosen page; 1 when one qualified.
    std::uint16_t CorrectOpening();
    int LoadIndoorSoundTrack();

    // The cap and floor of the market for the heroine as she is now.
    std::int32_t EarningsCap() const;
    static std::int32_t EarningsFloor(std::int32_t cap, std::int32_t renown);

private:
    void AddOutfitRenown();
    void AddOutfitStressAndHealth();

    const TVenueRules& rules_;
};
