// The page commands as the page player runs them, the choice conditions and the page rewards.
#include "game/scenes/dialog_screen.h"

#include <algorithm>
#include <array>

#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/sprite.h"
#include "game/hub/action_dialog.h"
#include "game/model/account.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/page_command.h"
#include "game/model/player.h"
#include "game/model/rand_if_data.h"
#include "game/model/task.h"
#include "game/scenes/key_pad_dialog.h"
#include "game/scenes/page_rules.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

// RunRandomLink puts this before a listed name and ".dif" after it, so the lists in the pages give
// bare page names.
constexpr const char* kPageFolder = "incbin::Data/dif files/";
constexpr const char* kNoComic = "No Comic Book Found.";
// The order matters: FindComicBooksName stops at the first of these she holds.
constexpr std::array<const char*, 4> COMIC_ITEMS{"Comic - TYPE A", "Comic - TYPE B", "Comic - TYPE C",
                                                 "Comic - TYPE D"};
// Counted from 0, so the name is the second entry of the item's description.
constexpr int kComicNameLine = 1;

// Story keys the item-adding command unlocks projects with.
constexpr const char* kBookKey = "Unlock Book";
// Project titles passed to ProjectOf must match in full, whereas kBookKey and kWritingProject are
// searched for as parts of a name.
constexpr const char* kTobiasRequest = "Tobias's Request";
constexpr const char* kWritingProject = "Writing";
constexpr const char* kMasterpiece = "Paint My Masterpiece!";
constexpr const char* kMasterpieceTeaser = "Paint My Masterpiece?";
constexpr const char* kComicBook = "Make My Own Comic Book";

// The STATnn commands by number: the statistic index each one changes (-1: none).
constexpr std::array<int, 11> STAT_COMMANDS{-1,
                                            TPlayer::STAT_TECHNICAL,
                                            TPlayer::STAT_SOCIAL,
                                            TPlayer::STAT_HEALTH,
                                            TPlayer::STAT_STRESS,
                                            TPlayer::STAT_INSPIRATION,
                                            TPlayer::STAT_RENOWN,
                                            -1,
                                            -1,
                                            -1,
                                            -1};

// The heroine's phone portrait by mood: picture suffix, blink strip and its timing.
struct TPhoneMood {
    int mood;
    const char* suffix;
    // nullptr for a mood that does not blink; its four timings are then not used.
    const char* strip;
    int minframe, maxframe, minwait, maxwait;
};
constexpr std::array<TPhoneMood, 4> PHONE_MOODS{{
    {1, "_MoodA", "Avatar_blink01_190x210x3", 300, 450, 1500, 3000},
    {2, "_MoodB", "Avatar_blink01_190x210x3", 300, 450, 1500, 3000},
    {3, "_MoodC", "Avatar_blink02_190x210x3", 400, 500, 2500, 5000},
    {4, "_MoodD", nullptr, 0, 0, 0, 0},
}};
// Handled before the table is searched: it takes the portrait away instead of changing it.
constexpr int kPhoneMoodGone = 5;
// The centre of the portrait, not its corner; ShowPhoneAvatar works out the strip's corner from
// it.
constexpr float kPhoneX = 700.0f;
constexpr float kPhoneY = 325.0f;
constexpr int kPhoneStripW = 190;
constexpr int kPhoneStripH = 210;
constexpr int kBlinkFrames = 3;

// Clears both flags, so the project is neither running nor open to be chosen. The pointer must not
// be null; callers check it first.
void Lock(const std::shared_ptr<TTask>& project) {
    project->active = 0;
    project->selectable = 0;
}

// A missing project is traced and gives nullptr, so a wrong title costs only its unlock as long as
// callers test the result.
std::shared_ptr<TTask> ProjectOf(const std::string& name) {
    auto found = Player->personaltasks.find(name);
    if (found == Player->personaltasks.end() || !found->second) {
        platform::Trace("The heroine has no project " + name + ".");
        return nullptr;
    }
    return found->second;
}

}  // namespace

// ---------------------------------------------------------------- scanning

std::string TDialogScreen::CheckForCommands(const std::string& text) {
    if (text.empty()) return text;
    // Scanning has side effects: commands run through runCommand while the text is read, and
    // inline tokens are answered by InlineValue. Scanning the same text twice would therefore run
    // its commands twice.
    TPageTextActions actions;
    actions.inlineValue = [this](PageInlineToken token, const std::string&) { return InlineValue(token); };
    actions.runCommand = [this](const std::string& upper, const std::string& written) {
        AdvancedCommands(upper, written);
    };
    return ScanPageText(text, actions);
}

