// The page player's layout, page changes, choice tests, start and leaving.
#include "game/scenes/dialog_screen.h"

#include <algorithm>

#include "framework/base/bitmap_font.h"
#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/base/text_helpers.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/cross_fade.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/writing_animation.h"
#include "game/hub/action_dialog.h"
#include "game/model/dialog_directory.h"
#include "game/model/game_time.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/sale_item.h"
#include "game/music_tracks.h"
#include "game/scenes/key_pad_dialog.h"
#include "game/scenes/page_rules.h"
#include "game/screens/screens.h"
#include "game/screens/title_screen.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

// Layout of a page on the 800 by 600 screen.
constexpr float kFirstLineY = 65.0f;
constexpr float kLineGap = 12.0f;
// Choices stand 37 pixels apart and are hit over 28, so neighbours never overlap: the first covers
// 410 to 438 and the second begins at 447.
constexpr std::array<float, 4> kChoiceY{410.0f, 447.0f, 484.0f, 521.0f};
constexpr float kChoiceSecondLine = 12.0f;
// A choice is hit within 14 pixels per stored character, 28 pixels down from its first line.
constexpr int kHitPerCharacter = 14;
constexpr int kHitHeight = 28;
constexpr int kTypewriterMs = 35;
constexpr std::uint16_t kFirstTextPosition = 1;
constexpr std::uint8_t kSkipSpaces = 1;
// Must equal the length of kAvatarPrefix, because the same number serves to compare the prefix and
// to cut it off.
constexpr int kAvatarWord = 6;
constexpr const char* kAvatarPrefix = "AVATAR";
constexpr const char* kNothingTyped = "0";
constexpr const char* kPageFolder = "incbin::Data/dif files/";

void DropPortrait(std::shared_ptr<TGameObject>& portrait) {
    if (!portrait) return;
    // The strip belongs to its venue's map and outlives the portrait.
    portrait->AttachedSprite = nullptr;
    // Detached first, so that Kill finds no strip on the portrait to deal with.
    portrait->Kill();
    portrait = nullptr;
}

}  // namespace

TDialogScreen::TDialogScreen() = default;

// ---------------------------------------------------------------- visits

void TDialogScreen::BeginVisit() {
    // Call this from Load before laying out the first page, since the reset clears the choices,
    // the portraits and pageplaying. The sound options noted below it are what Kill puts back.
    ResetVisitState();
    visitmusic = Game->Music;
    visitsoundvolume = Game->SoundVolume;
    visitspeechvolume = Game->SpeechVolume;
}

// Runs at both ends of a visit. It leaves CurrentDif and the saved visit options alone; Kill
// depends on that, because it restores those options after calling this.
void TDialogScreen::ResetVisitState() {
    if (CommissionDisplay) CommissionDisplay->Kill();
    CommissionDisplay = nullptr;
    commissiondisplaycheck = 0;
    for (auto& line : Conversation) line = nullptr;
    CloseKeyPad();
    if (DialogYesNO) DialogYesNO->Kill();
    DialogYesNO = nullptr;
    yesno_requester = 0;
    lineat = 0;
    clickskipped = 0;
    mousewasdown = 0;
    clickanywheretoprogress = 0;
    goback = 0;
    Choices.overselection = 0;
    Choices.chosenlink.clear();
    PreviousPage.clear();
    playergainedmoney = 0;
    playergavesellables = 0;
    // Choices are numbered from 1 here, while the arrays of a page count from 0. The two
    // numberings meet throughout this class as k and k - 1.
    for (int k = 1; k <= TDIF_File::CHOICES; ++k) {
        Choices.SelectionOf(k) = {};
        Choices.SelActiveOf(k) = 0;
    }
    futurepage = nullptr;
    Fade.Reset();
    layingoutcrossfadepage = 0;
    dofademusic = 0;
    dofadeintosong = 0;
    doadjustmusicvolume = 0;
    fadephase = 0;
    fadehelper = 0;
    FadeMusicVolume = 0;
    NewMusicVolume = 0;
    musicvolumehelper = 0;
    musicvolumedelta = 0;
    fadeintosong.clear();
    doplaysound.clear();
    DropPortrait(avatar);
    DropPortrait(speaker);
    DropPortrait(phoneavatar);
    avatarblinktimer = nullptr;
    speakerblinktimer = nullptr;
    phoneavatarblinktimer = nullptr;
    background_overlay = nullptr;
    capup = nullptr;
    totalcapitems = 0;
    capitemnames.clear();
    turnspassed = 1;
    leaving = 0;
    pageplaying = 0;
}

