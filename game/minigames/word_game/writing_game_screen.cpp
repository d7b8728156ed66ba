/*
 * Runs the word-guessing game: a random word is hidden in a row of slots, and letters are picked
 * until it is revealed or the tries run out. GamePhase steers each tick, from guessing through the
 * results dialog to the fade back to MainScreen. Guess settles the outcome and leaves it in
 * StressReduction and BonusPoints, which are paid only when Kill calls PayAndReset. WordBoard
 * knows the word and Letter holds the pictures of the slots; each tile's pos links the two.
 */
#include "game/minigames/word_game/writing_game_screen.h"

#include <algorithm>
#include <string>

#include "framework/base/color.h"
#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game_fade.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/minigames/exit_question.h"
#include "game/minigames/word_game/results_dialog.h"
#include "game/minigames/word_game/word_board.h"
#include "game/minigames/word_game/word_list.h"
#include "game/model/player.h"
#include "game/model/turn_cycle.h"
#include "game/music_tracks.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

constexpr const char* kBackground = "background_writing_game.jpg";
constexpr const char* kClickSound = "incbin::Data/sound/buttonclick.wav";
constexpr const char* kQuitSound = "incbin::Data/sound/message_28.wav";
constexpr const char* kQuitButton = "BUTTON_QUIT";
constexpr int kPlainFlags = 0, kAutoFlags = -1;
constexpr int kTopLeft = 0;
constexpr int kOpenGL = 1;
constexpr int kMenuGap = 10;

// The letter slots: frame 0 an empty slot, 1 a hidden letter, 2 to 27 "A" to "Z".
constexpr const char* kSlots = "letters_44x54x28";
// Each slot is 44 wide with a gap of 2, so slot 3 stands at 301 + 46 * 3 = 439.
constexpr float kSlotsX = 301, kSlotsY = 222, kSlotStep = 44 + 2;
constexpr int kEmptySlot = 0, kHiddenLetter = 1;
constexpr int kFirstLetterFrame = 2;
// Holds for "A" to "Z" only: "C" gives 2 + 2 = 4. The word's letters are upper-cased by AddWord,
// and spaces are never guessed, so they do not come here.
int LetterFrame(char letter) { return kFirstLetterFrame + (letter - 'A'); }

// The letter buttons: three rows; frame 0 normal, 1 guessed right, 2 guessed wrong.
constexpr const char* kLetterButton = "letterFX_52x52x3";
constexpr int kLetterSize = 52, kLetterFrames = 3;
constexpr int kRightFrame = 1, kWrongFrame = 2;
constexpr int kLetterGap = 6;
struct LetterRow {
    char first, last;
    float x;
};
// Nine, eight and nine letters. Buttons are 58 apart, and the shorter middle row starts 28 further
// right, about half a step, to stay centred under the first.
constexpr std::array<LetterRow, 3> kLetterRows{{{'A', 'I', 272}, {'J', 'Q', 300}, {'R', 'Z', 272}}};
constexpr float kFirstRowY = 279;
constexpr int kCaptionR = 101, kCaptionG = 95, kCaptionB = 69;
constexpr float kQuitX = 439, kQuitY = 508;

constexpr const char* kMissCounter = "write_counter_32x180x6";
constexpr float kMissCounterX = 530, kMissCounterY = 166;
constexpr int kLastMissFrame = 5;

constexpr const char* kQuitPicture = "writing_quit";
constexpr float kQuestionX = 400, kQuestionY = 300;
constexpr float kAnswerX = 361, kYesY = 352, kNoY = 422;
constexpr float kHiddenNoX = 331, kHiddenNoY = 352, kHiddenYesY = 422;

// The paper balls thrown at wrong letters: each strip's cells and frame count.
struct Ball {
    const char* strip;
    int frames;
};
constexpr std::array<Ball, TWritingGameScreen::BALLS> kBalls{
    {{"tumble01_260x600x7", 7}, {"tumble02_260x600x11", 11}, {"tumble03_260x600x6", 6}}};
constexpr int kBallW = 260, kBallH = 600, kBallMs = 500;
constexpr int kForward = 1;

// Stress relieved by a revealed word, and the most a lost game relieves; leaving before the end
// relieves the starting amount.
constexpr int kWinStress = 35, kMaxLossStress = 35, kLeaveStress = 10;

