// The portraits' blinks: each venue's strips, loaded once per run, the strip and timing a
// portrait gets, and the cycle that plays a strip now and then.
#include "game/scenes/dialog_screen.h"

#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/sprite.h"
#include "game/model/blink_tables.h"
#include "platform/random.h"

namespace {

// Strips are cut at their top-left corner, where they sit over their portrait.
constexpr int kTopLeft = 0;

// Walks the strip table and loads the rows of one venue into its map, creating the map on the
// first call. Blink names within a venue must differ, because a name already in the map ends the
// whole load, not just that row.
void LoadVenueStrips(std::shared_ptr<TBlinkMap>& map, BlinkVenue venue) {
    if (!map) map = std::make_shared<TBlinkMap>();
    for (const TBlinkStrip& strip : BLINK_STRIPS) {
        if (strip.venue != venue) continue;
        // Loaded once: a visit finds its venue's strips already there.
        if (map->count(std::string(strip.blinkname)) > 0) return;
        const std::string picture(strip.picture);
        // The picture is cut into BLINK_FRAMES cells and set up with the table's firstms; once it
        // has played through, RunBlinkCycle sets it up again with a random frame length.
        auto image = TGameImage::CreateAuto(Game->ImagePath + picture + ".png", strip.cellw, strip.cellh, 0,
                                            BLINK_FRAMES, -1, kTopLeft);
        auto sprite = TSprite::Create(image, 0, 0);
        sprite->SetupAnim(BLINK_FRAMES, strip.firstms, 0, 0, 0, 0, 0);
        (*map)[std::string(strip.blinkname)] = sprite;
    }
}

}  // namespace

// Must run before PickBlink is asked for a library portrait, since StripOf looks only in maps that
// are loaded. The same holds for the three loaders below.
int TDialogScreen::LoadLibraryBlinkAnims() {
    LoadVenueStrips(LibraryBlinks, BlinkVenue::Library);
    return 0;
}

int TDialogScreen::LoadMuseumBlinkAnims() {
    LoadVenueStrips(MuseumBlinks, BlinkVenue::Museum);
    return 0;
}

int TDialogScreen::LoadParkBlinkAnims() {
    LoadVenueStrips(ParkBlinks, BlinkVenue::Park);
    return 0;
}

int TDialogScreen::LoadOpeningBlinkAnims() {
    LoadVenueStrips(OpeningBlinks, BlinkVenue::Opening);
    return 0;
}

// The strip table tells which venue a name belongs to, and that venue's map gives the sprite. The
// sprite is shared, not copied, so its active flag and animation state are the same wherever it is
// attached.
std::shared_ptr<TSprite> TDialogScreen::StripOf(std::string_view blinkname) const {
    const TBlinkStrip* strip = FindBlinkStrip(blinkname);
    if (!strip) return nullptr;
    const std::shared_ptr<TBlinkMap>* map = nullptr;
    switch (strip->venue) {
        case BlinkVenue::Library: map = &LibraryBlinks; break;
        case BlinkVenue::Museum: map = &MuseumBlinks; break;
        case BlinkVenue::Park: map = &ParkBlinks; break;
        case BlinkVenue::Opening: map = &OpeningBlinks; break;
    }
    // A scene that has not loaded this venue's strips shows the portrait without a blink.
    if (!map || !*map) return nullptr;
    const auto found = (*map)->find(std::string(blinkname));
    return found == (*map)->end() ? nullptr : found->second;
}

// The order of the pointers (shortest frame, longest frame, shortest wait, longest wait) must
// match the four assignments at the end, for both sides.
void TDialogScreen::SetBlinkTiming(bool support, const TBlinkTiming& timing, std::string_view blinkname) {
    std::int32_t* fields[] = {&speakerblinkminframelength, &speakerblinkmaxframelength, &speakerblinkminwait,
                              &speakerblinkmaxwait};
    if (support) {
        fields[0] = &avatarblinkminframelength;
        fields[1] = &avatarblinkmaxframelength;
        fields[2] = &avatarblinkminwait;
        fields[3] = &avatarblinkmaxwait;
    }
    *fields[0] = timing.minframelength;
    *fields[1] = timing.maxframelength;
    *fields[2] = timing.minwait;
    *fields[3] = timing.maxwait;
    (support ? avatarblinkname : speakerblinkname) = std::string(blinkname);
}

