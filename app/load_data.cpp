#include "app/load_data.h"

#include <memory>
#include <string>
#include <string_view>

#include "app/load_tables.h"
#include "app/run_hooks.h"
#include "app/screen_pictures.h"
#include "framework/base/draw_helpers.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/game_image.h"
#include "framework/shell/image_bank.h"
#include "framework/shell/ini_file.h"
#include "framework/shell/profile.h"
#include "framework/shell/sound_bank.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/loading_bar.h"
#include "framework/toolkit/loading_screen.h"
#include "framework/toolkit/sprite.h"
#include "game/game_start.h"
#include "game/screens/title_screen.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/trace.h"

namespace {

using load_tables::Handle;

constexpr int kLoadingSteps = 51;
constexpr int kBarFromBottom = 85;
constexpr int kButtonFromBottom = 94;
constexpr int kCardFaces = 15;
constexpr int kCardFrames = 13;
constexpr int kCardW = 96;
constexpr int kCardH = 130;
constexpr int kFigureW = 300;
constexpr int kFigureH = 430;
constexpr float kFigureX = 500.0f;
constexpr float kFigureY = 145.0f;
constexpr int kDefaultFlags = -1;
constexpr int kTopLeft = 0;
constexpr int kCentre = 1;
constexpr int kPointers = 9;
constexpr const char* kFirstPointer = "pointer01";

void ClearToBlackAndShow() { ClearAndFlipScreen(0, 0, 0); }

// The model's loaders step after each table and each directory; the bar's steps sit where the
// loading always put them: two after the professional table, none after the last directory.
constexpr int kProfessionalTable = 4;  // after the item table and the basic and premium tasks
constexpr int kDirectories = 6;

void LoadTables() {
    int table = 0;
    LoadDataTables([&table] {
        Game->MoveBar();
        if (++table == kProfessionalTable) Game->MoveBar();
    });
}

void LoadDirectories() {
    int directory = 0;
    LoadDialogDirectories([&directory] {
        if (++directory < kDirectories) Game->MoveBar();
    });
}

void LoadBankPicture(const load_tables::PictureLoad& load) {
    const std::string name(load.name);
    const int mid = load.handle == Handle::Centre ? kCentre : kTopLeft;
    if (load.cells > 0) {
        ImageBank->LoadAnim(name, load.cell_w, load.cell_h, 0, load.cells, kDefaultFlags, mid);
    } else {
        ImageBank->Load(name, load.keyed ? name : std::string(), kDefaultFlags, mid);
    }
}

// The profile named in the options file, read through the game's hooks; a missing file is
// written as a new game first, so it holds one. A name whose file can be neither read nor
// written counts as no profile.
void LoadLastProfile() {
    const std::string name = SafeProfileName(Game->ProfileName);
    if (name.empty()) {
        Game->Mouse->Load(kFirstPointer);
        return;
    }
    auto profile = TProfile::Create(name);
    Game->CurrentProfile = profile;
    profile->SaveUserFunction = SaveProfileExtra;
    profile->LoadUserFunction = LoadProfileExtra;
    // The creation hook is not installed yet, so nothing has made a heroine for this profile:
    // a file about to be written from it needs one.
    if (!platform::DiskFileExists(ProfileFilePath(name))) NewPlayerInWorkClothes(*profile);
    profile->Load();
    if (!platform::DiskFileExists(ProfileFilePath(name))) {
        // Its file could be neither read nor made (the save has said so): no profile, and the
        // options forget the name, or every start would meet it again.
        Game->CurrentProfile.reset();
        Game->ProfileName.clear();
        Game->IniUpdate(1);
        Game->Mouse->Load(kFirstPointer);
        return;
    }
    Game->IniUpdate(1);
    Game->Mouse->Load(PointerPictureName(GameTime ? GameTime->me : 0));
}

// A sprite of the whole picture, whose picture is then replaced by cells of the same file.
std::shared_ptr<TSprite> FigureSprite(const std::string& name, float x, float y, int first, int count, int cell_w,
                                      int cell_h) {
    auto sprite = TSprite::CreateFromFile(name, x, y, 0, kDefaultFlags);
    sprite->image->LoadAnim(Game->ImagePath + name + ".png", cell_w, cell_h, first, count, kDefaultFlags, kTopLeft);
    return sprite;
}

std::string CardFaceName(int face) { return (face < 10 ? "mm0" : "mm") + std::to_string(face) + "_96x130x13"; }

}  // namespace

