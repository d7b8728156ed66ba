// A new game on the game's own embedded tables, loaded the way the start-up loads them.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/base/bitmap_font.h"
#include "framework/shell/image_bank.h"
#include "framework/toolkit/game_object.h"
#include "game/model/catalogues.h"
#include "game/model/dialog_directory.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "platform/embedded_store.h"
#include "tests/model_data/game_data_fixture.h"

namespace {

using NewGameTest = GameDataFixture;

// Runs a new game on the real embedded tables and compares the outcome with known totals, so a
// change to the tables usually needs a change here. The fixture loads the catalogues and creates
// an empty heroine; Player->Init then copies items and tasks from the catalogues, dresses her, and
// sets up the calendar and the snapshot. Init(0) starts afresh, while Init(1) is a replay that
// carries over part of her progress. The other tests check the catalogues themselves, the width of
// the task titles and the dialog directories.
TEST_F(NewGameTest, TablesFillTheCatalogues) {
    EXPECT_EQ(itemmap->size(), 83u);
    // The four kinds split the whole item table between them: 46 + 0 + 7 + 30 = 83.
    EXPECT_EQ((std::array<std::size_t, 4>{questitemmap->size(), equipitemmap->size(), consumeitemmap->size(),
                                          miscitemmap->size()}),
              (std::array<std::size_t, 4>{46, 0, 7, 30}));
    EXPECT_EQ(basictaskmap->size(), 20u) << "the basic table is put back after the others";
    EXPECT_EQ(premiumtaskmap->size(), 11u);
    EXPECT_EQ(protaskmap->size(), 12u);
    EXPECT_EQ(protaskmap->count(""), 1u);
    EXPECT_EQ(personaltaskmap->size(), 30u);
    EXPECT_TRUE(std::all_of(personaltaskmap->begin(), personaltaskmap->end(),
                            [](const auto& entry) { return entry.second->jobclass == TTask::PERSONAL; }));
    EXPECT_TRUE(std::all_of(basictaskmap->begin(), basictaskmap->end(),
                            [](const auto& entry) { return entry.second->jobclass == 0; }));
    // A day has two turns, so a job of 3 days must come out at 6 turns.
    for (const auto& [name, task] : *basictaskmap) {
        EXPECT_EQ(task->turnstocomplete, 2 * task->daystocomplete) << name;
    }
}

TEST_F(NewGameTest, TaskTitlesFitTheirField) {
    // Titles are centred in a 342-pixel field in the Menu18 font on the boards and lists.
    constexpr double kTitleField = 342.0;
    auto font = TBitmapFont::Create("incbin::Data/fonts/Menu18", -1);
    ASSERT_NE(font, nullptr);
    for (const auto& map : {basictaskmap, premiumtaskmap, protaskmap, personaltaskmap}) {
        for (const auto& [name, task] : *map) {
            // The map key is the title that gets measured, so a table entry with too long a name
            // fails here and is named in the message.
            EXPECT_LE(font->StringWidth(name), kTitleField) << name;
        }
    }
}

TEST_F(NewGameTest, FreshHeroineFromTheRealTables) {
    // A calendar left over from a loaded game must not leak into the new one.
    GameTime = std::make_shared<TGameTime>();
    // Each value differs from what a new calendar holds, so any field that Init forgot to reset
    // would show: 4, 9, 2 and 6 must become 0, 0, 0 and 1.
    GameTime->dwe = 4;
    GameTime->turn = 9;
    GameTime->toleap = 2;
    GameTime->monnum = 6;
    Player->Init(0);

    EXPECT_EQ(Player->inventory.size(), 83u);
    // Collects every item with a count, so an extra starting item fails the test just as a missing
    // one does. The names are compared in the order the map is walked.
    std::vector<std::string> held;
    for (const auto& [name, item] : Player->inventory) {
        if (item->count != 0) held.push_back(name);
    }
    EXPECT_EQ(held, (std::vector<std::string>{"Library Travel First", "New to Gallery", "New to Library",
                                              "New to Museum", "New to Park", "Standard Park Description"}));
    // Compares the pointers, not the contents. With shared objects, a change to her counts during
    // play would alter the catalogue that the next Init copies from.
    EXPECT_NE(Player->inventory.at("Sun Dress"), itemmap->at("Sun Dress")) << "the inventory holds copies";

    // One fewer than the 20 + 11 + 12 = 43 entries in the three job catalogues, so the plain sum
    // is not the number to expect.
    EXPECT_EQ(Player->tasks.size(), 42u);
    EXPECT_EQ(Player->jobapplications.size(), 42u);
    for (const auto& [name, task] : Player->tasks) {
        EXPECT_EQ(Player->jobapplications.at(name), task) << "one object in both maps";
        // The expected class comes from the catalogue that holds the name: basic is tried first,
        // then premium, and what is in neither counts as professional.
        const int want = basictaskmap->count(name)     ? TTask::BASIC
                         : premiumtaskmap->count(name) ? TTask::PREMIUM
                                                       : TTask::PRO;
        EXPECT_EQ(task->jobclass, want) << name;
    }
    // Of the 30 personal tasks in the catalogue one is held back, the painting task checked on the
    // next line, which leaves 29.
    EXPECT_EQ(Player->personaltasks.size(), 29u);
    EXPECT_EQ(Player->personaltasks.count("Make an A-Grade Painting"), 0u);
    int active = 0, selectable = 0;
    for (const auto& [name, task] : Player->personaltasks) {
        // The flags are added up as numbers, so each sum is the count of tasks with that flag set;
        // totalpersonaltasks has to match the active sum of 7.
        active += task->active;
        selectable += task->selectable;
        EXPECT_EQ(task->jobclass, TTask::PERSONAL);
    }
    EXPECT_EQ(active, 7);
    EXPECT_EQ(selectable, 6);
    EXPECT_EQ(Player->personaltasks.at("Paint My Masterpiece?")->selectable, 0);
    EXPECT_EQ(Player->totalpersonaltasks, 7);

    ASSERT_NE(Player->outfit, nullptr);
    EXPECT_EQ(Player->outfit->name, "Work Clothes");
    EXPECT_EQ(Player->wardrobe->totaldresses, 3);
    // Init also picks a blink and attaches it to the outfit's picture, so she can be drawn without
    // a further call.
    ASSERT_NE(Player->outfit->graphic->AttachedSprite, nullptr);
    EXPECT_EQ(Player->outfit->graphic->AttachedSprite->name, "AVATAR_BLINK01");
    EXPECT_EQ((std::array<int, 6>{Player->technicalskill, Player->socialskill, Player->renown, Player->Health,
                                  Player->mortgage, Player->money}),
              (std::array<int, 6>{100, 10, 10, 100, 50000, 0}));
    EXPECT_EQ(Player->mood, "_MoodA");
    EXPECT_EQ(Player->journal->Title, "Sales");

    ASSERT_NE(GameTime, nullptr);
    EXPECT_EQ((std::array<int, 6>{GameTime->dwe, GameTime->day, GameTime->monnum, GameTime->tuenum, GameTime->turn,
                                  GameTime->toleap}),
              (std::array<int, 6>{0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(GameTime->month[0], "January");
    ASSERT_NE(PlayerSnapshot, nullptr);
    // The snapshot already holds the starting skill of 100, so it has to be taken after Init has
    // set the stats.
    EXPECT_EQ(PlayerSnapshot->technicalskill, 100);
}

TEST_F(NewGameTest, ReplayKeepsHardWonProgressOnly) {
    // A complete new game comes first, because the lines below change entries that exist only once
    // Init has filled the maps.
    Player->Init(0);
    Player->technicalskill = 450;
    Player->level = 4;
    Player->socialskill = 35;
    Player->socialLevel = 3;
    Player->renown = 62;
    Player->renownlevel = 6;
    Player->has_premium_membership = 1;
    Player->has_professional_membership = 1;
    Player->endingsviewed[3] = 1;
    Player->money = 51000;
    // Each token gets its own count, so a mix-up between grades would show. The A grade is given
    // one as well to prove that it is not carried over.
    Player->inventory.at("Token - B Grade")->count = 4;
    Player->inventory.at("Token - C Grade")->count = 5;
    Player->inventory.at("Token - Crafts")->count = 6;
    Player->inventory.at("Token - A Grade")->count = 7;
    Player->inventory.at("Know Odile")->count = 1;
    // Marks one job in the old game; if Init kept the old task objects, the flag would still be
    // set after the replay.
    Player->tasks.begin()->second->isworkingon = 1;
    GameTime->UpDateTime(12);
    GameTime->turn = 4;

    Player->Init(1);
    EXPECT_EQ((std::array<int, 5>{GameTime->dwe, GameTime->day, GameTime->monnum, GameTime->tuenum, GameTime->turn}),
              (std::array<int, 5>{0, 1, 1, 1, 0}))
        << "a replay starts from a new calendar too";
    EXPECT_EQ((std::array<int, 6>{Player->technicalskill, Player->level, Player->socialskill, Player->socialLevel,
                                  Player->renown, Player->renownlevel}),
              (std::array<int, 6>{450, 4, 35, 3, 62, 6}));
    // Both memberships are flags of 1, so the sum is 2 only if both were kept.
    EXPECT_EQ(Player->has_premium_membership + Player->has_professional_membership, 2);
    EXPECT_EQ(Player->endingsviewed[3], 1);
    EXPECT_EQ((std::array<int, 3>{Count("Token - B Grade"), Count("Token - C Grade"), Count("Token - Crafts")}),
              (std::array<int, 3>{4, 5, 6}));
    EXPECT_EQ(Count("Token - A Grade"), 0);
    EXPECT_EQ(Count("Know Odile"), 0);
    EXPECT_EQ(Count("New to Park"), 1);
    EXPECT_EQ(Player->money, 0);
    // A replay starts with a mortgage of 30000, where a new game has 50000; the 51000 she had
    // earned is gone.
    EXPECT_EQ(Player->mortgage, 30000);
    EXPECT_EQ(Player->tasks.begin()->second->isworkingon, 0) << "jobs are fresh copies";

    // Drops what the replay had kept: the stats return to the new-game values of 100, 10 and 10,
    // and the tokens and the membership are lost.
    Player->ResetHardwonStats();
    EXPECT_EQ(
        (std::array<int, 4>{Player->technicalskill, Player->socialskill, Player->renown, Count("Token - B Grade")}),
        (std::array<int, 4>{100, 10, 10, 0}));
    EXPECT_EQ(Player->has_premium_membership, 0);
}

TEST_F(NewGameTest, DirectoriesHoldThePagesTheContentHas) {
    LoadDialogDirectories();
    // Asserted instead of expected, because this page is used through its pointer further down.
    ASSERT_NE(OpeningDirectory->Find("opening01"), nullptr);
    ASSERT_NE(HelpDirectory->Find("A_Help_Opening_01"), nullptr);
    ASSERT_NE(LibraryDirectory->Find("Library_opening001"), nullptr);
    EXPECT_EQ(LibraryDirectory->Find("lib_first_02"), nullptr) << "only the listed pages";
    ASSERT_NE(ParkDirectory->Find("Common_Park_Day"), nullptr);
    EXPECT_EQ(OpeningDirectory->Find("opening01")->reqDOW, 7) << "pages default to any weekday";
    EXPECT_EQ(OpeningDirectory->Find("opening01")->reqTOD, 2) << "and to any time of day";
    // Adds up the page lists of all six directories. Adding or removing a listed page changes this
    // total, which has nothing to do with the 83 items in the item table.
    const std::size_t listed = OPENING_PAGES.size() + HELP_PAGES.size() + LIBRARY_PAGES.size() + MUSEUM_PAGES.size() +
                               PARK_PAGES.size() + PHONE_PAGES.size();
    EXPECT_EQ(listed, 83u);
}

}  // namespace
