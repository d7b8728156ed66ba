// The result screens prepared by the job board and the task list before the switch: the
// heroine's mood picture with its blink, the background of the work, and the line she will say.
#include <array>
#include <string>
#include <string_view>

#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/action_dialog.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/screens/job_listing_result_screen.h"
#include "game/screens/work_results_screen.h"
#include "platform/random.h"

namespace {

// The mood is a suffix: added to the avatar's name it makes the name of the picture to look up.
constexpr const char* MOOD_A = "_moodA";
constexpr const char* MOOD_B = "_moodB";
constexpr const char* MOOD_C = "_moodC";
constexpr const char* MOOD_D = "_moodD";
constexpr const char* CALM_BLINK = "Avatar_blink01_190x210x3";
constexpr const char* TIRED_BLINK = "Avatar_blink02_190x210x3";
constexpr int BLINK_W = 190, BLINK_H = 210, BLINK_FRAMES = 3, BLINK_MS = 500;
constexpr float MOOD_X = 710;
constexpr float APPLICATION_MOOD_Y = 330;
constexpr float WORK_MOOD_Y = 325;
// A line is said five times in seven.
constexpr int LINE_DRAW_TOP = 7;
constexpr int LINE_SAID_UP_TO = 5;

// The application screen's line categories.
constexpr std::uint8_t CONFIDENT = 1, CONCERNED = 2, DEJECTED = 3;
// The work screen's line qualities.
constexpr std::uint8_t AVERAGE_LINE = 1, DONE_LINE = 2, GOOD_LINE = 3, POOR_LINE = 4;

// One row ties a rating word to a picture, a blink strip and a line category. The category is also
// the value handed to the screen as its speech flag.
struct ApplicationMood {
    std::string_view word;
    const char* mood;
    const char* blink;  // nullptr: none
    std::uint8_t line;
};
constexpr std::array<ApplicationMood, 5> APPLICATION_MOODS = {{
    {RATING_SUPER_EASY, MOOD_D, nullptr, CONFIDENT},
    {RATING_FAIRLY_SIMPLE, MOOD_A, CALM_BLINK, CONFIDENT},
    {RATING_CAN_HANDLE, MOOD_B, CALM_BLINK, CONCERNED},
    {RATING_MIGHT_BE_HARD, MOOD_B, CALM_BLINK, CONCERNED},
    {RATING_NO_CHANCE, MOOD_C, TIRED_BLINK, DEJECTED},
}};

// Backgrounds of the work result screen, tried in order.
struct Background {
    // PREFIX and EXACT look from the start of the job's name, CONTAINS anywhere in it.
    enum Match { PREFIX, EXACT, CONTAINS } match;
    std::string_view text;
    const char* picture;
};
constexpr const char* COMICS = "results_comics.jpg";
constexpr const char* PAINTING = "results_painting.jpg";
constexpr const char* WRITING = "results_writing.jpg";
constexpr const char* DRESSES = "results_dresses.jpg";
constexpr const char* PLAIN_TASK = "results_task.jpg";
// The first match wins: a name that starts with "Wickershams" and also contains "Writing" gets the
// comics picture.
constexpr std::array<Background, 14> BACKGROUNDS = {{
    {Background::PREFIX, "A Rose Named Daisy", COMICS},
    {Background::PREFIX, "Call Me Ninja", COMICS},
    {Background::EXACT, "Make My Own Comic Book", COMICS},
    {Background::PREFIX, "Wickershams", COMICS},
    {Background::PREFIX, "Yours Sincerely", COMICS},
    {Background::EXACT, "Make A B-Grade Painting", PAINTING},
    {Background::EXACT, "Make A C-Grade Painting", PAINTING},
    {Background::EXACT, "Make an A-Grade Painting", PAINTING},
    {Background::EXACT, "Paint My Masterpiece!", PAINTING},
    {Background::CONTAINS, "Writing", WRITING},
    {Background::CONTAINS, "Tobias", WRITING},
    {Background::CONTAINS, "Dress", DRESSES},
    {Background::CONTAINS, "Gown", DRESSES},
    {Background::CONTAINS, "Wearable", DRESSES},
}};

bool Matches(const Background& rule, const std::string& name) {
    switch (rule.match) {
        // A name shorter than the prefix is compared as far as it goes and simply does not match.
        case Background::PREFIX: return name.compare(0, rule.text.size(), rule.text) == 0;
        case Background::EXACT: return name == rule.text;
        // Case counts: "Dress" is not found in "Address".
        case Background::CONTAINS: return name.find(rule.text) != std::string::npos;
    }
    return false;
}

std::string WorkBackground(const std::string& name) {
    for (const Background& rule : BACKGROUNDS) {
        if (Matches(rule, name)) return rule.picture;
    }
    // Names that fit no rule get the plain task picture, so a background is set for each job.
    return PLAIN_TASK;
}

// The mood picture of the outfit worn at (x, y), with the blink strip over its top-left corner.
std::shared_ptr<TGameObject> MoodPicture(const char* mood, const char* blink, float y) {
    // An outfit brings its own avatar name, which takes the place of the heroine's.
    const std::string avatar = Player->outfit ? Player->outfit->avatarname : Player->avatarname;
    auto picture = TGameObject::Create(ImageBank->Find(avatar + mood), MOOD_X, y);
    if (!blink) return picture;
    // The size of the outfit's graphic is used where there is one, otherwise that of the mood
    // picture itself.
    const int w = Player->outfit && Player->outfit->graphic ? Player->outfit->graphic->w : picture->w;
    const int h = Player->outfit && Player->outfit->graphic ? Player->outfit->graphic->h : picture->h;
    auto image = TGameImage::CreateAuto(Game->ImagePath + blink + ".png", BLINK_W, BLINK_H, 0, BLINK_FRAMES, -1, 0);
    // The picture is placed by its centre, so half its size is taken off to reach the corner. For
    // 190 by 210 at (710, 330) the strip goes to (615, 225).
    auto strip = TSprite::Create(image, MOOD_X - static_cast<float>(w / 2), y - static_cast<float>(h / 2));
    strip->SetName(blink);
    strip->SetupAnim(BLINK_FRAMES, BLINK_MS, 1, 0, 0, 0, 0);
    picture->AttachedSprite = strip;
    return picture;
}

template <class Screen>
void ArmBlinkTimer(Screen& screen, bool blinking) {
    // Without a blink strip there is nothing to time. The template serves both screens, since it
    // needs only their timer and the two wait limits.
    if (!blinking) return;
    screen.avatarblinktimer = TCounter::Create(platform::Rand(screen.avatarblinkminwait, screen.avatarblinkmaxwait), 0);
}

// One of `count` lines of the given quality, when the draw says a line is said.
std::uint16_t DrawLine(std::uint16_t count) {
    // Gives an index from 0: four lines give 0 to 3. A count of 0 is turned into the range 0 to 0,
    // which keeps the upper limit from becoming -1.
    return static_cast<std::uint16_t>(platform::Rand(0, count > 0 ? count - 1 : 0));
}

// The caller makes the draw and passes it in, which lets it force a line by passing 1. The quality
// picks the number of lines to choose from and is then stored as the screen's speech flag.
void ChooseWorkLine(TWorkResultsScreen& screen, std::uint8_t quality, int draw) {
    platform::SeedRandomFromClock();
    // A draw of 6 or 7 means silence: the flag goes to 0 and the line index stays as it was.
    if (draw > LINE_SAID_UP_TO) {
        screen.dostartjobspeech = 0;
        return;
    }
    std::uint16_t count = screen.totalaveragespeeches;
    if (quality == GOOD_LINE) count = screen.totalgoodspeeches;
    if (quality == POOR_LINE) count = screen.totalpoorspeeches;
    if (quality == DONE_LINE) count = screen.totaldonespeeches;
    screen.se = DrawLine(count);
    screen.dostartjobspeech = quality;
}

}  // namespace

