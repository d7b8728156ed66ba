/*
 * Runs the title screen with its picture, menu, music and greeting, and the dialogs laid over
 * them. Load prepares all of it and, when no screen came before, finds out which profile question
 * is due; Start opens that dialog and reads a named profile. MainLogic then serves the dialogs
 * ahead of the menu, and its early returns decide who gets input. The fade moves blackalpha, and
 * the drawing reads it to dim picture and menu before the heroine's prompt. Kill drops the dialogs
 * and loads the soundtrack on the way into the game.
 */
#include "game/screens/title_screen.h"

#include <array>
#include <string>

#include "framework/base/color.h"
#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/ini_file.h"
#include "framework/shell/input.h"
#include "framework/shell/loading_screen.h"
#include "framework/shell/mouse_pointer.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/label.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/player_manager.h"
#include "framework/toolkit/text_input.h"
#include "game/hub/main_screen.h"
#include "game/model/catalogues.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/profile_hooks.h"
#include "game/model/shared_prompts.h"
#include "game/music_tracks.h"
#include "game/screens/screen_buttons.h"
#include "game/screens/title_player_manager.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace {

constexpr const char* kTitleMusic = "Title01.ogg";
constexpr const char* kPicture = "title.jpg";
constexpr const char* kPromptPicture = "metal400.jpg";
constexpr const char* kHoverSound = "incbin::Data/sound/message_10.wav";
constexpr const char* kPlaySound = "incbin::Data/sound/bell_positive_25.wav";
// Without the dot, since IsProfileFile compares only what follows it.
constexpr const char* kProfileExtension = "dat";
constexpr int kFilteredNotMasked = platform::FILTEREDIMAGE;
constexpr int kAutoFlags = -1;
constexpr int kMenuGap = 10;
// Load puts the picture's handle in its middle, so it is drawn at the screen's centre and not at a
// corner.
constexpr float kScreenCentreX = 400, kScreenCentreY = 300;
constexpr float kWelcomeX = 540, kWelcomeY = 105;
// Change of alpha per MainLogic call: a full fade takes about a hundred calls.
constexpr float kFadeStep = 0.01f;
constexpr int kHeroineGap = 38;
constexpr int kHeroineButtonGap = 50;
constexpr int kHeroineBoxBorder = 90;
constexpr int kWithCancel = 1;
constexpr int kWithoutCancel = 0;
// Results of a dialog's Manage as MainLogic reads them; 0 means that the dialog goes on.
constexpr int kAccepted = 1;
constexpr int kCancelled = -1;
constexpr int kYes = 1;

// The menu's buttons, by their top-left corners.
constexpr std::array<ButtonSpec, 5> kButtons = {{
    {"changeplayer", "changeplayerMO", "changeplayer", 510, 132},
    {"playgame", "playgameMO", "playgame", 530, 296, kPlaySound},
    {"options", "optionsMO", "options", 530, 326},
    {"instructions", "instructionsMO", "gallery", 530, 356},
    {"exitgame", "exitgameMO", "exitgame", 530, 386},
}};

// A dialog can exist without being open: the heroine's prompt is kept with Active at 0 while the
// title fades.
bool IsOpen(const std::shared_ptr<TDialog>& dialog) { return dialog && dialog->Active != 0; }

// Takes the pointer by reference, so the caller's own member is empty afterwards. A template,
// because the dialog members have different types. An empty pointer is left as it is.
template <class Dialog>
void Drop(std::shared_ptr<Dialog>& dialog) {
    if (dialog) dialog->Kill();
    dialog.reset();
}

// A profile file: an extension of exactly "dat" after a name that is not empty.
bool IsProfileFile(const std::string& entry) {
    // Searching from the end makes the last dot count: "anna.dat" passes, "anna.dat.bak" fails on
    // "bak", and ".dat" fails because its dot is at 0. The comparison is case-sensitive, so
    // "anna.DAT" fails too.
    const auto dot = entry.rfind('.');
    return dot != std::string::npos && dot > 0 && entry.compare(dot + 1, std::string::npos, kProfileExtension) == 0;
}

}  // namespace

