// The hub's story meters: which state each reaches from the story so far, and how they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "framework/base/color.h"
#include "framework/toolkit/game_object.h"
#include "game/model/player.h"
#include "game/model/sticker.h"
#include "platform/trace.h"
#include "tests/model/model_fixture.h"

namespace {

// Sets up a small heroine by hand and checks how far each story meter climbs from her items,
// tasks, money and wardrobe. SetUp registers the meter pictures and fills the global Player with
// the named entries the cases change. The table test then clears the story, applies one case,
// creates a new meter, updates it once and compares both the current state and the string of
// active pictures. The remaining tests cover creation, the separate ending check, a missing item
// and drawing. Since every test works on the global Player, state must be reset between cases that
// share one heroine.
class StickerTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // Each number is how many pictures the meter gets, and it equals the state count the tests
        // pass to TSticker::Create for that name.
        const std::pair<const char*, int> meters[] = {{"hartley", 3}, {"isolde", 3}, {"tobias", 5}, {"dress", 2}};
        for (const auto& [name, states] : meters) {
            // Picture numbers start at 1 while State starts at 0, so State[3] of the Tobias meter
            // shows picture 04.
            for (int i = 1; i <= states; ++i)
                AddBankPicture("meter_" + std::string(name) + "0" + std::to_string(i), 20, 10);
        }
        Player = std::make_shared<TPlayer>();
        Player->wardrobe = std::make_shared<TDressList>();
        for (const char* item : {"Know Odile", "Comic - NAMED", "Play Perfect Ending - Harly", "Tobias - Counter",
                                 "Player_Story", "Play Perfect Ending - Tobias", "Tobias - Friendship",
                                 "New to Gallery", "Play Perfect Ending - Isolde"}) {
            auto entry = std::make_shared<TItem>();
            entry->name = item;
            Player->inventory[item] = entry;
        }
        for (const char* project : {"Tobias's Request", "Paint My Masterpiece!"}) {
            auto entry = std::make_shared<TTask>();
            entry->name = project;
            Player->personaltasks[project] = entry;
        }
    }
    void TearDown() override {
        // The heroine is released before the base fixture goes down, the reverse of the order in
        // SetUp.
        Player.reset();
        ModelFixture::TearDown();
    }

public:
    // Public because the case lambdas call it through a StickerTest reference, which protected
    // access does not allow from the derived test class. The lookup uses at(), so a name that
    // SetUp did not add throws instead of quietly creating an entry.
    void Set(const char* item, int count) { Player->inventory.at(item)->count = count; }
    void Activate(const char* project, int active) { Player->personaltasks.at(project)->active = active; }
    // Back to a story that has not started.
    void ResetStory() {
        // Clears just the fields that the table cases change. A case that touches another one,
        // such as endingsviewed, needs it reset here too, or it leaks into the cases after it.
        for (auto& [name, item] : Player->inventory) item->count = 0;
        for (auto& [name, project] : Player->personaltasks) project->active = 0;
        Player->money = 0;
        Player->hasruffledress = 0;
        Player->wardrobe->totaldresses = 0;
    }
    // Which states are active, as a string of 0 and 1.
    static std::string Reached(const TSticker& sticker) {
        std::string shown;
        // The first character belongs to State[0], so "01101" means that states 1, 2 and 4 are
        // active.
        for (const auto& state : sticker.State) shown += state->active ? '1' : '0';
        return shown;
    }
};

TEST_F(StickerTest, CreatedWithOnePicturePerStateNoneShown) {
    auto sticker = TSticker::Create("tobias", 5, 120, 80);
    // This is the highest state index and not the number of pictures: five pictures give 4.
    EXPECT_EQ(sticker->totalstates, 4);
    ASSERT_EQ(sticker->State.size(), 5u);
    // A state of 0 does not tell whether the first picture was reached, as it is also the starting
    // value; the active flags make that difference, so the tests compare both.
    EXPECT_EQ(sticker->se, 0);
    EXPECT_EQ(Reached(*sticker), "00000");
    EXPECT_EQ(sticker->State[3]->image->name, "METER_TOBIAS04");
    EXPECT_EQ(sticker->State[3]->x, 120);
    EXPECT_EQ(sticker->State[3]->y, 80);
}

