#pragma once
// The dialogue-page player every story scene is built on. It plays the page held in
// `CurrentDif`: its 27 lines appear one after another with a typewriter, then up to four
// two-line choices are offered, each leading to another page directly or through a condition.
// The commands inside the texts change the heroine, the music, the pictures and the way the
// page advances; the scene is left when an end page is passed.
//
// The operations live in several files by concern:
//   dialog_screen.cpp           layout, page changes, choices, start and leaving
//   dialog_screen_logic.cpp     the per-tick logic and the drawing
//   dialog_screen_commands.cpp  the page commands, conditions and rewards
//   dialog_screen_market.cpp    market sales and the commission display
//   dialog_screen_effects.cpp   the page fades, the cross-fade and the music
//   dialog_screen_blinks.cpp    the portraits' blink strips
// The choices' texts and places (TPageChoices) and the state of the page fades (TPageFade) are
// members of their own.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/shell/screen.h"
#include "game/model/dif_file.h"
#include "game/scenes/page_choices.h"
#include "game/scenes/page_fade.h"

class TActionDialog;
class TCounter;
class TDialogDirectory;
class TDialogYesNo;
class TGameObject;
class TItem;
class TKeyPadDialog;
class TRandIfData;
class TSaleItem;
class TSprite;
class TWritingAnimation;
struct TBlinkTiming;
struct TPageCommand;
enum class PageInlineToken;
enum class OpeningScanForm;

// Blink strips by blink name; each strip belongs to its map for the whole run.
using TBlinkMap = std::map<std::string, std::shared_ptr<TSprite>>;

class TDialogScreen : public TScreen {
public:
    static constexpr std::uint16_t QUIT_JOB = 2;
    static constexpr std::uint16_t SEL_1 = 1;
    static constexpr std::uint16_t SEL_2 = 2;
    static constexpr std::uint16_t SEL_3 = 3;
    static constexpr std::uint16_t SEL_4 = 4;
    static constexpr std::uint8_t DOLESSCHECK = 1;
    static constexpr int LINES = TDIF_File::LINES;
    // lineat once every line is shown.
    static constexpr std::uint16_t ALL_LINES_SHOWN = LINES;
    // What the commission display's Manage answers.
    static constexpr int COMMISSION_CLOSE = 9;
    static constexpr int COMMISSION_QUIT_JOB = 15;

    TDialogScreen();

    // ---- questions and the market ----
    std::shared_ptr<TDialogYesNo> DialogYesNO;
    std::uint16_t yesno_requester = 0;
    std::int32_t venuemax = 0;
    std::int32_t earningscap = 0;
    std::int32_t earningsfloor = 0;
    std::int32_t totalcapitems = 0;
    std::vector<std::string> capitemnames;
    std::shared_ptr<std::map<std::string, std::shared_ptr<TSaleItem>>> capup;

    // ---- lines and choices ----
    std::array<std::shared_ptr<TWritingAnimation>, LINES> Conversation;
    std::uint16_t lineat = 0;
    std::array<std::array<float, 2>, LINES> conXY{};
    float constartx = 0.0f;
    std::uint8_t alwaysskipwritinganimation = 0;
    std::uint8_t clickskipped = 0;
    // The random-link command's memory, by page and choice, for the whole run.
    std::map<std::string, std::shared_ptr<TRandIfData>> blocked_dif_map;

    // ---- portraits ----
    std::shared_ptr<TGameObject> speaker;
    std::shared_ptr<TCounter> speakerblinktimer;
    std::int32_t speakerblinkminwait = 0, speakerblinkmaxwait = 0;
    std::int32_t speakerblinkminframelength = 0, speakerblinkmaxframelength = 0;
    std::shared_ptr<TGameObject> avatar;
    std::shared_ptr<TCounter> avatarblinktimer;
    std::int32_t avatarblinkminwait = 0, avatarblinkmaxwait = 0;
    std::int32_t avatarblinkminframelength = 0, avatarblinkmaxframelength = 0;
    std::shared_ptr<TGameObject> phoneavatar;
    std::shared_ptr<TCounter> phoneavatarblinktimer;
    std::int32_t phoneavatarblinkminwait = 0, phoneavatarblinkmaxwait = 0;
    std::int32_t phoneavatarblinkminframelength = 0, phoneavatarblinkmaxframelength = 0;
    std::string speakerblinkname, avatarblinkname;
    std::shared_ptr<TBlinkMap> OpeningBlinks, LibraryBlinks, MuseumBlinks, ParkBlinks;
    std::uint16_t bgr = 0, bgg = 0, bgb = 0;
    std::shared_ptr<TGameObject> background_overlay;

