// A small screen that shows the framework's widgets for the end-to-end test: a menu, a message,
// a yes/no question, a name prompt, a list box and a number tally. The demo's own menu buttons
// are pictures it draws into a scratch folder at start; the dialogs are dressed as the game
// dresses them, from the game's embedded Data/ tree: their backgrounds, their OK, Yes, No and
// Cancel buttons from "Data/menus" and their text in one of the game's bitmap fonts. It writes
// one line to standard output for every answer a widget gives, for the test to read.
#include <filesystem>
#include <memory>
#include <string>

#include "framework/base/bitmap_font.h"
#include "framework/base/color.h"
#include "framework/base/font.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/input.h"
#include "framework/shell/mouse_pointer.h"
#include "framework/shell/screen.h"
#include "framework/toolkit/box.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/fast_tally.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/text_input.h"
#include "framework/toolkit/toolkit.h"
#include "platform/embedded_store.h"
#include "platform/graphics.h"
#include "tests/e2e/demo_support.h"

namespace {

using demo::Picture;
using demo::Say;
using demo::Silence;

// The demo's own menu pictures and sounds, in the folders the game object reads from while the
// demo's menu loads.
void MakeAssets(const std::filesystem::path& root) {
    const auto menus = root / "menus";
    const auto sound = root / "sound";
    const struct {
        const char* name;
        int w, h;
        std::uint32_t colour;
    } buttons[] = {
        {"Message", 160, 40, 0xFF00838Fu},
        {"Question", 160, 40, 0xFF4527A0u},
        {"Name", 160, 40, 0xFFEF6C00u},
    };
    // Each entry gives two pictures, such as Message.png and MessageMO.png, and the base names
    // must match those Load passes to AddQuick. The OR sets one bit in red, green and blue and
    // leaves alpha alone: 0xFF00838F becomes 0xFF40C3CF, while 0xFFEF6C00 changes in blue alone,
    // to 0xFFEF6C40.
    for (const auto& b : buttons) {
        Picture(menus / (std::string(b.name) + ".png"), b.w, b.h, b.colour);
        Picture(menus / (std::string(b.name) + "MO.png"), b.w, b.h, b.colour | 0x00404040u);
    }
    // The two file names match the sound names Load gives to TMenu::Create.
    Silence(sound / "buttonMO.wav");
    Silence(sound / "buttonclick.wav");
}

// Dialog decides who gets the input: while it is set, Logic drives the dialog alone, otherwise the
// menu and the list. Open fills it and Answer empties it. Load must come before Start, Logic and
// Draw, which use the widgets it makes.
class TWidgetDemoScreen : public TScreen {
public:
    int Load() override {
        Menu = TMenu::Create("buttonMO", "buttonclick", 0, 200, 20);
        Menu->AddQuick("Message", "");
        Menu->AddQuick("Question", "");
        Menu->AddQuick("Name", "");
        Menu->SetX(520);
        // Positions are cut to whole pixels, so the test reads integers it can aim the mouse with.
        for (const auto& button : *Menu)
            Say("button " + button->name + " " + std::to_string(static_cast<int>(button->x)) + " " +
                std::to_string(static_cast<int>(button->y)) + " " + std::to_string(button->w) + " " +
                std::to_string(button->h));

        List = TListBox::Create(10, 5, 0, 1, 500);
        for (const char* row : {"Alder", "Birch", "Cedar", "Damson", "Elm", "Fir", "Gean"})
            List->Strings.push_back(row);
        List->Limit = 5;
        List->SetCoords(80, 200, 240, 200);
        List->SetupFont(nullptr, TColor::Create(255, 255, 255, 1), nullptr, nullptr, nullptr);
        List->SetupBox(TColor::Create(20, 30, 60, 1));
        // The 80 and 200 repeat the corner given to SetCoords, so change them together; the line
        // height lets the test work out where a row lies.
        Say("list 80 200 " + std::to_string(List->LineHeight));

        Tally = TFastTally::Create(0, 345, 60);
        return 0;
    }

    int Start() override {
        TScreen::Start();
        Game->IgnoreEscapeKey = 1;  // the demo never fades out on Escape
        Tally->Start();
        return 0;
    }

    int Logic() override {
        // Managed ahead of the dialog check, so the tally keeps counting behind an open dialog.
        if (Tally && Tally->Manage() == 1) Say("tally " + std::to_string(Tally->value));
        // The early return keeps the menu and list from reacting under a dialog, and so keeps Open
        // from replacing one that still waits for its answer. A result of 0 means no answer yet.
        if (Dialog) {
            const int result = Dialog->Manage();
            if (result != 0) Answer(result);
            return 0;
        }
        TScreen::Logic();
        if (shift->Manage(Menu, 1) == 1) Open(shift->name);
        // Manage changes Index in place, so the old value is kept to report changes alone;
        // choosing the row already selected prints nothing.
        const int before = List->Index;
        List->Manage();
        if (List->Index != before) Say("list select " + std::to_string(List->Index) + " " + List->Value);
        const int twice = List->GetDoubleClicked();
        if (twice != -1) Say("list double " + std::to_string(twice));
        return 0;
    }

