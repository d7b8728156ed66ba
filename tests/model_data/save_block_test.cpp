// The saved-game block on the game's own tables: its layout, a heroine carried through save and
// load by the profile hooks, and damaged blocks.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "framework/shell/mouse_pointer.h"
#include "game/model/profile_hooks.h"
#include "game/model/save_data.h"
#include "platform/stream.h"
#include "platform/trace.h"
#include "tests/model_data/game_data_fixture.h"

namespace {

// Remembers which pointer picture was asked for.
class RecordingPointer : public TMousePointer {
public:
    int Load(const std::string& name) override {
        // The name is noted before the call is passed on, so the real loading still happens and
        // the caller gets the base class's own result.
        loaded.push_back(name);
        return TMousePointer::Load(name);
    }
    std::vector<std::string> loaded;
};

// Saves the current Player through its own SaveData and returns the raw bytes. Two blocks can be
// compared as strings, so a single differing byte shows up.
std::string Block() {
    platform::BufferStream out;
    Player->SaveData->Save(&out);
    return out.Bytes();
}

// Returns 0 for a whole block and something else for a damaged one. Either way the globals are
// replaced, so references and pointers taken from Player or GameTime before the call still show
// the old game afterwards.
int LoadBlock(const std::string& bytes) {
    platform::BufferStream in(bytes);
    return LoadProfileExtra(in);
}

// Gives each test a new heroine from Init(0) and a pointer that keeps a list of its loads, so a
// test can tell which picture a load asked for and how often.
class SaveBlockTest : public GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        pointer = std::make_shared<RecordingPointer>();
        Game->Mouse = pointer;
        Player->Init(0);
    }
    void TearDown() override {
        // Puts an ordinary pointer back while Game is still in place, so the recording one does
        // not stay in the shared Game after the test.
        Game->Mouse = std::make_shared<TMousePointer>();
        GameDataFixture::TearDown();
    }
    // Picks a job by its place in name order. A load makes new job objects but keeps the names, so
    // the same index finds the same job before and after. The index must be below the number of
    // jobs, as nothing checks it here.
    std::shared_ptr<TTask> Job(std::size_t index) {
        return std::next(Player->tasks.begin(), static_cast<std::ptrdiff_t>(index))->second;
    }

    // A heroine well into a game.
    void PlayAWhile() {
        TPlayer& p = *Player;
        p.avatarname = "Wren";
        p.seenopening = 1;
        p.money = 12345;
        p.technicalskill = 350;
        p.socialskill = 37;
        p.Health = 66;
        p.stress = 22;
        p.inspiration = 40;
        p.renown = 55;
        // The at() calls throw on an unknown name, so a misspelt item stops the test instead of
        // quietly adding a new entry.
        p.inventory.at("Sun Dress")->count = 1;
        p.inventory.at("Tobias - Counter")->count = 4;
        p.inventory.at("Token - B Grade")->count = 12;
        p.inventory.at("New to Park")->count = 0;
        p.wardrobe = UpdatePlayerWardrobe();
        auto working = Job(3);
        working->Activate(TTask::CURRENT);
        // These fields are set after Activate, so nothing it sets up can overwrite them. 123.5 has
        // an exact float value, which lets the test compare it with plain equality after the load.
        working->daystocomplete = 2;
        working->pointstaken = 123.5f;
        working->costcovered = 1;
        auto pending = Job(7);
        pending->Activate(TTask::PENDING);
        pending->responsewait = 1;
        pending->responsearrivetime = 3;
        pending->moderatorintervened = 1;
        auto comic = p.personaltasks.at("Make My Own Comic Book");
        comic->selectable = 0;
        // Points equal to hitpoints are the very top of the allowed range, a value that the range
        // check on loading must leave alone.
        comic->pointstaken = comic->hitpoints;
        p.personaltasks.at("Paint My Masterpiece!")->Activate(TTask::PERSONAL);
        // Two changes in a row leave the pajamas on and the smock as the last dress. A new heroine
        // has work clothes in both places, which would hide a mix-up of the two stored names.
        p.ChangeClothes(ARTISTS_SMOCK, 1);
        p.ChangeClothes(PAJAMAS, 1);
        p.has_premium_membership = 1;
        p.has_professional_membership = 1;
        // Ending 3 is left out on purpose: seeing it makes the load hand over the ruffle dress,
        // and this heroine is expected to come back without one.
        p.endingsviewed[0] = 1;
        p.endingsviewed[5] = 1;
        // The calendar fields are set apart from each other and away from a new game's values. Day
        // 17 counted from a Sunday would be weekday 16 % 7 = 2, yet 6 is stored and must come back
        // as 6.
        GameTime->onturn = TGameTime::NIGHT;
        GameTime->dwe = 6;
        GameTime->me = 5;
        GameTime->day = 17;
        GameTime->turn = 3;
        GameTime->satnum = 3;
        GameTime->year = 2;
        GameTime->toleap = 1;
    }

    std::shared_ptr<RecordingPointer> pointer;
};