// Indexed by category, as is kBonusPerTry below, so the two lists must keep the same order.
constexpr std::array<const char*, 3> kSubjects{"Technical Skill", "Social Skill", "Inspiration"};
constexpr std::array<int, 3> kBonusPerTry{TWritingGameScreen::TECH_BONUS, TWritingGameScreen::SOCIAL_BONUS,
                                          TWritingGameScreen::INSPIRE_BONUS};

std::shared_ptr<TButton> PlaceButton(TMenu& menu, const std::string& picture, const std::string& mouse_over,
                                     const std::string& name, float x, float y) {
    auto button = menu.AddNew(picture, mouse_over, name, 0, 0, 1);
    button->x = x;
    button->y = y;
    button->SoundClick = TGameSound::Create(kClickSound, 0);
    return button;
}

}  // namespace

int TWritingGameScreen::Load() {
    platform::Trace("Entering WritingGameScreen.Load()");
    name = "writing game";
    ImageLoad(kBackground, kPlainFlags);
    // Stays in force until a guess ends the game, so a visit killed earlier with didquit still 0
    // is paid this amount.
    StressReduction = kLeaveStress;

    for (int slot = 0; slot < SLOTS; ++slot) {
        Letter[slot] =
            TGameObject::Create(ImageBank->Find(kSlots), kSlotsX + kSlotStep * static_cast<float>(slot), kSlotsY);
        Letter[slot]->ImageFrame = kEmptySlot;
    }

    Menu = TMenu::Create("", "buttonclick", 0, 0, kMenuGap);
    const auto ink = TColor::Create(kCaptionR, kCaptionG, kCaptionB, 1.0f);
    float y = kFirstRowY;
    for (const LetterRow& row : kLetterRows) {
        float x = row.x;
        for (char letter = row.first; letter <= row.last; ++letter) {
            const std::string letterName(1, letter);
            // The one-letter name ties the button to the game: ScanKeyboard returns it, MainLogic
            // knows a guess by its length of 1, and Guess finds the button again by it. The quit
            // button's longer name keeps it apart.
            auto button = Menu->AddNew(kLetterButton, "", letterName, kLetterSize, kLetterSize, kLetterFrames);
            button->x = x;
            button->y = y;
            button->SetupCaption(letterName, nullptr, ink, nullptr, FontMenu30, nullptr);
            // A guessed letter stays on show in its right or wrong frame.
            button->AlwaysDraw = 1;
            button->SoundClick = TGameSound::Create(kClickSound, 0);
            x += static_cast<float>(kLetterSize + kLetterGap);
        }
        y += static_cast<float>(kLetterSize + kLetterGap);
    }
    PlaceButton(*Menu, "button_quit", "button_quit", kQuitButton, kQuitX, kQuitY);

    errorcounter = TGameObject::Create(ImageBank->Find(kMissCounter), kMissCounterX, kMissCounterY);
    errorcounter->ImageFrame = 0;

    // The word has to be in place before FindPadding and PrepWordDisplay further down, which
    // measure it and number its tiles.
    WordBoard = std::make_shared<TWordBoard>();
    platform::SeedRandomFromClock();
    WordBoard->AddWord(
        std::string(WordList[static_cast<std::size_t>(platform::Rand(0, static_cast<int>(WordList.size()) - 1))]));
    // Clamped so that an odd category cannot index past the list; 5, for example, would show the
    // last subject.
    Subject = kSubjects[static_cast<std::size_t>(std::clamp(category, 0, 2))];

    quitsound = TGameSound::Create(kQuitSound, 0);
    QuitMenu = TMenu::Create("", "", 0, 0, 0);
    QuitMenu->AcceptInput = 0;
    for (auto [picture, answer_y] : {std::pair{"button_no", kHiddenNoY}, std::pair{"button_yes", kHiddenYesY}}) {
        auto button = PlaceButton(*QuitMenu, picture, std::string(picture) + "_mo", "", kHiddenNoX, answer_y);
        button->Active = 0;
        button->visible = 0;
    }

    LoadPaperBalls();
    PrepWordDisplay(WordBoard->FindPadding());

    Game->MusicStop();
    Game->MusicSample = MusicGettingBusy;
    return 0;
}

