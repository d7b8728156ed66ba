// The wardrobe: outfits and sets, dressing, the blink of the heroine's portrait and how she is
// drawn at each part of the day.
#include <gtest/gtest.h>

#include "framework/toolkit/game_object.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "platform/fake/fake_random.h"
#include "platform/trace.h"
#include "tests/model/model_fixture.h"

namespace {

// Checks the wardrobe from item records to the picture on the screen. SetUp puts avatar, costume
// and blink pictures in place and gives the global Player a basic wardrobe; DressItem builds the
// kind of inventory record from which a set of three outfits is made. The tests then follow an
// outfit as it is added, worn, placed for a screen, given a blink and drawn. Blink tests have to
// dress her and load the blink cycles before picking a blink, because the blink is attached to the
// picture of the worn outfit.
class WardrobeTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        for (int set = 1; set <= 6; ++set) {
            const std::string prefix = "avatar0" + std::to_string(set) + "_Type";
            for (const char* type : {"A", "B", "C"}) {
                for (const char* mood : {"_MoodA", "_MoodB", "_MoodC"}) AddBankPicture(prefix + type + mood, 20, 40);
                // Sets 1 to 3 have type A only, sets 4 to 6 have all three types. With three moods
                // each that makes 3 x 3 + 3 x 9 = 36 pictures.
                if (set <= 3) break;
            }
        }
        AddBankPicture("costume01", 30, 50);
        // A strip of three frames side by side, each 190 wide: 3 x 190 = 570.
        AddPicture("Avatar_blink01_190x210x3", 570, 210);
        AddPicture("Avatar_blink02_190x210x3", 570, 210);
        Player = std::make_shared<TPlayer>();
        // The mood is the last part of the avatar picture's name, so it must be one of the three
        // registered above: avatar01_TypeA with _MoodA is the picture for the work clothes.
        Player->mood = "_MoodA";
        Player->wardrobe = MakeBasicWardrobe();
    }
    void TearDown() override {
        Player.reset();
        GameTime.reset();
        ModelFixture::TearDown();
    }
    static std::shared_ptr<TItem> DressItem(const std::string& name, const std::string& number, int social) {
        auto item = std::make_shared<TItem>();
        item->name = name;
        // The first two pieces are name stems that get the outfit's letter, as in avatar04_TypeB
        // and costume04_C. The pieces after them are joined without a separator to form the
        // description.
        item->description = {"avatar" + number + "_Type", "costume" + number + "_", "Blue silk,&", "soft."};
        // The order is social, endurance, health, stress, renown, inspiration, as the bonus check
        // on the second outfit shows. A different number in each place makes swapped fields
        // visible.
        item->Stat = {social, 1, 2, -3, 4, 5};
        item->count = 1;
        item->maxcount = 1;
        return item;
    }
};

TEST_F(WardrobeTest, SetsGiveThreeOutfitsAndOnlyTheFirstSellsBetter) {
    // The sales bonus follows from the social value at exact points: 5 gives 200 and 10 gives 500,
    // while 7, which lies between them, gives nothing.
    const std::pair<int, int> cases[] = {{5, 200}, {10, 500}, {7, 0}};
    for (const auto& [social, sales] : cases) {
        TDressList list;
        list.AddNewSet(*DressItem("Sun Dress", "04", social));
        ASSERT_EQ(list.totaldresses, 3);
        EXPECT_EQ(list.Items[0]->name, "Sun Dress 1");
        EXPECT_EQ(list.Items[2]->name, "Sun Dress 3");
        EXPECT_EQ(list.Items[1]->avatarname, "avatar04_TypeB");
        EXPECT_EQ(list.Items[2]->inventoryname, "costume04_C");
        EXPECT_EQ(list.Items[0]->description, "Blue silk,&soft.");
        EXPECT_EQ((std::array<int, 6>{list.Items[1]->socialbonus, list.Items[1]->endurancebonus,
                                      list.Items[1]->healthbonus, list.Items[1]->stressbonus,
                                      list.Items[1]->renownbonus, list.Items[1]->inspirationbonus}),
                  (std::array<int, 6>{social, 1, 2, -3, 4, 5}));
        EXPECT_EQ(list.Items[0]->salesbonus, sales) << "social " << social;
        EXPECT_EQ(list.Items[1]->salesbonus + list.Items[2]->salesbonus, 0);
    }
}

