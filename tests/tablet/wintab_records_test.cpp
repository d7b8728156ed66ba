/*
 * Checks the byte block TBank and the two records copied to and from it, tagLOGCONTEXT and
 * tagPACKET. The block test settles byte order and what happens at the edges, and the record tests
 * then use PeekInt and PeekByte to look at single offsets in what toBank returns. The round trips
 * through toBank and fromBank would not notice a field misplaced alike in both directions, so the
 * offset checks are what fix the layout.
 */
#include "tablet/wintab_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "tablet/bank.h"

namespace {

TEST(BankTest, ReadsAndWritesLittleEndianAndNeverOutsideItself) {
    auto bank = TBank::Create(6);
    bank->PokeInt(0, 0x01020304);
    EXPECT_EQ(bank->PeekByte(0), 0x04);
    EXPECT_EQ(bank->PeekByte(3), 0x01);
    // This write covers bytes 2 to 5 and so replaces the upper half of the first integer, while
    // byte 1 keeps the 0x03 of 0x01020304.
    bank->PokeInt(2, -2);
    EXPECT_EQ(bank->PeekInt(2), -2);
    EXPECT_EQ(bank->PeekByte(1), 0x03) << "bytes before the integer are untouched";

    // Bytes 4 and 5 take 0x7F each and the other two are dropped without growing the block, so
    // reading back gives 0x00007F7F.
    bank->PokeInt(4, 0x7F7F7F7F);  // half of it lies outside
    EXPECT_EQ(bank->Size(), 6u);
    EXPECT_EQ(bank->PeekInt(4), 0x7F7F) << "the missing bytes read as 0";
    EXPECT_EQ(bank->PeekByte(6), 0);
    bank->Resize(8);
    EXPECT_EQ(bank->PeekByte(7), 0) << "a grown block is zero-filled";
}

// Where the record's fields lie in the block, as the tablet library reads them.
TEST(LogContextTest, WritesTheFieldsAtTheirOffsets) {
    tagLOGCONTEXT c;
    c.SetName("Pen");
    c.lcOptions = 11;
    c.lcMsgBase = 14;
    c.lcPktData = 17;
    c.lcBtnUpMask = 21;
    c.lcInOrgX = 22;
    c.lcOutExtX = 32;
    c.lcOutExtZ = 34;
    c.lcSysMode = 38;
    c.lcSysSensY = -44;
    const auto bank = c.toBank();
    // The name takes bytes 0 to 39 and 33 four-byte integers follow, 40 + 33 * 4 = 172.
    ASSERT_EQ(bank->Size(), 172u);
    EXPECT_EQ(bank->PeekByte(0), 'P');
    EXPECT_EQ(bank->PeekByte(3), 0);
    struct Row {
        std::size_t offset;
        std::int32_t value;
    };
    const std::vector<Row> rows = {{40, 11},  {52, 14},  {64, 17},  {80, 21},  {84, 22},
                                   {120, 32}, {128, 34}, {144, 38}, {168, -44}};
    for (const Row& row : rows) EXPECT_EQ(bank->PeekInt(row.offset), row.value) << row.offset;
}

TEST(LogContextTest, ComesBackWholeFromItsBlock) {
    tagLOGCONTEXT c;
    // Only 39 characters survive, since the fortieth byte must hold the terminating zero.
    c.SetName("A name far longer than the forty bytes the record has room for");
    c.lcOptions = 1;
    c.lcDevice = 2;
    c.lcInExtY = 3;
    c.lcSensZ = 4;
    c.lcSysSensY = 5;
    auto big = TBank::Create(1024);
    const auto bank = c.toBank(big);
    EXPECT_EQ(bank, big) << "the caller's block is used";
    EXPECT_EQ(bank->Size(), 172u) << "and cut to the record";

    tagLOGCONTEXT back;
    EXPECT_EQ(back.fromBank(bank), 0);
    EXPECT_EQ(back.Name(), std::string(c.Name()));
    EXPECT_EQ(back.Name().size(), 39u) << "the name stays zero-terminated";
    EXPECT_EQ(back.lcOptions, 1);
    EXPECT_EQ(back.lcDevice, 2);
    EXPECT_EQ(back.lcInExtY, 3);
    EXPECT_EQ(back.lcSensZ, 4);
    EXPECT_EQ(back.lcSysSensY, 5);

    back.fromBank(nullptr);
    EXPECT_EQ(back.lcSysSensY, 5) << "no block reads nothing";
}

TEST(PacketTest, ListsEveryItemOnItsOwnLine) {
    tagPACKET p;
    // Values count up from 1 in field order, so the value n is expected at offset 4 * (n - 1): pkX
    // holds 8 and lies at 28, pkRoYaw holds 18 and lies at 68.
    std::int32_t v = 1;
    for (std::int32_t* field : {&p.pkContext, &p.pkStatus, &p.pkTime, &p.pkChanged, &p.pkSerialNumber, &p.pkCursor,
                                &p.pkButtons, &p.pkX, &p.pkY, &p.pkZ, &p.pkNormalPressure, &p.pkTangentPressure,
                                &p.pkOrAzimuth, &p.pkOrAltitude, &p.pkOrTwist, &p.pkRoPitch, &p.pkRoRoll, &p.pkRoYaw})
        *field = v++;
    // A negative value shows that the items are printed as signed numbers.
    p.pkOrTwist = -15;
    EXPECT_EQ(p.ToString(),
              "Context: 1\nStatus: 2\nTime: 3\nChanged: 4\nSerial Number: 5\nCursor: 6\n"
              "Buttons: 7\nX: 8\nY: 9\nZ: 10\nNormal Pressure: 11\nTangent Pressure: 12\n"
              "Orientation: 13,14,-15\nRotation: 16,17,18\n");

    const auto bank = p.toBank();
    ASSERT_EQ(bank->Size(), 72u);
    EXPECT_EQ(bank->PeekInt(28), 8) << "pkX";
    EXPECT_EQ(bank->PeekInt(68), 18) << "pkRoYaw";
    tagPACKET back;
    back.fromBank(bank);
    EXPECT_EQ(back.ToString(), p.ToString());
}

}  // namespace
