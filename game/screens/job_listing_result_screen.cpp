/*
 * Shows the mood picture after a job application, speaks a line chosen beforehand and goes to the
 * hub after a wait or a press. A Pick method has to run before Load: it leaves an index in se and
 * a category in doplayapplicationspeech, which Load turns into a speech and then reuses as a flag
 * for whether the line still waits. MainLogic takes fade-in, line and wait in turn, and Kill
 * passes the time and restores the music volume.
 */
#include "game/screens/job_listing_result_screen.h"

#include <array>

#include "framework/shell/game.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/counter.h"
#include "game/hub/main_screen.h"
#include "game/model/game_time.h"
#include "game/model/turn_cycle.h"
#include "game/music_tracks.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace {

constexpr const char* kBackground = "results_listings.jpg";
constexpr int kMaskedFiltered = -1;
constexpr std::array<const char*, 3> kConfident = {"jobs_easy01", "jobs_easy02", "jobs_easy03"};
constexpr std::array<const char*, 2> kConcerned = {"jobs_hard01", "jobs_hard02"};
constexpr std::array<const char*, 2> kDejected = {"jobs_no_chance01", "jobs_no_chance02"};

template <std::size_t N>
void Fill(std::vector<std::string>& list, const std::array<const char*, N>& names) {
    // Replaces the old contents, so filling a list again in Load adds no duplicates and keeps the
    // order that se refers to.
    list.assign(names.begin(), names.end());
}

}  // namespace

int TJobListingResultScreen::LoadConfidentSpeeches() {
    Fill(confidentspeeches, kConfident);
    return 0;
}

int TJobListingResultScreen::LoadConcernedSpeeches() {
    Fill(concernedspeeches, kConcerned);
    return 0;
}

int TJobListingResultScreen::LoadDejectedSpeeches() {
    Fill(dejectedspeeches, kDejected);
    return 0;
}

std::vector<std::string>* TJobListingResultScreen::ListOf(std::uint8_t category) {
    switch (category) {
        case CONFIDENT: return &confidentspeeches;
        case CONCERNED: return &concernedspeeches;
        case DEJECTED: return &dejectedspeeches;
        default: return nullptr;
    }
}

int TJobListingResultScreen::Pick(std::vector<std::string>& list, std::uint8_t category) {
    // The list must not be empty. For the three confident lines the call is Rand(0, 2), and the
    // result is used as an index at once.
    se = static_cast<std::uint16_t>(platform::Rand(0, static_cast<int>(list.size()) - 1));
    if (!list[se].empty()) doplayapplicationspeech = category;
    return 0;
}

int TJobListingResultScreen::PickConfidentSpeech() {
    LoadConfidentSpeeches();
    return Pick(confidentspeeches, CONFIDENT);
}

int TJobListingResultScreen::PickConcernedSpeech() {
    LoadConcernedSpeeches();
    return Pick(concernedspeeches, CONCERNED);
}

int TJobListingResultScreen::PickDejectedSpeech() {
    LoadDejectedSpeeches();
    return Pick(dejectedspeeches, DEJECTED);
}

int TJobListingResultScreen::Load() {
    ImageLoad(kBackground, kMaskedFiltered);
    JobListingResultscounter = TCounter::Create(WAIT_MS, 0);
    LoadConfidentSpeeches();
    LoadConcernedSpeeches();
    LoadDejectedSpeeches();
    const std::vector<std::string>* list = ListOf(doplayapplicationspeech);
    // A category outside the three gives a null list; that, an index past the end and an empty
    // name all end as NO_LINE.
    if (list && se < list->size() && !(*list)[se].empty()) {
        ApplicationSpeech = SpeechBank->Find((*list)[se]);
        doplayapplicationspeech = LINE_WAITING;
    } else {
        doplayapplicationspeech = NO_LINE;
    }
    OrigMusicVolume = SavedMusicVolume;
    if (Game->MusicVolume > 0) PrepMusicVolume(LOWERED_MUSIC_PERCENT);
    return 0;
}

int TJobListingResultScreen::Start() {
    TResultScreen::Start();
    StartBlink();
    return 0;
}

int TJobListingResultScreen::MainLogic() {
    TScreen::Logic();
    ManageAvatarBlinkCycle();
    ManageMusicVolume();
    const bool fading = Game->Fading() != 0;
    if (doplayapplicationspeech == LINE_WAITING && !fading) {
        Game->SpeechPlay(ApplicationSpeech, 0);
        doplayapplicationspeech = NO_LINE;
    }
    // The speech is held until its channel falls silent, since the wait below starts only when it
    // is gone. A line that did not start playing is dropped here too, so it cannot hold up the
    // screen.
    if (ApplicationSpeech && doplayapplicationspeech == NO_LINE &&
        !(Game->SpeechChannel && Game->SpeechChannel->Playing())) {
        ApplicationSpeech.reset();
    }
    // The wait begins once the fade-in is over and the line has been spoken.
    if (!fading && JobListingResultscounter->Active == 0 && !ApplicationSpeech) {
        JobListingResultscounter->Activate();
    }
    // A press is enough by itself, whether or not the line or the wait is over.
    if (JobListingResultscounter->Manage() == 1 || Pressed()) {
        // After a morning application the afternoon goes on with the music that plays.
        const bool keep_music = GameTime->onturn == TGameTime::MORNING;
        FadeToHub(!keep_music);
        MainScreen->letmusicPlay = keep_music;
    }
    return 0;
}

int TJobListingResultScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.Cls();
    if (Image) gfx.DrawImage(*Image, 0, 0);
    DrawMoodPicture();
    return 0;
}

int TJobListingResultScreen::Kill() {
    JobListingResultscounter.reset();
    DropMoodPicture();
    doplayapplicationspeech = NO_LINE;
    ApplicationSpeech.reset();
    PassTheTime(0, 1);
    // Load may have lowered the music for the speech; SavedMusicVolume holds the level to return
    // to.
    Game->MusicSetVolume(SavedMusicVolume, 0);
    return TResultScreen::Kill();
}
