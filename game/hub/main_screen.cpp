// The day hub's arrival, start, drawing and leaving, its two message boxes and the day and night
// tint.
#include "game/hub/main_screen.h"

#include <algorithm>
#include <string>

#include "framework/base/color.h"
#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/fast_tally.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/hub/announcement_dialog.h"
#include "game/hub/hub_tables.h"
#include "game/hub/phone_call_dialog.h"
#include "game/hub/receipt_dialog.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/model/shared_prompts.h"
#include "game/model/sticker.h"
#include "game/music_tracks.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/trace.h"

namespace {

constexpr const char* METER_SOUND = "incbin::Data/sound/wood_meter_02.wav";
constexpr const char* COIN_SOUND = "incbin::Data/sound/coins_falling_01.wav";
constexpr const char* LEVEL_UP_SOUND = "incbin::Data/sound/bell_positive_25.wav";
constexpr const char* LEVEL_DOWN_SOUND = "incbin::Data/sound/wood_negative_04.wav";
constexpr const char* MENU_CLICK = "buttonclick";
constexpr int AUTO_FLAGS = -1;

ChannelPtr NewChannel() { return platform::GetAudio().AllocChannel(); }

// The bank pictures of the hub have centred handles, so x and y give the middle of the picture.
std::shared_ptr<TGameObject> BankObject(std::string_view picture, float x, float y) {
    return TGameObject::Create(ImageBank->Find(picture), x, y);
}

void Tint(const std::shared_ptr<TGameObject>& object, int r, int g, int b) {
    if (object) object->Color = TColor::Create(r, g, b, 1.0f);
}

bool Night() { return GameTime->onturn == TGameTime::NIGHT; }

}  // namespace

// ---- arrival ----

int TMainScreen::Load() {
    platform::Trace("Entering MainScreen.Load()");
    name = "hub";
    // onturn is used as an index into DAYTIMES just below, so a value outside morning to night
    // restarts the calendar first.
    if (GameTime->onturn < TGameTime::MORNING || GameTime->onturn > TGameTime::NIGHT) {
        GameTime->StartCalendar(0, 0, 1, 0, 0);
    }
    daytime_details = std::string(hub::DAYTIMES[static_cast<std::size_t>(GameTime->onturn)]);

    mirrorshadow_01 = BankObject(hub::SHADE_1, hub::CENTRE_X, hub::CENTRE_Y);
    mirrorshadow_02 = BankObject(hub::SHADE_2, hub::CENTRE_X, hub::CENTRE_Y);
    avatar_foreground = BankObject(hub::FOREGROUND, hub::FOREGROUND_X, hub::FOREGROUND_Y);
    pigbank = BankObject(hub::PIGGY_BANK, hub::PIGGY_BANK_X, hub::PIGGY_BANK_Y);

    if (Player->money >= TPlayer::WINNING_AMOUNT) {
        playermadeamint = true;
        Game->MusicStop();
        // Despite its name, true means that the hub leaves the music alone: the track choice below
        // and the playback in Start are both skipped.
        letmusicPlay = true;
    }

    // The money display.
    if (BankBalanceHasChanged()) {
        // When the balance has changed, the display begins at the tally's start value and not at
        // the new balance; Start then sets the tally going.
        Money.MakeMoneyTally();
        Money.moneystring = std::to_string(Money.moneytally->startvalue);
    } else {
        Money.moneystring = std::to_string(Player->money);
    }
    Money.moneysound = TGameSound::Create(COIN_SOUND, 0);
    Money.moneychannel = NewChannel();
    Money.moneyx = Money.MoneyTextX();
    SetMoneyDisplayColor();

    Player->CalculateMood(static_cast<std::uint16_t>(GameTime->onturn));

    ImageLoad(std::string(Night() ? hub::NIGHT_BACKGROUND : hub::DAY_BACKGROUND), AUTO_FLAGS);
    // The indexes follow the order of hub::BUTTONS, so moving a row in that table gives these
    // names the wrong pictures.
    clockstring = std::string(hub::BUTTONS[0].picture);
    paperstring = std::string(hub::BUTTONS[1].picture);
    gearstring = std::string(hub::BUTTONS[2].picture);
    shoestring = std::string(hub::BUTTONS[3].picture);
    boxstring = std::string(hub::BUTTONS[4].picture);
    if (!letmusicPlay) {
        Game->MusicStop();
        Game->MusicSample = Night() ? MusicApartment : MusicDaybreak;
    }

    if (Player->seenopening == 0) {
        DialogYesNo = MakeDialogYesNo(TUTORIAL_QUESTION);
        // The hub is held back until the question is answered. Draw still shows it behind the
        // dialog, because that branch does not ask for runmainlogic.
        runmainlogic = false;
        doPlayDialogYesNoSound = true;
    } else {
        runmainlogic = true;
    }

    mirror_frame = BankObject(Night() ? hub::NIGHT_FRAME : hub::DAY_FRAME, hub::CENTRE_X, hub::CENTRE_Y);
    // MainDraw places the background by its middle at 400, 300, which needs the centred handle.
    if (Image) Image->MidHandle();
    Menu = TMenu::Create("", MENU_CLICK, hub::MENU_X, hub::MENU_Y, 0);
    LoadMainButtons();

    if (Player->money < TPlayer::WINNING_AMOUNT) CheckJobApplicationsAndDeadLines();

    Status.onmove = HIDE_STATBARS;
    LoadStatusBars();
    Status.metersound = TGameSound::Create(METER_SOUND, 0);
    Status.meterchannel = NewChannel();
    Status.levelup_channel = NewChannel();
    Status.levelup_social_channel = NewChannel();
    Status.levelup_renown_channel = NewChannel();
    Status.levelup_sound = TGameSound::Create(LEVEL_UP_SOUND, 0);
    Status.leveldown_sound = TGameSound::Create(LEVEL_DOWN_SOUND, 0);

    // Each sticker is matched to its member by name. A new row in the table needs a line here too,
    // or its sticker is made and dropped at once.
    for (const hub::HubSticker& sticker : hub::STICKERS) {
        auto made = TSticker::Create(std::string(sticker.name), sticker.states, sticker.x, sticker.y);
        if (sticker.name == "hartley") hartley_sticker = made;
        if (sticker.name == "isolde") isolde_sticker = made;
        if (sticker.name == "tobias") tobias_sticker = made;
        if (sticker.name == "dress") dress_sticker = made;
    }

    SalesUpdate();
    // Has to follow the making of the piggy bank, foreground, frame and menu: the tint passes over
    // what is still null.
    LoadScreenTint();

    CheckForPhoneCalls();
    // The phone waits until the mail is read.
    if (MailOpen() && PhoneCallDialog) PhoneCallDialog->Active = 0;

    Game->MusicSetVolume(SavedMusicVolume, 1);
    platform::Trace("Exiting MainScreen.Load()");
    return 0;
}