// A profile with an empty name counts as none, so Start does not read it and Play asks for a
// player instead.
bool TTitleScreen::HasNamedProfile() { return Game->CurrentProfile && !Game->CurrentProfile->Name.empty(); }

int TTitleScreen::Load() {
    // During loading the data loader has loaded the title already.
    if (Game->CurrentTScreen && Game->CurrentTScreen == Game->LoadingScreen) return 0;
    // True only when no screen was current before this one; it decides whether Load asks for a
    // profile and whether the loading picture is drawn.
    const bool first = !Game->CurrentTScreen;
    // donotresetmusic holds for one entry only: it is cleared here, and the next Load restarts the
    // music unless it is set again.
    if (donotresetmusic == 0) {
        RestartMusic = 1;
        SavedMusicVolume = Game->MusicVolume;
    } else {
        donotresetmusic = 0;
        RestartMusic = 0;
        // Otherwise SavedMusicVolume keeps the value that Kill stored when the title was last
        // left, and the volume is set back to that below.
        if (first || Game->CurrentTScreen == MainScreen.Base()) SavedMusicVolume = Game->MusicVolume;
    }
    // A screen left for the title through Escape may have asked the hub to keep its music.
    if (MainScreen) MainScreen->letmusicPlay = false;
    name = "title";
    if (!first) {
        Game->Mouse->Off();
        if (Game->LoadingScreen) Game->LoadingScreen->DrawLoading(1);
    }
    if (RestartMusic) {
        Game->MusicStop();
        Game->MusicChannel = platform::GetAudio().AllocChannel();
        Game->MusicLoad(kTitleMusic, 1);
    }
    Image = LoadImageOrDie(Game->ImagePath + kPicture, kFilteredNotMasked);
    Image->MidHandle();
    Menu = TMenu::Create("", MENU_CLICK_SOUND, 0, 0, kMenuGap);
    Menu->SetShadow(1, 3.0f, 3.0f, 0.4f);
    for (const ButtonSpec& spec : kButtons) {
        if (auto button = AddButton(*Menu, spec, ButtonAnchor::TopLeft)) {
            button->SoundMouseOver = TGameSound::Create(kHoverSound, 0);
            // spec.name is turned into a std::string so that the text is compared and not the
            // address of the literal.
            if (std::string(spec.name) == "playgame") button->OKButton = 1;
        }
    }
    Game->FadeMusic = 1;
    Image->Prefetch();
    Menu->Precache();
    profileloaded = 0;
    // May leave EnterName made or choosePlayer_ set. Nothing opens yet; Start acts on both.
    if (first) PromptForName();
    blackalpha = 1.0f;
    if (Game->Music == 0) Game->MusicOn();
    // Covers an entry that was to keep its music but finds the channel silent: the title track is
    // loaded here and Start plays it.
    if (!ChannelPlaying(Game->MusicChannel)) Game->MusicLoad(kTitleMusic, 1);
    Game->FadeMusic = 0;
    Game->MusicSetVolume(SavedMusicVolume, 0);
    if (Game->Mouse->Active == 0) Game->Mouse->On();
    return 0;
}

