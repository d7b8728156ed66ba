// The rules the story walk holds every game to, read from a new game's heroine: she breaks none,
// and each count or statistic pushed past its rule is reported by name, so that a walk whose
// pages broke one could not pass unnoticed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/player.h"
#include "tests/support/game_on_fakes.h"
#include "tests/walk/walk_rules.h"

namespace {

class StoryRules : public GameOnFakes {
protected:
    StoryRules() : GameOnFakes("story-rules") {}
    void SetUp() override {
        GameOnFakes::SetUp();
        Player = std::make_shared<TPlayer>();
        Player->Init(0);
    }
    void TearDown() override {
        Player.reset();
        GameOnFakes::TearDown();
    }
    static void SetCount(const char* item, std::int32_t count) { Player->FindItem(item)->count = count; }
};

TEST_F(StoryRules, ANewGameBreaksNone) { EXPECT_EQ(BrokenStoryRules(*Player), std::vector<std::string>{}); }

TEST_F(StoryRules, EachRuleBrokenIsNamed) {
    struct Case {
        const char* what;
        std::function<void()> apply;
        const char* reported;
    };
    const Case cases[] = {
        {"two travel items", [] { SetCount("Library Travel Second", 1); },
         "2 travel items held for Library Travel First"},
        {"no travel item", [] { SetCount("Standard Park Description", 0); },
         "0 travel items held for Standard Park Description"},
        {"the comic named twice", [] { SetCount("Comic - NAMED", 2); }, "Comic - NAMED is 2"},
        {"friendship twice", [] { SetCount("Tobias - Friendship", 2); }, "Tobias - Friendship is 2"},
        {"her story a third time", [] { SetCount("Player_Story", 3); }, "Player_Story is 3"},
        {"two comic series",
         [] {
             SetCount("Comic - TYPE A", 1);
             SetCount("Comic - TYPE C", 1);
         },
         "2 comic series held"},
        {"health below nothing", [] { Player->Health = -1; }, "health is -1"},
        {"renown past its most", [] { Player->renown = Player->maxrenown + 1; }, "renown is "},
    };
    for (const Case& c : cases) {
        Player = std::make_shared<TPlayer>();
        Player->Init(0);
        c.apply();
        const std::vector<std::string> broken = BrokenStoryRules(*Player);
        ASSERT_EQ(broken.size(), 1u) << c.what;
        EXPECT_EQ(broken[0].rfind(c.reported, 0), 0u) << c.what << ": " << broken[0];
    }
}

}  // namespace
