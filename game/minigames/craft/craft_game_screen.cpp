/*
 * Runs one visit to the picture puzzle, from building the shuffled board to paying for it. Load
 * prepares the pieces, Start brings in the music and the fade, and Logic and Draw then serve each
 * frame until a fade to the main screen ends the visit and Kill clears up. screenmode splits the
 * frame's work between play, where buttons, quit question and board are handled, and the outro,
 * which shows the result. The Escape question in DialogYesNo comes before both modes. Crafts
 * gather in crafttally during play and are added to the inventory in Kill, so the outro computes
 * its total beforehand.
 */
#include "game/minigames/craft/craft_game_screen.h"

#include <algorithm>
#include <string>

#include "framework/base/globals.h"
#include "framework/base/text_helpers.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/input.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/minigames/craft/craft_tables.h"
#include "game/minigames/exit_question.h"
#include "game/model/catalogues.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/model/shared_prompts.h"
#include "game/model/turn_cycle.h"
#include "game/music_tracks.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/keycodes.h"
#include "platform/random.h"
#include "platform/trace.h"

using namespace craft;

namespace {

constexpr const char* kBackground = "crafting_background.jpg";
constexpr const char* kFaces = "crafting_faces01";
constexpr const char* kHands = "crafting_hands01";
constexpr const char* kHighlight = "tile_highlights";
constexpr const char* kCraftToken = "Token - Crafts";
constexpr const char* kClickSound = "incbin::Data/sound/buttonclick.wav";
constexpr const char* kTurnSound = "incbin::Data/sound/wood_negative.wav";
constexpr const char* kLockSound = "incbin::Data/sound/wood_positive.wav";
constexpr const char* kQuitSound = "incbin::Data/sound/message_28.wav";
constexpr const char* kWinSound = "incbin::Data/sound/wood_positive_timer.wav";
constexpr const char* kQuitButton = "QuitButton";
constexpr const char* kOKButton = "button_ok";
constexpr float kFacesX = 158, kFacesY = 345;
constexpr int kFaceW = 178, kFaceH = 104, kFaceFrames = 5;
constexpr float kHandsX = 74, kHandsY = 523;
constexpr int kHandW = 139, kHandH = 77, kHandFrames = 5;
constexpr float kQuitX = 418, kQuitY = 535;
constexpr float kOKX = 343, kOKY = 417;
constexpr float kQuestionX = 400, kQuestionY = 300;
constexpr float kAnswerX = 361, kYesY = 352, kNoY = 422;
constexpr int kBlinkWaitMinMs = 300, kBlinkWaitMaxMs = 2000;
constexpr int kOutroWaitMs = 2000;
constexpr int kPopUpStepMs = 10;
constexpr float kTileAlpha = 0.8f, kTileScale = 0.9f;
constexpr int kPlainFlags = 0, kAutoFlags = -1;
constexpr int kTopLeft = 0, kCentred = 1;
constexpr int kOpenGL = 1;
// Colours of the numbers and of the dimmed board behind the outro.
constexpr int kDimmed = 150, kOutroInk = 246, kWhite = 255;
constexpr float kCraftsX = 439, kBonusX = 648, kNumbersY = 22;
constexpr float kBoardCraftsX = 399, kBoardCraftsY = 245;
constexpr float kTotalX = 430, kTotalY = 331;
constexpr int kTwoDigits = 10;

// Pads on the left to two characters, so 7 becomes 07 and 12 stays 12. Both the counters and the
// tile picture names are built with it.
std::string TwoDigits(int value) { return PadWithZeros(std::to_string(value), 2); }

// The number, with a "0" in front when `short_number` is below ten.
std::string LeadingZeroBy(int value, int short_number) {
    std::string text = std::to_string(value);
    if (short_number < kTwoDigits) text.insert(text.begin(), '0');
    return text;
}

// One of the crafter's faces: its five frames cut from the faces strip.
std::shared_ptr<TSprite> Face(int first) {
    auto face = TSprite::CreateFromFile(kFaces, kFacesX, kFacesY, 0, kAutoFlags);
    face->image->LoadAnim(Game->ImagePath + kFaces + ".png", kFaceW, kFaceH, first, kFaceFrames, kAutoFlags, kCentred);
    return face;
}

ChannelPtr OwnChannel() { return platform::GetAudio().AllocChannel(); }

}  // namespace

