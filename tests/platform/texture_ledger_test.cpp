// Which textures go when they hold more than the budget: the least recently shown screen's
// first, never the current screen's, and none while within the budget.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/texture_ledger.h"

using platform::sdl::TextureLedger;

namespace {

using Ids = std::vector<TextureLedger::Id>;

// Three screens shown in turn, each drawing from its own textures of 10 bytes (ids 1x, 2x, 3x);
// the shared page 99 (4 bytes) was made by the first and drawn by every screen since.
class ThreeScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ledger.Add(99, 4);
        ledger.Add(10, 10);
        ledger.Add(11, 10);
        ledger.NextScreen();
        ledger.Used(99);
        ledger.Add(20, 10);
        ledger.NextScreen();
        ledger.Used(99);
        ledger.Add(30, 10);
        ledger.Add(31, 10);
    }
    TextureLedger ledger;
};

TEST_F(ThreeScreens, AboveTheBudgetTheLeastRecentlyShownScreensTexturesGoFirst) {
    ASSERT_EQ(ledger.Bytes(), 54u);
    struct Case {
        std::size_t budget;
        Ids gone;
    } cases[] = {
        {0, {}},             // no budget
        {54, {}},            // exactly within it
        {100, {}},           // well within it
        {53, {10}},          // one texture is enough, the oldest of the oldest screen
        {44, {10}},          // just enough
        {43, {10, 11}},      // the whole oldest screen
        {34, {10, 11}},      // just enough
        {33, {10, 11, 20}},  // the screen after it too
        {1, {10, 11, 20}},   // the current screen's textures and the shared page stay
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ledger.OverBudget(c.budget), c.gone) << "budget " << c.budget;
    }
}

TEST_F(ThreeScreens, ATextureDrawnAgainCountsAsTheCurrentScreens) {
    ledger.Used(10);  // the first screen's picture drawn by the third
    EXPECT_EQ(ledger.OverBudget(33), (Ids{11, 20}));
    ledger.NextScreen();
    ledger.Used(30);
    ledger.Used(31);
    EXPECT_EQ(ledger.OverBudget(20), (Ids{11, 20, 99, 10}));
}

TEST_F(ThreeScreens, WhatIsRemovedNoLongerCountsAndIsNeverChosen) {
    ledger.Remove(10);
    ledger.Remove(10);  // twice changes nothing
    ledger.Remove(12345);
    EXPECT_EQ(ledger.Bytes(), 44u);
    EXPECT_EQ(ledger.OverBudget(43), (Ids{11}));
    // Added again under the same id: one texture, the current screen's.
    ledger.Add(11, 6);
    EXPECT_EQ(ledger.Bytes(), 40u);
    EXPECT_EQ(ledger.OverBudget(30), (Ids{20}));
}

}  // namespace