// Adds the five buttons to Menu, which must exist already. The mouse-over picture is the name plus
// a suffix, as in "main_clock" and "main_clock_mo".
int TMainScreen::LoadMainButtons() {
    const auto click = TGameSound::Create(std::string(hub::BUTTON_CLICK_SOUND), 0);
    for (const hub::HubButton& entry : hub::BUTTONS) {
        const std::string picture(entry.picture);
        auto button = Menu->AddNew(picture, picture + std::string(hub::MOUSE_OVER_SUFFIX), "", 0, 0, 1);
        button->x = entry.x;
        button->y = entry.y;
        button->SoundClick = click;
    }
    return 0;
}

// Sets going what Load prepared: the music, the fade, the status bars, the player's clothes and
// the money tally. It relies on the track, mood and stickers that Load has set.
int TMainScreen::Start() {
    TScreen::Start();
    if (!letmusicPlay) {
        if (Game->Music == 0) Game->MusicOn();
        Game->MusicPlay(1);
    }
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    if (PlayersStatsChange(false)) StartStatBarMovement();

    // A player without an outfit gets the work clothes and a calendar set back to its start;
    // otherwise the present outfit is put on again by name.
    if (!Player->outfit) {
        Player->ChangeClothes(WORK_CLOTHES, 0);
        GameTime->StartCalendar(0, 0, 1, 0, 0);
    } else {
        Player->WearDress(Player->outfit->name);
    }
    if (Player->outfit && Player->outfit->graphic) {
        // The blink hangs on the outfit's graphic, so it is attached after the clothes are
        // settled, and it is picked by the mood worked out in Load.
        Player->outfit->graphic->AttachedSprite = Player->PickBlink(Player->mood, 0);
    }

    if (Money.moneytally) Money.moneytally->Start();

    // The remainder keeps the index within the week however large dwe grows: with seven days, 9
    // gives entry 2.
    const std::string weekday = GameTime->dayofweek[GameTime->dwe % TGameTime::DAYS_IN_WEEK];
    // Centres the weekday in its panel and moves it 3 to the left: a panel of 120 and a text of 80
    // give 40 / 2 - 3 = 17.
    DWE_Offset = static_cast<float>((DWE_Width - static_cast<int>(FontMenu16B->StringWidth(weekday))) / 2 - 3);
    // The width is measured with a leading space that MainDraw does not draw, which puts the text
    // half a space left of the exact middle.
    DAYDETAILS_Offset = static_cast<int>(
        (static_cast<float>(DWE_Width) - static_cast<float>(FontMenu16B->StringWidth(" " + daytime_details))) / 2);

    // Comes after StartStatBarMovement above, so that the victory keeps the status bars hidden
    // even when the stats have changed.
    if (playermadeamint) Status.onmove = HIDE_STATBARS;
    for (const auto& sticker : {hartley_sticker, isolde_sticker, tobias_sticker, dress_sticker}) {
        if (sticker) sticker->UpdateStickerStatus();
    }
    Game->IgnoreEscapeKey = 1;
    Game->SetDriver(1);
    return 0;
}