// Looks up the task's rating and fills the application result screen to match. The screen object
// must exist already, because it is written to directly.
int TActionDialog::PrepJobApplicationResultScreen() {
    if (!task) return 0;
    platform::SeedRandomFromClock();
    TJobListingResultScreen& screen = *JobListingResultScreen;
    // A word without a mood (the job needs no work) leaves no picture of an earlier application.
    screen.resultgraphic.reset();
    screen.avatarblinktimer.reset();
    screen.doplayapplicationspeech = TJobListingResultScreen::NO_LINE;
    for (const ApplicationMood& entry : APPLICATION_MOODS) {
        if (entry.word != task->rating) continue;
        screen.resultgraphic = MoodPicture(entry.mood, entry.blink, APPLICATION_MOOD_Y);
        ArmBlinkTimer(screen, entry.blink != nullptr);
        // 0 means the rating was recognised but no line is said, unlike NO_LINE, which stays when
        // no rating fits. The draw below may replace it with the line's category.
        screen.doplayapplicationspeech = 0;
        if (platform::Rand(1, LINE_DRAW_TOP) <= LINE_SAID_UP_TO) {
            // Starts from the confident lines; the two other categories replace the count with
            // their own.
            std::uint16_t count = screen.totalconfidentspeeches;
            if (entry.line == CONCERNED) count = screen.totalconcernedspeeches;
            if (entry.line == DEJECTED) count = screen.totaldejectedspeeches;
            screen.se = DrawLine(count);
            screen.doplayapplicationspeech = entry.line;
        }
        break;
    }
    return 0;
}