    // ---- input, keypad and page state ----
    std::uint8_t mousewasdown = 0;
    std::shared_ptr<TKeyPadDialog> keypad;
    std::uint8_t keypadisrunning = 0;
    std::string PreviousPage;
    std::uint8_t clickanywheretoprogress = 0;
    std::uint16_t goback = 0;
    std::uint8_t playergainedmoney = 0;
    std::uint8_t playergavesellables = 0;
    std::int32_t turnspassed = 1;
    std::shared_ptr<TActionDialog> CommissionDisplay;
    std::uint8_t commissiondisplaycheck = 0;

    // ---- the choices and the page fades, members of their own ----
    TPageChoices Choices;
    TPageFade Fade;
    std::shared_ptr<TDIF_File> futurepage;

    // ---- music ----
    std::int32_t OrigMusicVolume = 0;
    std::int32_t FadeMusicVolume = 0;
    std::int32_t fadehelper = 0;
    std::uint8_t dofademusic = 0;
    std::int32_t fadephase = 0;
    std::string fadeintosong;
    std::uint8_t dofadeintosong = 0;
    std::uint8_t letmusicplay = 0;
    std::uint8_t doadjustmusicvolume = 0;
    std::int32_t musicvolumehelper = 0;
    std::int32_t musicvolumedelta = 0;
    std::int32_t NewMusicVolume = 0;
    std::string doplaysound;

    // Kept so that the record has every field the page player was designed with; nothing
    // reads them.
    std::uint8_t earningsfloorreached = 0;
    std::array<std::uint8_t, LINES> specialselect{};
    std::array<std::string, LINES> specialselectlink;
    std::map<std::string, std::int32_t> last_e;
    std::string speakeraddy;
    float spx = 0.0f, spy = 0.0f;
    std::array<std::string, 10> commandlist;
    std::uint16_t commandon = 0;
    std::string sales;
    std::uint8_t docheckforgamesave = 0;
    std::int32_t debugval = 0;
    float sounddelta = 0.0f, musicdelta = 0.0f;
    std::int32_t EndFadeMusicVolume = 0;
    std::uint8_t dodebugstop = 0;

    // ---- screen ----
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    // ---- pages (dialog_screen.cpp) ----
    // Lays out CurrentDif: its lines and choices with their commands run, the lot sale, the
    // portraits with their blinks, the go-back choice.
    int SetupTestScreenText();
    int ActivateGoBackMode();
    int SkipWritingAnim();
    // Moves to futurepage, or leaves the scene on an end page.
    int LoadNewPage();
    // "AVATAR" at the start of a portrait name stands for the heroine's avatar id.
    static std::string ScanforAvatar(const std::string& name);
    // CurrentDif has been chosen to play: traced, and its portrait names made the heroine's.
    static void SelectCurrentPage();
    // The choice under the pointer (1 to 4), 0 for none.
    std::uint16_t Selection_Over();
    // The link of the choice under the pointer, through its condition; the current page's own
    // path when no choice is hit.
    std::string Selection_Is();
    std::string SpecialSelectionIs();

    // ---- what a run driven by real input reads (the test-only run hooks) ----
    struct TChoiceBox {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Whether the page is laid out and its typewriter still runs.
    bool Typing() const;
    // Whether the page waits for the player: shown whole, nothing fading, no question open,
    // the scene not being left.
    bool AwaitsPlayer() const;
    // Whether a click anywhere moves the page on (click-anywhere, fade to black, cross-fade).
    bool AdvancesOnClick() const;
    // Where choice k (1 to 4) is both written and picked: its first written line (its second
    // when the first is empty), cut to its hit box. False when it cannot be picked or shows
    // nothing.
    bool ChoiceClickBox(int k, TChoiceBox& box) const;

    // ---- commands, conditions and rewards (dialog_screen_commands.cpp) ----
    std::string CheckForCommands(const std::string& text);
    int AdvancedCommands(const std::string& upper, const std::string& written);
    std::string FindComicBooksName() const;
    std::uint8_t CheckValues(std::int32_t required, std::int32_t actual, std::uint8_t atmost,
                             const std::string& label) const;
    std::uint16_t Qualified(std::uint16_t k);
    int GiveReward();
    std::uint8_t CheckIfSellableItem(const TItem& item);
    std::uint8_t CheckIfKeyToMasterpieceTask(const TItem& item) const;
    std::uint8_t CheckIfKeyToAGradePaintingTask(const TItem& item) const;
    std::uint8_t LoadComicPersonalTask(const TItem& item);

    // ---- market and commission display (dialog_screen_market.cpp) ----
    std::int32_t DetermineVisitors() const;
    int CapUpSales();
    int LoadCommissionDisplay();
    int ShowCommissionDisplay();
    int HideCommissionDisplay();
    std::uint8_t ActiveCommissionDisplay() const;

    // ---- fades and music (dialog_screen_effects.cpp) ----
    int ActivateFadeToBlackMode();
    std::uint8_t ManageFadeToBlack();
    int PrepMusic(const std::string& song);
    int PrepMusicVolume(const std::string& percent);
    int LoadOutdoorSoundtrack();