int TDialogScreen::Start() {
    TScreen::Start();
    Game->IgnoreEscapeKey = 1;
    // Without a page the scene only fades back to the hub, which its Load has begun.
    if (pageplaying == 0) return 0;
    // Needs the lines that SetupTestScreenText created during Load.
    StartTyping();
    if (letmusicplay == 0) Game->MusicPlay(1);
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    Fade.blackout = platform::LoadImage("incbin::Data/graphics/BACKGROUNDS_BLACK.jpg");
    Fade.blackalpha = 1.0f;
    Game->SetDriver(1);
    return 0;
}

int TDialogScreen::Kill() {
    // Must be tested before ResetVisitState, which clears dofademusic. A fade still running is
    // finished at once, so the half-faded track does not return when the volume is restored below.
    if (dofademusic) {
        FadeMusicVolume = 0;
        fadehelper = 0;
        Game->MusicSetVolume(0, 0);
        Game->MusicStop();
    }
    ResetVisitState();
    // The music switch and the volumes the player chose come back before anything stores the
    // options: pages change only what is heard.
    Game->MusicSetVolume(SavedMusicVolume, 0);
    Game->SoundSetVolume(visitsoundvolume, 0);
    Game->SpeechSetVolume(visitspeechvolume, 0);
    // A scene may alter visitmusic on its way out to decide which state stays; TClosingScreen sets
    // it to 1. When MusicOff returns 0 the switch is cleared by hand.
    if (Game->Music != visitmusic) {
        if (visitmusic != 0) {
            Game->MusicOn();
        } else if (Game->MusicOff() == 0) {
            Game->Music = 0;
        }
    }
    platform::GetGraphics().SetClsColor(0, 0, 0);
    return TScreen::Kill();
}

// Starts only the first line. The skip has to follow the reset of lineat, because it moves lineat
// to ALL_LINES_SHOWN.
void TDialogScreen::StartTyping() {
    if (Conversation[0]) Conversation[0]->Start();
    lineat = 0;
    if (alwaysskipwritinganimation) SkipWritingAnim();
}

// ---------------------------------------------------------------- layout

