// Every page the game ships, laid out by the real page player as each scene that plays it lays it
// out, with the heroine's name, her comic's title and her money at their widest: the ink of each
// drawn line and choice, taken from the font's glyph table at the scale it is drawn, never meets
// another, stays inside the scene's text column, and the lines stay above the choices.
#include <filesystem>
#include <optional>

#include "framework/toolkit/writing_animation.h"
#include "tests/scenes/scene_fixture.h"
#include "tools/datac/text_measure.h"
#include "tools/storycheck/story_model.h"

namespace {

struct Box {
    double left, top, right, bottom;
    bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// Where TBitmapFont::Draw puts the glyphs of the text drawn at (x, y) at this scale, as one box;
// none when nothing has ink.
std::optional<Box> InkBox(const TBitmapFont& font, const std::string& text, double x, double y, double scale) {
    std::optional<Box> box;
    const double s = scale * font.ScaleFactor;
    for (unsigned char c : text) {
        const double w = font.width[c] * font.TextureW * font.ScaleFactor * scale;
        const double h = font.height[c] * font.TextureH * font.ScaleFactor * scale;
        if (w > 0 && h > 0) {
            const Box glyph{x + font.xOffset[c] * s, y + font.yOffset[c] * s, 0, 0};
            const Box ink{glyph.left, glyph.top, glyph.left + w, glyph.top + h};
            box = box ? Box{std::min(box->left, ink.left), std::min(box->top, ink.top), std::max(box->right, ink.right),
                            std::max(box->bottom, ink.bottom)}
                      : ink;
        }
        x += (font.xAdvance[c] + font.CharGap) * s;
    }
    return box;
}

// The lines sit above the choices, whose first one is drawn at y 410.
constexpr double kLinesEnd = 400;
constexpr double kLineScale = 1.05;
// A glyph may reach a pixel or so left of where its line starts ("j" does).
constexpr double kLeftBearing = 2;

struct Drawn {
    std::string what;  // "line 3", "choice 2"
    Box box;
    bool line;
};

// The faults of the page as the player has laid it out: boxes that meet, boxes out of bounds.
std::vector<std::string> Faults(const TDialogScreen& screen, const std::string& page,
                                const storycheck::TextColumn& column) {
    std::vector<Drawn> drawn;
    for (int i = 0; i < TDIF_File::LINES; ++i) {
        if (!screen.Conversation[i]) continue;
        const auto box = InkBox(*FontDialog14New, screen.Conversation[i]->VisibleText(), screen.conXY[i][0],
                                screen.conXY[i][1], kLineScale);
        if (box) drawn.push_back({"line " + std::to_string(i + 1), *box, true});
    }
    const std::array<const std::array<std::string, 3>*, 4> shown{
        &screen.Choices.Selection1, &screen.Choices.Selection2, &screen.Choices.Selection3, &screen.Choices.Selection4};
    const std::array<const std::array<std::array<float, 2>, 2>*, 4> places{
        &screen.Choices.sel1XY, &screen.Choices.sel2XY, &screen.Choices.sel3XY, &screen.Choices.sel4XY};
    for (int k = 0; k < TDIF_File::CHOICES; ++k) {
        for (int i = 0; i < 2; ++i) {
            // A choice is drawn larger while the pointer is over it: both sizes count.
            for (const auto& font : {FontMenu12, FontMenu14}) {
                const auto box = InkBox(*font, (*shown[k])[i], (*places[k])[i][0], (*places[k])[i][1], 1.0);
                if (box) drawn.push_back({"choice " + std::to_string(k + 1) + (i ? " line 2" : ""), *box, false});
            }
        }
    }
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& what) { faults.push_back(page + ": " + what); };
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        const Drawn& d = drawn[a];
        const double left = (d.line ? column.line_x : column.choice_x) - kLeftBearing;
        if (d.box.left < left || d.box.right > column.right) {
            fault(d.what + " spans x " + std::to_string(d.box.left) + " to " + std::to_string(d.box.right) +
                  ", outside " + std::to_string(left) + " to " + std::to_string(column.right));
        }
        if (d.line && d.box.bottom > kLinesEnd) fault(d.what + " reaches y " + std::to_string(d.box.bottom));
        for (std::size_t b = a + 1; b < drawn.size(); ++b) {
            if (d.what != drawn[b].what && d.box.Meets(drawn[b].box))
                fault(d.what + " and " + drawn[b].what + " touch");
        }
    }
    return faults;
}

