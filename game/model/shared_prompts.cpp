#include "game/model/shared_prompts.h"

#include "framework/base/error_log.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/profile.h"
#include "framework/base/color.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/text_input.h"
#include "platform/stream.h"

namespace {

constexpr int kNameLength = 10;
constexpr int kNameGap = 38;
constexpr int kNameButtonGap = 50;
constexpr int kNameBoxBorder = 90;
constexpr int kQuestionNudge = 20;

std::shared_ptr<TColor> White() { return TColor::Create(255, 255, 255, 1.0f); }
std::shared_ptr<TShadow> DialogShadow() { return TShadow::Create(3.0f, 3.0f, 0.4f); }
std::shared_ptr<TShadow> TextShadow() { return TShadow::Create(1.0f, 1.0f, 0.6f); }

}  // namespace

std::shared_ptr<TDialogYesNo> MakeDialogYesNo(const std::string& question) {
    auto picture = TGameImage::Create(Game->ImagePath + "metal300.jpg", -1, 1);
    auto dialog = TDialogYesNo::Create(question, picture, 0, 0, 0, 1);
    dialog->Shadow = DialogShadow();
    dialog->SetupCaption(nullptr, White(), TextShadow(), FontMenu18);
    dialog->ActivateSound = TGameSound::Create(Game->SoundPath + "message_28.wav", 0);
    dialog->x += kQuestionNudge;
    dialog->y += kQuestionNudge;
    ChannelPtr channel;
    Game->GameSoundPlay(channel, dialog->ActivateSound, 0.0f);
    dialog->Start();
    Game->FixedRateLogic->Init();
    return dialog;
}

std::shared_ptr<TDialogTextInput> PromptPlayerName(int flag) {
    Game->FixedRateLogic->Init();
    auto background = TGameImage::Create(Game->ImagePath + "metal400.jpg", -1, 0);
    auto prompt = TDialogTextInput::Create("Please enter your name", "", kNameLength, background, 0, 0, 0, 0);
    prompt->TextInput->MakeCharsFileNameSafe();
    prompt->Gap = kNameGap;
    prompt->MenuCreate(flag, kNameButtonGap);
    prompt->Shadow = DialogShadow();
    prompt->SetupCaption(nullptr, White(), TextShadow(), FontMenu18);
    prompt->SetupText(nullptr, White(), TextShadow(), 0, FontMenu18);
    prompt->BoxBorderH = kNameBoxBorder;
    prompt->ErrorCheckFunc = ProfileNameTaken;
    prompt->ErrorDialogFunc = ShowDayMessageBox;
    Game->FixedRateLogic->Init();
    return prompt;
}

int ProfileNameTaken(const std::string& name, std::string& message) {
    const std::string path = ProfileFilePath(name);
    if (!path.empty()) {
        if (auto stream = platform::OpenReadStream(path)) {
            stream->Close();
            message = "Error: a profile with this name already exists!";
            return -1;
        }
    }
    message.clear();
    return 1;
}

std::shared_ptr<TDialogOK> ShowDayMessageBox(const std::string& text) {
    auto box = TDialogOK::Create(text, nullptr, 0, 0, 0);
    box->Shadow = DialogShadow();
    box->SetupCaption(nullptr, TColor::Create(252, 87, 87, 1.0f), TextShadow(), FontMenu18);
    box->Start();
    Game->FixedRateLogic->Init();
    return box;
}