// ---- message boxes ----

void TMainScreen::MakeMessageBox(std::shared_ptr<TDialogOK>& box, const std::string& text) {
    // Builds a box into the member passed by reference, replacing the one held there; MainDraw
    // shows it as long as that member is set.
    auto picture = TGameImage::Create(std::string(hub::MESSAGE_BOX_PICTURE), AUTO_FLAGS, 1);
    const int w = picture->w;
    const int h = picture->h;
    // On a screen 800 wide, a picture 400 wide lands at 200 + 20 = 220.
    const int x = (ScreenWidth - w) / 2 + hub::MESSAGE_BOX_NUDGE;
    box = TDialogOK::Create(text, picture, w, 0, x);
    // Create placed its button while the box was still centred: the box takes its place again,
    // and the caption and the button follow it below.
    box->Centre = 0;
    box->x = x;
    box->y = (ScreenHeight - h) / 2;
    box->SetupCaption(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, FontMenu18);
    // Counted from the box's final place, so x and y must be set first. The caption goes at half
    // the width and a quarter of the height.
    box->CaptionOX = box->x + w / 2;
    box->CaptionOY = box->y + h / 4;
    box->Start();
    CancelStatDisplay();
}

int TMainScreen::LoadNightErrorMessage() {
    MakeMessageBox(MiniGameNightError, std::string(hub::NIGHT_BOX_TEXT));
    return 0;
}

int TMainScreen::CreateSickMessageWindow() {
    MakeMessageBox(TravelWhileSickError, std::string(hub::SICK_BOX_TEXT));
    return 0;
}

// ---- tint ----

int TMainScreen::LoadScreenTint() {
    const int value = Night() ? hub::NIGHT_TINT : hub::DAY_TINT;
    for (const auto& object : {pigbank, avatar_foreground, mirror_frame}) Tint(object, value, value, value);
    // Set by day only. At night the three values stay as they were, which is why Kill puts them
    // back to 255.
    if (!Night()) bgr = bgg = bgb = value;
    LoadMenuTint();
    return 0;
}

int TMainScreen::LoadMenuTint() {
    if (!Menu) return 0;
    for (const auto& button : *Menu) {
        if (button) button->Color = TColor::Create(255, 255, 255, 1.0f);
    }
    return 0;
}

// Carries the current bgr, bgg and bgb over to the foreground, frame and buttons, while the piggy
// bank stays at full brightness. At 155 those three darken to 155 and the bank keeps 255.
int TMainScreen::UpdateScreenTint() {
    Tint(pigbank, 255, 255, 255);
    Tint(avatar_foreground, bgr, bgg, bgb);
    Tint(mirror_frame, bgr, bgg, bgb);
    UpdateMenuTint();
    return 0;
}

int TMainScreen::UpdateMenuTint() {
    if (!Menu) return 0;
    for (const auto& button : *Menu) {
        if (button) button->Color = TColor::Create(bgr, bgg, bgb, 1.0f);
    }
    return 0;
}

// ---- drawing ----

int TMainScreen::Draw() {
    auto& gfx = platform::GetGraphics();
    gfx.Cls();
    gfx.SetBlend(platform::ALPHABLEND);
    // The order sets which one wins: the yes/no dialog lies over the hub, the bail dialog stands
    // alone on the cleared screen, and the plain hub needs runmainlogic.
    if (DialogYesNo) {
        MainDraw();
        DialogYesNo->Draw();
    } else if (BailDialogYesNo) {
        BailDialogYesNo->Draw();
    } else if (runmainlogic) {
        MainDraw();
    }
    return 0;
}

