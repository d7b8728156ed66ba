/*
 * Shows one of eight reaction pictures and animates the strips laid over it. Load builds the
 * pictures, each with up to two strips chained through AttachedSprite, and must run before the
 * rest has any effect. Pick sets the current reaction ee and starts the waits it needs; Manage
 * then takes the blink and the tic through a cycle of waiting, showing, hiding and waiting again,
 * with a strip's active flag telling Draw whether to paint it. The wait counters are shared by all
 * reactions, so they belong to whichever one is current.
 */
#include "game/hub/emote_set.h"

#include <string_view>

#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "platform/random.h"

namespace {

constexpr float EMOTE_X = 255;
constexpr float EMOTE_Y = 281.2f;
constexpr float ACCEPTED_Y = 281;

struct StripSpec {
    std::string_view name;  // empty: none
    int cellW, cellH, frames;
    bool loops;
};
constexpr StripSpec NO_STRIP{"", 0, 0, 0, false};
constexpr StripSpec BLINK_1{"emotes_blink01_320x140x5", 320, 140, 5, false};
constexpr StripSpec BLINK_2{"emotes_blink02_320x144x5", 320, 144, 5, false};
constexpr StripSpec TIC{"emotes_tic01_320x100x1", 320, 100, 1, false};
constexpr StripSpec TEARS{"emotes_tears01_320x140x10", 320, 140, 10, true};

// The first strip hangs from the picture and the second from the first, so a second strip without
// a first is not loaded.
struct EmoteSpec {
    std::string_view picture;
    StripSpec first, second;
};
// Rows stand in the order of the index constants, ACCEPTED (0) to CHOOSE (7). Blink, Tic and Tears
// also rely on which column holds which strip: row 3 has the blink first and the tic second, row 5
// the tears first and the blink second.
constexpr EmoteSpec EMOTE_TABLE[TEmoteSet::EMOTES] = {
    {"emotes_accept", NO_STRIP, NO_STRIP},    {"emotes_cancel_no_selection", BLINK_1, NO_STRIP},
    {"emotes_decline01", NO_STRIP, NO_STRIP}, {"emotes_decline02", BLINK_1, TIC},
    {"emotes_decline03", BLINK_1, NO_STRIP},  {"emotes_fail", TEARS, BLINK_1},
    {"emotes_ponder", BLINK_2, NO_STRIP},     {"emotes_select", NO_STRIP, NO_STRIP},
};

// A strip of the given cells hanging from `owner`'s top-left corner, hidden.
std::shared_ptr<TSprite> MakeStrip(const StripSpec& spec, const TSprite& owner, int ms) {
    auto image = TGameImage::CreateAuto(Game->ImagePath + std::string(spec.name) + ".png", spec.cellW, spec.cellH, 0,
                                        spec.frames, -1, 0);
    // The owner's x and y are its centre, so half its size is taken off to reach the corner: an
    // owner 300 wide at x 255 puts the strip at 105.
    auto strip =
        TSprite::Create(image, owner.x - static_cast<float>(owner.w / 2), owner.y - static_cast<float>(owner.h / 2));
    strip->SetName(std::string(spec.name));
    strip->SetupAnim(spec.frames, ms, 1, 0, 0, 0, spec.loops ? 1 : 0);
    strip->active = 0;
    return strip;
}

bool Shown(const TSprite* strip) { return strip && strip->active == 1; }

// A strip of one frame never reports its end through the sprite's animation; its length is
// counted with a counter instead.
bool SingleFrame(const TSprite& strip) { return strip.FramesTotal <= 1; }

}  // namespace

const TEmoteRules ACTION_EMOTE_RULES{12, 300, 470, 1200, 300, 450, true, 5, 5, false};
// The decline index 3 is also MIDDLE_DECLINE, so under these rules that reaction cannot be asked
// for by itself: Pick(3) draws one of 2, 3 and 4. The action dialog's 12 lies outside the table
// and stands for nothing else.
const TEmoteRules MAIL_EMOTE_RULES{3, 500, 470, 3000, 300, 550, false, 3, 5, true};

