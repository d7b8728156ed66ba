/*
 * Builds the memory-match board on entry, routes each tick and frame to either the play or the
 * Escape question, and settles the visit on leaving. Load clears the visit's state first, then
 * rolls the grade, places the slots, deals the cards and sets the clock. Kill runs the other way
 * round: it pays from the counts, wipes them, lets a turn pass and only then drops the objects.
 * The pictures of cards and figures come from objects that outlive the visit, so the screen refers
 * to them and does not load them itself.
 */
#include "game/minigames/memory_match/memory_match_screen.h"

#include "framework/base/globals.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/input.h"
#include "framework/shell/picture_preparer.h"
#include "framework/toolkit/animation.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/go_pop_up.h"
#include "framework/toolkit/menu.h"
#include "game/hub/action_dialog.h"
#include "game/minigames/exit_question.h"
#include "game/minigames/memory_match/card.h"
#include "game/minigames/memory_match/memory_match_tables.h"
#include "game/model/player.h"
#include "game/model/shared_prompts.h"
#include "game/model/turn_cycle.h"
#include "game/music_tracks.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"
#include "platform/random.h"
#include "platform/trace.h"

using namespace memory_match;

namespace {

constexpr const char* kBackground = "memorymatch_background.jpg";
constexpr const char* kClickSound = "incbin::Data/sound/buttonclick.wav";
constexpr const char* kPauseSound = "incbin::Data/sound/message_28.wav";
constexpr const char* kMatchSound = "incbin::Data/sound/wood_positive.wav";
constexpr const char* kMissSound = "incbin::Data/sound/wood_negative.wav";
// Same order as the grade constants: index 0 is no grade, 1 is C, 2 is B and 3 is A.
constexpr std::array<const char*, 4> kBackboards{"backboards_NONE", "backboards_C", "backboards_B", "backboards_A"};
constexpr float kBackboardX = 274.0f, kBackboardY = 298.2f;
constexpr float kMaskX = 503.0f;
constexpr float kTimerButtonX = 517.0f, kTimerButtonY = 14.0f;
constexpr float kResumeX = 89.0f, kPauseQuitX = 290.0f, kPauseButtonsY = 360.0f;
constexpr float kQuitAnswerX = 331.0f, kNoY = 352.0f, kYesY = 422.0f;
constexpr float kSignX = 400.0f, kSignY = 300.0f;
constexpr int kReadyMs = 2000, kGoMs = 1000;
constexpr int kSecondMs = 1000;
constexpr int kBlinkWaitMinMs = 300, kBlinkWaitMaxMs = 2000;
constexpr int kAutoFlags = -1;
constexpr int kTopLeft = 0;
constexpr int kOpenGL = 1;

std::shared_ptr<TGameObject> BankObject(const std::string& picture, float x, float y) {
    return TGameObject::Create(ImageBank->Find(picture), x, y);
}

// A bank picture shown from its top-left corner, hidden until asked for.
std::shared_ptr<TGameObject> Panel(const std::string& picture, float x, float y) {
    auto panel = BankObject(picture, x, y);
    if (panel->image) panel->image->MidHandle(kTopLeft);
    return panel;
}

// The mouse-over picture is derived from the base name, so "timer_pause" needs a "timer_pause_mo"
// beside it. With clicks false the button gets no click sound here, as for the two timer buttons.
std::shared_ptr<TButton> AddButton(TMenu& menu, const std::string& picture, const std::string& name, float x, float y,
                                   bool clicks) {
    auto button = menu.AddNew(picture, picture + "_mo", name, 0, 0, 1);
    button->x = x;
    button->y = y;
    if (clicks) button->SoundClick = TGameSound::Create(kClickSound, 0);
    return button;
}

// The cards and figures are loaded once for the whole run: the Load says it uses them, so that
// the fade towards the game gets them ready as it does the pictures the Load loads.
void Borrow(const std::shared_ptr<TSprite>& sprite) {
    // CopyCard leaves the image unset when a face has no model, so the image is tested as well as
    // the sprite.
    if (sprite && sprite->image && Game->Pictures) Game->Pictures->Uses(sprite->image->image);
}

// Both flags are cleared, so whatever brings the button back has to set both again.
void Hide(const std::shared_ptr<TButton>& button) {
    button->Active = 0;
    button->visible = 0;
}

// Takes the pointer by reference and empties it, so a second call finds null and does nothing.
void KillAndDrop(std::shared_ptr<TGameObject>& object) {
    if (object) object->Kill();
    object.reset();
}

void KillAndDrop(std::shared_ptr<TMenu>& menu) {
    if (menu) menu->Kill();
    menu.reset();
}

}  // namespace

