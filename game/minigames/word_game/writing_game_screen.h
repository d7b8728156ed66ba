#pragma once
// The word game: a word from the list is hidden on a board of 11 letter slots; the player
// guesses letters with 26 buttons. A wrong letter costs one of five tries and throws a paper
// ball. Revealing the word relieves stress and gives a bonus to the chosen statistic for every
// try left; running out of tries relieves a little stress per letter revealed. A quit button
// leaves without reward and without passing time.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/shell/game.h"
#include "game/screens/screens.h"

class TDialogYesNo;
class TGameObject;
class TGameSound;
class TResultsDialog;
class TSprite;
class TWordBoard;

class TWritingGameScreen : public TScreen {
public:
    // Bonus per try left, by category.
    static constexpr int SOCIAL_BONUS = 1;
    static constexpr int TECH_BONUS = 3;
    static constexpr int INSPIRE_BONUS = 5;
    // Stress relieved per letter revealed when the tries run out.
    static constexpr int STRESS_LOSS = 5;
    // category values.
    static constexpr int CATEGORY_TECHNICAL = 0;
    static constexpr int CATEGORY_SOCIAL = 1;
    static constexpr int CATEGORY_INSPIRATION = 2;
    // GamePhase values.
    static constexpr int PHASE_IDLE = 0;
    static constexpr int PHASE_PLAYING = 1;
    static constexpr int PHASE_RESULTS = 2;
    static constexpr int PHASE_QUIT = 3;
    static constexpr int TRIES = 5;
    static constexpr int SLOTS = 11;
    static constexpr int BALLS = 3;

    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::shared_ptr<TResultsDialog> ResultsDialog;
    int category = CATEGORY_TECHNICAL;
    int GamePhase = PHASE_IDLE;
    int totaltries = TRIES;
    int StressReduction = 0;
    int BonusPoints = 0;
    std::array<std::shared_ptr<TSprite>, BALLS> PaperBall{};
    int paperelement = 0;
    std::string Subject;
    std::array<std::shared_ptr<TGameObject>, SLOTS> Letter{};
    std::shared_ptr<TGameObject> errorcounter;
    std::shared_ptr<TWordBoard> WordBoard;
    // Built with hidden buttons and never shown; the quit question is QuitYesNo.
    std::shared_ptr<TMenu> QuitMenu;
    std::shared_ptr<TMenu> QuitYesNo;
    std::shared_ptr<TGameObject> QuitYesNoWindow;
    std::shared_ptr<TGameSound> quitsound;
    std::uint8_t didquit = 0;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    int MainDraw();
    // Shows every tile of that letter; the newly shown count towards the letters revealed.
    int FlipTiles(const std::string& letter);
    int LoadPaperBalls();
    // Empty slots before the word, hidden letters, spaces shown as empty slots from the start.
    int PrepWordDisplay(int padding);
    // The name of the button clicked on this tick, or "".
    std::string ScanKeyboard();
    int UpdatePaperRoll();

private:
    void Guess(const std::string& letter);
    void ShowResults();
    void OpenQuitQuestion();
    void CloseQuitQuestion();
    void ManageQuitQuestion();
    void ManagePaperBalls();
    void PayAndReset();
};
