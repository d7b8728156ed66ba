/*
 * Shows a dialog with a flashing icon and two buttons, rings up to three times and reports which
 * button was clicked. Create lays out the picture, menu, ring channel and icon but leaves `doring`
 * waiting, so no sound comes until it is set to RING_START. From then on repeated calls of Manage
 * drive the flashing and the ring states, and each call ends by turning the menu's clicked name
 * into `choice`. Kill lets go of the sounds and sprites and puts the ring state back to waiting.
 */
#include "game/hub/phone_call_dialog.h"

#include "framework/base/audio_helpers.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "platform/audio.h"
#include "platform/graphics.h"

namespace {

constexpr const char* PICTURE = "incbin::Data/graphics/action_dialog_blank.png";
constexpr float BOX_X = 416, BOX_Y = 8;
// The names identify the buttons: Create gives them to the menu and Manage compares ClickedName
// with them.
constexpr const char* ANSWER_NAME = "OK";
constexpr const char* DECLINE_NAME = "DECLINE";
constexpr float BUTTON_X = 514, ANSWER_Y = 313, DECLINE_Y = 373;
constexpr const char* RING = "phone_ring";
constexpr float RING_VOLUME = 0.33f;
constexpr int RING_PAUSE_MS = 1200;
constexpr float ICON_X = 604, ICON_Y = 225;
constexpr int FLASH_MS = 600;
constexpr const char* TITLE = "Incoming Phone Call";
constexpr float TITLE_X = 528, TITLE_Y = 98;

}  // namespace

std::shared_ptr<TPhoneCallDialog> TPhoneCallDialog::Create() {
    auto phone = std::make_shared<TPhoneCallDialog>();
    phone->Init("", TGameImage::Create(PICTURE, -1, 0), 0, 0, static_cast<int>(BOX_X), static_cast<int>(BOX_Y));
    phone->Centre = 0;
    // The buttons are drawn over the icon, so the dialog draws its menu itself.
    phone->MenuShow = 0;
    phone->Menu = TMenu::Create("", "buttonclick", 0, 0, 0);
    auto answer = phone->Menu->AddNew("button_accept", "button_accept_mo", ANSWER_NAME, 0, 0, 1);
    answer->x = BUTTON_X;
    answer->y = ANSWER_Y;
    auto decline = phone->Menu->AddNew("button_decline", "button_decline_mo", DECLINE_NAME, 0, 0, 1);
    decline->x = BUTTON_X;
    decline->y = DECLINE_Y;
    phone->RingChannel = platform::GetAudio().AllocChannel();
    // The game's volume works as a switch here: 0 mutes the ring and other values give 0.33. It is
    // read once, so a later change of the setting does not reach this dialog.
    if (phone->RingChannel) phone->RingChannel->SetVolume(Game->SoundVolume == 0 ? 0.0f : RING_VOLUME);
    phone->RingSound = SoundBank->Find(RING);
    phone->SetUpSupportGraphic(ICON_X, ICON_Y);
    return phone;
}

// Two pictures lie on the same spot. The attached one is drawn whenever the dialog is, and the
// flash shows and hides the other on top of it.
int TPhoneCallDialog::SetUpSupportGraphic(float iconX, float iconY) {
    supportimage = TGameObject::Create(ImageBank->Find("phone_icon02"), iconX, iconY);
    supportimage->AttachedSprite = TSprite::Create(ImageBank->Find("phone_icon01"), iconX, iconY);
    supportanimation = TAnimation::Create(FLASH_MS, 1, 0, 0);
    supportanimation->Start();
    return 0;
}

// Does nothing without a channel or a loaded sound; Manage moves its state on all the same.
void TPhoneCallDialog::Ring() {
    // The ring keeps its own channel's volume.
    if (!RingChannel || !RingSound || !RingSound->sound) return;
    RingChannel->Cue(RingSound->sound);
    RingChannel->Resume();
}

int TPhoneCallDialog::ManageProcessingMessage() {
    if (!supportanimation || supportanimation->Manage() != 1) return 0;
    // The count of flashes starts over every seven, so the icon flashes as long as it rings.
    if (ontick >= totalticks) ontick = 0;
    if (supportimage) supportimage->visible = supportimage->visible != 0 ? 0 : 1;
    // Restarts the 600 ms wait for the next change of the icon.
    supportanimation->Reset();
    ++ontick;
    return 0;
}

int TPhoneCallDialog::Manage() {
    TDialog::Manage();
    ManageProcessingMessage();
    if (doring == RING_START) {
        Ring();
        doring = RINGING;
    } else if (doring == RINGING) {
        if (!RingTimer) {
            RingTimer = TCounter::Create(RING_PAUSE_MS, 1);
        } else if (ChannelPlaying(RingChannel) == 0 && RingTimer->Manage() == 1) {
            Ring();
            ++timesrung;
            RingTimer.reset();
            // The first ring came from RING_START and is not counted. Two more bring timesrung to
            // REPEATS, three rings in all.
            if (timesrung >= REPEATS) doring = RING_DONE;
        }
    }
    // Worked out afresh on each call, so without a matching click the answer falls back to 0.
    choice = 0;
    if (Menu && Menu->ClickedName == ANSWER_NAME) choice = ANSWER;
    if (Menu && Menu->ClickedName == DECLINE_NAME) choice = DECLINE;
    return choice;
}

int TPhoneCallDialog::Draw() {
    if (Active == 0) return 0;
    TDialog::Draw();
    if (supportimage) {
        if (supportimage->AttachedSprite) supportimage->AttachedSprite->Draw();
        if (supportimage->visible != 0) supportimage->Draw();
    }
    // Comes after both icon pictures, which would otherwise cover the buttons.
    if (Menu) Menu->Draw(OffsetX, OffsetY);
    FontMenu16->Draw(TITLE, TITLE_X + OffsetX, TITLE_Y + OffsetY, 0, 0, 0, 0, 0);
    return 0;
}

int TPhoneCallDialog::Kill() {
    Active = 1;
    RingChannel.reset();
    RingSound.reset();
    RingTimer.reset();
    // Back to waiting, so that a later Manage does not go on ringing.
    doring = RING_WAITING;
    timesrung = 0;
    choice = 0;
    if (supportimage) supportimage->Kill();
    supportimage.reset();
    supportanimation.reset();
    TDialog::Kill();
    return 0;
}
