/*
 * Shows the result of a working turn as a progress meter with a spoken line, then books the work.
 * One of the Load...JobSpeech methods picks the line before Load, which builds the bars at the
 * task's present progress and works out how far they will grow. MainLogic moves the meter through
 * its steps and leaves after a wait or a press. Until then the bars only show what is to come: the
 * task, the time and the money change in Kill, which therefore has to run for the turn to count.
 */
#include "game/screens/work_results_screen.h"

#include <algorithm>
#include <array>

#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/flicker_effect.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/main_screen.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/turn_cycle.h"
#include "game/music_tracks.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace {

constexpr int kMaskedFiltered = -1;
constexpr int kTopLeft = 0;

// The meter: pieces drawn from their top-left corners.
struct MeterPiece {
    const char* picture;
    float x, y;
};
constexpr MeterPiece kFrame = {"progress_back", 237, 470};
constexpr MeterPiece kSupportYellow = {"statbar_bar_yellow", 270, 517};
// Red support, oil and main bar share one corner, so they lie on top of each other and only the
// drawing order decides which is seen. The yellow one starts two pixels further up and left.
constexpr MeterPiece kSupportRed = {"statbar_bar_red", 272, 519};
constexpr MeterPiece kOilBar = {"bar_progress_oil", 272, 519};
constexpr MeterPiece kMainBar = {"bar_progress", 272, 519};
constexpr MeterPiece kCover = {"progress_cover", 237, 470};
constexpr const char* kYellowName = "YELLOW";
constexpr const char* kRedName = "RED";

constexpr const char* kOilCaption = "Midnight Oil";
constexpr float kOilCaptionX = 319;
constexpr float kOilCaptionY = 482;

constexpr const char* kMeterSound = "incbin::Data/sound/wood_meter_01.wav";
constexpr const char* kMeterSound2 = "incbin::Data/sound/wood_meter_02.wav";
constexpr const char* kMidnightSound = "incbin::Data/sound/message_36.wav";

constexpr std::array<const char*, 5> kGood = {"task_work_good01", "task_work_good02", "task_work_good03",
                                              "task_work_good04", "task_work_good05"};
constexpr std::array<const char*, 4> kAverage = {"task_work_average01", "task_work_average02", "task_work_average03",
                                                 "task_work_average04"};
constexpr std::array<const char*, 5> kPoor = {"task_work_poor01", "task_work_poor02", "task_work_poor03",
                                              "task_work_poor04", "task_work_poor05"};
constexpr std::array<const char*, 4> kDone = {"task_complete01", "task_complete02", "task_complete03",
                                              "task_complete04"};

// Float sums of a rate reach a target a hair early or late; this much short counts as there.
constexpr float kScaleSlack = 1e-5f;
constexpr float kFull = 1.0f;

template <std::size_t N>
void Fill(std::vector<std::string>& list, const std::array<const char*, N>& names) {
    // Assigning replaces the old contents, so Choose and Load can both fill the lists without
    // doubling the names.
    list.assign(names.begin(), names.end());
}

std::shared_ptr<TGameObject> MeterObject(const MeterPiece& piece) {
    auto picture = ImageBank->Find(piece.picture);
    if (picture) picture->MidHandle(kTopLeft);
    return TGameObject::Create(picture, piece.x, piece.y);
}

// Grows the bar's width by one step of `rate`; true once it stands at `target`.
bool GrowTo(TSprite& bar, float rate, float target) {
    // A rate of zero or less goes to the target at once; otherwise a turn without progress would
    // leave the meter waiting for good. With target 0.5, rate 0.002 and a bar at 0.498, the sum
    // may fall just under 0.5, and the slack still counts it as there.
    if (rate <= 0.0f || bar.ScaleX + rate >= target - kScaleSlack) {
        bar.ScaleX = target;
        return true;
    }
    bar.ScaleX += rate;
    return false;
}

// Spreads any growth over the same time, BAR_MS, however long it is.
float TicksPerBar() { return TWorkResultsScreen::BAR_MS / Game->FixedRateLogic->MS; }

int ThisTurnsWork() { return Player->SimulateProgress(0); }

}  // namespace