int TDialogScreen::SetupTestScreenText() {
    if (!CurrentDif) return 0;
    TDIF_File& page = *CurrentDif;
    // Cleared before the page's commands run, so the value MakePortraits tests further down does
    // not come from the previous page.
    Fade.iscrossfade = 0;
    for (int i = 0; i < LINES; ++i) {
        const std::string shown = CheckForCommands(page.Speakers_Lines[i]);
        Conversation[i] = TWritingAnimation::Create(shown, kTypewriterMs, kFirstTextPosition, nullptr, 0, kSkipSpaces);
        conXY[i] = {constartx, kFirstLineY + kLineGap * static_cast<float>(i)};
    }
    for (int k = 1; k <= TDIF_File::CHOICES; ++k) {
        const auto& stored = page.Selection(k - 1);
        auto& shown = Choices.SelectionOf(k);
        shown[0] = CheckForCommands(stored[0]);
        shown[1] = CheckForCommands(stored[1]);
        // A random link may have been chosen by the commands of this page.
        shown[2] = page.Selection(k - 1)[2];
        auto& place = Choices.SelXYOf(k);
        place[0] = {Choices.selstartx, kChoiceY[k - 1]};
        place[1] = {Choices.selstartx, kChoiceY[k - 1] + kChoiceSecondLine};
        // A choice can be picked when it has a link or a condition, or when the page is an end
        // page, where no link is needed to leave. Choice three without any of these keeps its
        // present state while a commission display is up.
        const bool pickable = !shown[2].empty() || !page.iflink[k - 1].empty() || page.pagetype == TDIF_File::END_PAGE;
        if (pickable)
            Choices.SelActiveOf(k) = 1;
        else if (!(k == SEL_3 && commissiondisplaycheck))
            Choices.SelActiveOf(k) = 0;
    }
    // Both flags are needed for a sale. One alone is not cleared here and waits for the other,
    // even on a later page, until the visit is reset.
    if (playergainedmoney && playergavesellables) {
        if (Player) Player->lotsalemade = 1;
        playergainedmoney = 0;
        playergavesellables = 0;
    }
    MakePortraits();
    // Has to follow the loop above, which would otherwise switch the going-back choice off again
    // for want of a link.
    ActivateGoBackMode();
    return 0;
}

// The blink timers go together with the portraits, so no timer is left running for a picture that
// is gone.
void TDialogScreen::DropPortraits() {
    DropPortrait(speaker);
    DropPortrait(avatar);
    speakerblinktimer = nullptr;
    avatarblinktimer = nullptr;
}

void TDialogScreen::MakePortraits() {
    DropPortraits();
    // The old portraits are already dropped at this point, so a cross-fade page shows none.
    if (Fade.iscrossfade || !CurrentDif) return;
    if (!CurrentDif->Speaker_addy.empty()) MakePortrait(CurrentDif->Speaker_addy, false);
    if (!CurrentDif->supportgraphic_addy.empty()) MakePortrait(CurrentDif->supportgraphic_addy, true);
    for (const auto* portrait : {&speaker, &avatar}) {
        if (!*portrait) continue;
        (*portrait)->Color = TColor::Create(bgr, bgg, bgb, 1.0f);
        (*portrait)->Alpha = 1.0f;
        // The blink strip is drawn with its own colour and needs the same tint as the face beneath
        // it.
        if (const auto& strip = (*portrait)->AttachedSprite) strip->Color = TColor::Create(bgr, bgg, bgb, 1.0f);
    }
}

void TDialogScreen::MakePortrait(const std::string& picture, bool support) {
    // A page reached by a cross-fade names its new background in the support field; when the
    // bank has no portrait of that picture there is none to show.
    if (support && layingoutcrossfadepage && !ImageBank->FindTImage(picture)) {
        platform::Trace(picture + " names only the background of this page.");
        return;
    }
    auto portrait = TGameObject::Create(ImageBank->Find(picture), 0, 0);
    (support ? avatar : speaker) = portrait;
    const auto strip = PickBlink(picture, portrait, support);
    platform::SeedRandomFromClock();
    // A portrait without a strip stays still. Its timer is already null, because MakePortraits
    // dropped both before coming here.
    if (!strip) return;
    if (support) {
        avatarblinktimer = TCounter::Create(platform::Rand(avatarblinkminwait, avatarblinkmaxwait), 1);
    } else {
        speakerblinktimer = TCounter::Create(platform::Rand(speakerblinkminwait, speakerblinkmaxwait), 1);
    }
}

int TDialogScreen::ActivateGoBackMode() {
    for (int k = 1; k <= TDIF_File::CHOICES; ++k) {
        auto& shown = Choices.SelectionOf(k);
        // goback holds the number of the choice that returns to the page before, or 0 for none. A
        // choice with no text in either line is left as it was.
        if (goback == k && (!shown[0].empty() || !shown[1].empty())) {
            Choices.SelActiveOf(k) = 1;
            // On a visit's first page there is no page before: going back is staying.
            shown[2] = PreviousPage.empty() && CurrentDif ? CurrentDif->dif_addy : PreviousPage;
        }
    }
    // Used up by one layout, so the next page does not inherit a way back.
    goback = 0;
    return 0;
}

