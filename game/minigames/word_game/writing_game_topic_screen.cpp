/*
 * Offers three picture buttons and turns the one clicked into the category of the word game. Load
 * builds the menu from kTopics, and MainLogic searches the same table for the clicked name, stores
 * its category in the shared WritingGameScreen and fades over to it. The exit question comes
 * first: Logic skips MainLogic while ManageExitQuestion reports true, and Draw shows the question
 * instead of the menu as long as DialogYesNo is set.
 */
#include "game/minigames/word_game/writing_game_topic_screen.h"

#include <array>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_fade.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/menu.h"
#include "game/minigames/exit_question.h"
#include "game/minigames/word_game/writing_game_screen.h"
#include "platform/graphics.h"
#include "platform/trace.h"

namespace {

constexpr const char* kBackground = "Writing_Choice.jpg";
constexpr const char* kClickSound = "incbin::Data/sound/buttonclick.wav";
constexpr int kAutoFlags = -1;
constexpr float kMenuY = 10;
// After centring, every button moves right by kNudgeX and down by its own amount.
constexpr float kNudgeX = 24;

struct Topic {
    const char* picture;
    // Both the button's name in the menu and the key MainLogic compares, so it must differ between
    // rows.
    const char* name;
    int category;
    // The amounts grow by 18 a row (75, 93, 111), so neighbouring buttons end 18 further apart
    // than the menu set them.
    float down;
};
constexpr std::array<Topic, 3> kTopics{{
    {"button_write01", "TECHNICAL", TWritingGameScreen::CATEGORY_TECHNICAL, 75},
    {"button_write02", "SOCIAL", TWritingGameScreen::CATEGORY_SOCIAL, 93},
    {"button_write03", "INSPIRATION", TWritingGameScreen::CATEGORY_INSPIRATION, 111},
}};

}  // namespace

int TWritingGameTopicScreen::Load() {
    platform::Trace("Entering WritingGameTopicScreen.Load()");
    name = "writing topic";
    ImageLoad(kBackground, kAutoFlags);
    Menu = TMenu::Create("", "buttonclick", 0, kMenuY, 0);
    for (const Topic& topic : kTopics) {
        Menu->AddQuick(topic.picture, topic.name)->SoundClick = TGameSound::Create(kClickSound, 0);
    }
    // Has to come before the moves below, which are relative to the centred positions.
    Menu->Centre();
    for (const Topic& topic : kTopics) {
        if (auto button = Menu->FindButton(topic.name)) button->MoveBy(kNudgeX, topic.down);
    }
    return 0;
}

int TWritingGameTopicScreen::Start() {
    TScreen::Start();
    Game->MusicPlay(1);
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    // The Escape key asks this screen's own question.
    Game->IgnoreEscapeKey = 1;
    return 0;
}

int TWritingGameTopicScreen::Logic() {
    if (ManageExitQuestion(DialogYesNo)) return 0;
    return MainLogic();
}

int TWritingGameTopicScreen::MainLogic() {
    TScreen::Logic();
    // Any result but 1 means no choice on this tick.
    if (shift->Manage(Menu, 1) != 1) return 0;
    for (const Topic& topic : kTopics) {
        if (shift->name != topic.name) continue;
        WritingGameScreen->category = topic.category;
        Game->FadeToScreen(WritingGameScreen, 0);
        WritingGameScreen->GamePhase = TWritingGameScreen::PHASE_PLAYING;
    }
    return 0;
}

int TWritingGameTopicScreen::Draw() {
    if (DialogYesNo) {
        DrawExitQuestion(*DialogYesNo);
        return 0;
    }
    return MainDraw();
}

int TWritingGameTopicScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.Cls();
    gfx.SetBlend(platform::ALPHABLEND);
    // A full-screen picture: from its corner at the origin it covers the screen.
    if (Image) gfx.DrawImage(*Image, 0, 0);
    Menu->Draw(0, 2);
    return 0;
}

int TWritingGameTopicScreen::Kill() {
    // The dialog is killed while the pointer still holds it; clearing the pointer then takes Draw
    // back to the menu.
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
    return TScreen::Kill();
}