// Read from the clock on each call, so the answer belongs to the turn now running and changes once
// time has passed.
bool TWorkResultsScreen::Night() const { return GameTime->onturn == TGameTime::NIGHT; }

// The support bar belongs to progress_bar as its attached sprite. The pointer is null without it
// and must not be kept after progress_bar is released.
TSprite* TWorkResultsScreen::SupportBar() const { return progress_bar ? progress_bar->AttachedSprite.get() : nullptr; }

// ---------------------------------------------------------------- the line

int TWorkResultsScreen::LoadSpeechArrays() {
    Fill(goodspeeches, kGood);
    Fill(averagespeeches, kAverage);
    Fill(poorspeeches, kPoor);
    Fill(donespeeches, kDone);
    return 0;
}

// Null for a quality outside the four, and Load then finds no line to play.
const std::vector<std::string>* TWorkResultsScreen::ListOf(std::uint8_t quality) const {
    switch (quality) {
        case AVERAGE: return &averagespeeches;
        case DONE: return &donespeeches;
        case GOOD: return &goodspeeches;
        case POOR: return &poorspeeches;
        default: return nullptr;
    }
}

// Leaves only a list position and a quality behind; Load turns them into the sound. If
// LineIsSpoken says no, both keep their earlier values.
int TWorkResultsScreen::Choose(int n, std::uint8_t quality, const std::vector<std::string>& list) {
    platform::SeedRandomFromClock();
    if (!LineIsSpoken(n)) return 0;
    // Must come before the draw below: list refers to one of the members filled here, and an empty
    // one would give a range of 0 to -1.
    LoadSpeechArrays();
    se = static_cast<std::uint16_t>(platform::Rand(0, static_cast<int>(list.size()) - 1));
    dostartjobspeech = quality;
    return 0;
}

// These four differ only in the quality and its list. A choice has to be made before Load to be
// heard on that visit.
int TWorkResultsScreen::LoadGoodJobSpeech(int n) { return Choose(n, GOOD, goodspeeches); }
int TWorkResultsScreen::LoadAverageJobSpeech(int n) { return Choose(n, AVERAGE, averagespeeches); }
int TWorkResultsScreen::LoadPoorJobSpeech(int n) { return Choose(n, POOR, poorspeeches); }
int TWorkResultsScreen::LoadDoneJobSpeech(int n) { return Choose(n, DONE, donespeeches); }

// ---------------------------------------------------------------- life cycle

int TWorkResultsScreen::Load() {
    ImageLoad(bgname, kMaskedFiltered);
    // The handle goes to the middle because MainDraw places the picture at the screen's centre.
    if (Image) Image->SetHandle(static_cast<float>(Image->Width()) / 2, static_cast<float>(Image->Height()) / 2);
    // Left idle; the meter activates it when the line is over, or at once if there is none.
    WorkResultscounter = TCounter::Create(WAIT_MS, 0);
    progress_back = MeterObject(kFrame);
    progress_bar = MeterObject(kMainBar);
    progress_bar_oil = MeterObject(kOilBar);
    progress_cover = MeterObject(kCover);
    // Has to follow the making of progress_bar, or the support bar would be attached to nothing.
    ChooseSupportBarColor();
    progress_bar->ScaleX = task ? Ratio(task->pointstaken, task->hitpoints) : 0.0f;
    // CreateProgressAnimation below measures the growth from this value, so it is set first.
    startingscale = progress_bar->ScaleX;
    if (Night()) {
        flicker = TFlickerEffect::Create();
        progress_bar_oil->ScaleX = progress_bar->ScaleX;
    }
    CreateProgressAnimation();
    meterSound = TGameSound::Create(kMeterSound, 0);
    meterSound2 = TGameSound::Create(kMeterSound2, 0);
    midnightsound = TGameSound::Create(kMidnightSound, 0);
    meterChannel = platform::GetAudio().AllocChannel();
    LoadSpeechArrays();
    const std::vector<std::string>* list = ListOf(dostartjobspeech);
    // The test of the position guards the lookup. With no match JobSpeech stays empty and the
    // meter skips its speaking step.
    if (list && se < list->size()) JobSpeech = SpeechBank->Find((*list)[se]);
    return 0;
}