int TDialogScreen::SkipWritingAnim() {
    for (auto& line : Conversation) {
        if (line) line->SkiptoEndofLine();
    }
    // This value marks the page as fully shown: Typing ends with it and AwaitsPlayer begins.
    lineat = ALL_LINES_SHOWN;
    return 0;
}

// Replaces a leading AVATAR, in either case, with the id of the player's avatar: with id "A2",
// "avatar_smile" becomes "A2_smile". Other names come back unchanged, and without avatar data the
// id is empty.
std::string TDialogScreen::ScanforAvatar(const std::string& name) {
    if (UpperCase(name.substr(0, kAvatarWord)) != kAvatarPrefix) return name;
    const std::string id = Player && Player->avatardata ? Player->avatardata->id : std::string();
    return id + name.substr(kAvatarWord);
}

void TDialogScreen::SelectCurrentPage() {
    if (!CurrentDif) return;
    platform::Trace(CurrentDif->dif_addy + " selected.");
    CurrentDif->Speaker_addy = ScanforAvatar(CurrentDif->Speaker_addy);
    CurrentDif->supportgraphic_addy = ScanforAvatar(CurrentDif->supportgraphic_addy);
}

// Takes the first page in map order that may open the visit and returns 1. If none qualifies it
// returns 0, yet CurrentDif still becomes the last page of the directory, so callers must go by
// the result. With no pages, or no Player or GameTime, CurrentDif is not touched.
std::uint16_t TDialogScreen::ScanOpeningPages(const std::shared_ptr<TDialogDirectory>& directory,
                                              OpeningScanForm form) {
    std::shared_ptr<TDIF_File> last;
    bool found = false;
    if (directory && directory->DialogMap && Player && GameTime) {
        for (const auto& [page_name, page] : *directory->DialogMap) {
            if (!page) continue;
            last = page;
            if (PageOpensVisit(*page, form, *Player, *GameTime)) {
                found = true;
                break;
            }
        }
    }
    // CurrentDif gets the result of CopyDialog and not the directory's own pointer, since page
    // changes and avatar names are written into CurrentDif.
    if (last) CurrentDif = CopyDialog(last);
    return found ? 1 : 0;
}

// ---------------------------------------------------------------- page changes

std::shared_ptr<TDIF_File> TDialogScreen::LoadPage(const std::string& link) {
    auto page = TDIF_File::LoadDifFile(link);
    // The lines after this use the page without another test, so they count on LoadFailed not
    // returning.
    if (!page) LoadFailed("Error loading file " + std::string(kPageFolder) + PageFileName(link));
    page->Speaker_addy = ScanforAvatar(page->Speaker_addy);
    page->supportgraphic_addy = ScanforAvatar(page->supportgraphic_addy);
    return page;
}

void TDialogScreen::ChangePage(const std::string& link) {
    // Noted before the next line overwrites the address with the new link; going back depends on
    // it.
    PreviousPage = CurrentDif ? CurrentDif->dif_addy : std::string();
    if (CurrentDif) CurrentDif->dif_addy = link;
    // The layout below reads this flag for choice three, so it must be cleared before
    // SetupTestScreenText and not after.
    commissiondisplaycheck = 0;
    clickanywheretoprogress = 0;
    CloseKeyPad();
    // An armed white fade belongs to the page that armed it.
    Fade.dofadetowhite = 0;
    Fade.whitefadearmedagain = 0;
    CurrentDif = LoadPage(link);
    SetupTestScreenText();
    StartTyping();
}

