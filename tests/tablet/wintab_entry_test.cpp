/*
 * Checks the layer that binds the tablet library's functions on first use and copies their answers
 * into the caller's block. A call loads the library if needed, looks its entry up by ordinal,
 * links it into a shared list and passes the arguments on. If the load or the lookup fails it
 * answers 0 and the next call tries again. Counters in the scripted library show which of these
 * steps were taken.
 */
#include "tablet/wintab_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tablet_fixture.h"

namespace {

using WintabEntryTest = TabletTest;

// Walks from the head of the list, so the entry bound last comes first.
std::vector<std::string> BoundNames() {
    std::vector<std::string> names;
    for (const WintabEntry* e = BoundWintabEntries(); e; e = e->next) names.push_back(e->name);
    return names;
}

TEST_F(WintabEntryTest, OnThisSystemNothingBindsAndEveryEntryAnswersZero) {
    SetWintabApi(nullptr);
    auto bank = TBank::Create(16);
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 0);
    EXPECT_EQ(WTInfoA(100, 1, bank.get()), 0);
    EXPECT_EQ(WTOpenA(1, *bank, 1), 0u);
    EXPECT_EQ(WTClose(1), 0);
    EXPECT_EQ(WTPacketsGet(1, 1, *bank), 0);
    EXPECT_EQ(BoundWintabEntries(), nullptr);
    EXPECT_EQ(wintab.loads, 0) << "the scripted library is out of the way";
}

TEST_F(WintabEntryTest, OnThisSystemTheGamesWindowIsActiveWhileItIsOpen) {
    SetWintabApi(nullptr);
    // The fixture installs the graphics without opening a window, so there is no active one yet.
    EXPECT_EQ(GetWintabApi().GetActiveWindow(), 0u);
    std::string error;
    ASSERT_TRUE(graphics.Open({}, error));
    EXPECT_NE(GetWintabApi().GetActiveWindow(), 0u);
}

TEST_F(WintabEntryTest, AMissingLibraryIsTriedAgainOnEveryCall) {
    wintab.libraryPresent = false;
    // One integer takes 4 bytes, which is the size WTInfoA answers below once the library is
    // present.
    wintab.SetInfoInts(0, 0, {1});
    auto bank = TBank::Create(72);
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 0);
    EXPECT_EQ(WTClose(5), 0);
    EXPECT_EQ(WTPacketsGet(5, 1, *bank), 0);
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 0);
    EXPECT_EQ(wintab.loads, 4);
    EXPECT_EQ(wintab.entryCalls, 0);

    wintab.libraryPresent = true;
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 4);
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 4);
    EXPECT_EQ(wintab.loads, 5) << "a loaded library is loaded once";
}

TEST_F(WintabEntryTest, EachEntryBindsByItsOrdinalOnceAndJoinsTheHeadOfTheList) {
    auto bank = TBank::Create(172);
    WTInfoA(0, 0, nullptr);
    WTOpenA(1, *bank, 1);
    WTClose(7);
    WTPacketsGet(7, 1, *bank);
    WTInfoA(0, 0, nullptr);
    // Five calls make four lookups, because the second WTInfoA finds its entry bound already.
    EXPECT_EQ(wintab.lookups, (std::vector<int>{20, 21, 22, 23}));
    EXPECT_EQ(BoundNames(), (std::vector<std::string>{"WTPacketsGet", "WTClose", "WTOpenA", "WTInfoA"}));
    EXPECT_EQ(wintab.closed, std::vector<WintabApi::Handle>{7}) << "arguments reach the entry";

    // Unloading also empties the list, so the next WTClose has to load the library and bind again.
    EXPECT_EQ(UnloadWintab(), 0);
    EXPECT_EQ(wintab.frees, 1);
    EXPECT_EQ(BoundWintabEntries(), nullptr);
    WTClose(7);
    EXPECT_EQ(wintab.loads, 2) << "after unloading the library is loaded anew";
    EXPECT_EQ(BoundNames(), std::vector<std::string>{"WTClose"});
}

TEST_F(WintabEntryTest, AnEntryTheLibraryLacksStaysUnboundAndAnswersZero) {
    // 22 is the ordinal of WTClose.
    wintab.missingOrdinals = {22};
    EXPECT_EQ(WTClose(7), 0);
    EXPECT_EQ(WTClose(7), 0);
    EXPECT_TRUE(wintab.closed.empty());
    EXPECT_EQ(wintab.lookups, (std::vector<int>{22, 22})) << "looked up again on each call";
    EXPECT_EQ(BoundWintabEntries(), nullptr);
}

TEST_F(WintabEntryTest, AnswersAreCopiedWithinTheCallersBlock) {
    wintab.SetInfo(100, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    auto small = TBank::Create(4);
    EXPECT_EQ(WTInfoA(100, 1, small.get()), 4);
    EXPECT_EQ(small->Size(), 4u);
    // The first four bytes, 1 to 4, read as a little-endian integer; the other six do not fit and
    // are dropped.
    EXPECT_EQ(small->PeekInt(0), 0x04030201);
    EXPECT_EQ(WTInfoA(100, 1, nullptr), 10) << "without a block: the whole answer's size";

    auto big = TBank::Create(16);
    // Ten answer bytes fill positions 0 to 9, so the integer at 12 must survive the copy.
    big->PokeInt(12, 99);
    EXPECT_EQ(WTInfoA(100, 1, big.get()), 10);
    EXPECT_EQ(big->PeekByte(9), 10);
    EXPECT_EQ(big->PeekInt(12), 99) << "bytes past the answer are left alone";

    wintab.queue = {tagPACKET{}, tagPACKET{}};
    wintab.queue.front().pkX = 42;
    auto packet = TBank::Create(tagPACKET::kSize);
    // One packet is asked for, so only the front one is taken, and its pkX is found at byte 28 of
    // the block.
    EXPECT_EQ(WTPacketsGet(1, 1, *packet), 1);
    EXPECT_EQ(packet->PeekInt(28), 42);
    EXPECT_EQ(wintab.queue.size(), 1u);
}

}  // namespace