// Fills the members that Logic and Draw use without checking, such as the faces, the hands, Menu
// and outrocounter, so it has to run before the first frame. CraftCounterCounter is the exception:
// Start creates it.
int TCraftGameScreen::Load() {
    platform::Trace("Entering CraftGameScreen.Load()");
    name = "craft game";
    TScreen::Load();
    ImageLoad(kBackground, kPlainFlags);
    CraftCounters.clear();

    // The three moods lie one after another in the strip, starting at frames 0, 5 and 10.
    // Crafters_Face owns no picture of its own but points to one of these three sprites.
    Crafter_Calm = Face(0);
    Crafter_Ooo = Face(kFaceFrames);
    Crafter_Nuts = Face(2 * kFaceFrames);
    Crafters_Face = Crafter_Calm;
    platform::SeedRandomFromClock();
    blinkcounter = TCounter::Create(platform::Rand(kBlinkWaitMinMs, kBlinkWaitMaxMs), 1);
    blinkstate = 0;

    Crafters_Hands = TSprite::CreateFromFile(kHands, kHandsX, kHandsY, 0, kAutoFlags);
    Crafters_Hands->image->LoadAnim(Game->ImagePath + kHands + ".png", kHandW, kHandH, 0, kHandFrames, kAutoFlags,
                                    kTopLeft);

    // Besides the tiles this sets endlevelbonus, through ChooseTileLevel, and starts tiletally at
    // 1.
    TileLoad();
    AssignTileMatchTechBonus();

    Menu = TMenu::Create("", "buttonclick", 0, 0, 0);
    auto quit = Menu->AddNew("button_quit", "button_quit_mo", kQuitButton, 0, 0, 1);
    quit->x = kQuitX;
    quit->y = kQuitY;
    quit->SoundClick = TGameSound::Create(kClickSound, 0);
    auto ok = Menu->AddNew(kOKButton, "button_ok_mo", "", 0, 0, 1);
    ok->x = kOKX;
    ok->y = kOKY;
    // OK stays off during play. PlayTick turns it on at both places where it switches to the
    // outro.
    ok->Active = 0;
    ok->SoundClick = TGameSound::Create(kClickSound, 0);

    screenmode = MODE_PLAY;
    outro = TGameObject::Create(ImageBank->Find("crafting_outro"), 0, 0);
    if (outro->image) outro->image->MidHandle(kTopLeft);
    outrocounter = TCounter::Create(kOutroWaitMs, 0);

    // The count is taken before anything is earned, and a player without the token counts as 0.
    // DrawOutro adds this visit's crafts to it for the total on show.
    auto crafts = Player->FindItem(kCraftToken);
    players_craft_count = crafts ? static_cast<std::uint16_t>(crafts->count) : 0;

    rotatesound = TGameSound::Create(kTurnSound, 0);
    rotateChannel = OwnChannel();
    swapsound = TGameSound::Create(kTurnSound, 0);
    swapchannel = OwnChannel();
    rightspotsound = TGameSound::Create(kLockSound, 0);
    rightspotchannel = OwnChannel();
    quitsound = TGameSound::Create(kQuitSound, 0);
    Game->MusicStop();
    Game->MusicSample = MusicGettingBusy;
    winsound = TGameSound::Create(kWinSound, 0);
    winchannel = OwnChannel();
    return 0;
}