// Some tokens stand for a value and others act on the page and return an empty text. Without a
// player or a clock, the value tokens fall back to 0 or an empty name.
std::string TDialogScreen::InlineValue(PageInlineToken token) {
    switch (token) {
        case PageInlineToken::Days: return FormatDays(GameTime ? GameTime->day : 0);
        case PageInlineToken::PlayerName: return Player ? Player->avatarname : std::string();
        case PageInlineToken::PlayerFunds: return std::to_string(Player ? Player->money : 0);
        case PageInlineToken::Mortgage:
            // Shows the debt less her cash. It is widened before subtracting: a mortgage of
            // 2,000,000,000 with funds of -1,000,000,000 gives 3,000,000,000, which does not fit
            // in 32 bits.
            return FormatMortgage(Player ? static_cast<std::int64_t>(Player->mortgage) - Player->money : 0);
        case PageInlineToken::KeyPad:
            // An earlier keypad is closed first, so that only one is open. Qualified later reads
            // the amount typed into this one.
            CloseKeyPad();
            keypad = TKeyPadDialog::Create();
            keypad->Start();
            keypadisrunning = 1;
            return "";
        case PageInlineToken::ComicName: return FindComicBooksName();
        case PageInlineToken::Commissions:
            // Only the phone call has a job list to open over the page.
            if (!CommissionDisplay) {
                platform::Trace("&COMMISSIONS& on a page without a commission display is ignored.");
                return "";
            }
            commissiondisplaycheck = 1;
            Choices.Sel3Active = 1;
            return "";
        case PageInlineToken::None: break;
    }
    return "";
}

std::string TDialogScreen::FindComicBooksName() const {
    if (!Player) return kNoComic;
    for (const char* comic : COMIC_ITEMS) {
        const auto item = Player->FindItem(comic);
        // Holding both the second and the fourth comic gives the second one's name; the rest of
        // the list is not looked at.
        if (item && item->count >= 1) return item->description[kComicNameLine];
    }
    return kNoComic;
}

// ---------------------------------------------------------------- commands

