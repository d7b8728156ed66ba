// The heroine's wardrobe operations and her blinking portrait.
#include "framework/base/color.h"
#include "framework/base/text_helpers.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

// The blink strips: three frames of 190 by 210, played once.
constexpr const char* kCalmBlink = "Avatar_blink01";
constexpr const char* kTiredBlink = "Avatar_blink02";
// Part of the file name, as in "Avatar_blink01_190x210x3.png". It repeats the cell size and frame
// count below, so these change together with the pictures.
constexpr const char* kStripSuffix = "_190x210x3";
constexpr int kBlinkCellW = 190;
constexpr int kBlinkCellH = 210;
constexpr int kBlinkFrames = 3;
// Length of a strip's first blink; ManageAvatarBlinkCycle draws a random length for each one after
// it.
constexpr int kBlinkLength = 500;
constexpr int kHubView = 0;
constexpr int kItineraryView = 1;
// Night tint of the heroine's pictures.
constexpr int kNightRed = 130, kNightGreen = 130, kNightBlue = 150;

// Without a running game the pictures come from the built-in folder.
std::string ImageFolder() { return Game ? Game->ImagePath : std::string("incbin::Data/graphics/"); }

// A blink sprite whose strip is centred on (cx, cy) for a picture of the given size.
std::shared_ptr<TSprite> MakeBlink(const std::string& strip, float cx, float cy, int w, int h) {
    auto image = TGameImage::CreateAuto(ImageFolder() + strip + kStripSuffix + ".png", kBlinkCellW, kBlinkCellH, 0,
                                        kBlinkFrames, -1, 0);
    // The halves are whole divisions, so a width of 191 shifts the strip by 95. A size of 0 leaves
    // it at (cx, cy) itself.
    auto blink = TSprite::Create(image, cx - static_cast<float>(w / 2), cy - static_cast<float>(h / 2));
    blink->SetName(strip);
    blink->SetupAnim(kBlinkFrames, kBlinkLength, 1, 0, 0, 0, 0);
    // Starts hidden; ManageAvatarBlinkCycle shows it once the first wait is over.
    blink->active = 0;
    return blink;
}

// Has to pass the same arguments as MakeBlink apart from the length, or the strip would play
// differently after its first blink.
void SetBlinkAnim(TSprite& blink, int ms) { blink.SetupAnim(kBlinkFrames, ms, 1, 0, 0, 0, 0); }

}  // namespace

int TPlayer::AddDress(const TItem& item) {
    if (!wardrobe) wardrobe = std::make_shared<TDressList>();
    auto dress = wardrobe->AddNew(item.name, item.description[0], item.description[1], "");
    // An item's Stat has its own order, not that of the STAT_ indexes in TPlayer: index 0 is the
    // social bonus here, while STAT_SOCIAL is 1. The dress's inspirationbonus is not set from the
    // item.
    dress->socialbonus = item.Stat[0];
    dress->endurancebonus = item.Stat[1];
    dress->healthbonus = item.Stat[2];
    dress->stressbonus = item.Stat[3];
    dress->renownbonus = item.Stat[4];
    return 0;
}

int TPlayer::AddDressSet(const TItem& item) {
    if (!wardrobe) wardrobe = std::make_shared<TDressList>();
    // Hands on the list's own result, where AddDress returns 0 in every case.
    return wardrobe->AddNewSet(item);
}

int TPlayer::WearDress(const std::string& name) {
    if (!wardrobe) wardrobe = MakeBasicWardrobe();
    outfit = wardrobe->LoadAvatarDress(name);
    // When the work clothes themselves were asked for and not found, a second lookup would be
    // pointless. outfit is then null, which is why the drawing and blink methods test it.
    if (!outfit && name != WORK_CLOTHES) {
        // She is never left without clothes: an unknown outfit means her work clothes.
        platform::Trace("TPlayer.WearDress(): " + name + " is not in the wardrobe; wearing " + WORK_CLOTHES + ".");
        outfit = wardrobe->LoadAvatarDress(WORK_CLOTHES);
    }
    return 0;
}

int TPlayer::ChangeClothes(const std::string& name, int remember) {
    // Has to come before WearDress, which replaces outfit. Leaving out the night outfit keeps the
    // clothes worn before it in lastdress.
    if (remember == 1 && outfit && outfit->name != jammies) lastdress = outfit->name;
    return WearDress(name);
}

// Places the strips by the size of the picture worn now, so an outfit has to be on first. A
// picture keeps the sprite already attached to it, even though the maps are cleared, until
// PickBlink attaches a new one.
int TPlayer::LoadBlinkCycles() {
    const int w = (outfit && outfit->graphic) ? outfit->graphic->w : 0;
    const int h = (outfit && outfit->graphic) ? outfit->graphic->h : 0;
    Blinks.clear();
    ItineraryBlinks.clear();
    for (const char* strip : {kCalmBlink, kTiredBlink}) {
        Blinks[strip] = MakeBlink(strip, PORTRAIT_X, PORTRAIT_Y, w, h);
        ItineraryBlinks[strip] = MakeBlink(strip, ITINERARY_X, ITINERARY_Y, w, h);
    }
    return 0;
}