int TCraftGameScreen::TileLoad() {
    // Choosing the level also stores its bonus, so the board and the bonus belong to the same
    // draw.
    const int level = std::stoi(ChooseTileLevel());
    auto highlight = TGameImage::Create(Game->ImagePath + kHighlight + ".png", kAutoFlags, kCentred);
    for (int i = 0; i < TILES; ++i) {
        // The index runs along the rows: on the 4 by 4 board tile 6 sits in column 2, row 1.
        // Picture numbers start at 1, so on level 3 that tile uses board03_07.
        const float hx = kHomeX + kStep * static_cast<float>(i % kColumns);
        const float hy = kHomeY + kStep * static_cast<float>(i / kColumns);
        auto& tile = Tile[i];
        tile = TGameObject::Create(ImageBank->Find("board" + TwoDigits(level) + "_" + TwoDigits(i + 1)), hx, hy);
        // ox and oy record where the tile belongs. The shuffle exchanges x and y but leaves these
        // alone, so the home place stays known.
        tile->ox = hx;
        tile->oy = hy;
        tile->Alpha = kTileAlpha;
        tile->SetScaleXY(kTileScale, kTileScale);
        tile->active = 1;
        tile->AttachedSprite = TSprite::Create(highlight, hx, hy);
        tile->AttachedSprite->SetScaleXY(kTileScale, kTileScale);
    }
    RandomizeTiles();
    return 0;
}

std::string TCraftGameScreen::ChooseTileLevel() {
    // The board's level stays on the boards there are, whatever level is stored.
    int top = std::clamp(Player->level, kLowestLevel, kHighestLevel);
    // Inspiration raises the lowest level that can be drawn and poor health pulls it back. With a
    // top of 8 and both ratios at 0.5, inspiration gives 1 + 4 = 5 and health makes that 2.5, cut
    // to 2, where the level limits allow these values.
    int bottom = kLowestLevel;
    if (Player->inspiration != 0) {
        const float inspired = 1.0f + static_cast<float>(top) * Ratio(static_cast<float>(Player->inspiration),
                                                                      static_cast<float>(Player->maxinspiration));
        // The added 1 can carry the result past the top level: full inspiration with a top of 8
        // gives 9. It is capped before health scales it.
        bottom = std::min(static_cast<int>(inspired), kHighestLevel);
        bottom = static_cast<int>(static_cast<float>(bottom) *
                                  Ratio(static_cast<float>(Player->Health), static_cast<float>(Player->maxhealth)));
        // Low health can shrink the product to 0 after the cut to a whole number, so the bottom is
        // brought back to a level that has a board.
        bottom = std::clamp(bottom, kLowestLevel, kHighestLevel);
    }
    if (Player->Health < kTiredHealth) top = kTiredLevel;
    platform::SeedRandomFromClock();
    const std::string level = std::to_string(platform::Rand(bottom, top));
    // The bonus has to follow the level actually drawn, not the range it came from.
    AssignEndLevelBonus(level);
    return level;
}

int TCraftGameScreen::AssignEndLevelBonus(const std::string& level) {
    // The clamp keeps the table index in range, with the lowest level at element 0. Text that does
    // not start with a number makes stoi throw.
    const int value = std::clamp(std::stoi(level), kLowestLevel, kHighestLevel);
    endlevelbonus = kEndLevelBonus[static_cast<std::size_t>(value - kLowestLevel)];
    return 0;
}

int TCraftGameScreen::AssignTileMatchTechBonus() {
    tilevalue = 1;
    // The name is assigned afresh before the digit is appended, so a second visit does not
    // lengthen it. With a tile value of 1 it becomes crafts_counter01.
    CraftCounterName = "crafts_counter0";
    CraftCounterName += std::to_string(tilevalue);
    return 0;
}