int LoadData() {
    platform::Trace("Entering LoadData()");
    auto& input = platform::GetInput();
    input.ShowSystemPointer(true);
    platform::SetAutoMidHandle(true);
    ClearToBlackAndShow();

    auto loading = GameLoadingScreen();
    loading->SpecialLoad("loadingscreen.jpg", "loadingbar.png", "loading.png");
    loading->LoadingBar->Centre(ScreenHeight - kBarFromBottom);
    loading->SetSteps(kLoadingSteps);
    loading->SetClickHereButton("clickhere", "clickhereMO", "buttonMO", "buttonclick",
                                ScreenHeight - kButtonFromBottom);
    loading->ClickHereButton->SetShadow(1, 3.0f, 3.0f, 0.4f);
    loading->Draw();
    loading->Destination = TitleScreen.Base();
    Game->MoveBar();
    MarkStage("loading-screen");

    // From here every picture gets the handle its loader gives it.
    platform::SetAutoMidHandle(false);
    LoadTables();
    MarkStage("tables");
    LoadSounds();
    LoadResultSounds();
    Game->MoveBar();
    MarkStage("sounds");
    LoadImages();
    Player->Init(0);
    Game->MoveBar();
    TitleScreen->Load();
    // Its textures are made while the bar runs, not in the title's first frame.
    if (TitleScreen->Image) PrecacheImage(*TitleScreen->Image);
    Game->MoveBar();
    Game->CurrentTScreen = Game->LoadingScreen;
    CreateOfferedBasicTaskList();
    Game->MoveBar();
    CreateOfferedPremiumTaskList();
    Game->MoveBar();
    CreateOfferedProTaskList();
    Game->MoveBar();
    LoadDirectories();
    ExpectRecordedPictures();
    MarkStage("model");

    platform::SetAutoMidHandle(true);
    ClearToBlackAndShow();
    // The window's focus is known only from its events, and nothing has read them while
    // loading; the last step throws them away again.
    input.PollSystem();
    if (!platform::GetGraphics().HasFocus()) Game->SuspendedEvent = 1;
    Game->MoveBar();
    input.ShowSystemPointer(false);
    MarkStage("loaded");
    platform::Trace("Exiting LoadData()");
    return 0;
}

std::string PointerPictureName(int index) {
    if (index < 0 || index >= kPointers) return kFirstPointer;
    return PointerNames[static_cast<std::size_t>(index)];
}

int LoadSounds() {
    SoundBank->Ext = ".ogg";
    for (const char* name : {"Win", "phone_ring"}) SoundBank->Load(name, 1.0f, 1.0f, "", 0);
    SoundBank->Ext = ".wav";
    return 0;
}

int LoadResultSounds() {
    SpeechBank->Ext = ".ogg";
    for (std::string_view line : load_tables::kSpokenLines) {
        SpeechBank->Load(std::string(line), 1.0f, 1.0f, "", 0);
    }
    return 0;
}

int LoadImages() {
    Game->MoveBar();
    for (const auto& load : load_tables::kPictures) {
        LoadBankPicture(load);
        if (load.step != 0) Game->MoveBar();
    }
    MarkStage("pictures");
    LoadCardGameGraphics();
    MarkStage("cards");
    LoadLastProfile();
    MarkStage("profile");
    return 0;
}

int LoadCardGameGraphics() {
    for (int face = 1; face <= kCardFaces; ++face) {
        auto card = std::make_shared<TCard>();
        card->name = CardFaceName(face);
        card->sp = FigureSprite(card->name, 0, 0, 0, kCardFrames, kCardW, kCardH);
        card->allframes = kCardFrames;
        card->sp->UseAlpha = 0;
        if (face <= static_cast<int>(CardFaces.size())) {
            CardFaces[static_cast<std::size_t>(face - 1)] = card;
        } else {
            LevelCardFaces[static_cast<std::size_t>(face - 1) - CardFaces.size()] = card;
        }
    }
    Game->MoveBar();

    const std::string girl = "mm_girl_300x430x5";
    MemoryGirl1 = FigureSprite(girl, kFigureX, kFigureY, 0, 3, kFigureW, kFigureH);
    MemoryGirl2 = FigureSprite(girl, kFigureX, kFigureY, 3, 1, kFigureW, kFigureH);
    MemoryGirl3 = FigureSprite(girl, kFigureX, kFigureY, 4, 1, kFigureW, kFigureH);
    Game->MoveBar();

    const std::string book = "mm_book_300x430x18";
    MemoryBook1 = FigureSprite(book, kFigureX, kFigureY, 0, 6, kFigureW, kFigureH);
    MemoryBook2 = FigureSprite(book, kFigureX, kFigureY, 6, 6, kFigureW, kFigureH);
    MemoryBook3 = FigureSprite(book, kFigureX, kFigureY, 12, 6, kFigureW, kFigureH);
    Game->MoveBar();
    return 0;
}