// Ends in one of four ways. Without a profile folder it logs an error and changes nothing; without
// a profile file it makes the name prompt; if the remembered name is empty or has no file it sets
// choosePlayer_; otherwise CurrentProfile is the remembered player. It opens no dialog itself, so
// the caller has to start EnterName and act on choosePlayer_.
int TTitleScreen::PromptForName() {
    platform::Trace("TTitleScreen: Identified as first time user. Prompting for name.");
    const std::string& folder = Game->ProfilePath;
    if (!platform::FolderExists(folder)) {
        ErrorLog("Failed to read directory '" + folder + "'", 1);
        return 0;
    }
    bool found = false;
    for (const std::string& entry : platform::ListFolder(folder)) {
        // Folder and entry are joined without a separator, so ProfilePath has to end in one.
        if (IsProfileFile(entry) && platform::DiskFileExists(folder + entry)) found = true;
    }
    if (!found) {
        Game->CurrentProfile.reset();
        SetupPrompt();
        return 0;
    }
    // Never a profile without a name or without a file: the player chooses one instead.
    const std::string named = SafeProfileName(Game->ProfileName);
    // Reached only when some profile file exists, so the player manager has a player to offer.
    if (named.empty() || !platform::DiskFileExists(ProfileFilePath(named))) {
        Game->CurrentProfile.reset();
        choosePlayer_ = true;
        return 0;
    }
    // The profile the start-up loaded already is kept as it was read.
    if (Game->CurrentProfile && Game->CurrentProfile->Name == named) return 0;
    Game->CurrentProfile = TProfile::Create(named);
    // The hooks are attached here so that they are in place when ReadProfile calls Load.
    Game->CurrentProfile->SaveUserFunction = SaveProfileExtra;
    Game->CurrentProfile->LoadUserFunction = LoadProfileExtra;
    return 0;
}

// Made without a cancel button, since there is no profile to fall back on.
int TTitleScreen::SetupPrompt() {
    EnterName = PromptPlayerName(kWithoutCancel);
    return 0;
}

int TTitleScreen::Start() {
    TScreen::Start();
    // Taken before any dialog starts: a closing dialog hands back what it found.
    Game->IgnoreEscapeKey = 1;
    // With a name prompt pending there is no profile to greet; AcceptProfileName sets up the
    // greeting later.
    if (EnterName) {
        EnterName->Start();
    } else {
        SetupWelcome();
    }
    if (choosePlayer_) {
        // Cleared before the manager opens, so that the request is carried out once.
        choosePlayer_ = false;
        ShowPlayerManager();
    }
    if (HasNamedProfile()) {
        ReadProfile();
        // A missing GameTime or an index past the end of PointerNames falls back to the first
        // pointer.
        Game->Mouse->Load(PointerNames[GameTime && GameTime->me < PointerNames.size() ? GameTime->me : 0]);
    }
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 0, 0);
    Game->FixedRateLogic->Init();
    // Whatever the calls above left in this flag, the title runs with it at 1 and tests Escape
    // itself in MainLogic.
    Game->IgnoreEscapeKey = 1;
    if (RestartMusic) {
        Game->MusicOn();
        Game->MusicPlay(1);
    }
    // With RestartMusic at 0 the playing track goes on; only a silent channel is started here.
    if (!ChannelPlaying(Game->MusicChannel)) Game->MusicPlay(1);
    Game->SetDriver(1);
    return 0;
}

// Needs a CurrentProfile. Start and PlayClicked test HasNamedProfile first, and the heroine's
// prompt opens only after that test.
void TTitleScreen::ReadProfile() { Game->CurrentProfile->Load(); }

// Called again whenever the player may have changed. The label holds a copy of the name in its
// text, so it is replaced and not updated; without a profile the old label stays and the result is
// 0.
int TTitleScreen::SetupWelcome() {
    if (!Game->CurrentProfile) return 0;
    if (Welcome) Welcome->Kill();
    Welcome = TLabel::CreateSpecial("Welcome " + Game->CurrentProfile->Name, kWelcomeX, kWelcomeY, 0, 0);
    Welcome->Init(nullptr, TColor::Create(227, 222, 210, 1.0f), TShadow::Create(1.0f, 1.0f, 0.6f), 0, FontMenu16,
                  nullptr, "");
    return 1;
}

int TTitleScreen::ShowPlayerManager() {
    PlayerManager = MakeTitlePlayerManager();
    PlayerManager->Start();
    Game->FixedRateLogic->Init();
    return 0;
}