int TCraftGameScreen::RandomizeTiles() {
    // Starts at 1, as does the draw of the partner, so tile 0 keeps its home place.
    for (int i = 1; i < TILES; ++i) {
        platform::SeedRandomFromClock();
        auto& tile = *Tile[i];
        // Each tile leaves for a place in another row and another column.
        int j = 0;
        // Comparing floats exactly works here because places are exchanged whole, never
        // recalculated: tiles in one column hold the same x. The loop can end because at least
        // eight movable tiles lie outside any given row and column.
        do {
            j = platform::Rand(1, TILES - 1);
        } while (Tile[j]->x == tile.x || Tile[j]->y == tile.y);
        std::swap(tile.x, Tile[j]->x);
        std::swap(tile.y, Tile[j]->y);
        tile.Rotation = 0;
    }
    // The highlights are placed after all the swaps, since a tile already handled can be moved
    // again as the partner of a later one.
    for (int i = 1; i < TILES; ++i) {
        auto& tile = *Tile[i];
        tile.AttachedSprite->SetPosition(tile.x, tile.y);
        tile.AttachedSprite->SetScaleXY(tile.ScaleX, tile.ScaleY);
    }
    // The first tile never moves: it shows where the picture starts.
    auto& first = *Tile[0];
    first.active = 0;
    first.SetGlow(0, 0, 1, 0, 1);
    first.Alpha = 1;
    first.SetScaleXY(1, 1);
    first.AttachedSprite->SetScaleXY(1, 1);
    first.AttachedSprite->SetPosition(first.x, first.y);
    // The fixed tile counts as placed from the start, so the other fifteen bring the tally to the
    // 16 that GiveReward requires for the bonus.
    tiletally = 1;
    return 0;
}

int TCraftGameScreen::Start() {
    TScreen::Start();
    CraftCounterCounter = TCounter::Create(kPopUpStepMs, 1);
    Game->MusicPlay(1);
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    // The Escape key asks this screen's own question.
    Game->IgnoreEscapeKey = 1;
    Game->SetDriver(kOpenGL);
    return 0;
}

int TCraftGameScreen::Logic() {
    // While the Escape question reports that it has the tick, neither mode advances: no clicks
    // reach the board and no counter is managed here.
    if (ManageExitQuestion(DialogYesNo)) return 0;
    return MainLogic();
}

int TCraftGameScreen::Draw() {
    if (!DialogYesNo) return MainDraw();
    DrawExitQuestion(*DialogYesNo);
    return 0;
}

int TCraftGameScreen::MainLogic() {
    TScreen::Logic();
    if (screenmode == MODE_PLAY) {
        PlayTick();
    } else if (screenmode == MODE_OUTRO) {
        OutroTick();
    }
    return 0;
}

void TCraftGameScreen::PlayTick() {
    // An open quit question takes the whole tick. The return below keeps clicks meant for Yes or
    // No from also reaching the board or the main menu.
    if (QuitYesNo) {
        QuitYesNo->Manage();
        if (shift->Manage(QuitYesNo, 1) == 1) {
            if (shift->name == "YES") {
                CloseQuitQuestion();
                // didquit outlives the question's menu, which is closed by now. OutroTick uses it
                // to leave without waiting for OK, DrawOutro to hide the totals, and Kill to
                // withhold the reward.
                didquit = 1;
                Menu->FindButton(kQuitButton)->Active = 0;
                Menu->FindButton(kOKButton)->Active = 1;
                screenmode = MODE_OUTRO;
            } else if (shift->name == "NO") {
                CloseQuitQuestion();
            }
        }
        return;
    }
    if (shift->Manage(Menu, 1) == 1 && shift->name == UpperCase(kQuitButton)) OpenQuitQuestion();
    ManageBlinkingAnimation();
    ManageCraftCounters();
    // The result is taken anew each tick, so TileSwapMain has to keep returning true until the
    // wait is over. Until it does, the short circuit below leaves outrocounter unmanaged.
    gameover = TileSwapMain() ? 1 : 0;
    if (gameover == 1 && outrocounter->Manage() == 1) {
        screenmode = MODE_OUTRO;
        Menu->FindButton(kOKButton)->Active = 1;
        // The outro no longer calls the blinking code, so the face is put on its first frame here
        // instead of staying in the middle of a blink.
        Crafters_Face->StopAnim();
        Crafters_Face->ImageFrame = 0;
        Game->GameSoundPlay(winchannel, winsound, 0);
    }
}

