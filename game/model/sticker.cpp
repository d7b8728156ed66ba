/*
 * Climbs a meter through its pictures as the heroine's items, projects, wardrobe and money meet
 * the rules for the meter's name. Create makes the states inactive, UpdateStickerStatus reads the
 * global Player and marks states as reached, and Draw shows the one at se. Since se starts at 0
 * while state 0 is still inactive, that pair means nothing has been reached yet, which is why the
 * first rules test both. A meter with a name outside the four known ones stays where it is.
 */
#include "game/model/sticker.h"

#include "framework/base/color.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/game_object.h"
#include "game/model/dress.h"
#include "game/model/player.h"
#include "platform/trace.h"

namespace {

// Story keys the meters read.
constexpr const char* kKnowOdile = "Know Odile";
constexpr const char* kComicNamed = "Comic - NAMED";
constexpr const char* kPerfectHartley = "Play Perfect Ending - Harly";
constexpr const char* kTobiasCounter = "Tobias - Counter";
constexpr const char* kPlayerStory = "Player_Story";
constexpr const char* kPerfectTobias = "Play Perfect Ending - Tobias";
constexpr const char* kTobiasFriendship = "Tobias - Friendship";
constexpr const char* kNewToGallery = "New to Gallery";
constexpr const char* kPerfectIsolde = "Play Perfect Ending - Isolde";
constexpr const char* kTobiasRequest = "Tobias's Request";
constexpr const char* kMasterpiece = "Paint My Masterpiece!";

// Thresholds of the story counts.
constexpr std::int32_t kTobiasCounterLeast = 3;  // above this
constexpr std::int32_t kPlayerStoryExactly = 2;
constexpr std::int32_t kGalleryCareerLeast = 6;  // above this
constexpr int kDressMakerEnding = 3;

constexpr int kDim = 150;
constexpr int kFull = 255;

// An item she does not have counts as 0, so the rules can compare counts without a separate test
// for a missing item.
std::int32_t Count(const TPlayer& heroine, const char* item) {
    auto found = heroine.FindItem(item);
    return found ? found->count : 0;
}

bool Holds(const TPlayer& heroine, const char* item) { return Count(heroine, item) > 0; }

std::int32_t ProjectActive(const TPlayer& heroine, const char* name) {
    auto found = heroine.personaltasks.find(name);
    return found != heroine.personaltasks.end() && found->second ? found->second->active : 0;
}

std::uint16_t WardrobeSize(const TPlayer& heroine) { return heroine.wardrobe ? heroine.wardrobe->totaldresses : 0; }

}  // namespace

std::shared_ptr<TSticker> TSticker::Create(const std::string& name, std::uint16_t states, float x, float y) {
    auto sticker = std::make_shared<TSticker>();
    sticker->name = name;
    sticker->totalstates = static_cast<std::uint16_t>(states > 0 ? states - 1 : 0);
    for (std::uint16_t i = 0; i < states; ++i) {
        auto picture = ImageBank->Find("meter_" + name + "0" + std::to_string(i + 1));
        auto state = TGameObject::Create(picture, x, y);
        state->active = 0;
        sticker->State.push_back(state);
    }
    return sticker;
}

int TSticker::Draw(int dim) {
    if (se >= State.size() || !State[se] || !State[se]->active) return 0;
    // The grey is set as the current drawing colour, not on the picture, so full white has to be
    // put back after the draw or later drawing could come out dimmed.
    if (dim == 1) TColor::Create(kDim, kDim, kDim, 1.0f)->ApplyNoAlpha();
    State[se]->Draw();
    if (dim == 1) TColor::Create(kFull, kFull, kFull, 1.0f)->ApplyNoAlpha();
    return 0;
}