int TMemoryMatchScreen::Load() {
    platform::Trace("Entering MemoryMatchScreen.Load()");
    name = "memory match";
    Game->MusicStop();
    platform::SeedRandomFromClock();
    // Has to come before the grade roll and the ready sequence below: it zeroes be, picswon,
    // rewardgiven and runreadysequence, which those steps set.
    ResetVisit();

    ImageLoad(kBackground, kAutoFlags);

    mask_strip = Panel("mm_mask01", kMaskX, 0);
    pausescreen = Panel("pause_screen", 0, 0);
    pausescreen->visible = 0;
    quitscreen = Panel("matching_quit", 0, 0);
    quitscreen->visible = 0;
    for (std::size_t i = 0; i < backboards.size(); ++i) {
        backboards[i] = BankObject(kBackboards[i], kBackboardX, kBackboardY);
    }

    Menu = TMenu::Create("", "", 0, 0, 0);
    AddButton(*Menu, "timer_pause", "", kTimerButtonX, kTimerButtonY, false);
    // Lies on exactly the same spot as the pause button, so one of the two is hidden from the
    // start.
    Hide(AddButton(*Menu, "timer_play", "", kTimerButtonX, kTimerButtonY, false));
    PauseMenu = TMenu::Create("", "", 0, 0, 0);
    PauseMenu->AcceptInput = 0;
    Hide(AddButton(*PauseMenu, "button_play", "BUTTON_RESUME", kResumeX, kPauseButtonsY, true));
    Hide(AddButton(*PauseMenu, "button_quit", "", kPauseQuitX, kPauseButtonsY, true));
    pausedialogsound = TGameSound::Create(kPauseSound, 0);
    pausedialogchannel = platform::GetAudio().AllocChannel();
    QuitMenu = TMenu::Create("", "", 0, 0, 0);
    QuitMenu->AcceptInput = 0;
    Hide(AddButton(*QuitMenu, "button_no", "", kQuitAnswerX, kNoY, true));
    Hide(AddButton(*QuitMenu, "button_yes", "", kQuitAnswerX, kYesY, true));

    DetermineTokenBonus();

    for (int slot = 0; slot < SLOTS; ++slot) {
        // Slots run left to right, then down. Slot 7 is column 2 of row 1, so x = 42 + 90 * 2 =
        // 222 and y = 50 + 125 * 1 = 175. CopyCard reads these places, so they are filled before
        // LoadCards runs.
        coords[slot] = {kBoardX + kColumnStep * static_cast<float>(slot % kColumns),
                        kBoardY + kRowStep * static_cast<float>(slot / kColumns)};
    }
    LoadCards();

    flipsound = TGameSound::Create(kClickSound, 0);
    flipchannel = platform::GetAudio().AllocChannel();
    matchsound = TGameSound::Create(kMatchSound, 0);
    matchchannel = platform::GetAudio().AllocChannel();
    mismatchsound = TGameSound::Create(kMissSound, 0);
    mismatchchannel = platform::GetAudio().AllocChannel();

    // The figures are shared for the whole run: the screen only borrows them.
    avatarcalm = MemoryGirl1;
    avataroo = MemoryGirl2;
    avatarnuts = MemoryGirl3;
    platform::SeedRandomFromClock();
    blinkcounter = TCounter::Create(platform::Rand(kBlinkWaitMinMs, kBlinkWaitMaxMs), 0);
    drawing = MemoryBook1;
    pencilflip = MemoryBook2;
    erasing = MemoryBook3;
    for (const auto& figure : {avatarcalm, avataroo, avatarnuts, drawing, pencilflip, erasing}) Borrow(figure);

    // Blank cards, so that both picks point at an object before anything has been turned.
    firstpick = std::make_shared<TCard>();
    secondpick = std::make_shared<TCard>();

    LoadTime();
    timer = TCounter::Create(kSecondMs, 1);
    blinkcounter->Activate();

    ready = BankObject("matching_ready", kSignX, kSignY);
    go = BankObject("matching_go", kSignX, kSignY);
    readysequence = TAnimation::Create(kReadyMs, 0, 0, 0);
    readysequence->AddPhase(kGoMs);
    readysequence->Start();
    runreadysequence = 1;

    techpointlist.clear();
    // Only chosen here; Start is what sets it playing.
    Game->MusicSample = MusicGettingBusy;
    return 0;
}