// Also sets the ranges ManageAvatarBlinkCycle draws its times from. A wait already running is not
// shortened or extended; the new ranges count from the next draw. An unknown mood changes neither
// the ranges nor the attached sprite.
std::shared_ptr<TSprite> TPlayer::PickBlink(const std::string& which_mood, int view) {
    const std::string upper = UpperCase(which_mood);
    std::string strip;
    if (upper == "_MOODA" || upper == "_MOODB") {
        strip = kCalmBlink;
        avatarblinkminframelength = 350;
        avatarblinkmaxframelength = 500;
        avatarblinkminwait = 1500;
        avatarblinkmaxwait = 3000;
    } else if (upper == "_MOODC") {
        strip = kTiredBlink;
        avatarblinkminframelength = 500;
        avatarblinkmaxframelength = 600;
        avatarblinkminwait = 1700;
        avatarblinkmaxwait = 5000;
    } else {
        platform::Trace("TPlayer.PickBlink(): no blink for mood " + which_mood + ".");
        return nullptr;
    }
    // Any view other than the itinerary's takes the hub's strips.
    auto& strips = view == kItineraryView ? ItineraryBlinks : Blinks;
    auto found = strips.find(strip);
    // The maps are empty until LoadBlinkCycles has run.
    if (found == strips.end() || !found->second) return nullptr;
    auto blink = found->second;
    blink->Color = TColor::Create(255, 255, 255, 1.0f);
    // The sprite hangs on the picture, not on the heroine, so after a change to an outfit with
    // another picture the blink has to be picked again.
    if (outfit && outfit->graphic) outfit->graphic->AttachedSprite = blink;
    return blink;
}

// Alternates between waiting and blinking, one step per call. While the sprite is inactive the
// timer runs; when it ends, the sprite turns active and later calls advance its frames. After the
// last frame it is hidden again and a new length and wait are drawn: in a calm mood 350 to 500 for
// the blink and 1500 to 3000 for the wait.
int TPlayer::ManageAvatarBlinkCycle() {
    if (!outfit || !outfit->graphic || !outfit->graphic->AttachedSprite) return 0;
    TSprite& blink = *outfit->graphic->AttachedSprite;
    if (!avatarblinktimer) {
        avatarblinktimer = TCounter::Create(platform::Rand(avatarblinkminwait, avatarblinkmaxwait), 1);
    }
    if (blink.active == 0) {
        if (avatarblinktimer->Manage() == 1) {
            platform::SeedRandomFromClock();
            blink.active = 1;
        }
        return 0;
    }
    if (blink.ManageAnim() == 1) {
        platform::SeedRandomFromClock();
        blink.active = 0;
        // Sets the length of the next blink, since this one has just ended.
        SetBlinkAnim(blink, platform::Rand(avatarblinkminframelength, avatarblinkmaxframelength));
        avatarblinktimer = TCounter::Create(platform::Rand(avatarblinkminwait, avatarblinkmaxwait), 1);
    }
    return 0;
}

int TPlayer::Draw() {
    if (!outfit || !outfit->graphic) return 0;
    auto& gfx = platform::GetGraphics();
    const platform::DrawState before = gfx.State();
    TGameObject& picture = *outfit->graphic;
    std::shared_ptr<TSprite> blink = picture.AttachedSprite;
    // Without a game clock the picture is drawn as in the morning, with no tint.
    const int part = GameTime ? GameTime->onturn : TGameTime::MORNING;
    // By day and at night the pictures carry their own tint; in the morning they take the
    // colour that is set, so they go without one for this drawing.
    std::shared_ptr<TColor> tint;
    if (part == TGameTime::AFTERNOON) tint = TColor::Create(255, 255, 255, 1.0f);
    if (part == TGameTime::NIGHT) tint = TColor::Create(kNightRed, kNightGreen, kNightBlue, 1.0f);
    // The tint is for this drawing only. Both colours are kept here and put back below, so that
    // the one PickBlink gave the blink, for instance, is still there afterwards.
    const auto picture_colour = picture.Color;
    const auto blink_colour = blink ? blink->Color : nullptr;
    picture.Color = tint;
    if (blink) blink->Color = tint;
    picture.Draw();
    // Drawn after the picture so that it lies over the face, and only while a blink is playing.
    if (blink && blink->active == 1) blink->Draw();
    picture.Color = picture_colour;
    if (blink) blink->Color = blink_colour;
    // Gives later drawing the colour that was set on entry, whatever the tints changed.
    gfx.SetColor(before.red, before.green, before.blue);
    return 0;
}