int TWritingGameScreen::LoadPaperBalls() {
    for (std::size_t i = 0; i < PaperBall.size(); ++i) {
        const Ball& ball = kBalls[i];
        auto strip = TGameImage::CreateAuto(Game->ImagePath + ball.strip + ".png", kBallW, kBallH, 0, ball.frames,
                                            kAutoFlags, kTopLeft);
        PaperBall[i] = TSprite::Create(strip, 0, 0);
        PaperBall[i]->SetupAnim(ball.frames, kBallMs, kForward, 0, 0, 0, 0);
        // Prepared but at rest: ManagePaperBalls and MainDraw both skip a ball until Guess sets
        // this to 1.
        PaperBall[i]->active = 0;
    }
    platform::SeedRandomFromClock();
    // Only the first throw is random; after that UpdatePaperRoll takes the balls in turn.
    paperelement = platform::Rand(0, BALLS - 1);
    return 0;
}

// Marks the slots from padding on as hidden letters, then numbers the tiles from the same start.
// "hot dogs" has 8 characters and a padding of 2, so it covers slots 2 to 9, and its space falls
// on slot 5, which is turned back to empty.
int TWritingGameScreen::PrepWordDisplay(int padding) {
    const int letters = WordBoard->totalletters;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const bool word = slot >= padding && slot < padding + letters;
        Letter[slot]->ImageFrame = word ? kHiddenLetter : kEmptySlot;
    }
    int pos = padding;
    for (const auto& tile : WordBoard->Items) {
        tile->pos = pos++;
        // A space is shown from the start as an empty slot; it is never guessed.
        if (tile->letter == " ") {
            if (tile->pos < SLOTS) Letter[tile->pos]->ImageFrame = kEmptySlot;
            // Counted as flipped so that AllFlipped can become true without it.
            // totalflippedletters is not raised, so a space adds nothing to the stress relieved by
            // a lost game.
            tile->isflipped = 1;
        }
    }
    return 0;
}

int TWritingGameScreen::Start() {
    TScreen::Start();
    Game->MusicPlay(1);
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    // The Escape key asks this screen's own question.
    Game->IgnoreEscapeKey = 1;
    Game->SetDriver(kOpenGL);
    // Kill leaves the phase idle, in which MainLogic takes no guesses, so each visit has to set it
    // again.
    GamePhase = PHASE_PLAYING;
    return 0;
}

int TWritingGameScreen::Logic() {
    if (ManageExitQuestion(DialogYesNo)) return 0;
    return MainLogic();
}

int TWritingGameScreen::Draw() {
    if (DialogYesNo) {
        DrawExitQuestion(*DialogYesNo);
        return 0;
    }
    return MainDraw();
}

int TWritingGameScreen::MainLogic() {
    TScreen::Logic();
    // Runs in every phase, so a ball thrown by the last wrong guess still finishes its flight
    // behind the results.
    ManagePaperBalls();
    if (GamePhase == PHASE_PLAYING) {
        // While the quit question is open the letter buttons are not scanned at all.
        if (QuitYesNo) {
            ManageQuitQuestion();
        } else if (didquit == 0) {
            const std::string clicked = ScanKeyboard();
            if (clicked == kQuitButton) {
                OpenQuitQuestion();
            } else if (clicked.size() == 1) {
                Guess(clicked);
            }
        }
    } else if (GamePhase == PHASE_RESULTS) {
        if (ResultsDialog && ResultsDialog->Manage() != 0) {
            ResultsDialog->Kill();
            ResultsDialog.reset();
            Game->FadeToScreen(MainScreen);
            // Going idle makes the fade a single request; staying in this phase would come back
            // here on later ticks.
            GamePhase = PHASE_IDLE;
        }
    } else if (GamePhase == PHASE_QUIT) {
        // Reached on the tick after Yes was clicked, since the phase was changed inside the
        // playing branch.
        Game->FadeToScreen(MainScreen);
        GamePhase = PHASE_IDLE;
    }
    return 0;
}