TEST_F(SaveBlockTest, LayoutOfANewHeroine) {
    const std::string bytes = Block();
    // The size is asserted first because the offsets below depend on it. The name takes 2 length
    // bytes and 5 letters, which gives 7; a longer name would shift everything after it.
    ASSERT_EQ(bytes.size(), 2823u);
    platform::BufferStream in(bytes);
    EXPECT_EQ(in.ReadString16(), "Nessa");
    EXPECT_EQ(in.Pos(), 7);
    EXPECT_EQ(in.ReadByte(), 0) << "opening not seen";
    EXPECT_EQ(in.Pos(), 8);
    in.Seek(36);  // past the seven statistics
    // The item counts take 83 * 4 = 332 bytes, so the task records start at 36 + 332 = 368.
    in.Seek(36 + 83 * 4);
    ASSERT_EQ(in.Pos(), 368);
    // 113 task records: the 42 jobs, the same jobs again, the 29 projects, each in name order.
    std::vector<std::uint16_t> classes;
    // The maps must be walked in the order in which they are saved. The jobs come up twice because
    // both job maps are written in full, though they share their objects.
    for (const TTaskMap* map : {&Player->tasks, &Player->jobapplications, &Player->personaltasks}) {
        for (const auto& [name, task] : *map) classes.push_back(task->jobclass);
    }
    ASSERT_EQ(classes.size(), 113u);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // A record is 21 bytes long and opens with its job class, so the test reads two bytes and
        // jumps over the other 19. The last record ends at 368 + 113 * 21 = 2741.
        in.Seek(static_cast<std::int64_t>(368 + i * 21));
        EXPECT_EQ(in.ReadShort(), classes[i]) << "record " << i;
    }
    in.Seek(2741);
    // The outfit worn and the last dress, each with 2 length bytes and 12 letters: 2741 + 2 * 14 =
    // 2769.
    EXPECT_EQ(in.ReadString16(), WORK_CLOTHES);
    EXPECT_EQ(in.ReadString16(), WORK_CLOTHES);
    ASSERT_EQ(in.Pos(), 2769);
    // The calendar of a new game: day 1, a Sunday morning, Monday and Tuesday counted once.
    EXPECT_EQ(in.ReadInt(), 0) << "year";
    EXPECT_EQ(in.ReadShort(), 0) << "pointer";
    EXPECT_EQ(in.ReadInt(), 1) << "day";
    const std::uint16_t want_weekdays[] = {0, 1, 1, 0, 0, 0, 0};
    for (std::uint16_t want : want_weekdays) EXPECT_EQ(in.ReadShort(), want);
    EXPECT_EQ(in.ReadShort(), 0) << "weekday";
    EXPECT_EQ(in.ReadInt(), 0) << "phone countdown";
    EXPECT_EQ(in.ReadShort(), 0) << "toleap";
    EXPECT_EQ(in.ReadInt(), 0) << "part of the day";
    ASSERT_EQ(in.Pos(), 2805);
    EXPECT_EQ(in.ReadByte(), 0) << "premium";
    for (int i = 0; i < 16; ++i) EXPECT_EQ(in.ReadByte(), 0) << "ending " << i;
    ASSERT_EQ(in.Pos(), 2822);
    EXPECT_EQ(in.ReadByte(), 0) << "professional";
}

TEST_F(SaveBlockTest, StatisticsAndCountsAreNotStoredPlain) {
    Player->money = 4321;
    const std::string bytes = Block();
    platform::BufferStream in(bytes);
    // The statistics begin at offset 8, after the 7 bytes of the name and the one for the opening.
    in.Seek(8);
    EXPECT_NE(in.ReadInt(), 4321);
}