// Sets the work result screen's background, mood, blink and line for the expected outcome of the
// job. Without a job the screen is left untouched.
int TActionDialog::PrepWorkResultsScreen(const std::shared_ptr<TTask>& job) {
    if (!job) return 0;
    TWorkResultsScreen& screen = *WorkResultsScreen;
    screen.bgname = WorkBackground(job->name);
    // These values stand for the poor outcome. They stay both when the deadline will likely be
    // missed and when the simulated result is none of the three cases below.
    const char* mood = MOOD_C;
    const char* blink = TIRED_BLINK;
    std::uint8_t quality = POOR_LINE;
    int draw = 0;
    if (!WillLikelyMeetDeadLine(job)) {
        draw = platform::Rand(1, LINE_DRAW_TOP);
    } else {
        const int night = GameTime->onturn == TGameTime::NIGHT ? 1 : 0;
        platform::SeedRandomFromClock();
        draw = platform::Rand(1, LINE_DRAW_TOP);
        // The outcome comes from a simulation that takes the part of the day into account. It is
        // asked only when the deadline is likely to be met.
        switch (Player->SimulateResponseType(job, night)) {
            case TTask::RESULT_FINISHED:
                mood = MOOD_D;
                blink = nullptr;
                quality = DONE_LINE;
                // Overrides the draw made above, so a finished job gets its line each time instead
                // of five times in seven.
                draw = 1;
                break;
            case TTask::RESULT_AHEAD:
                mood = MOOD_A;
                blink = CALM_BLINK;
                quality = GOOD_LINE;
                break;
            case TTask::RESULT_ON_SCHEDULE:
                mood = MOOD_B;
                blink = CALM_BLINK;
                quality = AVERAGE_LINE;
                break;
            default: break;
        }
    }
    screen.resultgraphic = MoodPicture(mood, blink, WORK_MOOD_Y);
    ArmBlinkTimer(screen, blink != nullptr);
    // Comes after the switch, since quality and draw are settled only there.
    ChooseWorkLine(screen, quality, draw);
    return 0;
}