void TWritingGameScreen::ManagePaperBalls() {
    for (std::size_t i = 0; i < PaperBall.size(); ++i) {
        auto& ball = PaperBall[i];
        if (!ball || ball->active == 0) continue;
        // Any result other than 1 means the throw is still under way.
        if (ball->ManageAnim() != 1) continue;
        // Thrown once; ready for its next throw.
        ball->active = 0;
        ball->StopAnim();
        ball->SetupAnim(kBalls[i].frames, kBallMs, kForward, 0, 0, 0, 0);
    }
}

// Works through the letter menu and returns the name of the button reported on this tick.
// Otherwise the text is empty, which MainLogic takes as no guess.
std::string TWritingGameScreen::ScanKeyboard() {
    if (shift->Manage(Menu, 1) != 1) return "";
    return shift->name;
}

// A right letter costs no try, and the game is won once every tile is flipped. A wrong one throws
// a ball and takes a try, and the game is lost when none is left. In both endings the two result
// values are set before ShowResults, which hands them to the dialog as they are at that moment.
void TWritingGameScreen::Guess(const std::string& letter) {
    auto button = Menu->FindButton(letter);
    if (!button) return;
    if (WordBoard->CorrectGuess(letter) == 1) {
        FlipTiles(letter);
        button->frame = kRightFrame;
        // A used letter goes inactive, right or wrong, so that it is not guessed a second time.
        button->Active = 0;
        if (WordBoard->AllFlipped()) {
            // Pays for the tries left over: winning with 3 left gives three times the rate of the
            // category.
            BonusPoints = totaltries * kBonusPerTry[static_cast<std::size_t>(std::clamp(category, 0, 2))];
            StressReduction = kWinStress;
            ShowResults();
        }
        return;
    }
    button->frame = kWrongFrame;
    button->Active = 0;
    if (auto& ball = PaperBall[static_cast<std::size_t>(paperelement)]) ball->active = 1;
    // Moves on after the throw, so two misses in a row use different balls.
    UpdatePaperRoll();
    --totaltries;
    if (totaltries == 0) {
        // Each revealed letter relieves STRESS_LOSS, up to 35 in all; with nothing revealed a lost
        // game relieves 0.
        StressReduction = std::min(WordBoard->totalflippedletters * STRESS_LOSS, kMaxLossStress);
        BonusPoints = 0;
        ShowResults();
    }
    // Also runs after the losing guess, so the last miss shows behind the dialog. The frame stops
    // at 5, the end of the strip.
    errorcounter->ImageFrame = std::min(errorcounter->ImageFrame + 1, kLastMissFrame);
}

void TWritingGameScreen::ShowResults() {
    GamePhase = PHASE_RESULTS;
    Menu->AcceptInput = 0;
    ResultsDialog = TResultsDialog::Create(StressReduction, BonusPoints);
}

// Does not stop at the first hit, because a letter can occur more than once. In "GESSO", which
// starts at slot 3, an "S" opens slots 5 and 6 and raises the count by 2.
int TWritingGameScreen::FlipTiles(const std::string& letter) {
    for (const auto& tile : WordBoard->Items) {
        if (tile->letter != letter) continue;
        if (tile->pos >= 0 && tile->pos < SLOTS) {
            Letter[static_cast<std::size_t>(tile->pos)]->ImageFrame = LetterFrame(letter[0]);
        }
        // A tile is counted once, however often its letter is passed in.
        if (tile->isflipped == 0) {
            ++WordBoard->totalflippedletters;
            tile->isflipped = 1;
        }
    }
    return 0;
}

int TWritingGameScreen::UpdatePaperRoll() {
    paperelement = (paperelement + 1) % BALLS;
    return 0;
}

// QuitYesNo doubles as the sign that the question is open: MainLogic and MainDraw both test it.
void TWritingGameScreen::OpenQuitQuestion() {
    QuitYesNoWindow = TGameObject::Create(ImageBank->Find(kQuitPicture), kQuestionX, kQuestionY);
    QuitYesNo = TMenu::Create("", "buttonclick", 0, 0, 0);
    PlaceButton(*QuitYesNo, "Yes", "YesMO", "", kAnswerX, kYesY);
    PlaceButton(*QuitYesNo, "No", "NoMO", "", kAnswerX, kNoY);
    ChannelPtr channel = platform::GetAudio().AllocChannel();
    Game->GameSoundPlay(channel, quitsound, 0);
    // Only the answer No turns this back on; after Yes the screen is on its way out.
    Menu->AcceptInput = 0;
}