TEST_F(WardrobeTest, RebuiltWardrobeHoldsTheSetsOfHeldDresses) {
    auto kimono = DressItem("Kimono Dress", "06", 0);
    Player->inventory["Kimono Dress"] = kimono;
    auto ruffle = DressItem("Ruffle Dress", "08", 10);
    // A dress with a count of 0 is in the inventory but not held, so its set must stay out of the
    // rebuilt wardrobe.
    ruffle->count = 0;
    Player->inventory["Ruffle Dress"] = ruffle;
    auto wardrobe = UpdatePlayerWardrobe();
    std::vector<std::string> names;
    for (const auto& dress : wardrobe->Items) names.push_back(dress->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Work Clothes", "Pajamas", "Artist's Smock", "Kimono Dress 1",
                                               "Kimono Dress 2", "Kimono Dress 3"}));
    const TDress& smock = *wardrobe->Items[2];
    EXPECT_EQ((std::array<int, 3>{smock.endurancebonus, smock.stressbonus, smock.inspirationbonus}),
              (std::array<int, 3>{10, -5, 2}));
    EXPECT_EQ(wardrobe->Items[1]->canwearoutside, 0) << "pyjamas stay at home";
    EXPECT_EQ(Player->hasruffledress, 0);

    ruffle->count = 1;
    // Three basic outfits plus two sets of three make 9. The rebuild also sets hasruffledress on
    // the heroine as a side effect, which is checked next.
    EXPECT_EQ(UpdatePlayerWardrobe()->totaldresses, 9);
    EXPECT_EQ(Player->hasruffledress, TPlayer::RUFFLE_SET_HELD);
}

TEST_F(WardrobeTest, DressingRemembersTheDayOutfitAndNeverLeavesHerWithout) {
    std::vector<std::string> traced;
    platform::SetTraceSink([&](const std::string& line) { traced.push_back(line); });
    Player->WearDress("Work Clothes");
    ASSERT_NE(Player->outfit, nullptr);
    Player->ChangeClothes("Pajamas", 1);
    EXPECT_EQ(Player->lastdress, "Work Clothes");
    EXPECT_EQ(Player->outfit->name, "Pajamas");
    // If this second change stored the outfit being taken off, the remembered day outfit would be
    // overwritten with the pyjamas.
    Player->ChangeClothes("Pajamas", 1);
    EXPECT_EQ(Player->lastdress, "Work Clothes") << "changing into pyjamas again keeps the day outfit";
    Player->WearDress("Ball Gown");
    ASSERT_NE(Player->outfit, nullptr);
    EXPECT_EQ(Player->outfit->name, "Work Clothes");
    // The lookup itself returns null for an unknown name; the fallback to the work clothes belongs
    // to WearDress.
    EXPECT_EQ(Player->wardrobe->LoadAvatarDress("Ball Gown"), nullptr);
    // The sink refers to the local vector and must be gone before the test ends.
    platform::SetTraceSink(nullptr);
    EXPECT_NE(std::find(traced.begin(), traced.end(),
                        "TPlayer.WearDress(): Ball Gown is not in the wardrobe; wearing Work Clothes."),
              traced.end());
}

TEST_F(WardrobeTest, PicturesStandWhereEachScreenShowsThem) {
    auto hub = Player->wardrobe->LoadAvatarDress("Work Clothes");
    EXPECT_EQ(hub->graphic->image->name, "AVATAR01_TYPEA_MOODA");
    EXPECT_FLOAT_EQ(hub->graphic->x, 301);
    EXPECT_FLOAT_EQ(hub->graphic->y, 294);
    EXPECT_EQ(hub->graphic->image->midhandled, 1);
    auto itinerary = Player->wardrobe->LoadItineraryDress("Work Clothes");
    EXPECT_FLOAT_EQ(itinerary->graphic->x, 198);
    EXPECT_FLOAT_EQ(itinerary->graphic->y, 325);
    auto inventory = Player->wardrobe->LoadInventoryDress("Work Clothes");
    EXPECT_EQ(inventory->graphic->image->name, "COSTUME01");
    EXPECT_FLOAT_EQ(inventory->graphic->x, 312);
    EXPECT_FLOAT_EQ(inventory->graphic->y, 337);
    EXPECT_EQ(inventory->graphic->image->midhandled, 0) << "placed by its top-left corner";
}