// After a quit the fade is requested without any click; otherwise the outro waits for OK. Pop-ups
// still under way go on being managed meanwhile. Nothing is paid here, as that is left to Kill.
void TCraftGameScreen::OutroTick() {
    if (didquit == 1) Game->FadeToScreen(MainScreen);
    if (shift->Manage(Menu, 1) == 1) {
        if (shift->name == UpperCase(kOKButton)) Game->FadeToScreen(MainScreen);
    } else {
        ManageCraftCounters();
    }
}

void TCraftGameScreen::OpenQuitQuestion() {
    QuitYesNoWindow = TGameObject::Create(ImageBank->Find("crafting_quit"), kQuestionX, kQuestionY);
    // A non-null QuitYesNo is what marks the question as open: PlayTick, MainDraw and Kill all
    // test it.
    QuitYesNo = TMenu::Create("", "buttonclick", 0, 0, 0);
    for (const auto& [picture, y] : {std::pair{"Yes", kYesY}, std::pair{"No", kNoY}}) {
        auto button = QuitYesNo->AddNew(picture, std::string(picture) + "MO", "", 0, 0, 1);
        button->x = kAnswerX;
        button->y = y;
        button->SoundClick = TGameSound::Create(kClickSound, 0);
    }
    ChannelPtr channel = OwnChannel();
    Game->GameSoundPlay(channel, quitsound, 0);
}

// Does nothing for parts that are already gone, so Kill can call it whether or not the question
// was open.
void TCraftGameScreen::CloseQuitQuestion() {
    if (QuitYesNo) QuitYesNo->Kill();
    QuitYesNo.reset();
    if (QuitYesNoWindow) QuitYesNoWindow->Kill();
    QuitYesNoWindow.reset();
}

int TCraftGameScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.Cls();
    gfx.SetBlend(platform::ALPHABLEND);
    if (screenmode == MODE_OUTRO) {
        DrawOutro();
        return 0;
    }
    if (Image) gfx.DrawImage(*Image, 0, 0);
    // Later drawing covers earlier drawing, so the order runs from the board through crafter,
    // pop-ups and buttons to the quit question, which must lie on top.
    for (const auto& tile : Tile) {
        if (!tile) continue;
        tile->Draw();
        if (tile->AttachedSprite) tile->AttachedSprite->Draw();
    }
    Crafters_Face->Draw();
    Crafters_Hands->Draw();
    for (const auto& popup : CraftCounters) popup->Draw();
    Menu->Draw(0, 0);
    if (QuitYesNo) {
        if (QuitYesNoWindow) QuitYesNoWindow->Draw();
        QuitYesNo->Draw(0, 0);
    }
    gfx.SetColor(kWhite, kWhite, kWhite);
    FontMenu18->Draw(TwoDigits(crafttally), kCraftsX, kNumbersY, 0, 0, 0, 0, 0);
    FontMenu18->Draw(TwoDigits(endlevelbonus), kBonusX, kNumbersY, 0, 0, 0, 0, 0);
    return 0;
}