// Paints the hub from back to front. Colour and blend mode are shared drawing state, so they are
// set again before each group that needs other values.
int TMainScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::ALPHABLEND);
    gfx.SetColor(bgr, bgg, bgb);
    if (Image) gfx.DrawImage(*Image, hub::CENTRE_X, hub::CENTRE_Y);

    gfx.SetColor(255, 255, 255);
    Player->Draw();

    gfx.SetBlend(platform::SHADEBLEND);
    if (mirrorshadow_01) mirrorshadow_01->Draw();
    if (mirrorshadow_02) mirrorshadow_02->Draw();
    gfx.SetBlend(platform::ALPHABLEND);

    // Night dims the piggy bank and stickers, but not once the winning amount is reached; the bank
    // then keeps the tint UpdateScreenTint gives it.
    const bool dim = Night() && Player->money < TPlayer::WINNING_AMOUNT;
    if (dim) Tint(pigbank, hub::NIGHT_DIM, hub::NIGHT_DIM, hub::NIGHT_DIM);
    if (pigbank) pigbank->Draw();
    for (const auto& sticker : {hartley_sticker, isolde_sticker, tobias_sticker, dress_sticker}) {
        if (sticker) sticker->Draw(dim ? 1 : 0);
    }

    DrawMoney();

    gfx.SetColor(255, 255, 255);
    if (mirror_frame) mirror_frame->Draw();

    gfx.SetColor(bgr, bgg, bgb);
    if (Menu) Menu->Draw(0, 0);

    gfx.SetColor(255, 255, 255);
    const std::string weekday = GameTime->dayofweek[GameTime->dwe % TGameTime::DAYS_IN_WEEK];
    FontMenu16B->Draw(weekday, DWE_Offset, hub::WEEKDAY_Y, 0, 0, 0, 0, 0);
    FontMenu16B->Draw(daytime_details, DAYDETAILS_Offset, hub::DAYTIME_Y, 0, 0, 0, 0, 0);

    gfx.SetColor(bgr, bgg, bgb);
    if (avatar_foreground) avatar_foreground->Draw();

    if (StatusShown()) DrawStatusBars();

    gfx.SetBlend(platform::ALPHABLEND);
    if (actiondialogrunning == 1 && ActionDialog) ActionDialog->DrawActionDialog();
    if (MailOpen() && AnnouncementDialog) AnnouncementDialog->DrawAnnouncement();
    if (MiniGameNightError) MiniGameNightError->Draw();
    if (TravelWhileSickError) TravelWhileSickError->Draw();
    // Mail comes before the receipt and the receipt before the phone. With all three waiting, only
    // the mail is drawn; closing it reveals the receipt, and closing that the phone call.
    if (ReceiptOpen() && !MailOpen() && ReceiptDialog) ReceiptDialog->Draw();
    if (PhoneCallDialog && !ReceiptOpen() && !MailOpen()) PhoneCallDialog->Draw();
    gfx.SetColor(255, 255, 255);
    return 0;
}

// ---- leaving ----

int TMainScreen::Kill() {
    // The status display.
    Status.scalerate = {};
    Status.movement = {};
    KillStatusBars();
    for (auto* badge : {&Status.statbar_sociallevel, &Status.statbar_renownlevel}) badge->reset();
    Status.onmove = HIDE_STATBARS;
    Status.haveleveledup = Status.haveleveledupsocial = Status.haveleveleduprenown = Status.haveleveleddownrenown =
        false;
    Status.havespillover = Status.havesocialspill = Status.haverenownspill = false;
    Status.statbar_set_enter.reset();
    Status.statbar_set_exit.reset();
    Status.statbar_set_Channel.reset();
    Status.levelup_channel.reset();
    Status.levelup_social_channel.reset();
    Status.levelup_renown_channel.reset();
    Status.levelup_sound.reset();
    Status.leveldown_sound.reset();
    Status.metersound.reset();
    Status.meterchannel.reset();
    Status.doplayexitsound = false;
    Status.play_statbar_slide_sounds = true;

    SnapshotPlayerStats();

    // The money display.
    if (Money.moneytally) Money.moneytally->Kill();
    Money.moneytally.reset();
    Money.runtally = false;
    Money.moneyfade.reset();
    Money.runmoneyfade = false;
    Money.deltar = Money.deltag = Money.deltab = 0;
    Money.finalshade = 0;
    Money.moneyscale = 1.0f;
    Money.moneyoffsetX = Money.moneyoffsetY = 0.0f;
    Money.runmoneyscale = false;
    Money.moneysound.reset();
    Money.moneychannel.reset();
    Money.doplaymoneysound = false;

    // LoadScreenTint does not set these at night, so any darkening left here would carry over into
    // a night arrival.
    bgr = bgg = bgb = 255;
    runvictoryanim = false;
    // Load only ever turns this flag and letmusicPlay on. Left set, they would hide the status
    // bars and keep the music off at the next arrival.
    playermadeamint = false;
    SpeechVictory.reset();
    letmusicPlay = false;
    // The list holds the addresses of the members, so that reset empties the members themselves
    // and not copies of the pointers.
    for (auto* sticker : {&hartley_sticker, &isolde_sticker, &tobias_sticker, &dress_sticker}) {
        if (*sticker) (*sticker)->Kill();
        sticker->reset();
    }
    // Draw looks at this dialog first, so one left behind would cover the next visit.
    DialogYesNo.reset();
    TScreen::Kill();
    return 0;
}
