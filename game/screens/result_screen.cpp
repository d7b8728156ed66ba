/*
 * Gives the result screens their shared frame: each tick and each draw goes either to the open
 * exit question or to the screen's own hook, so the screen stands still while the question is up.
 * The second half runs the mood picture's blink and moves the music volume toward a target.
 * PrepMusicVolume sets that target from OrigMusicVolume, which must be filled in beforehand, and
 * ManageMusicVolume then has to be called tick after tick to reach it.
 */
#include "game/screens/result_screen.h"

#include "framework/base/globals.h"
#include "framework/base/text_helpers.h"
#include "framework/shell/game.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "game/screens/screen_question.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace {

constexpr int kOpenGL = 1;
constexpr int kFadeIn = 0;
constexpr int kScreenRuns = 1;
constexpr int kBlinkFrames = 3;
// The music moves one step on every second tick.
constexpr int kTicksPerMusicStep = 2;
constexpr int kFullPercent = 100;

}  // namespace

int TResultScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), kFadeIn, nullptr, kScreenRuns, 0);
    Game->IgnoreEscapeKey = 1;
    Game->SetDriver(kOpenGL);
    return 0;
}

int TResultScreen::Logic() {
    // Opening and managing share one tick: when Escape opens the question, MainLogic is already
    // skipped in that call. A no (-1) drops the question, and MainLogic resumes on the next call.
    OpenQuestionOnEscape(DialogYesNo, EXIT_TO_TITLE_QUESTION);
    if (DialogYesNo) {
        if (TakeAnswer(DialogYesNo) == 1) Game->FadeToScreen(TitleScreen);
        return 0;
    }
    return MainLogic();
}

int TResultScreen::Draw() {
    if (DialogYesNo) {
        DrawQuestionAlone(*DialogYesNo);
        return 0;
    }
    return MainDraw();
}

int TResultScreen::Kill() {
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
    return TScreen::Kill();
}

bool TResultScreen::Pressed() { return Game->Mouse->mh != 0; }

void TResultScreen::FadeToHub(bool withMusic) { Game->FadeToScreen(MainScreen, withMusic ? 1 : 0); }

// ---------------------------------------------------------------- mood picture and music

bool TMoodResultScreen::HasBlink() const { return resultgraphic && resultgraphic->AttachedSprite && avatarblinktimer; }

void TMoodResultScreen::StartBlink() {
    if (HasBlink()) avatarblinktimer->Activate();
}

int TMoodResultScreen::ManageAvatarBlinkCycle() {
    if (!HasBlink()) return 0;
    TSprite& blink = *resultgraphic->AttachedSprite;
    // While the timer runs the strip is hidden; from the tick it runs out the strip plays.
    if (avatarblinktimer->Active != 0 && avatarblinktimer->Manage() != 1) return 0;
    // The finished strip gets its next random length and the timer is replaced; DrawMoodPicture
    // hides the strip for as long as that timer is active.
    if (blink.ManageAnim() == 1) {
        platform::SeedRandomFromClock();
        blink.SetupAnim(kBlinkFrames, platform::Rand(avatarblinkminframelength, avatarblinkmaxframelength), 1, 0, 0, 0,
                        0);
        avatarblinktimer = TCounter::Create(platform::Rand(avatarblinkminwait, avatarblinkmaxwait), 1);
    }
    return 0;
}

int TMoodResultScreen::PrepMusicVolume(const std::string& percent) {
    const int share = percent.empty() ? kFullPercent : ParseInt(percent);
    // With OrigMusicVolume 80 and "40" the target is 0.4 * 80 = 32; from a current volume of 80
    // the step is -1, so 48 steps take 96 ticks.
    NewMusicVolume = static_cast<int>(static_cast<float>(share) / kFullPercent * static_cast<float>(OrigMusicVolume));
    const int current = Game->MusicVolume;
    musicvolumedelta = NewMusicVolume < current ? -1 : (NewMusicVolume > current ? 1 : 0);
    musicvolumehelper = 0;
    doadjustmusicvolume = musicvolumedelta != 0;
    return 0;
}

int TMoodResultScreen::ManageMusicVolume() {
    if (!doadjustmusicvolume) return 0;
    if (++musicvolumehelper < kTicksPerMusicStep) return 0;
    musicvolumehelper = 0;
    Game->MusicSetVolume(Game->MusicVolume + musicvolumedelta, 0);
    // Stop on the target, or past it should the volume have moved by another hand meanwhile.
    const int left = NewMusicVolume - Game->MusicVolume;
    // Stepping down to 32, a volume of 30 leaves 2, whose sign disagrees with the step of -1, and
    // the adjustment ends.
    if (left == 0 || (left > 0) != (musicvolumedelta > 0)) doadjustmusicvolume = false;
    return 0;
}

void TMoodResultScreen::DrawMoodPicture() {
    if (!resultgraphic) return;
    resultgraphic->Draw();
    if (HasBlink() && avatarblinktimer->Active == 0) resultgraphic->AttachedSprite->Draw();
}

void TMoodResultScreen::DropMoodPicture() {
    if (resultgraphic) resultgraphic->Kill();
    resultgraphic.reset();
}