// Deals by drawing again until a face turns up that has been used fewer than two times. Ten faces
// twice each fill the 20 slots exactly, so a free face remains for every slot; with more than
// twice as many slots as faces the inner loop would never end.
int TMemoryMatchScreen::LoadCards() {
    std::array<int, kFirstFaces> used{};
    for (int slot = 0; slot < SLOTS; ++slot) {
        card[slot] = std::make_shared<TCard>();
        card[slot]->sp = std::make_shared<TSprite>();
        card[slot]->sp->active = 1;
        card[slot]->sp->visible = 1;
        int face = 0;
        do {
            face = platform::Rand(0, kFirstFaces - 1);
        } while (used[face] >= 2);
        ++used[face];
        // Replaced after counting, so both cards of a face get the same level face.
        for (const auto& change : kLevelFaces) {
            // Replacements are numbered from 10 up and no rule looks for such a face, so a swapped
            // card is not swapped again. At level 5 a drawn 5 becomes 12, while a drawn 1 stays as
            // it is until level 8.
            if (Player->level >= change.level && face == change.face) face = change.replacement;
        }
        CopyCard(static_cast<std::uint16_t>(slot), static_cast<std::uint16_t>(face));
        // Comes after CopyCard, which gives the sprite the image to be registered.
        Borrow(card[slot]->sp);
    }
    return 0;
}

// Gives the slot's own sprite the picture of a model card. Faces 0 to 9 are read from CardFaces
// and the rest from LevelCardFaces, counted from 10, so face 12 is its entry 2. Without a model
// the card has no picture or name from here but still gets its place and id.
int TMemoryMatchScreen::CopyCard(std::uint16_t slot, std::uint16_t face) {
    const auto& model = face < kFirstFaces ? CardFaces[face] : LevelCardFaces[face - kFirstFaces];
    auto& target = *card[slot];
    if (model && model->sp) {
        target.sp->image = model->sp->image;
        target.sp->w = model->sp->w;
        target.sp->h = model->sp->h;
        target.name = model->name;
    }
    target.sp->x = coords[slot][0];
    target.sp->y = coords[slot][1];
    // The id is the slot and so differs on every card, while the name is shared by both cards of a
    // face.
    target.id = slot;
    target.allframes = TCard::FRAMES;
    // The screen sets the drawing alpha of a card itself, for the pair fade.
    target.sp->UseAlpha = 0;
    return 0;
}

// Health 80 gives 45 seconds, 60 gives 35 and 40 gives 25. ResetVisit does not touch time, so this
// call is what sets it for each visit.
int TMemoryMatchScreen::LoadTime() {
    time = TimeForHealth(Player->Health);
    return 0;
}