int TDialogScreen::LoadNewPage() {
    // An end page leaves the scene even when a future page is set. With neither, the call does
    // nothing.
    if (CurrentDif && CurrentDif->pagetype == TDIF_File::END_PAGE) {
        LeaveScene(true);
    } else if (futurepage) {
        ChangePage(futurepage->dif_addy);
    }
    return 0;
}

// The hub by default; a scene overrides this to end elsewhere, as TClosingScreen does.
ScreenPtr TDialogScreen::EndPageDestination() const { return MainScreen; }

void TDialogScreen::LeaveScene(bool byChoice) {
    // Once leaving is set, further calls do nothing, so sales are not capped up twice and the
    // screen fade is not begun again.
    if (leaving) return;
    leaving = 1;
    if (capup && SaleItemList && SaleItemList->totalearned < earningsfloor) CapUpSales();
    if (byChoice) {
        // By choice the music returns to OrigMusicVolume, fading or not. Otherwise only a fade
        // already under way is cut short, at silence.
        CutMusicFadeOut(OrigMusicVolume);
    } else if (dofademusic) {
        CutMusicFadeOut(0);
    }
    const ScreenPtr destination = EndPageDestination();
    Game->FadeToScreen(destination, letmusicplay == 0 ? 1 : 0);
    // The hub is told of a returning scene only when it really is the destination, so an
    // overridden end page leaves the code as it was.
    if (byChoice && MainScreen == destination) HubReturnCode = HUB_RETURN_SCENE;
}

// Clearing dofademusic also means that Kill will not stop the music as an unfinished fade.
void TDialogScreen::CutMusicFadeOut(std::int32_t volume) {
    FadeMusicVolume = 0;
    fadehelper = 0;
    dofademusic = 0;
    Game->MusicSetVolume(volume, 0);
}

void TDialogScreen::FadeOut(bool withMusic) {
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 1, withMusic ? Game->MusicChannel : nullptr, 1, 0);
}

// May be called with no key pad open. It keeps the pointer and the running flag in step.
void TDialogScreen::CloseKeyPad() {
    if (keypad) keypad->Kill();
    keypad = nullptr;
    keypadisrunning = 0;
}

bool TDialogScreen::TransitionRunning() const {
    // A white fade that is armed but not yet running does not count, so the page stays usable
    // until it begins.
    return (Fade.dofadetowhite && Fade.faderunning) || Fade.dofadetoblack || Fade.crossfaderunning || leaving;
}

// ---------------------------------------------------------------- choices

void TDialogScreen::RefreshChoiceThree() {
    // While the key pad is open, choice three follows the input: off at "0", on for anything else.
    // A commission display, tested afterwards, overrides that and keeps it on.
    if (keypadisrunning && keypad) Choices.Sel3Active = keypad->userinput != kNothingTyped ? 1 : 0;
    if (commissiondisplaycheck) Choices.Sel3Active = 1;
}

// Widths come from the text stored in the page, not from the text shown after its commands. Ten
// stored characters at x 435, y 410 give a first band from 435 to 575 and 410 to 438; the second
// line starts at 422 and shares that bottom. Needs a current page and k from 1 to 4.
TDialogScreen::THitBands TDialogScreen::HitBandsOf(int k) const {
    const auto& stored = CurrentDif->Selection(k - 1);
    const auto& place = Choices.SelXYOf(k);
    const int y1 = static_cast<int>(place[0][1]);
    return {static_cast<int>(place[0][0]),
            y1,
            kHitPerCharacter * static_cast<int>(stored[0].size()),
            static_cast<int>(place[1][0]),
            static_cast<int>(place[1][1]),
            kHitPerCharacter * static_cast<int>(stored[1].size()),
            y1 + kHitHeight};
}