int TWorkResultsScreen::ChooseSupportBarColor() {
    // Yellow stands for a turn that brings progress, red for one that brings none.
    const bool progress = ThisTurnsWork() > 0;
    const MeterPiece& piece = progress ? kSupportYellow : kSupportRed;
    auto support = MeterObject(piece);
    support->SetName(progress ? kYellowName : kRedName);
    support->ScaleX = task ? Ratio(task->pointstaken, task->hitpoints) : 0.0f;
    if (progress_bar) progress_bar->AttachedSprite = support;
    return 0;
}

int TWorkResultsScreen::CreateProgressAnimation() {
    const int work = ThisTurnsWork();
    // One pulse per logic tick drives every step of the meter.
    Progress_Statbar_Anim = TAnimation::Create(static_cast<int>(Game->FixedRateLogic->MS), 0, 0, 1);
    // Night work counts twice on the meter: once as the day's share, and once more through this
    // value for the oil bar.
    if (Night()) midnight_oil = work;
    const float hitpoints = task ? task->hitpoints : 0.0f;
    const float done = task ? task->pointstaken : 0.0f;
    // Capped at the task's hitpoints: 95 done plus 10 of work on 100 gives a full bar of 1 and not
    // 1.05.
    finalscale = Ratio(std::min(done + static_cast<float>(work), hitpoints), hitpoints);
    // With 40 of 100 done and 10 of work the bar grows from 0.4 to 0.5; over 50 ticks that is
    // 0.002 for each pulse.
    scalerate = (finalscale - startingscale) / TicksPerBar();
    progressbarstep = STEP_SUPPORT_BAR;
    return 0;
}

int TWorkResultsScreen::Start() {
    TResultScreen::Start();
    StartBlink();
    // Kept so that Kill can undo the lowering on the next line.
    OrigMusicVolume = SavedMusicVolume;
    if (Game->MusicVolume > 0) PrepMusicVolume(LOWERED_MUSIC_PERCENT);
    return 0;
}

int TWorkResultsScreen::MainLogic() {
    TScreen::Logic();
    ManageAvatarBlinkCycle();
    ManageMusicVolume();
    if (flicker) flicker->Manage();
    // The meter starts once the fade-in is over.
    if (Game->Fading() == 0 && Progress_Statbar_Anim->Active == 0) {
        // Starting makes the animation active, so this block and its sound run once.
        Progress_Statbar_Anim->Start();
        PlayMeter(meterSound);
    }
    ManageProgressAnimation();
    // The counter is active only after the meter has come to its end, so the wait does not cut the
    // meter short. A press leaves at any time.
    const bool waited = WorkResultscounter->Active != 0 && WorkResultscounter->Manage() == 1;
    if (waited || Pressed()) {
        // Brings the main bar to its final width before the fade, even if the player left in the
        // middle of the growth.
        SkipProgressAnimation();
        // A morning's work goes on into the afternoon with the music that plays.
        FadeToHub(GameTime->onturn != TGameTime::MORNING);
        MainScreen->letmusicPlay = true;
    }
    return 0;
}

// ---------------------------------------------------------------- the meter

void TWorkResultsScreen::Pause() { DelayCounter = TCounter::Create(PAUSE_MS, 1); }

// Stops the counter when it reports the end, so that one pause is over once. Without a counter the
// answer is no.
bool TWorkResultsScreen::PauseOver() {
    if (!DelayCounter || DelayCounter->Manage() != 1) return false;
    DelayCounter->Stop();
    return true;
}

// All meter sounds share one channel, which Kill stops.
void TWorkResultsScreen::PlayMeter(const std::shared_ptr<TGameSound>& sound) {
    Game->GameSoundPlay(meterChannel, sound, 0.0f);
}