int TDialogScreen::AdvancedCommands(const std::string& upper, const std::string& written) {
    // The command is parsed in full before anything changes, so an invalid one leaves the game as
    // it was. The result is 0 either way; only the trace tells a rejected command from one that
    // ran.
    const TPageCommand command = ParsePageCommand(upper, written);
    if (!command.valid) {
        platform::Trace(command.error);
        if (command.kind == PageCommandKind::Sell) {
            platform::Trace("No sales update was performed because inputerror was set to True.");
        } else if (command.kind == PageCommandKind::RandIf && CurrentDif) {
            platform::Trace(" Failed 'Random Dif from List' routine attempt at " + CurrentDif->dif_addy);
        }
        return 0;
    }
    switch (command.kind) {
        case PageCommandKind::Back: goback = static_cast<std::uint16_t>(command.number); break;
        case PageCommandKind::Sell: MakeOffer(command); break;
        case PageCommandKind::White: ArmWhiteFade(command.number); break;
        case PageCommandKind::Black:
            // Selection counts from 0, so this is choice 1, and entry 2 is its link. It is checked
            // before the fade starts, since the fade needs a page to end on and LoadPage treats an
            // unreadable page as fatal.
            if (CurrentDif->Selection(0)[2].empty()) {
                platform::Trace("A fade to black needs the link of choice 1; " + CurrentDif->dif_addy + " has none.");
                break;
            }
            ActivateFadeToBlackMode();
            futurepage = LoadPage(CurrentDif->Selection(0)[2]);
            break;
        case PageCommandKind::Avatar: ShowPhoneAvatar(command.number); break;
        case PageCommandKind::Money:
            Player->money = SaturatedAdd(Player->money, command.number);
            // Only gains, zero included, are booked in the journal and flagged; a loss changes her
            // money alone.
            if (command.number >= 0) {
                if (Player->journal) Player->journal->AddAccount(TPlayer::CASHCODE, command.number);
                playergainedmoney = 1;
            }
            break;
        case PageCommandKind::RandIf: RunRandomLink(command); break;
        // The number indexes the table directly, so the parser must keep it between 0 and 10.
        // Number 4, for example, changes STAT_STRESS, while 0 and 7 to 10 map to -1.
        case PageCommandKind::Stat: AddToStatistic(*Player, STAT_COMMANDS[command.stat], command.number); break;
        case PageCommandKind::AddItem: AddItemCommand(command); break;
        case PageCommandKind::SubItem: SubItemCommand(command); break;
        case PageCommandKind::ChangeBackground:
            ImageLoad(command.name + ".jpg", 0);
            // The handle is moved to the middle, so the new background is placed by its centre.
            // Image is tested because the load may leave none.
            if (Image) Image->SetHandle(Image->Width() / 2.0f, Image->Height() / 2.0f);
            break;
        case PageCommandKind::CrossFade: ArmCrossFade(command.milliseconds); break;
        case PageCommandKind::Anywhere: clickanywheretoprogress = 1; break;
        // Replaces the default of 1 rather than adding to it.
        case PageCommandKind::SpendTurns: turnspassed = command.number; break;
        case PageCommandKind::PlayMusic:
            // Music that is already on is left alone. The volume is raised only from 0, and not
            // when OrigMusicVolume is 0, so that silent music stays silent.
            if (Game->Music == 0) {
                Game->MusicOn();
                if (Game->MusicVolume == 0 && OrigMusicVolume != 0) PrepMusicVolume("");
            }
            break;
        case PageCommandKind::FadeMusic:
            // At volume 0 there is nothing to fade. Otherwise the present volume becomes the
            // starting point and the progress counter goes back to 0.
            if (Game->MusicVolume > 0) {
                dofademusic = 1;
                FadeMusicVolume = Game->MusicVolume;
                fadehelper = 0;
            }
            break;
        case PageCommandKind::FadeMusicTo:
            // Only sets up the change of song: it starts from the present volume, aims at
            // OrigMusicVolume and begins again at phase 0. The fade itself is carried out tick by
            // tick elsewhere in the page player.
            fadeintosong = command.name;
            FadeMusicVolume = Game->MusicVolume;
            NewMusicVolume = OrigMusicVolume;
            fadephase = 0;
            fadehelper = 0;
            dofadeintosong = 1;
            break;
        case PageCommandKind::StopMusic:
            Game->MusicSetVolume(0, 0);
            Game->MusicOff();
            break;
        case PageCommandKind::LoadMusic:
            // Switched on first: a switch that was off would otherwise bring back the old track.
            if (OrigMusicVolume != 0) Game->MusicOn();
            PrepMusic(command.name);
            if (Game->MusicVolume == 0 && OrigMusicVolume != 0) PrepMusicVolume("");
            // A fade-out still pending for the old track would otherwise take the new one down
            // with it.
            dofademusic = 0;
            break;
        case PageCommandKind::PlaySound:
            // The speech volume is set to the sound volume for this sound. The name is only stored
            // here, not played.
            Game->SpeechSetVolume(Game->SoundVolume, 0);
            doplaysound = command.name;
            break;
        case PageCommandKind::MusicVolume:
            if (OrigMusicVolume != 0) PrepMusicVolume(command.name);
            break;
        case PageCommandKind::SoundVolume: Game->SoundSetVolume(command.number, 0); break;
        case PageCommandKind::Unknown: break;
    }
    return 0;
}