// Does nothing when no question is open, so PayAndReset can call it on every way out.
void TWritingGameScreen::CloseQuitQuestion() {
    if (QuitYesNo) QuitYesNo->Kill();
    QuitYesNo.reset();
    if (QuitYesNoWindow) QuitYesNoWindow->Kill();
    QuitYesNoWindow.reset();
}

void TWritingGameScreen::ManageQuitQuestion() {
    QuitYesNo->Manage();
    if (shift->Manage(QuitYesNo, 1) != 1) return;
    // The buttons were given an empty name and the pictures "Yes" and "No", so this relies on the
    // menu naming them in capitals.
    if (shift->name == "YES") {
        CloseQuitQuestion();
        // Makes PayAndReset skip both the payment and the passing of a turn.
        didquit = 1;
        GamePhase = PHASE_QUIT;
    } else if (shift->name == "NO") {
        CloseQuitQuestion();
        Menu->AcceptInput = 1;
    }
}

// Draws from back to front: background, slots, flying balls, buttons and miss counter, then the
// results, with the quit question on top of everything.
int TWritingGameScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.Cls();
    if (Image) gfx.DrawImage(*Image, 0, 0);
    for (const auto& slot : Letter) {
        if (slot) slot->Draw();
    }
    for (const auto& ball : PaperBall) {
        if (ball && ball->active != 0) ball->Draw();
    }
    Menu->Draw(0, 0);
    if (errorcounter) errorcounter->Draw();
    if (ResultsDialog) ResultsDialog->Draw();
    if (QuitYesNo) {
        if (QuitYesNoWindow) QuitYesNoWindow->Draw();
        QuitYesNo->Draw(0, 0);
    }
    return 0;
}

int TWritingGameScreen::Kill() {
    platform::Trace("Entering WritingGameScreen.Kill()");
    GamePhase = PHASE_IDLE;
    for (auto& slot : Letter) {
        if (slot) slot->Kill();
        slot.reset();
    }
    for (auto& ball : PaperBall) {
        if (ball) ball->Kill();
        ball.reset();
    }
    paperelement = 0;
    if (errorcounter) errorcounter->Kill();
    errorcounter.reset();
    if (WordBoard) WordBoard->Kill();
    WordBoard.reset();
    // Reads only the screen's own numbers and the player, so it does not matter that the word is
    // already gone.
    PayAndReset();
    if (ResultsDialog) ResultsDialog->Kill();
    ResultsDialog.reset();
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
    if (QuitMenu) QuitMenu->Kill();
    QuitMenu.reset();
    quitsound.reset();
    TScreen::Kill();
    return 0;
}

// Unless she quit: the stress relieved and the bonus of the chosen statistic, then a turn.
void TWritingGameScreen::PayAndReset() {
    const bool paid = didquit == 0;
    if (paid && Player) {
        // Held at zero: a stress of 20 with 35 relieved ends at 0, not -15.
        Player->stress = std::max(Player->stress - StressReduction, 0);
        if (BonusPoints > 0) {
            if (category == CATEGORY_TECHNICAL) {
                // The skill is capped first and the level worked out afterwards, so the level
                // follows from the final value.
                Player->technicalskill = std::min(Player->technicalskill + BonusPoints, Player->maxtechnicalskill);
                Player->CalculateTechnicalLevel();
            } else if (category == CATEGORY_SOCIAL) {
                Player->socialskill = std::min(Player->socialskill + BonusPoints, Player->maxsocialskill);
                Player->CalculateSocialLevel();
            } else if (category == CATEGORY_INSPIRATION) {
                Player->inspiration = std::min(Player->inspiration + BonusPoints, Player->maxinspiration);
            }
        }
    }
    // These resets come after the payment, which still needs the values.
    category = CATEGORY_TECHNICAL;
    BonusPoints = 0;
    StressReduction = 0;
    // Load does not set the tries, so the next visit depends on this line for a full count.
    totaltries = TRIES;
    if (paid) PassTheTime(0, 1);
    didquit = 0;
    CloseQuitQuestion();
}