void TEmoteSet::Load(const TEmoteRules& rules) {
    rules_ = rules;
    // Where a tic's length is drawn on hiding, the first tic has none drawn yet and uses this: 500
    // under the mail rules. With ticLengthAtShow the value is replaced before it is used.
    ticshowms_ = rules.firstStripMs;
    platform::SeedRandomFromClock();
    for (int i = 0; i < EMOTES; ++i) {
        const EmoteSpec& spec = EMOTE_TABLE[i];
        const float y = i == ACCEPTED ? ACCEPTED_Y : EMOTE_Y;
        emotes[i] = TGameObject::Create(ImageBank->Find(spec.picture), EMOTE_X, y);
        if (spec.first.name.empty()) continue;
        // The looping tears run at their own pace; blinks and tics start with the rules' figure,
        // 300 or 500.
        const int firstMs = spec.first.loops ? emotecryframerate : rules.firstStripMs;
        auto first = MakeStrip(spec.first, *emotes[i], firstMs);
        emotes[i]->AttachedSprite = first;
        if (!spec.second.name.empty()) {
            first->AttachedSprite = MakeStrip(spec.second, *emotes[i], rules.firstStripMs);
        }
    }
    // With nothing counted as shown, the Pick below sees a change and starts the blink wait; were
    // lee already PONDER, she would not blink.
    lee = NONE_SHOWN;
    ee = PONDER;
    Pick(PONDER);
}

// Level 2 follows the chain one step further; any other level gives the first strip. An index out
// of range, a missing picture or a missing strip gives nullptr, which callers must test.
TSprite* TEmoteSet::Strip(std::uint16_t index, int level) const {
    if (index >= EMOTES || !emotes[index]) return nullptr;
    TSprite* strip = emotes[index]->AttachedSprite.get();
    if (level == 2 && strip) strip = strip->AttachedSprite.get();
    return strip;
}

TSprite* TEmoteSet::Blink(std::uint16_t index) const {
    // Here the tears take the first place, so the blink is one level down.
    if (index == FAILED) return Strip(index, 2);
    if (index == CANCEL || index == MIDDLE_DECLINE || index == MAX_DECLINE || index == PONDER) {
        return Strip(index, 1);
    }
    return nullptr;
}

void TEmoteSet::ArmBlinkWait() {
    platform::SeedRandomFromClock();
    // A new counter replaces the old one, so a wait begun for another reaction is dropped.
    emoteblinkwait = TCounter::Create(platform::Rand(emoteblinkminwait, emoteblinkmaxwait), 1);
}

void TEmoteSet::ArmTicWait() {
    platform::SeedRandomFromClock();
    emoteticwait = TCounter::Create(platform::Rand(rules_.ticMinWait, rules_.ticMaxWait), 1);
}

void TEmoteSet::Pick(std::uint16_t index) {
    if (index == rules_.decline) {
        platform::SeedRandomFromClock();
        ee = static_cast<std::uint16_t>(platform::Rand(MIN_DECLINE, MAX_DECLINE));
    } else {
        ee = index;
    }
    // Compares the reaction drawn, not the index asked for: if a random decline lands on the one
    // already shown, its waits run on undisturbed.
    if (ee != lee) {
        switch (ee) {
            case CANCEL:
            case MAX_DECLINE:
            case PONDER: ArmBlinkWait(); break;
            case MIDDLE_DECLINE:
                ArmBlinkWait();
                ArmTicWait();
                // The tic may still be switched on from an earlier showing of this reaction, as
                // leaving a reaction does not hide its strips.
                if (TSprite* tic = Tic()) tic->active = 0;
                break;
            case FAILED:
                ArmBlinkWait();
                // Tears have no wait; they show from the first moment and loop.
                if (TSprite* tears = Tears()) tears->active = 1;
                break;
            default: break;
        }
    }
    lee = ee;
}

void TEmoteSet::Manage() {
    if (!Loaded()) return;
    ManageBlink();
    if (ee == MIDDLE_DECLINE) ManageTic();
    if (ee == FAILED) {
        if (TSprite* tears = Tears(); Shown(tears)) tears->ManageAnim();
    }
}