TEST_F(SaveBlockTest, AHeroineComesBackWhole) {
    PlayAWhile();
    const std::string saved = Block();
    // Holding on to the old heroine keeps her memory in use, so the new one cannot land at the
    // same address and make the comparison below fail by chance.
    const auto old_player = Player;
    const auto old_time = GameTime;

    ASSERT_EQ(LoadBlock(saved), 0);
    ASSERT_NE(Player, old_player) << "a load makes a new heroine";
    ASSERT_NE(GameTime, old_time) << "and a new calendar";
    // Comparing bytes also requires that equal values are encoded the same way on each save; a
    // random element in the encoding would break this test.
    EXPECT_EQ(Block(), saved) << "every saved field comes back as it was";

    TPlayer& p = *Player;
    EXPECT_EQ(p.avatarname, "Wren");
    EXPECT_EQ(p.money, 12345);
    // PlayAWhile sets no levels, so these have to come from the loaded values: skill 350 gives 3,
    // social skill 37 gives 3 and renown 55 gives 5.
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.socialLevel, 3);
    EXPECT_EQ(p.renownlevel, 5);
    EXPECT_EQ(p.totaltasks, 1);
    EXPECT_EQ(p.totaljobapplications, 1);
    EXPECT_EQ(p.totalpersonaltasks, 8) << "the seven of a new game and the masterpiece";
    EXPECT_EQ(p.inventory.at("Token - B Grade")->count, 12);
    EXPECT_EQ(p.SaveData->itemcount.size(), 83u);
    EXPECT_EQ(p.outfit->name, PAJAMAS);
    EXPECT_EQ(p.lastdress, ARTISTS_SMOCK);
    EXPECT_EQ(p.wardrobe->totaldresses, 6) << "the built-in outfits and the sun dress set";
    EXPECT_EQ(p.hasruffledress, 0);
    const auto working = Job(3);
    EXPECT_EQ(working->pointstaken, 123.5f);
    EXPECT_EQ(working->turnstocomplete, 4);
    for (const auto& [name, job] : p.tasks) {
        // The block holds each job twice, so the load has to join the two records into one object
        // again. With two separate objects, a change made through one map would be missed in the
        // other.
        EXPECT_EQ(p.jobapplications.at(name), job) << name << ": one object in both maps";
    }
    EXPECT_EQ(GameTime->onturn, TGameTime::NIGHT);
    EXPECT_EQ(GameTime->dwe, 6);
    EXPECT_EQ(GameTime->me, 5);
    EXPECT_EQ(GameTime->dayofweek[0].empty(), false) << "the calendar has its names";
    // Pointer 5 asks for picture 06, one higher than the stored number. Comparing the whole list
    // also proves that the picture was loaded exactly once.
    EXPECT_EQ(pointer->loaded, std::vector<std::string>{"pointer06"});
    ASSERT_TRUE(PlayerSnapshot);
    EXPECT_EQ(PlayerSnapshot->money, 12345) << "the hub's snapshot is taken";
}

TEST_F(SaveBlockTest, TheDressMakersPrizeIsRepaired) {
    // Only the ending is marked and no dress is given, so the dress found after the load must have
    // been added by the load itself.
    Player->endingsviewed[3] = 1;
    ASSERT_EQ(LoadBlock(Block()), 0);
    EXPECT_EQ(Count(RUFFLE_DRESS), 1);
    EXPECT_EQ(Player->hasruffledress, TPlayer::RUFFLE_SET_HELD);
    ASSERT_TRUE(Player->wardrobe->Find("Ruffle Dress 1"));
    EXPECT_EQ(Player->wardrobe->totaldresses, 6);
}