int TSticker::UpdateStickerStatus() {
    platform::Trace("Entering TSticker.UpdateStickerStatus()");
    if (!Player || State.empty()) {
        platform::Trace("Exiting TSticker.UpdateStickerStatus()");
        return 0;
    }
    const TPlayer& heroine = *Player;
    const auto active = [&](std::uint16_t i) { return i < State.size() && State[i] && State[i]->active; };
    // A state the meter was not created with is ignored and se stays put. Lower states are left as
    // they are, so a jump can pass over a state without activating it.
    const auto reach = [&](std::uint16_t i) {
        if (i >= State.size()) return;
        se = i;
        if (State[i]) State[i]->active = 1;
    };
    // Each rule is tried in turn on the state the rules before it left, so one call can climb
    // several states.
    if (name == "hartley") {
        // The order matters: with all three items held, a new meter goes from nothing to state 0,
        // then 1, then 2 in this one call.
        if (se == 0 && !active(0) && Holds(heroine, kKnowOdile)) reach(0);
        if (se == 0 && active(0) && Holds(heroine, kComicNamed)) reach(1);
        if (se == 1 && Holds(heroine, kPerfectHartley)) reach(2);
    } else if (name == "dress") {
        // The ruffled dress flag raises the target: with it at 1 the wardrobe must hold one dress
        // more than ALL_DRESSES. The match here is exact, while DressMakersEnding also accepts a
        // larger wardrobe.
        if (se == 0 && !active(0) && WardrobeSize(heroine) == heroine.hasruffledress + TPlayer::ALL_DRESSES) {
            reach(0);
        }
        if (active(0) && DressMakersEnding()) reach(1);
    } else if (name == "tobias") {
        if (se == 0 && !active(0) && Count(heroine, kTobiasCounter) > kTobiasCounterLeast) reach(0);
        // This rule does not look at se, so an active request puts the meter at 1 even when state
        // 0 was never reached, and the rules below go on from there.
        if (ProjectActive(heroine, kTobiasRequest) > 0) reach(1);
        if (se == 1 && Count(heroine, kPlayerStory) == kPlayerStoryExactly) reach(2);
        // The perfect ending has two final states, depending on the path. With the request active
        // and this condition met, a Player_Story count of 2 gives 1, 2, 4, and any other count
        // gives 1, 3.
        const bool perfect = heroine.money >= TPlayer::WINNING_AMOUNT && Holds(heroine, kPerfectTobias);
        if (se == 1 && perfect) {
            reach(3);
        } else if (se == 2 && perfect) {
            reach(4);
        }
    } else if (name == "isolde") {
        if (se == 0 && !active(0) && ProjectActive(heroine, kMasterpiece) == 1) reach(0);
        if (se == 0 && active(0)) {
            // The trace only reports the missing item; Count then yields 0 and the meter stays at
            // state 0.
            if (!heroine.FindItem(kNewToGallery)) platform::Trace("New to Gallery didn't load.");
            if (Count(heroine, kNewToGallery) > kGalleryCareerLeast) reach(1);
        }
        if (se == 1 && Holds(heroine, kPerfectIsolde)) reach(2);
    }
    platform::Trace("Exiting TSticker.UpdateStickerStatus()");
    return 0;
}

// The gallery count must be at least 7, and the ending must not have been viewed yet, so the
// result falls back to 0 once it has been.
int TSticker::DressMakersEnding() const {
    if (!Player) return 0;
    const TPlayer& heroine = *Player;
    const bool story = Count(heroine, kComicNamed) != 0 && Count(heroine, kTobiasFriendship) != 0 &&
                       Count(heroine, kNewToGallery) > kGalleryCareerLeast;
    const bool wardrobe = WardrobeSize(heroine) >= heroine.hasruffledress + TPlayer::ALL_DRESSES;
    return story && wardrobe && heroine.endingsviewed[kDressMakerEnding] == 0 ? 1 : 0;
}

int TSticker::SetStickerColor(std::uint16_t r, std::uint16_t g, std::uint16_t b) {
    if (se >= State.size() || !State[se]) return 0;
    auto& picture = *State[se];
    // A colour is created only when the picture has none; an existing one is changed in place, so
    // whatever shares it changes too.
    if (!picture.Color) picture.Color = TColor::Create(r, g, b, 1.0f);
    picture.Color->Set(r, g, b, 1.0f);
    picture.Color->Apply();
    return 0;
}

// With State empty, Draw, UpdateStickerStatus and SetStickerColor all return early, so calling
// them afterwards does nothing.
int TSticker::Kill() {
    for (auto& state : State) {
        if (state) state->Kill();
        state.reset();
    }
    State.clear();
    return 0;
}
