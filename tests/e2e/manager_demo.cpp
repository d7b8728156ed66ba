// The title's profile manager on its own for the end-to-end test: the game's pictures, fonts,
// dialogs and profile hooks over a profiles folder given on the command line. It opens the
// manager at once and again on the R key, and writes one line to standard output for every
// state the test needs (the places of buttons and rows to click, the answers given).
//   manager_demo <profiles folder>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/base/globals.h"
#include "framework/shell/fixed_rate_logic.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/ini_file.h"
#include "framework/shell/input.h"
#include "framework/shell/mouse_pointer.h"
#include "framework/shell/profile.h"
#include "framework/shell/screen.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/box.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/player_manager.h"
#include "game/model/catalogues.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/model/profile_hooks.h"
#include "game/screens/title_player_manager.h"
#include "platform/audio.h"
#include "platform/embedded_store.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keycodes.h"
#include "platform/system.h"
#include "tests/e2e/real_platform.h"

namespace {

// Flushes after each line because standard output is block-buffered when it goes to a pipe or a
// file; without the flush a test waiting for a line could stall while the line sat in the buffer.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Formats a rectangle as "x y w h" in whole numbers. The casts cut the fraction off, so an x of
// 320.7 is written as 320.
std::string Place(float x, float y, int w, int h) {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) + " " + std::to_string(w) +
           " " + std::to_string(h);
}

// Writes one "what name x y w h" line per button, and nothing at all for a null menu.
void SayButtons(const std::string& what, const std::shared_ptr<TMenu>& menu) {
    if (!menu) return;
    for (const auto& button : *menu)
        Say(what + " " + button->name + " " + Place(button->x, button->y, button->w, button->h));
}

class TManagerDemoScreen : public TScreen {
public:
    int Start() override {
        TScreen::Start();
        Open();
        return 0;
    }

    // Without a manager only the R key is looked at. Otherwise Manage runs once per step, and its
    // result is kept until the dialog and prompt lines are out, so those come before any closing
    // line.
    int Logic() override {
        if (!Manager) {
            if (InputKeyHit('R')) Open();
            return 0;
        }
        const int result = Manager->Manage();
        // The flag keeps the dialog's buttons from being written again on every step the question
        // stays up. It is cleared once the dialog is gone, so a later question is announced too.
        if (Manager->DialogYesNo && !AnnouncedQuestion) {
            AnnouncedQuestion = true;
            SayButtons("dialog", Manager->DialogYesNo->Menu);
        }
        if (!Manager->DialogYesNo) AnnouncedQuestion = false;
        // Unlike the question's flag, this one is cleared only in Open, so "prompt" appears at
        // most once for each opening of the manager.
        if (Manager->EnterName && !AnnouncedPrompt) {
            AnnouncedPrompt = true;
            Say("prompt");
        }
        if (result == TPlayerManager::RESULT_CHOSEN) Say("chosen " + Game->ProfileName);
        if (result == TPlayerManager::RESULT_CANCELLED) Say("cancelled");
        // Any non-zero result closes the manager, not just the two reported above. Kill comes
        // before the pointer is dropped, and the null pointer is what lets R open a new manager.
        if (result != 0) {
            Manager->Kill();
            Manager = nullptr;
            Say("closed");
        }
        return 0;
    }

    int Draw() override {
        auto& gfx = platform::GetGraphics();
        gfx.SetClsColor(30, 40, 60);
        gfx.Cls();
        if (Manager) Manager->Draw();
        return 0;
    }

private:
    // Builds a fresh manager each time and starts it before reading its Menu and ListBox. "open"
    // is written last, so a test that has seen it already has every button and row place.
    void Open() {
        Manager = MakeTitlePlayerManager();
        Manager->Start();
        AnnouncedQuestion = AnnouncedPrompt = false;
        SayButtons("button", Manager->Menu);
        const auto& list = *Manager->ListBox;
        for (int row = 0; row < list.Count(); ++row) {
            // Row n starts n line heights below the box's top: with Y at 100 and a LineHeight of
            // 20, row 2 is at 140. The row's text is not quoted, so if it holds spaces the place
            // is still the last four fields.
            Say("row " + std::to_string(row) + " " + list.Strings[static_cast<std::size_t>(row)] + " " +
                Place(list.Box->X, list.Box->Y + static_cast<float>(row * list.LineHeight),
                      static_cast<int>(list.Box->W), list.LineHeight));
        }
        Say("open");
    }

    // Null while the manager is closed; both Logic and Draw test it.
    std::shared_ptr<TPlayerManager> Manager;
    bool AnnouncedQuestion = false;
    bool AnnouncedPrompt = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: manager_demo <profiles folder>\n");
        return 2;
    }
    platform::RegisterEmbeddedData();
    // Made before the window is, like the SDL input that needs the graphics backend.
    static RealPlatform services;

    CreateKeyTables();
    ScreenWidth = 800;
    ScreenHeight = 600;
    AppTitle = "Quillmere profile manager demo";
    Game = std::make_shared<TGame>();
    Game->FixedRateLogic->Create();
    Game->FixedRateLogic->Init();
    Game->ChannelsCreate(16);
    Game->SetImagePath("incbin::Data/graphics/");
    Game->SetSoundPath("incbin::Data/sound/");
    Game->SetMenuPath("incbin::Data/menus/");
    Game->SetProfilePath(argv[1]);
    // ProfilePath must be set by now, because the name is built from it by plain joining, with no
    // separator added here.
    Game->Ini->FileName = Game->ProfilePath + "options";
    CreateFonts();
    // What a new heroine is made from: the tables and her outfit pictures.
    CreateCatalogues();
    CreatePointerNames();
    GameTime = std::make_shared<TGameTime>();
    LoadDataTables();
    CreateBanks();
    RegisterWardrobePictures();
    Player = std::make_shared<TPlayer>();
    // Set before the screen starts, since the manager opens in Start and the hook has to be there
    // for profiles made in it.
    ProfileCreatedUserFunction = NewPlayerInWorkClothes;
    Game->GraphicsCreate();
    shift = TButtonShift::Create(0, 5);

    auto demo = std::make_shared<TManagerDemoScreen>();
    demo->Start();
    // Each pass runs the logic and then draws; a -1 from the logic leaves at once, without drawing
    // that pass.
    for (;;) {
        if (Game->MainLogicLoop() == -1) break;
        Game->ScreenDraw();
    }
    Say("bye");
    platform::GetGraphics().Close();
    std::fflush(stdout);
    // Ends the process without running static destructors, so services, Game and Player are never
    // torn down in an order that could clash. _Exit need not flush stdio either, hence the flush
    // just before it.
    std::_Exit(0);
}
