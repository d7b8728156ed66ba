/*
 * Shows the heroine's item counts, her six statistics and a browser for her wardrobe. Load takes
 * the counts, bars and badges from the player once, so they stay as they were until the screen is
 * loaded again. The arrows move de, an index into dressnames, and ShowDress prepares the picture
 * and text that MainDraw puts on screen. Browsing by itself changes nothing on the player; Kill
 * puts on the dress at de. While the exit question is open, Logic and Draw serve it alone.
 */
#include "game/screens/inventory_screen.h"

#include <algorithm>

#include "framework/base/globals.h"
#include "framework/shell/fonts.h"
#include "framework/shell/game.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/button_shift.h"
#include "framework/toolkit/dialog_yes_no.h"
#include "framework/toolkit/game_object.h"
#include "framework/toolkit/menu.h"
#include "game/hub/main_screen.h"
#include "game/model/dress.h"
#include "game/model/jobs.h"
#include "game/model/player.h"
#include "game/scenes/help_screen.h"
#include "game/screens/screen_buttons.h"
#include "game/screens/screen_question.h"
#include "platform/graphics.h"

namespace {

constexpr const char* kBackground = "Inventory_BG01.jpg";
constexpr int kMaskedFiltered = -1;
constexpr int kTopLeft = 0;

struct Picture {
    const char* name;
    float x, y;
};
constexpr Picture kPanel = {"Inventory_whiteout", 0, 170};
constexpr Picture kDecoration = {"Stats_deco", 491, 1};

constexpr std::array<ButtonSpec, 4> kButtons = {{
    {"button_exit", "button_exit_mo", "", 696, 546},
    {"arrow_left", "arrow_leftMO", "", 464, 387},
    {"arrow_right", "arrow_rightMO", "", 671, 387},
    {"button_ok", "button_ok_mo", "", 95, 486},
}};
constexpr float kMenuX = 696;
constexpr float kMenuY = 546;

// The counts: the item counted and where its number stands.
constexpr const char* kComicBook = "Comic Book";
constexpr const char* kComicPrints = "Comic Prints - A";
constexpr const char* kCrafts = "Token - Crafts";
constexpr const char* kGradeA = "Token - A Grade";
constexpr const char* kGradeB = "Token - B Grade";
constexpr const char* kGradeC = "Token - C Grade";
constexpr std::array<float, 2> kComicsXY = {218, 264};
constexpr std::array<float, 2> kCraftXY = {184, 238};
constexpr std::array<float, 2> kGradeAXY = {255, 171};
constexpr std::array<float, 2> kGradeBXY = {255, 188};
constexpr std::array<float, 2> kGradeCXY = {255, 206};
constexpr int kCountRed = 247, kCountGreen = 245, kCountBlue = 240;

// The statistic rows: frame and bar at x 437, the label 5 to the left and 14 lower.
constexpr const char* kFrame = "statbar_back";
constexpr const char* kBar = "statbar_bar";
constexpr float kBarX = 437;
constexpr float kLabelX = 432;
constexpr float kLabelDrop = 14;
struct RowLayout {
    float y;
    float bary;
    const char* label;
};
constexpr std::array<RowLayout, TInventoryScreen::STAT_ROWS> kRows = {{
    {88, 88.2f, "Inventory_techlabel"},
    {124, 124, "Inventory_sociallable"},
    {160, 160, "Inventory_healthlabel"},
    {196, 196, "Inventory_stresslabel"},
    {232, 232, "Inventory_inspirationlabel"},
    {268, 268, "Inventory_renownlabel"},
}};
// These numbers index both kRows and statrows, so a change of order has to be made in the table
// above as well.
constexpr int kTechnicalRow = 0, kSocialRow = 1, kHealthRow = 2, kStressRow = 3, kInspirationRow = 4, kRenownRow = 5;
constexpr std::int32_t kTechnicalPerLevel = 100;
// Also the span of a renown level, since the renown row is measured with it.
constexpr std::int32_t kSocialPerLevel = 10;
constexpr std::int32_t kTopLevel = 10;
constexpr std::int32_t kFirstLevel = 1;

// The badges, left of the technical label's right edge.
constexpr const char* kBadgePrefix = "statbar_text_leveler";
constexpr float kTechnicalBadgeInset = 20, kTechnicalBadgeY = 111;
constexpr float kSocialBadgeInset = 45, kSocialBadgeY = 147;
constexpr float kRenownBadgeInset = 45, kRenownBadgeY = 291;

// The wardrobe browser.
constexpr float kNameBoxX = 501;
constexpr float kNameBoxWidth = 172;
constexpr float kNameY = 390;
constexpr float kDetailsX = 510;
constexpr float kDetailsY = 423;
constexpr float kDetailsGap = 5;
constexpr char kLineBreak = '&';

// Badges stand by their centres.
std::shared_ptr<TGameObject> Badge(std::int32_t level, float x, float y) {
    auto image = ImageBank->Find(TInventoryScreen::BadgeName(level));
    if (image) image->MidHandle(1);
    return TGameObject::Create(image, x, y);
}

// An item the player does not have counts as 0.
std::string CountOf(const char* item) {
    auto found = Player->FindItem(item);
    return std::to_string(found ? found->count : 0);
}

std::shared_ptr<TGameObject> TopLeftObject(const char* picture, float x, float y) {
    auto image = ImageBank->Find(picture);
    if (image) image->MidHandle(kTopLeft);
    return TGameObject::Create(image, x, y);
}

// The part of a level's span already covered, within 0 and 1; a full bar at the top level.
float LevelShare(std::int32_t value, std::int32_t level, std::int32_t perLevel) {
    if (level >= kTopLevel) return 1.0f;
    // Technical skill 250 at level 2 is 50 into a span of 100 and gives half a bar; social skill
    // 37 at level 3 is 7 into a span of 10 and gives 0.7.
    return Ratio(static_cast<float>(value - level * perLevel), static_cast<float>(perLevel));
}

// Cuts the text at each break mark, which is itself dropped. "a&b" gives two lines, "a&&b" three
// with an empty one between, and an empty text gives one empty line.
std::vector<std::string> SplitDetails(const std::string& text) {
    // Starts with one line, so that back() has something to append to from the first character.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == kLineBreak) {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

// Text 101 wide in a box of 172 at x 501 leaves 71, halved in whole numbers to 35, and starts at
// 536. Text wider than the box makes the room negative and hangs over on both sides: 180 wide
// starts at 497.
float TInventoryScreen::CenterText(const std::string& text, float x, float width, TBitmapFont& bmfont) {
    const int room = static_cast<int>(width - static_cast<float>(bmfont.StringWidth(text)));
    return x + static_cast<float>(room / 2);
}

// Technical skill, social skill and renown show progress within the current level, the other three
// rows their share of a maximum. An unknown row gives an empty bar.
float TInventoryScreen::BarFraction(int row) {
    const TPlayer& p = *Player;
    float share = 0.0f;
    switch (row) {
        case kTechnicalRow: share = LevelShare(p.technicalskill, p.level, kTechnicalPerLevel); break;
        case kSocialRow: share = LevelShare(p.socialskill, p.socialLevel, kSocialPerLevel); break;
        case kHealthRow: share = Ratio(static_cast<float>(p.Health), static_cast<float>(p.maxhealth)); break;
        case kStressRow: share = Ratio(static_cast<float>(p.stress), static_cast<float>(p.maxstress)); break;
        case kInspirationRow:
            share = Ratio(static_cast<float>(p.inspiration), static_cast<float>(p.maxinspiration));
            break;
        case kRenownRow: share = LevelShare(p.renown, p.renownlevel, kSocialPerLevel); break;
        default: break;
    }
    // Skill below its level's start (technical skill under 100 at level 1) shows an empty bar.
    return std::clamp(share, 0.0f, 1.0f);
}

std::string TInventoryScreen::BadgeName(std::int32_t level) {
    // Only levels 1 to 10 have a badge; a level outside them shows the nearest.
    const std::int32_t shown = std::clamp(level, kFirstLevel, kTopLevel);
    // Level 7 ends in 07 and level 10 in 10, while level 0 shows the badge for 01. The std::string
    // in the middle makes both plus signs join text; two bare character pointers cannot be added.
    return kBadgePrefix + std::string(shown < 10 ? "0" : "") + std::to_string(shown);
}

int TInventoryScreen::Load() {
    ImageLoad(kBackground, kMaskedFiltered);
    whiteout = TopLeftObject(kPanel.name, kPanel.x, kPanel.y);
    stats_deco = TopLeftObject(kDecoration.name, kDecoration.x, kDecoration.y);
    Menu = TMenu::Create("", MENU_CLICK_SOUND, kMenuX, kMenuY, 0);
    AddButtons(*Menu, kButtons, ButtonAnchor::Centre);
    LoadCounts();
    LoadStatusBars();
    LoadWardrobe();
    return 0;
}

void TInventoryScreen::LoadCounts() {
    auto comic_book = Player->FindItem(kComicBook);
    // Prints count only while she holds at least one comic book: with 12 prints and no book the
    // screen shows 0.
    Comics = comic_book && comic_book->count != 0 ? CountOf(kComicPrints) : "0";
    Comics_XY = kComicsXY;
    Crafts = CountOf(kCrafts);
    Craft_XY = kCraftXY;
    A_Grades = CountOf(kGradeA);
    A_XY = kGradeAXY;
    B_Grades = CountOf(kGradeB);
    B_XY = kGradeBXY;
    C_Grades = CountOf(kGradeC);
    C_XY = kGradeCXY;
}

// The rows are built first, because the badges take their place from the technical label and the
// scaling needs the bars.
int TInventoryScreen::LoadStatusBars() {
    for (int i = 0; i < STAT_ROWS; ++i) {
        statrows[i].back = TopLeftObject(kFrame, kBarX, kRows[i].y);
        statrows[i].bar = TopLeftObject(kBar, kBarX, kRows[i].bary);
        statrows[i].label = TopLeftObject(kRows[i].label, kLabelX, kRows[i].y + kLabelDrop);
    }
    const TGameObject& technical_label = *statrows[kTechnicalRow].label;
    // x is the label's left edge, as the object was made with a top-left handle. A label 100 wide
    // ends at 532, which puts the centre of the technical badge at 512.
    const float right = technical_label.x + static_cast<float>(technical_label.w);
    const TPlayer& p = *Player;
    statbar_level = Badge(p.level, right - kTechnicalBadgeInset, kTechnicalBadgeY);
    statbar_social_level = Badge(p.socialLevel, right - kSocialBadgeInset, kSocialBadgeY);
    statbar_renown_level = Badge(p.renownlevel, right - kRenownBadgeInset, kRenownBadgeY);
    return SetUpStatusBarScales();
}

int TInventoryScreen::SetUpStatusBarScales() {
    // Only the width is scaled; the height stays at 1.
    for (int i = 0; i < STAT_ROWS; ++i) statrows[i].bar->SetScaleXY(BarFraction(i), 1.0f);
    return 0;
}

// Opens the browser at the outfit she wears. When that is not in the wardrobe the earlier position
// is kept if it still fits, and otherwise the first dress is taken.
void TInventoryScreen::LoadWardrobe() {
    dressnames.clear();
    const TPlayer& p = *Player;
    if (p.wardrobe) {
        // A missing dress still gets an entry with an empty name, so positions in dressnames match
        // those in the wardrobe.
        for (const auto& dress : p.wardrobe->Items) dressnames.push_back(dress ? dress->name : std::string());
    }
    const auto worn = p.outfit ? std::find(dressnames.begin(), dressnames.end(), p.outfit->name) : dressnames.end();
    if (worn != dressnames.end()) {
        de = static_cast<std::uint16_t>(worn - dressnames.begin());
    } else if (de >= dressnames.size()) {
        de = 0;
    }
    ShowDress();
}

void TInventoryScreen::ShowDress() {
    // Cleared before any test, so a dress that cannot be loaded leaves the browser blank instead
    // of showing the one before it.
    displaydress.reset();
    dressdetails.clear();
    if (de >= dressnames.size() || !Player->wardrobe) return;
    displaydress = Player->wardrobe->LoadInventoryDress(dressnames[de]);
    if (!displaydress) return;
    // Measured with FontMenu14B, the font MainDraw uses for the name; a different font there would
    // put the name off centre.
    dressnameX = CenterText(displaydress->name, kNameBoxX, kNameBoxWidth, *FontMenu14B);
    dressdetails = SplitDetails(displaydress->description);
}

int TInventoryScreen::Start() {
    TScreen::Start();
    Game->GameFade->Init(static_cast<float>(DefaultFadeLength), 0, nullptr, 1, 0);
    // Escape is handled by this screen itself, which answers it with a question in Logic.
    Game->IgnoreEscapeKey = 1;
    return 0;
}

int TInventoryScreen::Logic() {
    OpenQuestionOnEscape(DialogYesNo, EXIT_TO_TITLE_QUESTION);
    // The menu runs only while no question is open, so the buttons behind it cannot be clicked.
    if (!DialogYesNo) return MainLogic();
    if (TakeAnswer(DialogYesNo) == 1) Game->FadeToScreen(TitleScreen, 0);
    return 0;
}

int TInventoryScreen::MainLogic() {
    TScreen::Logic();
    if (!shift || shift->Manage(Menu, 1) == 0) return 0;
    const std::string& clicked = shift->name;
    if (clicked == "BUTTON_EXIT") {
        Game->FadeToScreen(MainScreen, 0);
    } else if (clicked == "ARROW_LEFT") {
        if (de > 0) {
            --de;
            ShowDress();
        }
    } else if (clicked == "ARROW_RIGHT") {
        // Adding to de, not subtracting from the size, matters for an empty wardrobe: a size of 0
        // less 1 would wrap to a huge number and let the arrow move.
        if (de + 1u < dressnames.size()) {
            ++de;
            ShowDress();
        }
    } else if (clicked == "BUTTON_OK") {
        Game->FadeToScreen(HelpScreen, 0);
        // The tutorial goes on with the music that plays.
        HelpScreen->letmusicplay = true;
    }
    return 0;
}

int TInventoryScreen::Draw() {
    if (DialogYesNo) {
        DrawQuestionAlone(*DialogYesNo);
        return 0;
    }
    return MainDraw();
}

int TInventoryScreen::DrawStatusBars() {
    for (const StatRow& row : statrows) {
        if (row.back) row.back->Draw();
        if (row.bar) row.bar->Draw();
        if (row.label) row.label->Draw();
    }
    for (const auto& badge : {statbar_level, statbar_social_level, statbar_renown_level}) {
        if (badge) badge->Draw();
    }
    return 0;
}

int TInventoryScreen::MainDraw() {
    auto& gfx = platform::GetGraphics();
    gfx.SetBlend(platform::SOLIDBLEND);
    gfx.Cls();
    if (Image) gfx.DrawImage(*Image, 0, 0);
    gfx.SetBlend(platform::ALPHABLEND);
    if (whiteout) whiteout->Draw();
    gfx.SetColor(kCountRed, kCountGreen, kCountBlue);
    const struct {
        const std::string& text;
        const std::array<float, 2>& at;
    } counts[] = {{Comics, Comics_XY}, {A_Grades, A_XY}, {B_Grades, B_XY}, {C_Grades, C_XY}, {Crafts, Craft_XY}};
    for (const auto& count : counts) FontMenu14B->Draw(count.text, count.at[0], count.at[1], 0, 0, 0, 0, 0);
    if (Menu) Menu->Draw(0, 0);
    DrawStatusBars();
    if (stats_deco) stats_deco->Draw();
    if (displaydress) {
        displaydress->Draw();
        FontMenu14B->Draw(displaydress->name, dressnameX, kNameY, 0, 0, 0, 0, 0);
        // The line step is the font's height for the name plus the gap: a height of 16 puts the
        // lines at 423, 444 and 465.
        const float step = static_cast<float>(FontMenu14->StringHeight(displaydress->name)) + kDetailsGap;
        float y = kDetailsY;
        for (const std::string& line : dressdetails) {
            // Skipped before y moves, so an empty line takes no room.
            if (line.empty()) continue;
            FontMenu14->Draw(line, kDetailsX, y, 0, 0, 0, 0, 0);
            y += step;
        }
    }
    // Back to white, so that the tint set for the counts does not carry over to later drawing.
    gfx.SetColor(255, 255, 255);
    return 0;
}

int TInventoryScreen::KillStatusBars() {
    // Assigning a fresh StatRow releases its frame, bar and label together.
    for (StatRow& row : statrows) row = StatRow{};
    statbar_level.reset();
    statbar_social_level.reset();
    statbar_renown_level.reset();
    return 0;
}

int TInventoryScreen::Kill() {
    stats_deco.reset();
    whiteout.reset();
    displaydress.reset();
    KillStatusBars();
    // Whatever the way out, she wears the outfit shown.
    if (de < dressnames.size()) Player->ChangeClothes(dressnames[de], 1);
    // The question is closed before its pointer is dropped, since the screen can end with one
    // still open.
    if (DialogYesNo) DialogYesNo->Kill();
    DialogYesNo.reset();
    TScreen::Kill();
    MainScreen->letmusicPlay = true;
    return 0;
}