// One call does at most one step. By day the support bar grows, the main bar follows and the line
// is spoken. At night, if the task is not yet full, the oil bar grows on from there and the main
// bar catches up with it before the line.
int TWorkResultsScreen::ManageProgressAnimation() {
    if (!Progress_Statbar_Anim || Progress_Statbar_Anim->Active == 0) return 0;
    // Asked once per call, before the switch, and used only by the steps in which a bar grows; the
    // pauses run on their own counter.
    const bool pulse = Progress_Statbar_Anim->Manage() == 1;
    TSprite* support = SupportBar();
    switch (progressbarstep) {
        case STEP_SUPPORT_BAR:
            // Without a support bar this step is passed on the first pulse.
            if (pulse && (!support || GrowTo(*support, scalerate, finalscale))) {
                Pause();
                progressbarstep = STEP_MAIN_BAR_PAUSE;
            }
            break;
        case STEP_MAIN_BAR_PAUSE:
            if (PauseOver()) {
                PlayMeter(meterSound2);
                progressbarstep = STEP_MAIN_BAR;
            }
            break;
        case STEP_MAIN_BAR:
            if (pulse && GrowTo(*progress_bar, scalerate, finalscale)) {
                // Sets both bars to exactly the same width, from which the oil bar then starts.
                if (support) progress_bar->ScaleX = support->ScaleX;
                // A task that this turn's daytime share already finishes needs no night bar.
                if (Night() && progress_bar->ScaleX < kFull) {
                    Pause();
                    progressbarstep = STEP_OIL_PAUSE;
                } else {
                    progressbarstep = STEP_LINE;
                }
            }
            break;
        case STEP_OIL_PAUSE:
            if (PauseOver()) {
                // scalerate is shared by all growing steps, so it has to be worked out anew before
                // each of them.
                scalerate = SetMidnightOilBar();
                PlayMeter(midnightsound);
                progressbarstep = STEP_OIL_BAR;
            }
            break;
        case STEP_OIL_BAR:
            if (pulse && RunMidnightOilBar()) {
                Pause();
                progressbarstep = STEP_CATCH_UP_PAUSE;
            }
            break;
        case STEP_CATCH_UP_PAUSE:
            if (PauseOver()) {
                // The main bar now covers the stretch that the oil bar has just shown, from 0.5 to
                // 0.6 for instance.
                scalerate = (progress_bar_oil->ScaleX - progress_bar->ScaleX) / TicksPerBar();
                PlayMeter(meterSound2);
                progressbarstep = STEP_CATCH_UP;
            }
            break;
        case STEP_CATCH_UP:
            if (pulse && GrowTo(*progress_bar, scalerate, progress_bar_oil->ScaleX)) {
                progressbarstep = STEP_LINE;
            }
            break;
        case STEP_LINE:
            // The line waits until the bars stand still.
            if (JobSpeech) {
                Game->SpeechPlay(JobSpeech, 0);
                progressbarstep = STEP_LINE_PLAYING;
            } else {
                WorkResultscounter->Activate();
                progressbarstep = STEP_DONE;
            }
            break;
        case STEP_LINE_PLAYING:
            // No speech channel counts as finished, so the screen cannot hang on a line that did
            // not start.
            if (!(Game->SpeechChannel && Game->SpeechChannel->Playing())) {
                WorkResultscounter->Activate();
                progressbarstep = STEP_DONE;
            }
            break;
        case STEP_DONE:
            if (DelayCounter) DelayCounter->Stop();
            break;
        default: break;
    }
    return 0;
}

// Returns the rate for the oil bar and sets its two ends. With 40 of 100 done and 10 of work at
// night, the main bar stands at 0.5 and the oil bar goes to (10 + 10 + 40) / 100 = 0.6, and not
// beyond 1.
float TWorkResultsScreen::SetMidnightOilBar() {
    const float hitpoints = task ? task->hitpoints : 0.0f;
    const float done = task ? task->pointstaken : 0.0f;
    oil_starting_scale = progress_bar->ScaleX;
    oil_final_scale = std::min(Ratio(static_cast<float>(ThisTurnsWork() + midnight_oil) + done, hitpoints), kFull);
    progress_bar_oil->ScaleX = oil_starting_scale;
    return (oil_final_scale - oil_starting_scale) / TicksPerBar();
}

