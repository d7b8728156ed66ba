/*
 * Runs the sleep from lying down to the way back to the hub. Recovery and the passing of the turn
 * happen in Load, so by the time MainLogic runs the turn has already moved on. MainLogic ends the
 * screen by timer or press, and a press also tells Kill to stay silent. Kill may otherwise block
 * in a loop of its own until the spoken line is over.
 */
#include "game/screens/sleep_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/main_screen.h"
#include "game/model/day_events.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/model/turn_cycle.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace {

// The sleeping picture by the part of the day she lay down in.
constexpr std::array<const char*, 3> kSleepPictures = {"results_sleep_day", "results_sleep_evening", "results_sleep"};
constexpr float kPictureX = 400.0f;
constexpr float kPictureY = 300.2f;
constexpr const char* kLinePrefix = "sleep0";
constexpr int kWaitStepMs = 1;

const char* SleepPicture(int turn) {
    // The turn is used directly as an index, so the turn constants must run from 0 to 2 in the
    // pictures' order; a turn outside that range shows the last picture.
    return turn >= TGameTime::MORNING && turn <= TGameTime::NIGHT ? kSleepPictures[turn] : kSleepPictures.back();
}

}  // namespace

int TSleepScreen::Load() {
    sleepcounter = TCounter::Create(SHOW_MS, 1);
    NightRecovery(*Player);
    // The picture is chosen for the turn she lay down in, before it passes.
    sleepgraphic = TGameObject::Create(ImageBank->Find(SleepPicture(GameTime->onturn)), kPictureX, kPictureY);
    PassTheTime(1, 1);
    return 0;
}

int TSleepScreen::MainLogic() {
    TScreen::Logic();
    const bool ran_out = sleepcounter && sleepcounter->Manage() == 1;
    const bool pressed = Pressed();
    if (!ran_out && !pressed) return 0;
    if (pressed) stopspeech = true;
    // After a morning nap the afternoon goes on with the music that plays.
    const bool keep_music = GameTime->onturn == TGameTime::AFTERNOON;
    FadeToHub(!keep_music);
    MainScreen->letmusicPlay = keep_music;
    return 0;
}

int TSleepScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.Cls();
    if (sleepgraphic) sleepgraphic->Draw();
    return 0;
}

int TSleepScreen::PickSleepSpeech() {
    platform::SeedRandomFromClock();
    const int line = platform::Rand(1, SLEEP_LINES);
    // A draw of 4 looks up "sleep04"; the prefix carries the zero, so a tenth line would come out
    // as "sleep010".
    SleepSpeech = SpeechBank->Find(kLinePrefix + std::to_string(line));
    return 0;
}

void TSleepScreen::SpeakAndWait() {
    Game->SpeechPlay(SleepSpeech, 0);
    // No ticks run here: the window is kept alive by pumping its events directly.
    while (Game->SpeechChannel && Game->SpeechChannel->Playing() && Game->InstantExit == 0) {
        Game->Mouse->ClearMouseHit();
        Game->Mouse->Manage();
        Game->DoPeekEvent();
        Game->ReadKeys();
        if (Game->Mouse->b1 != 0) {
            Game->SpeechStop();
            break;
        }
        platform::GetClock().Delay(kWaitStepMs);
    }
}

int TSleepScreen::Kill() {
    sleepcounter.reset();
    sleepgraphic.reset();
    if (!stopspeech) {
        platform::SeedRandomFromClock();
        if (LineIsSpoken(platform::Rand(1, LINE_DRAW_MAX))) PickSleepSpeech();
    }
    // A silent draw leaves SleepSpeech null, since the previous visit dropped it below; stopspeech
    // is reset too because the same screen object serves later visits.
    if (SleepSpeech) SpeakAndWait();
    SleepSpeech.reset();
    stopspeech = false;
    return TResultScreen::Kill();
}