std::uint16_t TDialogScreen::HitChoice() const {
    if (!CurrentDif || !Game->Mouse) return 0;
    const int x = Game->Mouse->x;
    const int y = Game->Mouse->y;
    // The lowest-numbered active choice under the pointer wins, and 0 means none. Edges count as
    // hits.
    for (int k = 1; k <= TDIF_File::CHOICES; ++k) {
        if (Choices.SelActiveOf(k) == 0) continue;
        const THitBands b = HitBandsOf(k);
        const bool first = x >= b.x1 && x <= b.x1 + b.w1 && y >= b.y1 && y <= b.bottom;
        const bool second = x >= b.x2 && x <= b.x2 + b.w2 && y >= b.y2 && y <= b.bottom;
        if (first || second) return static_cast<std::uint16_t>(k);
    }
    return 0;
}

// Only reports the choice under the pointer. Selection_Is also stores it in overselection.
std::uint16_t TDialogScreen::Selection_Over() {
    RefreshChoiceThree();
    return HitChoice();
}

std::string TDialogScreen::Selection_Is() {
    RefreshChoiceThree();
    Choices.overselection = HitChoice();
    // With no choice hit the answer is the current page's own address, which a caller can read as
    // staying. Past this line CurrentDif is set, because HitChoice returns 0 without a page.
    if (Choices.overselection == 0) return CurrentDif ? CurrentDif->dif_addy : std::string();
    const int k = Choices.overselection - 1;
    // The laid-out link is used rather than the stored one, since ActivateGoBackMode may have
    // replaced it.
    if (CurrentDif->iflink[k].empty()) return Choices.SelectionOf(Choices.overselection)[2];
    // A condition takes precedence over the plain link. Qualified takes the index from 0, so
    // choice 3 is tested as 2.
    return Qualified(static_cast<std::uint16_t>(k)) != 0 ? CurrentDif->iflink[k] : CurrentDif->elselink[k];
}

std::string TDialogScreen::SpecialSelectionIs() { return CurrentDif ? CurrentDif->dif_addy : std::string(); }

// ---------------------------------------------------------------- for driven runs

bool TDialogScreen::Typing() const {
    return pageplaying != 0 && leaving == 0 && lineat < ALL_LINES_SHOWN && !TransitionRunning() && !DialogYesNO;
}

bool TDialogScreen::AwaitsPlayer() const {
    // Unlike Typing, this also waits for an active commission display to go, as the page is not
    // yet open to choices then.
    return pageplaying != 0 && lineat == ALL_LINES_SHOWN && !TransitionRunning() && !DialogYesNO &&
           !ActiveCommissionDisplay();
}

bool TDialogScreen::AdvancesOnClick() const {
    return clickanywheretoprogress != 0 || Fade.iscrossfade != 0 || Fade.isfadetoblack != 0;
}

// Gives a box that lies inside both the hit band and the drawn text, so a click in it lands on
// visible words. It uses the first line that has text; a choice with no text has no box.
bool TDialogScreen::ChoiceClickBox(int k, TChoiceBox& box) const {
    if (!CurrentDif || k < SEL_1 || k > SEL_4 || Choices.SelActiveOf(k) == 0) return false;
    const auto& shown = Choices.SelectionOf(k);
    const int line = !shown[0].empty() ? 0 : !shown[1].empty() ? 1 : -1;
    if (line < 0) return false;
    const THitBands b = HitBandsOf(k);
    const int band = line == 0 ? b.w1 : b.w2;
    // Choices are drawn in the smaller menu font until the pointer is over them.
    const int written =
        FontMenu12 ? static_cast<int>(FontMenu12->StringWidth(shown[static_cast<std::size_t>(line)])) : band;
    box.x = line == 0 ? b.x1 : b.x2;
    box.y = line == 0 ? b.y1 : b.y2;
    // Whichever is narrower: a band of 140 pixels with 80 pixels of drawn text gives 80.
    box.w = std::min(band, written);
    box.h = std::min(static_cast<int>(kChoiceSecondLine), b.bottom - box.y);
    // The box is already filled in here even when the result is false, so its contents count only
    // on true.
    return box.w > 0 && box.h > 0;
}