void TDialogScreen::RunRandomLink(const TPageCommand& command) {
    // Gives a choice a random page from a list, using every page once before any comes back. The
    // memory outlives the page, so the cycle goes on when the page is visited again. The list must
    // not be empty, since one of its entries is always taken.
    const int choice = command.number;
    if (choice < SEL_1 || choice > SEL_4 || !CurrentDif) {
        platform::Trace(" Failed 'Random Dif from List' routine attempt at " +
                        (CurrentDif ? CurrentDif->dif_addy : std::string()));
        return;
    }
    const int names = static_cast<int>(command.pages.size());
    // Each choice of each page keeps its own memory, sized by its list.
    auto& memory = blocked_dif_map[CurrentDif->dif_addy + "#" + std::to_string(choice)];
    if (!memory) memory = std::make_shared<TRandIfData>();
    // Old marks are kept if the list has changed length: added entries start unused and entries
    // past the end are dropped.
    memory->blocked_dif.resize(static_cast<std::size_t>(names), 0);
    std::vector<int> usable;
    for (int i = 0; i < names; ++i) {
        if (memory->blocked_dif[i] == 0) usable.push_back(i);
    }
    int chosen;
    // All pages are used up, so the marks are cleared and the page noted in last_e opens the new
    // cycle instead of a random one.
    if (usable.empty()) {
        std::fill(memory->blocked_dif.begin(), memory->blocked_dif.end(), 0);
        chosen = std::clamp(memory->last_e, 0, names - 1);
    } else {
        if (usable.size() == 1) {
            // The next cycle starts beside the last page of this one.
            const int last = usable.front();
            // With three pages and index 2 left, 3 is past the end, so last_e becomes 1; with
            // index 0 left it also becomes 1. The next cycle thus does not repeat the page just
            // shown, unless the list has only one.
            memory->last_e = last + 1 < names ? last + 1 : std::max(last - 1, 0);
        }
        platform::SeedRandomFromClock();
        chosen = usable[static_cast<std::size_t>(platform::Rand(0, static_cast<int>(usable.size()) - 1))];
    }
    const std::string link = kPageFolder + command.pages[static_cast<std::size_t>(chosen)] + ".dif";
    // The link goes into both the page and the laid-out choices, so that they agree. The page
    // counts choices from 0 and Choices counts them from 1.
    CurrentDif->Selection(choice - 1)[2] = link;
    Choices.SelectionOf(choice)[2] = link;
    memory->blocked_dif[static_cast<std::size_t>(chosen)] = 1;
    Choices.SelActiveOf(choice) = 1;
}

void TDialogScreen::ShowPhoneAvatar(int mood) {
    // Removing the portrait also drops its timer, and doing so when none is shown is harmless.
    if (mood == kPhoneMoodGone) {
        if (phoneavatar) {
            phoneavatar->AttachedSprite = nullptr;
            phoneavatar->Kill();
        }
        phoneavatar = nullptr;
        phoneavatarblinktimer = nullptr;
        return;
    }
    const TPhoneMood* row = nullptr;
    for (const TPhoneMood& candidate : PHONE_MOODS) {
        if (candidate.mood == mood) row = &candidate;
    }
    // An unknown mood, or a heroine without an outfit, leaves the portrait already shown in place;
    // it is killed only after both checks.
    if (!row) return;
    if (!Player || !Player->outfit) {
        platform::Trace("The heroine wears nothing to show on the phone.");
        return;
    }
    if (phoneavatar) phoneavatar->Kill();
    phoneavatar = TGameObject::Create(ImageBank->Find(Player->outfit->avatarname + row->suffix), kPhoneX, kPhoneY);
    // Dropped before the strip is tested, so a mood that does not blink keeps no timer from the
    // mood before.
    phoneavatarblinktimer = nullptr;
    if (!row->strip) return;
    phoneavatarblinkminframelength = row->minframe;
    phoneavatarblinkmaxframelength = row->maxframe;
    phoneavatarblinkminwait = row->minwait;
    phoneavatarblinkmaxwait = row->maxwait;
    const auto& picture = phoneavatar->image;
    // The portrait is placed by its centre but the strip by its top-left corner. For a picture of
    // 190 by 210 the corner is 700 - 95 = 605 and 325 - 105 = 220.
    const float left = kPhoneX - (picture ? picture->w / 2.0f : 0.0f);
    const float top = kPhoneY - (picture ? picture->h / 2.0f : 0.0f);
    auto strip = TSprite::Create(TGameImage::CreateAuto(Game->ImagePath + row->strip + ".png", kPhoneStripW,
                                                        kPhoneStripH, 0, kBlinkFrames, -1, 0),
                                 left, top);
    platform::SeedRandomFromClock();
    strip->SetupAnim(kBlinkFrames, platform::Rand(row->minframe, row->maxframe), 0, 0, 0, 0, 0);
    phoneavatar->AttachedSprite = strip;
    phoneavatarblinktimer = TCounter::Create(platform::Rand(row->minwait, row->maxwait), 1);
}