int TMemoryMatchScreen::Start() {
    TScreen::Start();
    Game->MusicPlay(1);
    // The Escape key asks this screen's own question.
    Game->IgnoreEscapeKey = 1;
    Game->SetDriver(kOpenGL);
    return 0;
}

int TMemoryMatchScreen::Logic() {
    // A true result ends the tick here, so MainLogic gets no turn while the question holds the
    // screen.
    if (ManageExitQuestion(DialogYesNo)) return 0;
    return MainLogic();
}

int TMemoryMatchScreen::Draw() {
    if (!DialogYesNo) return MainDraw();
    DrawExitQuestion(*DialogYesNo);
    return 0;
}

int TMemoryMatchScreen::Kill() {
    platform::Trace("Entering MemoryMatchScreen.Kill()");
    // Must stay ahead of ResetVisit, which zeroes the score, be, picswon, matchesmade and
    // InspireReward that the payment reads.
    PayRewards();
    ResetVisit();
    // Not tied to how the visit ended: a turn passes even when she quit.
    PassTheTime(0, 1);
    if (timer) timer->Stop();
    DropVisit();
    Game->MusicStop();
    TScreen::Kill();
    return 0;
}

// Everything a visit counts; force_b_reward is kept for the whole run. The result dialog's and
// the question's flags are cleared too: a visit left through the Escape question while either
// was open must not start the next visit inside it.
void TMemoryMatchScreen::ResetVisit() {
    // didquit is not among these; PayRewards clears it once it has read it.
    be = score = picswon = matchesmade = twomatches = 0;
    runningtwoflips = 0;
    runfade = roundover = 0;
    InspireReward = 0;
    avs = FACE_CALM;
    waitloops = countloops = 0;
    pausecards = totalflipped = drawtechpoint = 0;
    drawallclearsign = drawtimeoutsign = 0;
    rewardgiven = 0;
    paused = 0;
    dbs = HAND_IDLE;
    runfinish = 0;
    runreadysequence = 0;
    pressedover = 0;
    p1 = p2 = 0;
    faderate = 0.04f;
}

void TMemoryMatchScreen::DropVisit() {
    firstpick.reset();
    secondpick.reset();
    // The figures belong to the whole run; the next visit borrows them again.
    avatarcalm.reset();
    avataroo.reset();
    avatarnuts.reset();
    drawing.reset();
    pencilflip.reset();
    erasing.reset();
    blinkcounter.reset();
    timer.reset();
    allclearcounter.reset();
    timeoutcounter.reset();
    KillAndDrop(allclearsign);
    KillAndDrop(timeoutsign);
    KillAndDrop(ready);
    KillAndDrop(go);
    techpointlist.clear();
    techpoint.reset();
    readysequence.reset();
    for (auto& board : backboards) KillAndDrop(board);
    for (auto& slot : card) {
        // A card's sprite was made in LoadCards for this visit alone, so it is killed, whereas the
        // figures above are only let go.
        if (slot && slot->sp) slot->sp->Kill();
        slot.reset();
    }
    // A visit can end with either dialog still open, so both are closed here if present.
    if (FinishDialog) FinishDialog->Kill();
    FinishDialog.reset();
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
    KillAndDrop(pausescreen);
    KillAndDrop(PauseMenu);
    KillAndDrop(quitscreen);
    KillAndDrop(QuitMenu);
    KillAndDrop(mask_strip);
    flipsound.reset();
    matchsound.reset();
    mismatchsound.reset();
    pausedialogsound.reset();
    // Goes through the addresses of the members, not copies, so that reset empties the members
    // themselves. Each channel is stopped first, since no pointer to it is left here afterwards.
    for (auto* channel : {&flipchannel, &matchchannel, &mismatchchannel, &pausedialogchannel}) {
        if (*channel) (*channel)->Stop();
        channel->reset();
    }
}