TEST_F(SaveBlockTest, TheMortgageComesBackFromTheEndingsSeen) {
    // The block holds no mortgage: a replay after an ending owes less than a new game.
    struct Case {
        const char* what;
        std::function<void(TPlayer&)> start;
        std::int32_t mortgage;
    };
    const Case cases[] = {
        {"a new heroine", [](TPlayer& p) { p.Init(0); }, TPlayer::NEW_MORTGAGE},
        {"NEW GAME PLUS after an ending",
         [](TPlayer& p) {
             // Init(1) has to leave this mark standing. The block carries the endings but no
             // mortgage, so a lost mark would bring the new game's mortgage back after the load.
             p.endingsviewed[2] = 1;
             p.Init(1);
         },
         TPlayer::REPLAY_MORTGAGE},
        {"NEW GAME after an ending",
         [](TPlayer& p) {
             p.endingsviewed[14] = 1;
             p.Init(1);
             p.ResetHardwonStats();
         },
         TPlayer::REPLAY_MORTGAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new heroine for each case, so an ending marked in one case cannot lower the mortgage
        // in the next.
        Player = std::make_shared<TPlayer>();
        Player->Init(0);
        c.start(*Player);
        // Checks the mortgage before saving; without this, a wrong start could pass for a correct
        // load.
        ASSERT_EQ(Player->mortgage, c.mortgage);
        const std::string saved = Block();
        EXPECT_EQ(saved.size(), 2823u) << "the layout has no mortgage field";
        ASSERT_EQ(LoadBlock(saved), 0);
        EXPECT_EQ(Player->mortgage, c.mortgage);
        EXPECT_EQ(Block(), saved);
    }
}

TEST_F(SaveBlockTest, ValuesFromTheFileAreHeldInRange) {
    // One value put out of range: spoil runs before the save, and check runs on what the load made
    // of it.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> check;
    };
    // Looks the job up again at each call. The load replaces Player, so a job pointer fetched once
    // would still show the spoiled object in the check.
    const auto job = [this] { return Job(0); };
    // Values outside the range go to its nearest end or to a default: countdown -5 becomes -1,
    // while pointer 12 becomes 0. NaN needs its own case because it compares false with any bound
    // and can slip through a plain range test.
    const Case cases[] = {
        {"pointer 12", [] { GameTime->me = 12; }, [] { EXPECT_EQ(GameTime->me, 0); }},
        {"weekday 9", [] { GameTime->dwe = 9; }, [] { EXPECT_EQ(GameTime->dwe, 0); }},
        {"part of the day 5", [] { GameTime->onturn = 5; }, [] { EXPECT_EQ(GameTime->onturn, 0); }},
        {"part of the day -1", [] { GameTime->onturn = -1; }, [] { EXPECT_EQ(GameTime->onturn, 0); }},
        {"phone countdown -5", [] { GameTime->turn = -5; }, [] { EXPECT_EQ(GameTime->turn, -1); }},
        {"phone countdown -1 stays", [] { GameTime->turn = -1; }, [] { EXPECT_EQ(GameTime->turn, -1); }},
        {"points NaN", [&] { job()->pointstaken = std::numeric_limits<float>::quiet_NaN(); },
         [&] { EXPECT_EQ(job()->pointstaken, 0.0f); }},
        {"points below 0", [&] { job()->pointstaken = -50.0f; }, [&] { EXPECT_EQ(job()->pointstaken, 0.0f); }},
        {"points past the work", [&] { job()->pointstaken = std::numeric_limits<float>::infinity(); },
         [&] { EXPECT_EQ(job()->pointstaken, job()->hitpoints); }},
        {"technical skill 5000", [] { Player->technicalskill = 5000; },
         [] {
             // The level has to follow from the corrected skill of 1000, not from the stored 5000.
             EXPECT_EQ(Player->technicalskill, 1000);
             EXPECT_EQ(Player->level, 10);
         }},
        {"technical skill -3", [] { Player->technicalskill = -3; }, [] { EXPECT_EQ(Player->technicalskill, 0); }},
        {"social skill 500", [] { Player->socialskill = 500; },
         [] {
             EXPECT_EQ(Player->socialskill, 100);
             EXPECT_EQ(Player->socialLevel, 10);
         }},
        {"renown past its top (a finished project's reward)", [] { Player->renown = 130; },
         [] {
             // Renown runs from 10 to 100, so its lower end is not 0 as it is for technical skill.
             // A value of 130 can arise in ordinary play and is still cut back.
             EXPECT_EQ(Player->renown, 100);
             EXPECT_EQ(Player->renownlevel, 10);
         }},
        {"renown 3", [] { Player->renown = 3; }, [] { EXPECT_EQ(Player->renown, 10); }},
    };
    for (const Case& c : cases) {
        Player = std::make_shared<TPlayer>();
        Player->Init(0);
        c.spoil();
        // A value out of range is put right and the load still succeeds; only a block of the wrong
        // length is refused in these tests.
        EXPECT_EQ(LoadBlock(Block()), 0) << c.what;
        SCOPED_TRACE(c.what);
        c.check();
    }
}