void TDialogScreen::AddItemCommand(const TPageCommand& command) {
    const auto item = Player->FindItem(command.name);
    if (!item) {
        platform::Trace(command.name + " is not an item the heroine can hold.");
        return;
    }
    // The count stays between 0 and maxcount: 3 held plus 5 with a maximum of 6 gives 6. A
    // negative maximum is taken as 0, because clamp needs its upper bound to be no lower than its
    // lower one.
    item->count = std::clamp(SaturatedAdd(item->count, command.number), 0, std::max(item->maxcount, 0));
    if (item->name.find(kBookKey) != std::string::npos) {
        // A book key starts one project and locks the first whose title contains the writing word;
        // the search stops there.
        if (const auto request = ProjectOf(kTobiasRequest)) request->Activate(TTask::PERSONAL);
        for (const auto& [title, project] : Player->personaltasks) {
            if (project && title.find(kWritingProject) != std::string::npos) {
                Lock(project);
                break;
            }
        }
    }
    // The key is used up by the unlock: its count goes to 0, whatever the command has just added.
    if (CheckIfKeyToMasterpieceTask(*item)) {
        if (const auto masterpiece = ProjectOf(kMasterpiece)) masterpiece->Activate(TTask::PERSONAL);
        if (const auto teaser = ProjectOf(kMasterpieceTeaser)) Lock(teaser);
        item->count = 0;
    }
    // LoadComicPersonalTask has already started the series' project and locked the general comic
    // project, which is now removed from her list.
    if (LoadComicPersonalTask(*item)) {
        if (const auto comic = ProjectOf(kComicBook)) Player->RemovePersonalTask(comic);
    }
}

void TDialogScreen::SubItemCommand(const TPageCommand& command) {
    const auto item = Player->FindItem(command.name);
    if (!item) {
        platform::Trace(command.name + " is not an item the heroine can hold.");
        return;
    }
    const std::int32_t taken = command.all ? item->count : command.number;
    // The check comes first because it also sets playergavesellables, which must happen even when
    // there is no journal.
    if (CheckIfSellableItem(*item) && Player->journal) Player->journal->AddAccount(item->name, taken);
    // The amount is widened before its sign is turned, since the lowest 32-bit number has no
    // positive counterpart. Taking 5 from 2 leaves 0, not -3.
    item->count = command.all ? 0 : std::max(SaturatedAdd(item->count, -static_cast<std::int64_t>(taken)), 0);
}

// ---------------------------------------------------------------- conditions and rewards

std::uint8_t TDialogScreen::CheckValues(std::int32_t required, std::int32_t actual, std::uint8_t atmost,
                                        const std::string& label) const {
    (void)label;  // a label for the reader of the page only
    // The leading :: reaches the free function of the same name, which this member hides.
    return ::CheckValues(required, actual, atmost != 0) ? 1 : 0;
}

// Here k counts from 0, so the paying choice is 3, the fourth on the page. This is more than a
// test: each successful call for that choice with a keypad amount lowers the mortgage again, so it
// should be called once per pick.
std::uint16_t TDialogScreen::Qualified(std::uint16_t k) {
    if (!CurrentDif || !Player || !ChoiceQualifies(*CurrentDif, k, *Player)) return 0;
    constexpr std::uint16_t kPayingChoice = SEL_4 - 1;
    if (k == kPayingChoice && keypadisrunning && keypad && keypad->userinput != "0") {
        // She pays what she typed, never more than she owes.
        const std::int32_t owed = std::max(Player->mortgage, 0);
        // With 500 owed and 800 typed, the clamp gives 500 and the mortgage ends at 0. A mortgage
        // already below 0 counts as nothing owed and stays unchanged.
        Player->mortgage -= std::clamp(keypad->Amount(), 0, owed);
    }
    return 1;
}

int TDialogScreen::GiveReward() {
    if (CurrentDif && Player) GivePageReward(*CurrentDif, *Player);
    return 0;
}

// Not a pure test: a sellable item also sets playergavesellables, and nothing here clears it
// again.
std::uint8_t TDialogScreen::CheckIfSellableItem(const TItem& item) {
    if (!IsSellableItem(item.name)) return 0;
    playergavesellables = 1;
    return 1;
}

std::uint8_t TDialogScreen::CheckIfKeyToMasterpieceTask(const TItem& item) const {
    return IsMasterpieceKey(item.name) ? 1 : 0;
}

std::uint8_t TDialogScreen::CheckIfKeyToAGradePaintingTask(const TItem& item) const {
    return IsAGradePaintingKey(item.name) ? 1 : 0;
}

// Answers whether the item belongs to a comic series, not whether a project was started: the
// result is 1 even when ProjectOf finds neither project.
std::uint8_t TDialogScreen::LoadComicPersonalTask(const TItem& item) {
    const char* series = ComicProjectOf(item.name);
    if (!series) return 0;
    if (const auto project = ProjectOf(series)) project->Activate(TTask::PERSONAL);
    if (const auto comic = ProjectOf(kComicBook)) Lock(comic);
    return 1;
}