    // ---- blinks (dialog_screen_blinks.cpp) ----
    int LoadLibraryBlinkAnims();
    int LoadMuseumBlinkAnims();
    int LoadParkBlinkAnims();
    int LoadOpeningBlinkAnims();
    // The strip for a portrait (false: the speaker's side, true: the support picture's side),
    // attached to it; nullptr when the portrait does not blink.
    std::shared_ptr<TSprite> PickBlink(const std::string& picture, const std::shared_ptr<TGameObject>& portrait,
                                       bool support);
    int ManageSpeakerBlinkCycle();
    int ManageAvatarBlinkCycle();
    int ManagePhoneAvatarBlinkCycle();

protected:
    // Every scene's Load begins here: whatever the last visit left is cleared, and the audio
    // settings the player chose are remembered for Kill.
    void BeginVisit();
    // The screen an end page leads to.
    virtual ScreenPtr EndPageDestination() const;
    // The exit question ("Exit to Title Screen?") on Escape. 0: no question is open; 2: it is
    // open and unanswered this tick; 1 yes and -1 no once, after the question was dropped.
    int ManageExitQuestion();
    static constexpr int QUESTION_OPEN = 2;
    // A screen fade-out over the default length, with the music channel or without.
    static void FadeOut(bool withMusic);
    // The scene while no question is open; the question alone on a cleared screen while one is.
    int DrawSceneOrQuestion();
    // Starts the first typewriter (or shows every line at once in a scene that never types).
    void StartTyping();

    // The first page of a directory, in name order, that may open this visit; CurrentDif then
    // holds a copy of it (or of the last page looked at). 1 when one qualified.
    std::uint16_t ScanOpeningPages(const std::shared_ptr<TDialogDirectory>& directory, OpeningScanForm form);

    // Set by the scene's Load once it has laid out a page to play; without one the page player
    // neither starts nor runs.
    std::uint8_t pageplaying = 0;
    // Set while the scene fades out after leaving: input waits.
    std::uint8_t leaving = 0;
    // The music switch as the player left it, put back by Kill.
    int visitmusic = 1;

private:
    // Per-visit state back to where a visit starts.
    void ResetVisitState();
    // A page change not made by the white fade: the page at `link` replaces the current one.
    void ChangePage(const std::string& link);
    // Loads a page a link names; a page that cannot be read is a fatal data error.
    static std::shared_ptr<TDIF_File> LoadPage(const std::string& link);
    // Makes the two portraits of CurrentDif.
    void MakePortraits();
    void DropPortraits();
    void MakePortrait(const std::string& picture, bool support);
    // Leaves through the current end page; `byChoice` false for click-anywhere.
    void LeaveScene(bool byChoice);
    void CloseKeyPad();
    // Whether a fade or the cross-fade runs or the scene is being left: input waits.
    bool TransitionRunning() const;
    void ManageAdvanceInput();
    void ManageChoices();
    void ManageTypewriter();
    void DrawChoices();
    // The keypad and the commission display decide whether choice 3 can be picked.
    void RefreshChoiceThree();
    std::uint16_t HitChoice() const;
    // The hit box of choice k: its two lines' bands, each 14 pixels per stored character wide;
    // both end 28 pixels below the first line.
    struct THitBands {
        int x1, y1, w1, x2, y2, w2, bottom;
    };
    THitBands HitBandsOf(int k) const;
    // A running music fade-out ends where it is.
    void CutMusicFadeOut(std::int32_t volume);

    // Commands.
    std::string InlineValue(PageInlineToken token);
    void RunRandomLink(const TPageCommand& command);
    void ShowPhoneAvatar(int mood);
    void AddItemCommand(const TPageCommand& command);
    void SubItemCommand(const TPageCommand& command);
    void MakeOffer(const TPageCommand& command);
    void ArmWhiteFade(std::int32_t milliseconds);
    void ArmCrossFade(float milliseconds);

    // Effects, per tick.
    void ManageMusic();
    void ManageWhiteFade();
    void StartCrossFade();
    void ManageCrossFade();
    // The strip of a blink name from its venue's map; nullptr when that map is not loaded.
    std::shared_ptr<TSprite> StripOf(std::string_view blinkname) const;
    // The blink timing and name of one side (true: the support picture's).
    void SetBlinkTiming(bool support, const TBlinkTiming& timing, std::string_view blinkname);
    void RunBlinkCycle(TGameObject& portrait, std::shared_ptr<TCounter>& timer, std::int32_t minframe,
                       std::int32_t maxframe, std::int32_t minwait, std::int32_t maxwait);

    // The page being laid out was reached by a cross-fade, whose support name may name only
    // the new background.
    std::uint8_t layingoutcrossfadepage = 0;
    // The sound and speech volumes the player chose, put back by Kill.
    int visitsoundvolume = 0;
    int visitspeechvolume = 0;
};