// The page player with nothing of a visit around it: the pages are laid out one after another.
class LayoutScreen : public TDialogScreen {
public:
    int Load() override {
        BeginVisit();
        bgr = bgg = bgb = 255;
        OrigMusicVolume = SavedMusicVolume;
        pageplaying = 1;
        return 0;
    }
};

class ShippedPages : public SceneFixture {
public:
    void SetUp() override {
        SceneFixture::SetUp();
        const datac::TextMeasure measure(FontDialog14New, kLineScale, {});
        Player->avatarname = measure.NameStandin();
        // The longest title of the four series stands in for the comic she holds.
        std::string comic;
        for (const char* type : {"Comic - TYPE A", "Comic - TYPE B", "Comic - TYPE C", "Comic - TYPE D"}) {
            const auto item = Player->FindItem(type);
            ASSERT_TRUE(item) << type;
            if (comic.empty() || measure.PlainWidth(item->description[1]) >
                                     measure.PlainWidth(Player->FindItem(comic)->description[1])) {
                comic = type;
            }
        }
        widest_comic = comic;
        screen = std::make_shared<LayoutScreen>();
        Game->DestinationTScreen = MainScreen;
        Enter(*screen);
    }

    // Lays the page out in the column's places with the heroine at her widest; the faults found.
    std::vector<std::string> LayOut(const std::shared_ptr<TDIF_File>& page, const storycheck::TextColumn& column) {
        for (const char* type : {"Comic - TYPE A", "Comic - TYPE B", "Comic - TYPE C", "Comic - TYPE D"}) {
            Player->FindItem(type)->count = type == widest_comic ? 1 : 0;
        }
        Player->money = 9999999;
        screen->constartx = static_cast<float>(column.line_x);
        screen->Choices.selstartx = static_cast<float>(column.choice_x);
        CurrentDif = page;
        screen->SetupTestScreenText();
        screen->SkipWritingAnim();
        return Faults(*screen, page->dif_addy, column);
    }

    std::string widest_comic;
    std::shared_ptr<LayoutScreen> screen;
};

storycheck::TextColumn ColumnOf(storycheck::Scene scene) {
    std::bitset<storycheck::SCENE_COUNT> scenes;
    scenes.set(static_cast<int>(scene));
    return storycheck::ColumnOf(scenes);
}

TEST_F(ShippedPages, EveryPageReadsCleanlyInEveryScenePlayingIt) {
    storycheck::Story story;
    const std::string folder = std::string(QUILLMERE_TEST_DATA_DIR) + "/dif files";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".dif") continue;
        auto page = TDIF_File::LoadDifFile(entry.path().filename().string());
        ASSERT_TRUE(page) << entry.path();
        story.pages[entry.path().stem().string()] = page;
    }
    ASSERT_GE(story.pages.size(), 1000u);
    const storycheck::StoryModel model = storycheck::BuildStoryModel(story);
    std::vector<std::string> faults;
    int layouts = 0;
    for (const auto& [name, page] : model.pages) {
        for (int s = 0; s < storycheck::SCENE_COUNT; ++s) {
            if (!page.scenes.test(s)) continue;
            // A fresh copy each time: the player's commands may change what it lays out.
            for (const std::string& fault :
                 LayOut(TDIF_File::LoadDifFile(name + ".dif"), ColumnOf(static_cast<storycheck::Scene>(s)))) {
                faults.push_back(fault + " (" + std::string(storycheck::SCENE_NAMES[s]) + ")");
            }
            ++layouts;
        }
    }
    EXPECT_GE(layouts, static_cast<int>(story.pages.size()));
    for (std::size_t i = 0; i < faults.size() && i < 30; ++i) ADD_FAILURE() << faults[i];
    EXPECT_EQ(faults.size(), 0u);
}