// Uses the rate that SetMidnightOilBar returned at the end of the pause before.
bool TWorkResultsScreen::RunMidnightOilBar() { return GrowTo(*progress_bar_oil, scalerate, oil_final_scale); }

int TWorkResultsScreen::SkipProgressAnimation() {
    // At night finalscale holds only the day's share, so the night's share is added here. By day
    // the value from CreateProgressAnimation already is the end.
    if (Night()) {
        const float hitpoints = task ? task->hitpoints : 0.0f;
        const float done = task ? static_cast<float>(static_cast<int>(task->pointstaken)) : 0.0f;
        finalscale = std::min(Ratio(done + static_cast<float>(ThisTurnsWork() + midnight_oil), hitpoints), kFull);
    }
    if (progress_bar) progress_bar->ScaleX = finalscale;
    // The meter has nothing more to show once she leaves.
    progressbarstep = STEP_DONE;
    return 0;
}

// ---------------------------------------------------------------- drawing

int TWorkResultsScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.Cls();
    // The background needs no transparency; the meter and its cover do, so the blend changes after
    // it.
    gfx.SetBlend(platform::SOLIDBLEND);
    if (Image) gfx.DrawImage(*Image, static_cast<float>(ScreenWidth) / 2, static_cast<float>(ScreenHeight) / 2);
    gfx.SetBlend(platform::ALPHABLEND);
    DrawMoodPicture();
    if (progress_back) progress_back->Draw();
    // Support, oil and main bar are drawn in this order, so a bar that has grown further shows
    // beyond the end of the one above it. The cover goes over all three.
    if (TSprite* support = SupportBar()) support->Draw();
    if (Night() && progress_bar_oil) progress_bar_oil->Draw();
    if (progress_bar) progress_bar->Draw();
    if (progress_cover) progress_cover->Draw();
    if (Night() && flicker) {
        gfx.SetColor(255, 255, 255);
        // The caption has to be drawn between the two flicker calls to take part in the effect.
        flicker->BeginFlicker();
        FontMenu24->Draw(kOilCaption, kOilCaptionX, kOilCaptionY, 0, 0, 0, 0, 0);
        flicker->EndFlicker(1.0);
    }
    return 0;
}

// Books the turn in a fixed order: work and reward first, then the passing of time, then the
// task's cost.
int TWorkResultsScreen::Kill() {
    const bool night = Night();
    // Settles the music for the hub, whatever MainLogic has set: it plays on after a morning and
    // is stopped after any other turn.
    if (GameTime->onturn == TGameTime::MORNING) {
        MainScreen->letmusicPlay = true;
    } else {
        Game->MusicStop();
        MainScreen->letmusicPlay = false;
    }
    // Done before PassTheTime, while the clock still shows the turn that was worked; a result of 1
    // brings the reward.
    if (task && Player->WorkOnTask(task, night ? 1 : 0) == 1) GiveTaskReward();
    DropMoodPicture();
    if (progress_bar) progress_bar->Kill();
    // Lets go of the support bar as well, which was attached to it.
    progress_bar.reset();
    WorkResultscounter.reset();
    progress_back.reset();
    progress_bar_oil.reset();
    progress_cover.reset();
    flicker.reset();
    DelayCounter.reset();
    Progress_Statbar_Anim.reset();
    PassTheTime(0, 1);
    // CreateProgressAnimation writes this only at night, so it is cleared here and not left over
    // for a day's visit.
    midnight_oil = 0;
    // A task's cost is charged once, on its first working turn, after the turn has passed.
    if (task && task->costcovered == 0 && task->cost > 0) {
        Player->money -= task->cost;
        // Marks the cost as paid, so later turns on the same task are free of it.
        task->costcovered = 1;
    }
    if (meterChannel) meterChannel->Stop();
    meterChannel.reset();
    meterSound.reset();
    meterSound2.reset();
    midnightsound.reset();
    Game->MusicSetVolume(OrigMusicVolume, 0);
    // Forgets this visit's choice, so that the next one does not speak the same line without being
    // asked to.
    dostartjobspeech = NO_LINE;
    JobSpeech.reset();
    return TResultScreen::Kill();
}
