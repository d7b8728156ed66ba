// What a memory-match visit is worth: the grade rolled on entry, the Sketchbook token of a
// cleared board, the inspiration of the seconds left, the result dialog, and the payments made
// when the screen is left.
#include <algorithm>
#include <string>

#include "framework/shell/game_sound.h"
#include "game/hub/action_dialog.h"
#include "game/minigames/memory_match/memory_match_screen.h"
#include "game/minigames/memory_match/memory_match_tables.h"
#include "game/model/player.h"
#include "platform/random.h"
#include "platform/trace.h"

using namespace memory_match;

std::string NewPainting;

namespace {

constexpr const char* kSketchbookToken = "Sketchbook Token";
constexpr const char* kSlideInSound = "incbin::Data/sound/wood_positive_timer.wav";

// The result dialog, the token item and the painting of each grade, indexed by grade.
struct GradePrize {
    const char* outro;
    const char* prize;
    const char* token;
    const char* painting;
};
constexpr std::array<GradePrize, 4> kPrizes{{
    {"", "", "", ""},
    {"matching_outro_C", "cprize", "Token - C Grade", "reward_C"},
    {"matching_outro_B", "bprize", "Token - B Grade", "reward_B"},
    {"matching_outro_A", "aprize", "Token - A Grade", "reward_A"},
}};
// No roll gives grade A; when it is paid it is one token.
constexpr std::uint16_t kATokens = 1;

}  // namespace

int TMemoryMatchScreen::DetermineTokenBonus() {
    be = 0;
    platform::SeedRandomFromClock();
    const int level = Player->level;
    std::uint16_t grade = 0;
    for (const auto& row : kGrades) {
        if (level < row.first_level || level > row.last_level) continue;
        const std::uint16_t c_tokens = row.c_tokens != 0 ? row.c_tokens : static_cast<std::uint16_t>(level);
        if (!row.rolled || platform::Rand(1, kRollMax) <= kCRollMax) {
            grade = GRADE_C;
            picswon = c_tokens;
        } else {
            grade = GRADE_B;
            picswon = row.b_tokens;
            force_b_reward = 0;
        }
    }
    // Graded visits at the upper levels count towards a B that is sure to come.
    if (grade != 0 && level >= kForceBFromLevel) {
        ++force_b_reward;
        if (force_b_reward >= kForcedBVisit) {
            grade = GRADE_B;
            picswon = kForcedBTokens;
            force_b_reward = 0;
        }
    }
    be = grade;
    rewardgiven = grade;
    return 0;
}

void TMemoryMatchScreen::AddSketchbookToken() {
    auto item = Player->FindItem(kSketchbookToken);
    if (!item) {
        platform::Trace("MemoryMatchScreen: the heroine has no Sketchbook Token; none added");
        return;
    }
    if (item->count < item->maxcount) ++item->count;
}

int TMemoryMatchScreen::DetermineInspirationReward() {
    InspireReward = InspirationForSeconds(time, InspireReward);
    return 0;
}

int TMemoryMatchScreen::CreateFinishDialog() {
    if (rewardgiven >= GRADE_C && rewardgiven <= GRADE_A) {
        FinishDialog =
            TActionDialog::Create(kPrizes[rewardgiven].outro, "button_ok", "", "", 1, kPrizes[rewardgiven].prize);
    } else {
        FinishDialog = TActionDialog::CreateMiniGameOuttroActionDialog();
    }
    FinishDialog->SlideInSound = TGameSound::Create(kSlideInSound, 0);
    return 0;
}

int TMemoryMatchScreen::GiveTokenReward() {
    if (be < GRADE_C || be > GRADE_A) return 0;
    const GradePrize& prize = kPrizes[be];
    NewPainting = prize.painting;
    auto item = Player->FindItem(prize.token);
    if (!item) {
        platform::Trace(std::string("MemoryMatchScreen: the heroine has no ") + prize.token);
        return 0;
    }
    item->count += be == GRADE_A ? kATokens : picswon;
    return 0;
}

// In this order: the matches as technical skill on every way out, the inspiration unless she
// quit, the grade tokens of a cleared board.
void TMemoryMatchScreen::PayRewards() {
    if (!Player) return;
    Player->technicalskill = std::min(Player->technicalskill + score, Player->maxtechnicalskill);
    Player->CalculateTechnicalLevel();
    if (didquit != 1) {
        Player->inspiration = std::min(Player->inspiration + InspireReward, Player->maxinspiration);
    }
    didquit = 0;
    if (be > 0 && matchesmade == PAIRS) GiveTokenReward();
}