// The check itself fails where a page is wrong: two visible rows side by side, a line too long.
TEST_F(ShippedPages, APageWithTouchingRowsAndALongLineFails) {
    auto page = TDIF_File::CreateNewFile();
    page->dif_addy = "Broken_page.dif";
    page->Speakers_Lines[3] = "Quills, paper and jugs of ink";
    page->Speakers_Lines[4] = "stand ready by the typewriter.";
    page->Speakers_Lines[8] =
        "This line runs on, and on, and on, and on, well past the right-hand edge of the text column.";
    page->Speakers_Lines[12] = "This one reads well.";
    page->Selection1 = {"Go on.", "", "Broken_page.dif"};
    const auto faults = LayOut(page, ColumnOf(storycheck::Scene::Park));
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("Broken_page.dif: line 4 and line 5 touch"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("Broken_page.dif: line 9 spans x 230"), std::string::npos) << faults[1];
    EXPECT_NE(faults[1].find("outside 228.0"), std::string::npos) << faults[1];

    // The same long line fits the column of no call either, and the name at its widest counts.
    page->Speakers_Lines = {};
    page->Speakers_Lines[0] = "Hello, &PLAYERNAME&, and welcome to the reading room.";
    EXPECT_EQ(LayOut(page, ColumnOf(storycheck::Scene::Park)).size(), 0u);
    const auto call = LayOut(page, ColumnOf(storycheck::Scene::Phone));
    ASSERT_EQ(call.size(), 1u);
    EXPECT_NE(call[0].find("line 1 spans"), std::string::npos) << call[0];
}

// The boxes are the ones the player draws: the glyphs of the page's lines, as drawn in a frame,
// fill exactly the boxes computed from the glyph table.
TEST_F(ShippedPages, TheInkBoxesAreWhereThePlayerDrawsTheGlyphs) {
    const auto page = TDIF_File::LoadDifFile("opening01.dif");
    ASSERT_TRUE(page);
    ASSERT_TRUE(LayOut(page, ColumnOf(storycheck::Scene::Opening)).empty());
    std::optional<Box> computed;
    for (int i = 0; i < TDIF_File::LINES; ++i) {
        const auto box = InkBox(*FontDialog14New, screen->Conversation[i]->VisibleText(), screen->conXY[i][0],
                                screen->conXY[i][1], kLineScale);
        if (!box) continue;
        computed = computed ? Box{std::min(computed->left, box->left), std::min(computed->top, box->top),
                                  std::max(computed->right, box->right), std::max(computed->bottom, box->bottom)}
                            : *box;
    }
    gfx.draws.clear();
    screen->Draw();
    std::optional<Box> drawn;
    int glyphs = 0;
    for (const DrawCall& call : gfx.draws) {
        if (call.image != FontDialog14New->Image.get() || call.w <= 0 || call.h <= 0) continue;
        ++glyphs;
        const double left =
            call.x + call.state.origin_x - call.handle_x * call.w / call.image->Width() * call.state.scale_x;
        const double top =
            call.y + call.state.origin_y - call.handle_y * call.h / call.image->Height() * call.state.scale_y;
        const Box glyph{left, top, left + call.w * call.state.scale_x, top + call.h * call.state.scale_y};
        drawn = drawn ? Box{std::min(drawn->left, glyph.left), std::min(drawn->top, glyph.top),
                            std::max(drawn->right, glyph.right), std::max(drawn->bottom, glyph.bottom)}
                      : glyph;
    }
    ASSERT_GT(glyphs, 100);
    ASSERT_TRUE(computed && drawn);
    EXPECT_NEAR(drawn->left, computed->left, 0.01);
    EXPECT_NEAR(drawn->top, computed->top, 0.01);
    EXPECT_NEAR(drawn->right, computed->right, 0.01);
    EXPECT_NEAR(drawn->bottom, computed->bottom, 0.01);
}

}  // namespace