// Only builds the prompt, filled in with the present avatarname; PlayClicked starts it and holds
// it back until the fade ends.
int TTitleScreen::SetUpHeroineNameEntryPrompt() {
    platform::Trace("Entering TTitleScreen.SetUpHeroineNameEntryPrompt()");
    auto background = TGameImage::Create(Game->ImagePath + kPromptPicture, kAutoFlags, 0);
    DialogHerosName =
        TDialogTextInput::Create(HEROINE_CAPTION, Player->avatarname, HEROINE_NAME_LENGTH, background, 0, 0, 0, 0);
    DialogHerosName->TextInput->MakeCharsFileNameSafe();
    DialogHerosName->Gap = kHeroineGap;
    DialogHerosName->MenuCreate(kWithCancel, kHeroineButtonGap);
    DialogHerosName->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    const auto white = TColor::Create(255, 255, 255, 1.0f);
    DialogHerosName->SetupCaption(nullptr, white, TShadow::Create(1.0f, 1.0f, 0.6f), FontMenu18);
    DialogHerosName->SetupText(nullptr, white, TShadow::Create(1.0f, 1.0f, 0.6f), 0, FontMenu18);
    DialogHerosName->BoxBorderH = kHeroineBoxBorder;
    DialogHerosName->ErrorDialogFunc = ShowDayMessageBox;
    Game->FixedRateLogic->Init();
    return 0;
}

// Starts lowering blackalpha from wherever it stands; MainLogic does the steps through
// ManageFadeToBlack.
int TTitleScreen::SetupFadeToBlack() {
    dofadetoblack = 1;
    blackdelta = -kFadeStep;
    platform::Trace("blackdelta = " + std::to_string(blackdelta));
    return 0;
}

// Relies on blackdelta still being negative from SetupFadeToBlack: -0.01 becomes 0.01 and the
// title brightens again. A second call in a row would turn it dark once more.
int TTitleScreen::ReverseFadeToBlack() {
    blackdelta = -blackdelta;
    dofadetoblack = 1;
    return 0;
}

// Takes one step and returns 1 on the step that passes an end. From 0.004 a step of -0.01 gives
// -0.006, which is set to 0 and ends the fade.
int TTitleScreen::ManageFadeToBlack() {
    blackalpha += blackdelta;
    if (blackalpha > 1.0f) {
        blackalpha = 1.0f;
        return 1;
    }
    if (blackalpha < 0.0f) {
        blackalpha = 0.0f;
        return 1;
    }
    // The menu and the label carry an alpha of their own, so they are told of each step; the
    // picture takes blackalpha when it is drawn.
    if (Menu) Menu->SetAlpha(blackalpha);
    if (Welcome && Welcome->Color) Welcome->Color->Alpha = blackalpha;
    return 0;
}

int TTitleScreen::Logic() { return MainLogic(); }

// Called when the name prompt or the player manager closes. MainLogic can go on to the menu's
// clicks in that same call, so this pass comes first.
void TTitleScreen::SettleMenu() {
    if (Menu) Menu->ManageNoSound();
}

void TTitleScreen::AcceptProfileName() {
    // A copy, because the prompt is dropped soon after.
    const std::string chosen = EnterName->TextInput->Text;
    platform::Trace("EnterName.Manage() returns 1, making profile with name: " + chosen);
    CreateProfile(chosen);
    // The profile was made just now, so Play need not read it from its file.
    profileloaded = 1;
    SetupWelcome();
}