TEST_F(WardrobeTest, BlinkFollowsTheMood) {
    Player->WearDress("Work Clothes");
    Player->LoadBlinkCycles();
    auto calm = Player->PickBlink("_MoodB", 0);
    ASSERT_NE(calm, nullptr);
    EXPECT_EQ(calm->name, "AVATAR_BLINK01");
    EXPECT_EQ(Player->outfit->graphic->AttachedSprite, calm);
    // The outfit is placed by its centre and the blink by its top-left corner, so half the 20 x 40
    // avatar picture is taken off: 301 - 10 = 291 and 294 - 20 = 274.
    EXPECT_FLOAT_EQ(calm->x, 301 - 10);
    EXPECT_FLOAT_EQ(calm->y, 294 - 20);
    EXPECT_EQ(Player->avatarblinkmaxwait, 3000);
    // The mood is written in lower case on purpose: the choice of blink must not depend on case.
    auto tired = Player->PickBlink("_moodc", 1);
    ASSERT_NE(tired, nullptr);
    EXPECT_EQ(tired->name, "AVATAR_BLINK02");
    EXPECT_FLOAT_EQ(tired->x, 198 - 10) << "view 1 is the itinerary's";
    EXPECT_EQ((std::array<int, 4>{Player->avatarblinkminframelength, Player->avatarblinkmaxframelength,
                                  Player->avatarblinkminwait, Player->avatarblinkmaxwait}),
              (std::array<int, 4>{500, 600, 1700, 5000}));
    EXPECT_EQ(Player->PickBlink("_MoodD", 0), nullptr);
}

TEST_F(WardrobeTest, BlinkCycleWaitsBlinksAndRearms) {
    platform::ScopedFakeRandom random;
    // The values are used in turn as a wait, a blink length and a second wait. The first blink
    // takes none of them, as it lasts a fixed 500 ms. They are queued before the blink is set up
    // so that no draw can come ahead of them.
    random->PushInts({1500, 400, 2000});
    Player->WearDress("Work Clothes");
    Player->LoadBlinkCycles();
    auto blink = Player->PickBlink("_MoodA", 0);
    std::vector<int> spans;  // ticks between shows and hides
    int ticks = 0;
    int shown = blink->active;
    // The four spans add up to 300 + 100 + 400 + 80 = 880 ticks, so the limit of 2000 is reached
    // only if the blink stops changing.
    for (int tick = 0; tick < 2000 && spans.size() < 4; ++tick) {
        Player->ManageAvatarBlinkCycle();
        ++ticks;
        if (blink->active != shown) {
            spans.push_back(ticks);
            ticks = 0;
            shown = blink->active;
        }
    }
    // Waits of 1500 and 2000 ms and blinks of 500 (the first) and 400 ms, in 5 ms ticks.
    EXPECT_EQ(spans, (std::vector<int>{300, 100, 400, 80}));
    // The recorded bounds show which draw was which: the first was for a wait, the second for a
    // blink length.
    EXPECT_EQ(random->int_calls[0], std::make_pair(1500, 3000));
    EXPECT_EQ(random->int_calls[1], std::make_pair(350, 500));
}

TEST_F(WardrobeTest, DrawTintsByPartOfTheDay) {
    GameTime = std::make_shared<TGameTime>();
    Player->WearDress("Work Clothes");
    Player->LoadBlinkCycles();
    auto blink = Player->PickBlink("_MoodA", 0);
    // Switched on by hand, without running the cycle, so that Draw has both an outfit and a blink
    // to tint.
    blink->active = 1;
    struct Case {
        std::int32_t part;
        std::array<int, 3> colour;
    };
    // The afternoon draws in full white and the night in a dim blue, whatever colour was set
    // before. The morning sets no tint of its own, so the caller's 10, 20, 30 shows through.
    const Case cases[] = {{TGameTime::AFTERNOON, {255, 255, 255}},
                          {TGameTime::NIGHT, {130, 130, 150}},
                          {TGameTime::MORNING, {10, 20, 30}}};
    for (const Case& c : cases) {
        GameTime->onturn = c.part;
        gfx.draws.clear();
        // An unusual colour is set before each draw, so that a Draw that leaves its own tint
        // behind is noticed.
        gfx.SetColor(10, 20, 30);
        Player->Draw();
        ASSERT_EQ(gfx.draws.size(), 2u) << "the outfit and the shown blink";
        for (const DrawCall& draw : gfx.draws) {
            EXPECT_EQ((std::array<int, 3>{draw.state.red, draw.state.green, draw.state.blue}), c.colour)
                << "part " << c.part;
        }
        EXPECT_EQ((std::array<int, 3>{gfx.State().red, gfx.State().green, gfx.State().blue}),
                  (std::array<int, 3>{10, 20, 30}))
            << "the colour set before comes back";
    }
    blink->active = 0;
    gfx.draws.clear();
    Player->Draw();
    EXPECT_EQ(gfx.draws.size(), 1u) << "a hidden blink is not drawn";
}

}  // namespace