// Both blink names are cleared, whichever side is asked for, while the timings of the other side
// stay. The result is the strip of the portrait passed in; a second character's strip is only
// attached, not returned.
std::shared_ptr<TSprite> TDialogScreen::PickBlink(const std::string& picture,
                                                  const std::shared_ptr<TGameObject>& portrait, bool support) {
    speakerblinkname.clear();
    avatarblinkname.clear();
    if (portrait) portrait->AttachedSprite = nullptr;
    const TPortraitBlink* row = FindPortraitBlink(picture);
    if (!row) return nullptr;
    // A row holds separate timings for the two sides. They are stored even when the row names no
    // strip.
    SetBlinkTiming(support, support ? row->support : row->speaker, row->blinkname);
    const auto strip = row->blinkname.empty() ? nullptr : StripOf(row->blinkname);
    if (portrait && strip) portrait->AttachedSprite = strip;

    // A two-person picture: a copy in the other slot blinks for the second character.
    const TSecondBlink* second = FindSecondBlink(picture);
    // With such a picture as the speaker (support false), the copy goes to the avatar slot and its
    // timing to the avatar fields, so ManageAvatarBlinkCycle drives the second character.
    if (second && portrait) {
        auto copy = TGameObject::Create(ImageBank->Find(picture), 0, 0);
        const auto secondstrip = StripOf(second->blinkname);
        copy->AttachedSprite = secondstrip;
        auto& other = support ? speaker : avatar;
        // The strip belongs to its map for the whole run, so it is detached before the portrait it
        // sat on is killed.
        if (other) {
            other->AttachedSprite = nullptr;
            other->Kill();
        }
        other = copy;
        auto& timer = support ? speakerblinktimer : avatarblinktimer;
        const TBlinkTiming& t = second->timing;
        SetBlinkTiming(!support, t, second->blinkname);
        if (secondstrip) {
            // A hidden strip starts inactive and first shows when its wait has run out.
            if (second->hidden) secondstrip->active = 0;
            // The second character must blink too, whichever row it comes from.
            if (second->hidden || !timer || timer->Active == 0) {
                // An inactive strip is woken only by a running timer, so without this wait the
                // second character would never start to blink.
                platform::SeedRandomFromClock();
                timer = TCounter::Create(platform::Rand(t.minwait, t.maxwait), 1);
            }
        }
    }
    return strip;
}

// Alternates between waiting, with the timer running and the strip inactive, and playing, with the
// strip active. The timer comes by reference because each finished blink replaces it.
void TDialogScreen::RunBlinkCycle(TGameObject& portrait, std::shared_ptr<TCounter>& timer, std::int32_t minframe,
                                  std::int32_t maxframe, std::int32_t minwait, std::int32_t maxwait) {
    const auto strip = portrait.AttachedSprite;
    if (!strip) return;
    if (timer && timer->Active != 0 && timer->Manage() == 1) {
        platform::SeedRandomFromClock();
        timer->Stop();
        strip->active = 1;
    }
    if (strip->active == 0) return;
    // Anything but 1 means the strip is still playing. The next wait is drawn only after the end,
    // so waits and blinks do not overlap.
    if (strip->ManageAnim() != 1) return;
    platform::SeedRandomFromClock();
    strip->active = 0;
    strip->StopAnim();
    strip->SetupAnim(BLINK_FRAMES, platform::Rand(minframe, maxframe), 0, 0, 0, 0, 0);
    timer = TCounter::Create(platform::Rand(minwait, maxwait), 1);
}

int TDialogScreen::ManageSpeakerBlinkCycle() {
    if (speaker) {
        RunBlinkCycle(*speaker, speakerblinktimer, speakerblinkminframelength, speakerblinkmaxframelength,
                      speakerblinkminwait, speakerblinkmaxwait);
    }
    return 0;
}

int TDialogScreen::ManageAvatarBlinkCycle() {
    if (avatar) {
        RunBlinkCycle(*avatar, avatarblinktimer, avatarblinkminframelength, avatarblinkmaxframelength,
                      avatarblinkminwait, avatarblinkmaxwait);
    }
    return 0;
}

// Its ranges come from ShowPhoneAvatar, not from PickBlink. A mood without a strip leaves nothing
// attached, and the cycle returns at once.
int TDialogScreen::ManagePhoneAvatarBlinkCycle() {
    if (phoneavatar) {
        RunBlinkCycle(*phoneavatar, phoneavatarblinktimer, phoneavatarblinkminframelength,
                      phoneavatarblinkmaxframelength, phoneavatarblinkminwait, phoneavatarblinkmaxwait);
    }
    return 0;
}