TEST_F(SaveBlockTest, ADamagedBlockStartsANewGame) {
    // The default name and outfits, so the cuts fall where the layout puts each part.
    Player->money = 12345;
    // These values differ from a new game's, so anything that leaks out of a half-read block will
    // show in the checks below.
    Player->inventory.at("Token - B Grade")->count = 12;
    GameTime->day = 17;
    GameTime->onturn = 2;
    GameTime->me = 5;
    const std::string whole = Block();
    ASSERT_EQ(whole.size(), 2823u);
    // Inside the name, at the statistics, the item counts, the task records, the outfits, the
    // memberships, and one byte short.
    const std::size_t cuts[] = {0, 7, 36, 368, 2741, 2805, 2822};
    for (std::size_t cut : cuts) {
        // Emptied for each cut, so the list holds only the pictures this load asked for.
        pointer->loaded.clear();
        EXPECT_NE(LoadBlock(whole.substr(0, cut)), 0) << "cut at " << cut;
        EXPECT_EQ(Player->avatarname, "Nessa") << "cut at " << cut;
        // From the cut at 36 on, the statistics are complete in the block, so the load must drop
        // values it could already read.
        EXPECT_EQ(Player->money, 0) << "cut at " << cut;
        EXPECT_EQ(Player->outfit->name, WORK_CLOTHES) << "cut at " << cut;
        EXPECT_EQ(Count("Token - B Grade"), 0) << "cut at " << cut;
        EXPECT_EQ(GameTime->day, 1) << "cut at " << cut;
        EXPECT_EQ(GameTime->onturn, 0) << "cut at " << cut;
        EXPECT_EQ(pointer->loaded, std::vector<std::string>{"pointer01"}) << "cut at " << cut;
    }
    // Adding the character '\0' makes the string one byte longer, 2824 in all, where an empty C
    // string would add nothing.
    EXPECT_NE(LoadBlock(whole + '\0'), 0) << "bytes past the last field";
    EXPECT_EQ(Player->money, 0);
    // The uncut block still loads after all the refusals, so a failed load leaves nothing behind
    // that blocks the next one.
    EXPECT_EQ(LoadBlock(whole), 0);
    EXPECT_EQ(Player->money, 12345);
}

TEST_F(SaveBlockTest, SavingWithoutAStream) {
    std::vector<std::string> traced;
    platform::SetTraceSink([&](const std::string& line) { traced.push_back(line); });
    Player->SaveData->Save(nullptr);
    // The sink writes into a local vector, so it must be removed before the test returns.
    platform::SetTraceSink({});
    EXPECT_EQ(traced, std::vector<std::string>{"data stream = Null"});
}

TEST_F(SaveBlockTest, TheSmallHelpers) {
    TSaveData data;
    // The two items differ only in their names, so the answer has to come from the name.
    auto dress = std::make_shared<TItem>();
    dress->name = "Kimono Dress";
    auto token = std::make_shared<TItem>();
    token->name = "Token - Crafts";
    EXPECT_EQ(data.CheckIfADress(dress), 1);
    EXPECT_EQ(data.CheckIfADress(token), 0);
    GameTime->day = 40;
    GameTime->me = 3;
    GameTime->onturn = 2;
    // The copy must be an object of its own, or later turns would change it along with the
    // calendar it was taken from.
    auto copy = data.CopyGameTime(GameTime);
    EXPECT_NE(copy, GameTime);
    EXPECT_EQ(copy->day, 40);
    EXPECT_EQ(copy->me, 3);
    EXPECT_EQ(copy->onturn, 2);
    EXPECT_EQ(copy->monnum, GameTime->monnum);
    EXPECT_EQ(copy->month[0], GameTime->month[0]);
    EXPECT_EQ(data.totalitems, 83);
    EXPECT_EQ(data.itemcount.size(), 83u);
}

}  // namespace
