#pragma once
// The title menu: greets the current player, makes the first profile or lets the player
// change profile, asks for the heroine's name before a first game, and leads into the game,
// the options, the gallery or out of the program. It plays the title music and, when the game
// proper starts, loads the in-game music once.
#include <cstdint>
#include <memory>
#include <string>

#include "game/screens/screens.h"

class TDialogTextInput;
class TDialogYesNo;
class TLabel;
class TPlayerManager;

class TTitleScreen : public TScreen {
public:
    // The name a heroine gets when none is given.
    static constexpr const char* DEFAULT_HEROINE = "Nessa";
    static constexpr int HEROINE_NAME_LENGTH = 10;
    static constexpr const char* QUIT_QUESTION = "Are You Sure You Want to Quit?";
    static constexpr const char* HEROINE_CAPTION = "Please name the heroine.";

    // The profile-name prompt of a first-time player; none otherwise.
    std::shared_ptr<TDialogTextInput> EnterName;
    // The open quit question.
    std::shared_ptr<TDialogYesNo> DialogYesNo;
    std::shared_ptr<TDialogTextInput> DialogHerosName;
    std::shared_ptr<TLabel> Welcome;
    std::shared_ptr<TPlayerManager> PlayerManager;
    // The current profile's file was read (or written) since this screen was last loaded.
    std::uint8_t profileloaded = 0;
    // Alpha of the picture, the welcome and the menu; the fade to black before the heroine's
    // name runs it down to 0.
    float blackalpha = 1.0f;
    float blackdelta = 0.0f;
    std::uint8_t dofadetoblack = 0;
    // Set by the options and the gallery before coming back: the title's music goes on.
    std::uint8_t donotresetmusic = 0;
    // The title music is to be restarted on this entry.
    std::uint8_t RestartMusic = 0;

    int Load() override;
    int Start() override;
    int Kill() override;
    int Logic() override;
    int Draw() override;

    int MainLogic();
    int MainDraw();
    int DrawWelcome();
    // Hides the pointer behind the loading picture while the in-game music loads.
    int LoadSoundtrack();
    // 1 when the fade of blackalpha has ended.
    int ManageFadeToBlack();
    // First-time detection: the name prompt when the profiles folder holds no profile file,
    // else the profile the options name (or, when they name none that exists, the manager).
    int PromptForName();
    int ReverseFadeToBlack();
    int SetUpHeroineNameEntryPrompt();
    int SetupPrompt();
    // 1 when a welcome label was made (there is a current profile).
    int SetupWelcome();
    int ShowPlayerManager();
    int SetupFadeToBlack();

private:
    // A current profile with a name: the only kind read or written.
    static bool HasNamedProfile();
    // Reads the current profile from its file.
    void ReadProfile();
    // Rebuilds the job offers and fades to `destination`, whose way back is the title.
    void EnterGame(const ScreenPtr& destination);
    // The menu is managed once without its sounds (after a dialog closes over it).
    void SettleMenu();
    void AcceptProfileName();
    void AcceptHeroineName();
    void PlayClicked();

    // Profile files exist but none is current: the manager opens when the title starts.
    bool choosePlayer_ = false;
};