TEST_F(StickerTest, StatesFromTheStory) {
    struct Case {
        const char* what;
        const char* meter;
        std::uint16_t states;
        std::function<void(StickerTest&)> story;
        std::uint16_t want_state;
        const char* want_shown;
    };
    const Case cases[] = {
        {"Tobias - Counter 3 is not enough", "tobias", 5, [](StickerTest& t) { t.Set("Tobias - Counter", 3); }, 0,
         "00000"},
        {"Tobias - Counter 4 shows the first picture", "tobias", 5,
         [](StickerTest& t) { t.Set("Tobias - Counter", 4); }, 0, "10000"},
        {"the request moves Tobias on from anywhere", "tobias", 5,
         [](StickerTest& t) { t.Activate("Tobias's Request", 1); }, 1, "01000"},
        {"request and story climb in one call", "tobias", 5,
         [](StickerTest& t) {
             // The counter lights state 0, the request state 1 and the story state 2, all within a
             // single update, so the meter ends at 2 with "11100".
             t.Set("Tobias - Counter", 4);
             t.Activate("Tobias's Request", 1);
             t.Set("Player_Story", 2);
         },
         2, "11100"},
        {"Player_Story must be exactly 2", "tobias", 5,
         [](StickerTest& t) {
             t.Activate("Tobias's Request", 1);
             t.Set("Player_Story", 3);
         },
         1, "01000"},
        {"the perfect ending at the winning amount, from the story state", "tobias", 5,
         [](StickerTest& t) {
             // From state 2 the ending leads to state 4 and skips 3. State 0 stays dark because
             // the counter was not set, which gives "01101".
             t.Activate("Tobias's Request", 1);
             t.Set("Player_Story", 2);
             t.Set("Play Perfect Ending - Tobias", 1);
             Player->money = TPlayer::WINNING_AMOUNT;
         },
         4, "01101"},
        {"the perfect ending without the story", "tobias", 5,
         [](StickerTest& t) {
             // Without the story the meter stands at 1 when the ending is checked, and goes to 3
             // instead of 4; hence "01010".
             t.Activate("Tobias's Request", 1);
             t.Set("Play Perfect Ending - Tobias", 1);
             Player->money = TPlayer::WINNING_AMOUNT;
         },
         3, "01010"},
        {"the perfect ending short of the money", "tobias", 5,
         [](StickerTest& t) {
             t.Activate("Tobias's Request", 1);
             t.Set("Play Perfect Ending - Tobias", 1);
             // One below the winning amount, the nearest value that must fail, so the meter stays
             // where the request put it.
             Player->money = TPlayer::WINNING_AMOUNT - 1;
         },
         1, "01000"},
        {"Hartley climbs all the way in one call", "hartley", 3,
         [](StickerTest& t) {
             t.Set("Know Odile", 1);
             t.Set("Comic - NAMED", 1);
             t.Set("Play Perfect Ending - Harly", 1);
         },
         2, "111"},
        {"Hartley's comic needs Odile first", "hartley", 3, [](StickerTest& t) { t.Set("Comic - NAMED", 1); }, 0,
         "000"},
        {"Isolde's masterpiece", "isolde", 3, [](StickerTest& t) { t.Activate("Paint My Masterpiece!", 1); }, 0, "100"},
        {"Isolde's gallery career above 6", "isolde", 3,
         [](StickerTest& t) {
             t.Activate("Paint My Masterpiece!", 1);
             // The career has to be above 6, so 7 is the lowest count that passes; the next case
             // holds the meter back with exactly 6.
             t.Set("New to Gallery", 7);
             t.Set("Play Perfect Ending - Isolde", 1);
         },
         2, "111"},
        {"a gallery career of 6 stays", "isolde", 3,
         [](StickerTest& t) {
             t.Activate("Paint My Masterpiece!", 1);
             t.Set("New to Gallery", 6);
         },
         0, "100"},
        {"15 outfits fill the wardrobe", "dress", 2, [](StickerTest&) { Player->wardrobe->totaldresses = 15; }, 0,
         "10"},
        {"18 outfits with the ruffle set", "dress", 2,
         [](StickerTest&) {
             // Holding the ruffle set raises the number of outfits needed: 18 lights the picture
             // here, while 15, enough without the set, leaves it dark in the next case.
             Player->wardrobe->totaldresses = 18;
             Player->hasruffledress = TPlayer::RUFFLE_SET_HELD;
         },
         0, "10"},
        {"15 outfits with the ruffle set are not all", "dress", 2,
         [](StickerTest&) {
             Player->wardrobe->totaldresses = 15;
             Player->hasruffledress = TPlayer::RUFFLE_SET_HELD;
         },
         0, "00"},
        {"the dress-maker's ending", "dress", 2,
         [](StickerTest& t) {
             Player->wardrobe->totaldresses = 15;
             t.Set("Comic - NAMED", 1);
             t.Set("Tobias - Friendship", 1);
             t.Set("New to Gallery", 7);
         },
         1, "11"},
    };
    for (const Case& c : cases) {
        ResetStory();
        c.story(*this);
        // A new meter for each case starts at state 0 with nothing lit, so no case inherits
        // progress from the one before.
        auto sticker = TSticker::Create(c.meter, c.states, 0, 0);
        sticker->UpdateStickerStatus();
        EXPECT_EQ(sticker->se, c.want_state) << c.what;
        EXPECT_EQ(Reached(*sticker), c.want_shown) << c.what;
    }
}

