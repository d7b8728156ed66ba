#include "game/model/shared_prompts.h"

#include "framework/base/color.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/ini_file.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_text_input.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/menu.h"
#include "framework/toolkit/text_input.h"
#include "platform/audio.h"
#include "platform/stream.h"
#include "platform/trace.h"

namespace {

constexpr const char* kQuestionPicture = "incbin::Data/graphics/metal300.jpg";
constexpr const char* kQuestionSound = "incbin::Data/sound/message_28.wav";
constexpr const char* kNamePicture = "metal400.jpg";
constexpr const char* kNameCaption = "Please enter your name";
constexpr const char* kNameTaken = "Error: a profile with this name already exists!";
constexpr const char* kNameUnusable = "Error: that name cannot be used!";
constexpr const char* kGoodnightPicture = "incbin::Data/graphics/goodnight_box.png";
constexpr const char* kMorningMark = "morning";
constexpr const char* kOptionsOKSound = "incbin::Data/sound/buttonclick.wav";
constexpr const char* kOptionsOK = "OK";

// The loader's "automatic" flags and a centred handle.
constexpr int kAutoFlags = -1;
constexpr int kCentred = 1;
constexpr int kTopLeft = 0;

constexpr int kNameLength = 10;
constexpr int kNameGap = 38;
constexpr int kNameButtonGap = 50;
constexpr int kNameBoxBorder = 90;
constexpr int kQuestionNudge = 20;
constexpr float kOptionsOKX = 565;
constexpr float kOptionsOKY = 539;

std::shared_ptr<TColor> White() { return TColor::Create(255, 255, 255, 1.0f); }
std::shared_ptr<TColor> ErrorRed() { return TColor::Create(252, 87, 87, 1.0f); }
// The error box has no picture; the dialog's own grey fill is as light as the red (1.1:1), so
// the box is filled dark brown, on which the red reads at 5:1.
std::shared_ptr<TColor> ErrorBoxFill() { return TColor::Create(44, 30, 26, 1.0f); }
std::shared_ptr<TShadow> DialogShadow() { return TShadow::Create(3.0f, 3.0f, 0.4f); }
std::shared_ptr<TShadow> TextShadow() { return TShadow::Create(1.0f, 1.0f, 0.6f); }

// A channel nobody is using: one of the pool's when there is a pool.
ChannelPtr FreeChannel() {
    if (Game->Channels) {
        if (auto channel = Game->Channels->GetChannel()) return channel->Channel;
    }
    return platform::GetAudio().AllocChannel();
}

}  // namespace

std::shared_ptr<TDialogYesNo> MakeDialogYesNo(const std::string& question) {
    // A missing picture is a fatal report, never a dialog without its box.
    auto picture = TGameImage::Create(kQuestionPicture, kAutoFlags, kCentred);
    auto dialog = TDialogYesNo::Create(question, picture, 0, 0, 0, 1);
    if (!dialog) {
        platform::Trace("YesNo Dialog failed to initialize.");
        return nullptr;
    }
    dialog->Shadow = DialogShadow();
    dialog->SetupCaption(nullptr, White(), TextShadow(), FontMenu18);
    dialog->ActivateSound = TGameSound::Create(kQuestionSound, 0);
    dialog->x += kQuestionNudge;
    dialog->y += kQuestionNudge;
    // The hub starts the tutorial question itself, once the hub is showing.
    if (question != TUTORIAL_QUESTION) {
        ChannelPtr channel = FreeChannel();
        Game->GameSoundPlay(channel, dialog->ActivateSound, 0.0f);
        dialog->Start();
    }
    // The time spent loading the dialog must not count as game time.
    Game->FixedRateLogic->Init();
    return dialog;
}

std::shared_ptr<TDialogTextInput> PromptPlayerName(int flag) {
    Game->FixedRateLogic->Init();
    auto background = TGameImage::Create(Game->ImagePath + kNamePicture, kAutoFlags, kTopLeft);
    auto prompt = TDialogTextInput::Create(kNameCaption, "", kNameLength, background, 0, 0, 0, 0);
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
    // Only a plain file name can be a profile. Anything else is refused here, where the player
    // can choose another: accepted, it would play on and never be saved.
    if (SafeProfileName(name).empty()) {
        message = kNameUnusable;
        return -1;
    }
    if (auto stream = platform::OpenReadStream(Game->ProfilePath + name + ".dat")) {
        stream->Close();
        message = kNameTaken;
        return -1;
    }
    message.clear();
    return 1;
}

std::shared_ptr<TDialogOK> ShowDayMessageBox(const std::string& text) {
    std::shared_ptr<TDialogOK> box;
    if (text.find(kMorningMark) != std::string::npos) {
        box = TDialogOK::Create(text, TGameImage::Create(kGoodnightPicture, kAutoFlags, kCentred), 0, 0, 0);
        box->Shadow = DialogShadow();
        box->SetupCaption(nullptr, White(), TextShadow(), FontMenu18);
    } else {
        box = TDialogOK::Create(text, nullptr, 0, 0, 0);
        box->DialogColor = ErrorBoxFill();
        box->Shadow = DialogShadow();
        box->SetupCaption(nullptr, ErrorRed(), TextShadow(), FontMenu18);
    }
    box->Start();
    Game->FixedRateLogic->Init();
    return box;
}

int MakeOptionsOKButton(TMenu& menu) {
    menu.AddNew("close_text_dark", "close_text_light", kOptionsOK, 0, 0, 1);
    if (auto button = menu.FindButton(kOptionsOK)) {
        button->SoundClick = TGameSound::Create(kOptionsOKSound, 0);
        button->MoveTo(kOptionsOKX, kOptionsOKY);
    }
    return 0;
}
