#pragma once
// The memory match: twenty face-down cards, ten faces twice each, turned two at a time against
// a countdown, with the heroine drawing beside the board. A grade rolled on entry decides the
// prize picture under the cards and the grade tokens won; leaving pays the matches, the
// inspiration of the seconds left and the tokens, and lets a turn pass.
//
// The operations are spread over several files by concern:
//   memory_match_screen.cpp   entry, the board, the Escape question, leaving
//   memory_match_play.cpp     the play tick: cards, clicks, pairs, signs, pause and quit
//   memory_match_figures.cpp  the heroine's face and hand
//   memory_match_draw.cpp     the frame
//   memory_match_rewards.cpp  grade, inspiration, result dialog and the payments
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "framework/shell/game.h"
#include "game/screens/screens.h"

class TActionDialog;
class TAnimation;
class TCard;
class TCounter;
class TDialogYesNo;
class TGOPopUp;
class TGameObject;
class TGameSound;
class TSprite;

// The picture name of the newest grade token won; nothing shows it.
extern std::string NewPainting;

class TMemoryMatchScreen : public TScreen {
public:
    static constexpr std::uint16_t GRADE_C = 1;
    static constexpr std::uint16_t GRADE_B = 2;
    static constexpr std::uint16_t GRADE_A = 3;
    static constexpr int SLOTS = 20;
    static constexpr std::uint16_t PAIRS = 10;

    // Face states (avs).
    static constexpr std::uint16_t FACE_CALM = 0;
    static constexpr std::uint16_t FACE_BLINKING = 1;
    static constexpr std::uint16_t FACE_PLEASED = 2;
    static constexpr std::uint16_t FACE_UPSET = 3;
    // Hand states (dbs).
    static constexpr std::uint16_t HAND_IDLE = 0;
    static constexpr std::uint16_t HAND_DRAWING = 1;
    static constexpr std::uint16_t HAND_PENCIL_TURN = 2;
    static constexpr std::uint16_t HAND_ERASING = 3;
    static constexpr std::uint16_t HAND_PENCIL_BACK = 4;

    std::list<std::shared_ptr<TGOPopUp>> techpointlist;
    std::shared_ptr<TGOPopUp> techpoint;
    std::uint16_t drawtechpoint = 0;
    std::shared_ptr<TGameObject> allclearsign;
    std::uint16_t drawallclearsign = 0;
    std::shared_ptr<TCounter> allclearcounter;
    std::shared_ptr<TGameObject> timeoutsign;
    std::uint16_t drawtimeoutsign = 0;
    std::shared_ptr<TCounter> timeoutcounter;
    std::uint16_t picswon = 0;
    // Graded visits at the upper levels since the last B; lives for the whole run.
    std::int32_t force_b_reward = 0;
    std::int32_t InspireReward = 0;
    std::shared_ptr<TGameObject> pausescreen;
    std::uint8_t paused = 0;
    std::shared_ptr<TGameObject> quitscreen;
    std::shared_ptr<TMenu> PauseMenu;
    std::shared_ptr<TMenu> QuitMenu;
    std::uint8_t didquit = 0;
    ChannelPtr pausedialogchannel;
    std::shared_ptr<TGameSound> pausedialogsound;
    std::array<std::shared_ptr<TCard>, SLOTS> card{};
    std::array<std::array<float, 2>, SLOTS> coords{};
    std::shared_ptr<TCard> firstpick;
    std::uint16_t p1 = 0;
    std::shared_ptr<TCard> secondpick;
    std::uint16_t p2 = 0;
    std::uint16_t runfade = 0;
    float faderate = 0.04f;
    std::int32_t time = 0;
    std::shared_ptr<TCounter> timer;
    std::uint16_t score = 0;
    std::uint16_t roundover = 0;
    std::uint16_t rewardgiven = 0;
    std::shared_ptr<TGameSound> flipsound;
    ChannelPtr flipchannel;
    std::shared_ptr<TGameSound> matchsound;
    ChannelPtr matchchannel;
    std::shared_ptr<TGameSound> mismatchsound;
    ChannelPtr mismatchchannel;
    std::uint16_t matchesmade = 0;
    std::uint16_t twomatches = 0;
    std::shared_ptr<TSprite> avatarcalm, avataroo, avatarnuts;
    std::shared_ptr<TCounter> blinkcounter;
    std::uint16_t avs = FACE_CALM;
    std::shared_ptr<TSprite> drawing;
    std::uint16_t countloops = 0, waitloops = 0;
    std::shared_ptr<TSprite> pencilflip, erasing;
    std::uint16_t pausecards = 0;
    std::uint16_t dbs = HAND_IDLE;
    std::uint8_t runningtwoflips = 0;
    std::shared_ptr<TActionDialog> FinishDialog;
    std::shared_ptr<TAnimation> readysequence;
    std::shared_ptr<TGameObject> ready, go;
    std::uint8_t runreadysequence = 0;
    std::uint16_t runfinish = 0;
    std::uint16_t pressedover = 0;
    std::uint16_t totalflipped = 0;
    std::array<std::shared_ptr<TGameObject>, 4> backboards{};
    std::uint16_t be = 0;
    std::shared_ptr<TGameObject> mask_strip;
    std::shared_ptr<TDialogYesNo> DialogYesNo;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    int MainDraw();
    int ActivatePauseScreen();
    int ActivateQuitScreen();
    int DeactivatePauseScreen();
    int DeactivateQuitScreen();
    int DetermineInspirationReward();
    int LoadCards();
    int LoadTime();
    int ScanCards();
    int CopyCard(std::uint16_t slot, std::uint16_t face);
    int CreateFinishDialog();
    int ManageAvatarFacialAnimations();
    int ManageAvatarDrawingBoardAnimations();
    int DrawAvatarFacialAnimations();
    int DrawDrawingBoardAnimations();
    int DetermineTokenBonus();
    int GiveTokenReward();

private:
    // memory_match_play.cpp
    void CountDown();
    void CardLoop();
    void JudgePair();
    void Match();
    void Miss();
    void ManagePairFade();
    void CheckBoardCleared();
    void ManageSigns();
    void ManagePopUps();
    void ManagePause();
    void TimeUp();
    void OpenFinishDialog();
    // memory_match_figures.cpp
    void StartDrawing(std::uint16_t loops);
    void ShowFace(std::uint16_t state);
    void RestartBlinkWait();
    // memory_match_rewards.cpp
    void AddSketchbookToken();
    void PayRewards();
    // memory_match_screen.cpp
    void ResetVisit();
    void DropVisit();
};