// Order matters here: quit question, name prompt, fade, heroine's prompt, player manager, and the
// menu last. Each open dialog that must have the input to itself returns before the later ones are
// reached.
int TTitleScreen::MainLogic() {
    // The manager and the heroine's prompt take Escape themselves; over the first name prompt
    // the question opens and is answered before the prompt takes input again.
    const bool dialog_open = IsOpen(PlayerManager) || IsOpen(DialogHerosName);
    if (!DialogYesNo && !dialog_open && InputKeyHit(platform::KEY_ESCAPE)) DialogYesNo = MakeDialogYesNo(QUIT_QUESTION);

    if (DialogYesNo) {
        const int answer = DialogYesNo->Manage();
        if (answer != 0) Drop(DialogYesNo);
        if (answer == kYes) {
            Game->Mouse->Off();
            Game->FadeToScreen(Game->ExitScreen, 1);
        }
        // Tested inside this block, so the name prompt is also passed over in the call in which
        // the question is answered; it takes input again from the next one.
        if (IsOpen(EnterName)) return 0;
    }

    if (EnterName) {
        const int result = EnterName->Manage();
        if (result == kAccepted) AcceptProfileName();
        if (result != 0) {
            Drop(EnterName);
            SettleMenu();
        }
        if (IsOpen(EnterName)) return 0;
    }

    // Serves both directions. After the fade out the waiting heroine's prompt becomes active;
    // after the fade back in that prompt is gone and nothing more happens.
    if (dofadetoblack && ManageFadeToBlack() == 1) {
        dofadetoblack = 0;
        if (DialogHerosName) DialogHerosName->Active = 1;
    }

    if (DialogHerosName) {
        const int result = DialogHerosName->Manage();
        if (result == kAccepted) {
            AcceptHeroineName();
        } else if (result == kCancelled) {
            Drop(DialogHerosName);
            // The title was dark while the prompt was up, so cancelling has to bring it back.
            ReverseFadeToBlack();
        }
    }

    if (PlayerManager) {
        const int result = PlayerManager->Manage();
        // Every result but 0 closes the manager in the same way, and the greeting is rebuilt in
        // case another player was chosen.
        if (result != 0) {
            profileloaded = 1;
            Game->IniUpdate(1);
            Drop(PlayerManager);
            SetupWelcome();
            SettleMenu();
        }
        if (IsOpen(PlayerManager)) return 0;
    }

    // The heroine's prompt blocks the menu by existing, not by being active, so no button can be
    // clicked while the title is still fading out for it.
    if (DialogHerosName || Game->GameFade->Active) return 0;
    TScreen::Logic();
    if (!Menu) return 0;
    if (Menu->Clicked("changeplayer")) ShowPlayerManager();
    if (Menu->Clicked("playgame")) PlayClicked();
    if (DialogYesNo) return 0;
    if (Menu->Clicked("options")) {
        Game->FadeToScreen(OptionsScreen, 0);
        OptionsScreen.Base()->Destination = shared_from_this();
    } else if (Menu->Clicked("gallery")) {
        // The row in kButtons with the "instructions" strings carries "gallery" as its third
        // string, and that is the name tested here.
        Game->FadeToScreen(GalleryScreen, 0);
        GalleryScreen.Base()->Destination = shared_from_this();
    } else if (Menu->Clicked("exitgame")) {
        DialogYesNo = MakeDialogYesNo(QUIT_QUESTION);
    }
    return 0;
}

// Without a named profile it opens a profile dialog and the player has to click again. With one, a
// player whose seenopening is 0 first names the heroine, and any other goes straight to the hub.
void TTitleScreen::PlayClicked() {
    platform::Trace("'Play Game' has been clicked..");
    if (!HasNamedProfile()) {
        PromptForName();
        // Start has run already, so the dialogs that PromptForName asked for are opened here.
        if (EnterName) EnterName->Start();
        if (choosePlayer_) {
            choosePlayer_ = false;
            ShowPlayerManager();
        }
        return;
    }
    if (Player->seenopening == 0) {
        SetUpHeroineNameEntryPrompt();
        DialogHerosName->Start();
        // The prompt waits until the title has faded to black.
        DialogHerosName->Active = 0;
        SetupFadeToBlack();
        return;
    }
    // Load sets profileloaded to 0; the name prompt and the player manager set it to 1, and then
    // the profile is not read again.
    if (profileloaded == 0) ReadProfile();
    EnterGame(MainScreen);
}