TEST_F(StickerTest, TheDressMakersEnding) {
    // Built without Create because the ending check reads the heroine and needs no pictures.
    TSticker sticker;
    Player->wardrobe->totaldresses = 15;
    Set("Comic - NAMED", 1);
    Set("Tobias - Friendship", 1);
    Set("New to Gallery", 7);
    EXPECT_EQ(sticker.DressMakersEnding(), 1);
    // From here each check spoils one condition and puts it back before the next, so a result of 0
    // can be traced to a single cause: the ending seen, a career of 6, or 14 outfits.
    Player->endingsviewed[3] = 1;
    EXPECT_EQ(sticker.DressMakersEnding(), 0) << "not once that ending was seen";
    Player->endingsviewed[3] = 0;
    Set("New to Gallery", 6);
    EXPECT_EQ(sticker.DressMakersEnding(), 0);
    Set("New to Gallery", 7);
    Player->wardrobe->totaldresses = 14;
    EXPECT_EQ(sticker.DressMakersEnding(), 0);
}

TEST_F(StickerTest, AMissingGalleryItemIsTraced) {
    // The entry is removed altogether, which differs from a count of 0: the update has to cope
    // with a failed lookup and leave the meter at state 0.
    Player->inventory.erase("New to Gallery");
    Activate("Paint My Masterpiece!", 1);
    auto sticker = TSticker::Create("isolde", 3, 0, 0);
    std::vector<std::string> lines;
    platform::SetTraceSink([&](const std::string& line) { lines.push_back(line); });
    sticker->UpdateStickerStatus();
    sticker->UpdateStickerStatus();
    platform::SetTraceSink({});
    // Searches all the lines because the two updates may trace the message more than once; only
    // its presence matters.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "New to Gallery didn't load."), lines.end());
    EXPECT_EQ(sticker->se, 0);
}

TEST_F(StickerTest, DrawsTheCurrentStateDimmedOrNot) {
    auto sticker = TSticker::Create("hartley", 3, 50, 60);
    sticker->Draw(0);
    EXPECT_TRUE(gfx.draws.empty()) << "nothing reached, nothing shown";
    Set("Know Odile", 1);
    sticker->UpdateStickerStatus();
    // An argument of 1 dims the picture to 150 for this draw alone, and the colour state must be
    // back at 255 before the next draw.
    sticker->Draw(1);
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_EQ(gfx.draws[0].state.red, 150);
    EXPECT_EQ(gfx.draws[0].state.blue, 150);
    EXPECT_EQ(platform::GetGraphics().State().red, 255) << "white again afterwards";
    sticker->Draw(0);
    ASSERT_EQ(gfx.draws.size(), 2u);
    EXPECT_EQ(gfx.draws[1].state.red, 255);

    sticker->SetStickerColor(10, 20, 30);
    EXPECT_EQ(platform::GetGraphics().State().green, 20);
    sticker->Draw(0);
    EXPECT_EQ(gfx.draws[2].state.blue, 30) << "the meter keeps its colour";

    sticker->Kill();
    EXPECT_TRUE(sticker->State.empty());
    // Drawing or killing a meter that has no states left does nothing, so the number of draws
    // stays at 3.
    sticker->Draw(0);
    sticker->Kill();
    EXPECT_EQ(gfx.draws.size(), 3u);
}

}  // namespace