// One tick of the blink: when the wait runs out the strip is shown, and when its animation ends it
// is hidden, given a new speed and put back to waiting.
void TEmoteSet::ManageBlink() {
    TSprite* blink = Blink(ee);
    if (!blink) return;
    // The stopped counter stays in place while the blink plays; the Active test keeps it from
    // being run again until ArmBlinkWait makes a new one.
    if (emoteblinkwait && emoteblinkwait->Active != 0 && emoteblinkwait->Manage() == 1) {
        platform::SeedRandomFromClock();
        emoteblinkwait->Stop();
        blink->active = 1;
    }
    if (!Shown(blink) || blink->ManageAnim() != 1) return;
    platform::SeedRandomFromClock();
    blink->active = 0;
    blink->StopAnim();
    const bool single = ee == CANCEL || ee == MAX_DECLINE || ee == PONDER;
    const int frames = single ? rules_.singleBlinkFrames : rules_.doubleBlinkFrames;
    // The frame count and speed for the next blink. Under the mail rules PONDER blinks first with
    // 5 frames at 500, then with 3 frames at 200 to 500.
    blink->SetupAnim(frames, platform::Rand(emoteblinkminframelength, emoteblinkmaxframelength), 1, 0, 0, 0, 0);
    ArmBlinkWait();
}

void TEmoteSet::ManageTic() {
    TSprite* tic = Tic();
    if (!tic) return;
    if (emoteticwait && emoteticwait->Active != 0 && emoteticwait->Manage() == 1) {
        platform::SeedRandomFromClock();
        emoteticwait->Stop();
        tic->active = 1;
        // The length must be known before the counter on the next line is made from it.
        if (rules_.ticLengthAtShow) ticshowms_ = platform::Rand(rules_.ticMinShow, rules_.ticMaxShow);
        emoteticframe = TCounter::Create(ticshowms_, 1);
        // Leaves the new counter untouched until the next tick.
        return;
    }
    if (!Shown(tic)) return;
    const bool over = SingleFrame(*tic) ? (emoteticframe && emoteticframe->Manage() == 1) : tic->ManageAnim() == 1;
    if (!over) return;
    platform::SeedRandomFromClock();
    tic->StopAnim();
    tic->active = 0;
    if (!rules_.ticLengthAtShow) {
        // Kept for the next tic, whose counter is made from ticshowms_ when it shows.
        ticshowms_ = platform::Rand(rules_.ticMinShow, rules_.ticMaxShow);
        tic->SetupAnim(1, ticshowms_, 1, 0, 0, 0, 0);
    }
    ArmTicWait();
}

void TEmoteSet::Draw() const {
    if (!Loaded() || ee >= EMOTES || !emotes[ee]) return;
    emotes[ee]->Draw();
    TSprite* first = Strip(ee, 1);
    TSprite* second = Strip(ee, 2);
    // The strip drawn later covers the other. The action dialog's rules put the blink over the
    // tic, the mail's the tic over the blink; for FAILED the blink goes over the tears.
    const bool secondFirst = ee == MIDDLE_DECLINE && !rules_.blinkBeforeTic;
    if (secondFirst && Shown(second)) second->Draw();
    if (Shown(first)) first->Draw();
    if (!secondFirst && Shown(second)) second->Draw();
}

void TEmoteSet::SetAlpha(float alpha) {
    // Sets only the picture of the reaction now shown. One picked later has its own Alpha, so a
    // fade must set it again after a Pick.
    if (Loaded() && ee < EMOTES && emotes[ee]) emotes[ee]->Alpha = alpha;
}

void TEmoteSet::Kill() {
    for (auto& emote : emotes) {
        if (emote) {
            // The qualified call runs TSprite's own Kill, whatever the object's class puts in its
            // place; the plain call then runs the object's.
            emote->TSprite::Kill();
            emote->Kill();
        }
        // With emotes[0] gone Loaded() is false, so Manage, Draw and SetAlpha do nothing until the
        // next Load.
        emote.reset();
    }
    ee = 0;
    lee = NONE_SHOWN;
    emoteblinkwait.reset();
    emoteticwait.reset();
    emoteticframe.reset();
}