void TTitleScreen::AcceptHeroineName() {
    // Copied before the dialog that owns the text is dropped.
    std::string chosen = DialogHerosName->TextInput->Text;
    platform::Trace("Heroine's name has been chosen. It is " + chosen);
    if (chosen.empty()) chosen = DEFAULT_HEROINE;
    Drop(DialogHerosName);
    if (profileloaded == 0) ReadProfile();
    // seenopening is tested after the read above, so it is the profile's value that picks the hub
    // or the opening.
    EnterGame(Player->seenopening == 1 ? MainScreen.Base() : OpeningScreen.Base());
    // After the profile was read, so the name is not lost to it.
    Player->avatarname = chosen;
}

// Both callers see to the profile first, so the three task lists are made from the player's data
// as read. The target's Destination is set to the title.
void TTitleScreen::EnterGame(const ScreenPtr& destination) {
    CreateOfferedBasicTaskList();
    CreateOfferedPremiumTaskList();
    CreateOfferedProTaskList();
    Game->FadeToScreen(destination, 1);
    destination->Destination = shared_from_this();
}

int TTitleScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.Cls();
    gfx.SetBlend(platform::ALPHABLEND);
    return MainDraw();
}

// Draws from back to front, the heroine's prompt last.
int TTitleScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetAlpha(blackalpha);
    gfx.SetRotation(0);
    if (Image) gfx.DrawImage(*Image, kScreenCentreX, kScreenCentreY);
    TextShadowX = 3.0f;
    TextShadowY = 3.0f;
    TextShadowAlpha = 0.4f;
    if (EnterName) EnterName->Draw();
    if (PlayerManager) PlayerManager->Draw();
    // The name prompt and the player manager take the place of greeting and menu; the quit
    // question is drawn on top of them.
    if (!IsOpen(EnterName) && !IsOpen(PlayerManager)) {
        DrawWelcome();
        if (Menu) Menu->Draw(0, 0);
    }
    if (DialogYesNo) DialogYesNo->Draw();
    // Back to full alpha: the picture stands at blackalpha 0 when the heroine's prompt opens, and
    // the prompt must not vanish with it.
    gfx.SetAlpha(1.0f);
    if (DialogHerosName) DialogHerosName->Draw();
    return 0;
}

int TTitleScreen::DrawWelcome() {
    if (!Welcome) return 0;
    platform::GetGraphics().SetAlpha(blackalpha);
    Welcome->Draw(0, 0, 1);
    return 0;
}

// The leading :: in the call below picks the free function; without it this method would call
// itself without end.
int TTitleScreen::LoadSoundtrack() {
    Game->Mouse->Off();
    if (Game->LoadingScreen) Game->LoadingScreen->DrawLoading(0);
    ::LoadSoundtrack();
    Game->Mouse->On();
    return 0;
}

int TTitleScreen::Kill() {
    Drop(EnterName);
    Drop(DialogYesNo);
    Drop(DialogHerosName);
    Drop(PlayerManager);
    Welcome.reset();
    const ScreenPtr& next = Game->DestinationTScreen;
    // DestinationTScreen tells where the fade leads. Options, gallery and exit do not need the
    // game's soundtrack, so it is loaded only for the hub and the opening.
    const bool into_game = next && (next == MainScreen.Base() || next == OpeningScreen.Base());
    if (into_game && !MusicGettingBusy) LoadSoundtrack();
    // Kept for a next Load that leaves the music playing.
    SavedMusicVolume = Game->MusicVolume;
    dofadetoblack = 0;
    // The fade into the heroine's prompt leaves this at 0; without the reset the title's next
    // visit would depend on Load alone to be visible.
    blackalpha = 1.0f;
    return TScreen::Kill();
}