void TCraftGameScreen::DrawOutro() {
    auto& gfx = platform::GetGraphics();
    // The grey stays in force until the colour is set back to white, so background, crafter and
    // tiles appear dimmed behind the outro picture.
    gfx.SetColor(kDimmed, kDimmed, kDimmed);
    for (const auto& popup : CraftCounters) popup->Draw();
    if (Image) gfx.DrawImage(*Image, 0, 0);
    Crafters_Face->Draw();
    Crafters_Hands->Draw();
    for (const auto& tile : Tile) {
        if (tile) tile->Draw();
    }
    gfx.SetColor(kWhite, kWhite, kWhite);
    outro->Draw();
    // A quit pays nothing, so neither the totals nor the OK button is shown while the screen
    // fades.
    if (didquit == 1) return;
    Menu->Draw(0, 0);
    gfx.SetColor(kOutroInk, kOutroInk, kOutroInk);
    // With 12 crafts held at the start, a tally of 15 and a bonus of 10, the board line reads 25
    // and the total 37.
    const int board = crafttally + endlevelbonus;
    const int total = players_craft_count + crafttally + endlevelbonus;
    const std::string board_text = LeadingZeroBy(board, crafttally);
    const std::string total_text = LeadingZeroBy(total, players_craft_count + crafttally);
    FontMenu24->Draw(board_text, kBoardCraftsX, kBoardCraftsY, 0, 0, 0, 0, 0);
    FontMenu24->Draw(total_text, kTotalX, kTotalY, 0, 0, 0, 0, 0);
    // The drawing colour is shared state, so it goes back to white to keep the ink from tinting
    // whatever is drawn next.
    gfx.SetColor(kWhite, kWhite, kWhite);
}

int TCraftGameScreen::Kill() {
    platform::Trace("Entering CraftGameScreen.Kill()");
    gameover = 0;
    rotationinprogress = 0;
    screenmode = MODE_IDLE;
    blinkstate = 0;
    CraftCounters.clear();
    CraftCounterCounter.reset();
    outrocounter.reset();
    // A confirmed quit, or a quit question still open when the Escape question left, pays
    // nothing.
    const bool pays = didquit == 0 && !QuitYesNo;
    // Cleared for the next visit, which is possible only because pays has already been worked out.
    // The same holds for closing the quit question below.
    didquit = 0;
    for (auto& tile : Tile) {
        if (tile) tile->Kill();
        tile.reset();
    }
    CloseQuitQuestion();
    // GiveReward reads crafttally and tiletally, so it has to run before they are zeroed.
    if (pays) GiveReward();
    crafttally = 0;
    tiletally = 0;
    // Time passes on every way out, with or without a reward.
    PassTheTime(0, 1);
    // NOTCHOSEN is 16, one past the last tile index, so it can never be mistaken for a tile.
    t1e = t2e = pte = rt = NOTCHOSEN;
    mousepressed = PRESSED_NONE;
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
    Crafter_Calm.reset();
    Crafter_Ooo.reset();
    Crafter_Nuts.reset();
    Crafters_Face.reset();
    Crafters_Hands.reset();
    blinkcounter.reset();
    if (outro) outro->Kill();
    outro.reset();
    rotatesound.reset();
    swapsound.reset();
    rightspotsound.reset();
    quitsound.reset();
    winsound.reset();
    // Each channel is stopped before its pointer is dropped; a null one is skipped.
    for (auto* channel : {&rotateChannel, &swapchannel, &rightspotchannel, &winchannel}) {
        if (*channel) (*channel)->Stop();
        channel->reset();
    }
    TScreen::Kill();
    return 0;
}

// Adds the crafts to the player's existing token entry, or makes an entry from the item table when
// there is none. If the table or the token's model is missing, it leaves the inventory unchanged.
int TCraftGameScreen::GiveReward() {
    if (!Player) return 0;
    auto crafts = Player->FindItem(kCraftToken);
    if (!crafts) {
        auto model = itemmap ? itemmap->find(kCraftToken) : TItemMap::iterator{};
        // The null check comes first, so the placeholder iterator made for a missing table is
        // never compared.
        if (!itemmap || model == itemmap->end()) {
            platform::Trace("CraftGameScreen: no Token - Crafts in the item table; nothing paid");
            return 0;
        }
        crafts = CopyItem(model->second);
        Player->inventory[kCraftToken] = crafts;
    }
    crafts->count += crafttally;
    // An unfinished board still pays its tally. A tally of 9 with ten tiles placed adds 9, while
    // 15 with all sixteen placed and a bonus of 10 adds 25.
    if (tiletally == TILES) crafts->count += endlevelbonus;
    return 0;
}