    int Draw() override {
        auto& gfx = platform::GetGraphics();
        // Set before TScreen::Draw, which clears with this colour.
        gfx.SetClsColor(40, 44, 52);
        TScreen::Draw();  // clears the screen, then the menu
        gfx.SetBlend(platform::ALPHABLEND);
        gfx.SetColor(255, 255, 255);
        gfx.DrawText("Money: " + std::to_string(Tally->value), 80, 120);
        List->Draw();
        // Drawn last so that the dialog covers the menu, the money text and the list.
        if (Dialog) Dialog->Draw();
        return 0;
    }

private:
    // Names are compared in capitals, although Load adds the buttons as "Message" and so on. A
    // name that matches no branch is still printed but opens nothing.
    void Open(const std::string& menuName) {
        Say("menu " + menuName);
        Which = menuName;
        if (menuName == "MESSAGE") {
            auto dialog = TDialogOK::Create("Hello from the widget demo.", GamePicture("metal300.jpg"), 0, 0, 0);
            Dress(*dialog);
            dialog->SetTransitions(300, 300, 0.5f, 1);
            dialog->Start();
            Dialog = dialog;
        } else if (menuName == "QUESTION") {
            auto dialog = TDialogYesNo::Create("Leave the demo?", GamePicture("metal300.jpg"), 0, 0, 0, 1);
            Dress(*dialog);
            dialog->Start();
            Dialog = dialog;
        } else if (menuName == "NAME") {
            auto prompt = TDialogTextInput::Create("Your name:", "", 10, nullptr, 400, 0, 0, 0);
            prompt->TextInput->MakeCharsFileNameSafe();
            prompt->Gap = 38;
            prompt->MenuCreate(1, 50);
            Dress(*prompt);
            prompt->SetupText(nullptr, TColor::Create(255, 255, 255, 1), TShadow::Create(1, 1, 0.6f), 0, nullptr);
            prompt->BoxBorderH = 90;
            // The match is exact: "Nobody" is refused with -1 and a message, while "nobody" or an
            // empty text passes this check with 1.
            prompt->ErrorCheckFunc = [](const std::string& text, std::string& message) {
                if (text == "Nobody") {
                    message = "That name is taken.";
                    return -1;
                }
                return 1;
            };
            // The refusal box is handed back to the prompt and not stored in Dialog, so Logic goes
            // on managing the prompt and its typed text is kept.
            prompt->ErrorDialogFunc = [](const std::string& message) {
                Say("refused " + message);
                auto box = TDialogOK::Create(message, nullptr, 0, 0, 0);
                box->Shadow = TShadow::Create(3, 3, 0.4f);
                box->Start();
                return box;
            };
            prompt->Start();
            Dialog = prompt;
        }
        // Reported after Start, once the dialog is set up. Dialog is still null here if no branch
        // matched.
        if (Dialog && Dialog->Menu) {
            for (const auto& button : *Dialog->Menu)
                Say("dialog " + button->name + " " + std::to_string(static_cast<int>(button->x)) + " " +
                    std::to_string(static_cast<int>(button->y)) + " " + std::to_string(button->w) + " " +
                    std::to_string(button->h));
        }
    }

    // ImagePath is read at the time of the call, so after main's switch "metal300.jpg" becomes
    // "incbin::Data/graphics/metal300.jpg".
    static std::shared_ptr<TGameImage> GamePicture(const std::string& name) {
        return TGameImage::Create(Game->ImagePath + name, -1, 0);
    }

    void Dress(TDialog& dialog) {
        dialog.Shadow = TShadow::Create(3, 3, 0.4f);
        dialog.SetupCaption(nullptr, TColor::Create(255, 255, 255, 1), TShadow::Create(1, 1, 0.6f), CaptionFont);
    }

    void Answer(int result) {
        std::string line;
        if (Which == "MESSAGE") line = "message " + std::to_string(result);
        if (Which == "QUESTION") line = "yesno " + std::to_string(result);
        if (Which == "NAME") {
            // The cast is unchecked; it holds because Open sets Which to "NAME" together with a
            // TDialogTextInput. The text has to be read before Dialog is let go below.
            auto prompt = std::static_pointer_cast<TDialogTextInput>(Dialog);
            line = "name " + std::to_string(result) + " " + prompt->TextInput->Text;
        }
        Say(line);
        Dialog->Kill();
        Dialog = nullptr;
        // A yes (1) to the question ends the demo; other answers return to the menu.
        if (Which == "QUESTION" && result == 1) Game->InstantExit = 1;
    }

public:
    // The game's dialogue font, loaded from the embedded tree.
    std::shared_ptr<TBitmapFont> CaptionFont;

private:
    std::shared_ptr<TListBox> List;
    std::shared_ptr<TFastTally> Tally;
    // Null when no dialog is open.
    std::shared_ptr<TDialog> Dialog;
    // The menu name last chosen; it stays after the dialog closes, until the next Open.
    std::string Which;
};

}  // namespace

// The services come first because later steps use them, and as the first local they are also
// destroyed after the screen. Embedded data is registered before an "incbin::" path is opened.
int main() {
    demo::RealPlatform real;
    const auto root = demo::ScratchRoot("widget_demo");
    MakeAssets(root);
    platform::RegisterEmbeddedData();
    demo::CreateGame(root, "Quillmere widget demo");
    shift = TButtonShift::Create(0, 5);

    auto screen = std::make_shared<TWidgetDemoScreen>();
    // Must run before the paths change below, while the menu's pictures and sounds are still
    // looked up in the scratch folder.
    screen->Load();
    // Everything after the demo's own menu comes from the game's tree.
    Game->SetImagePath("incbin::Data/graphics/");
    Game->SetSoundPath("incbin::Data/sound/");
    Game->SetMenuPath("incbin::Data/menus/");
    // Dress reads this font when a dialog opens, so it has to be set before the screen starts
    // taking input.
    screen->CaptionFont = TBitmapFont::Create("incbin::Data/fonts/Dialog16", -1);
    screen->Start();
    demo::Run(root);
}
