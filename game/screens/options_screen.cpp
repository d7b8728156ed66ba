/*
 * Lets the player change the pointer, the volumes and full screen mode, each taking effect at the
 * click. Load places the buttons, Start works out where the volume numbers stand, and MainLogic
 * acts on the clicked button's name and refreshes what the change affects on screen. musicwidth
 * and soundwidth are offsets computed from the current volumes, so a volume change has to update
 * them. Kill stores the music volume and saves the profile, with no separate step to confirm or
 * cancel.
 */
#include "game/screens/options_screen.h"

#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/menu.h"
#include "game/model/catalogues.h"
#include "game/model/game_time.h"
#include "game/model/shared_prompts.h"
#include "game/music_tracks.h"
#include "game/screens/profile_save.h"
#include "game/screens/screen_buttons.h"
#include "game/screens/screen_question.h"
#include "game/screens/title_screen.h"
#include "platform/graphics.h"

namespace {

constexpr const char* kBackground = "metal.jpg";
constexpr int kMaskedFiltered = -1;

// Button centres; the cursor and music arrows click with the menu's sound, the sound arrows
// with none (the credits button's click plays at the new volume instead).
constexpr float kLeftArrowX = 603;
constexpr float kRightArrowX = 716;
// The arrow pairs share pictures, so the third field gives each its own name, which MainLogic
// compares in capitals. Load adds the first six as a group and takes credits by index 6, so the
// order matters.
constexpr std::array<ButtonSpec, 7> kButtons = {{
    {"arrow_left", "arrow_leftMO", "CursorArrow_Left", kLeftArrowX, 179, nullptr},
    {"arrow_right", "arrow_rightMO", "CursorArrow_Right", kRightArrowX, 179, nullptr},
    {"arrow_left", "arrow_leftMO", "MusicArrow_Left", kLeftArrowX, 249, nullptr},
    {"arrow_right", "arrow_rightMO", "MusicArrow_Right", kRightArrowX, 249, nullptr},
    {"arrow_left", "arrow_leftMO", "SoundArrow_Left", kLeftArrowX, 292, ""},
    {"arrow_right", "arrow_rightMO", "SoundArrow_Right", kRightArrowX, 292, ""},
    {"credits", "creditsMO", "credits", 512, 475},
}};
constexpr const char* kToggleName = "fullscreen";
constexpr float kToggleX = 641;
constexpr float kToggleY = 383;
constexpr const char* kOK = "OK";
constexpr float kOKX = 565;
constexpr float kOKY = 539;
constexpr int kMenuGap = 10;

// The texts, drawn from their top-left corners.
constexpr float kTitleX = 545, kTitleY = 90;
constexpr float kCursorY = 175;
constexpr float kCursorNameX = 645, kCursorNameY = 182;
constexpr float kMusicY = 250;
constexpr float kSoundNudge = 10;
constexpr float kFullScreenNudge = 50;

}  // namespace

int TOptionsScreen::Load() {
    name = "options";
    ImageLoad(kBackground, kMaskedFiltered);
    Menu = TMenu::Create("", MENU_CLICK_SOUND, 0, 0, kMenuGap);
    AddButtons(*Menu, std::span(kButtons.data(), 6), ButtonAnchor::Centre);
    LoadToggle(Game->FullScreen, kToggleName);
    AddButton(*Menu, kButtons[6], ButtonAnchor::Centre);
    MakeOptionsOKButton(*Menu);
    if (auto ok = Menu->FindButton(kOK)) CentreButtonOn(*ok, kOKX, kOKY);
    TextLeft = 450;
    Game->FadeMusic = 0;
    return 0;
}

// The picture depends on the state, but the button gets one fixed name, by which MainLogic
// recognises the click and finds the button again to change its picture.
int TOptionsScreen::LoadToggle(int value, const std::string& button_name) {
    const ButtonSpec toggle = {value != 0 ? "on" : "off", value != 0 ? "onMO" : "offMO", "", kToggleX, kToggleY};
    if (auto button = AddButton(*Menu, toggle, ButtonAnchor::Centre)) button->SetName(button_name);
    return 0;
}

int TOptionsScreen::ReloadToggleButton(TButton& button, int value, const std::string& button_name) {
    button.LoadImages(value != 0 ? "on" : "off", value != 0 ? "onMO" : "offMO", 0, 0, 1);
    // The on and off pictures may differ in size, so the size is taken anew before the button is
    // centred on the same point.
    button.GetSize();
    CentreButtonOn(button, kToggleX, kToggleY);
    button.SetName(button_name);
    return 0;
}

// Half the space left beside the number, which centres it in the gap. In a gap of 60, a number 20
// wide gets 20 and one 40 wide gets 10; one wider than the gap gets a negative offset.
float TOptionsScreen::NumberOffset(int volume) const {
    return (arrowgap - static_cast<float>(FontMenu30->StringWidth(std::to_string(volume)))) / 2;
}

// Adds the arrow's width and the offset to its x of 603: a width of 30 and an offset of 20 give
// 653. The sound row uses this too, as its arrows stand at the same x.
float TOptionsScreen::NumberX(float offset) const {
    auto arrow = Menu ? Menu->FindButton("MusicArrow_Left") : nullptr;
    return kLeftArrowX + static_cast<float>(arrow ? arrow->w : 0) + offset;
}

// The step between text rows follows the height of the credits button; without that button it is
// just the gap of 10.
float TOptionsScreen::RowStep() const {
    auto credits = Menu ? Menu->FindButton("credits") : nullptr;
    return static_cast<float>((credits ? credits->h : 0) + kMenuGap);
}

int TOptionsScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 0, 0);
    musicwidth = NumberOffset(Game->MusicVolume);
    soundwidth = NumberOffset(Game->SoundVolume);
    Game->IgnoreEscapeKey = 1;
    Game->SetDriver(1);
    return 0;
}

int TOptionsScreen::Logic() {
    OpenQuestionOnEscape(DialogYesNo, EXIT_TO_TITLE_QUESTION);
    if (!DialogYesNo) return MainLogic();
    if (TakeAnswer(DialogYesNo) == 1) Game->FadeToScreen(TitleScreen, 0);
    return 0;
}

void TOptionsScreen::MovePointer(int step) {
    // The sum is signed, so a step left from 0 gives -1 and is refused instead of wrapping to a
    // large unsigned number.
    const int chosen = GameTime->me + step;
    if (chosen < 0 || chosen > LAST_POINTER) return;
    GameTime->me = static_cast<std::uint16_t>(chosen);
    Game->Mouse->Load(PointerNames[GameTime->me]);
}

int TOptionsScreen::ClickSound() {
    if (auto credits = Menu ? Menu->FindButton("credits") : nullptr) credits->PlayClick();
    return 0;
}

int TOptionsScreen::MainLogic() {
    TScreen::Logic();
    if (!shift || shift->Manage(Menu, 1) == 0) return 0;
    const std::string& clicked = shift->name;
    if (clicked == "CURSORARROW_LEFT") {
        MovePointer(-1);
    } else if (clicked == "CURSORARROW_RIGHT") {
        MovePointer(1);
    } else if (clicked == "MUSICARROW_LEFT" || clicked == "MUSICARROW_RIGHT") {
        Game->MusicChangeVolume(clicked == "MUSICARROW_LEFT" ? -VOLUME_STEP : VOLUME_STEP);
        // Measured after the change, as a number that gains or loses a digit needs a new offset.
        musicwidth = NumberOffset(Game->MusicVolume);
    } else if (clicked == "SOUNDARROW_LEFT" || clicked == "SOUNDARROW_RIGHT") {
        const int step = clicked == "SOUNDARROW_LEFT" ? -VOLUME_STEP : VOLUME_STEP;
        Game->SoundChangeVolume(step);
        // Speech moves by the same step as sound, though only the sound volume is shown.
        Game->SpeechChangeVolume(step);
        soundwidth = NumberOffset(Game->SoundVolume);
        ClickSound();
    } else if (clicked == "FULLSCREEN") {
        Game->ToggleFullScreen();
        // FullScreen is read after the toggle, so the picture shows the mode the game is in now.
        if (auto toggle = Menu->FindButton(kToggleName)) ReloadToggleButton(*toggle, Game->FullScreen, kToggleName);
    } else if (clicked == "CREDITS") {
        Game->FadeToScreen(CreditsScreen, 0);
    } else if (clicked == kOK) {
        Game->FadeToScreen(TitleScreen, 0);
        TitleScreen.Base()->Destination = shared_from_this();
    }
    return 0;
}

int TOptionsScreen::SetEscDestination() {
    Game->DestinationTScreen = TitleScreen;
    return 0;
}

int TOptionsScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    if (DialogYesNo) {
        DrawQuestionAlone(*DialogYesNo);
        return 0;
    }
    gfx.SetBlend(platform::SOLIDBLEND);
    if (Image) gfx.DrawImage(*Image, 0, 0);
    gfx.SetColor(255, 255, 255);
    gfx.SetBlend(platform::ALPHABLEND);
    FontMenu30->Draw("Options", kTitleX, kTitleY, 0, 0, 0, 0, 0);
    gfx.SetColor(255, 255, 255);
    if (Menu) Menu->Draw(0, 0);
    // With a credits button 40 high the step is 50: sound stands at 250 + 50 - 10 = 290 and full
    // screen at 290 + 50 + 50 = 390.
    const float sound_y = kMusicY + RowStep() - kSoundNudge;
    const float fullscreen_y = sound_y + RowStep() + kFullScreenNudge;
    FontMenu30->Draw("Cursor", TextLeft, kCursorY, 0, 0, 0, 0, 0);
    // An index past LAST_POINTER shows the first name instead of reading beyond the names.
    FontMenu18B->Draw(CursorNames[GameTime->me <= LAST_POINTER ? GameTime->me : 0], kCursorNameX, kCursorNameY, 0, 0, 0,
                      0, 0);
    FontMenu30->Draw("music", TextLeft, kMusicY, 0, 0, 0, 0, 0);
    FontMenu30->Draw(std::to_string(Game->MusicVolume), NumberX(musicwidth), kMusicY, 0, 0, 0, 0, 0);
    FontMenu30->Draw("sound", TextLeft, sound_y, 0, 0, 0, 0, 0);
    FontMenu30->Draw(std::to_string(Game->SoundVolume), NumberX(soundwidth), sound_y, 0, 0, 0, 0, 0);
    FontMenu22->Draw("full screen", TextLeft, fullscreen_y, 0, 0, 0, 0, 0);
    return 0;
}

int TOptionsScreen::Kill() {
    TitleScreen->donotresetmusic = 1;
    // The job result screen sets the music back to this value when it ends, so a volume not stored
    // here would be lost there.
    SavedMusicVolume = Game->MusicVolume;
    // The pointer choice travels with the saved game.
    SaveNamedProfile();
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
    return TScreen::Kill();
}
