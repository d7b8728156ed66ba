/*
 * Runs the vendor tablet driver against the fixture's scripted library and checks how it opens a
 * context, turns packets into values, reports the device and gives way to the mouse when something
 * fails. A test scripts the library's answers, makes or opens a driver, fills the packet queue and
 * then queries through the free Tablet functions or the driver itself. The order matters: an
 * answer changed after the open is seen only by a later open, Init or report. After a failure
 * TabletDriver holds the mouse, so tests keep their own shared pointer when they go on to examine
 * the driver that failed.
 */
#include "tablet/win32_tablet_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tablet/wintab_info.h"
#include "tablet_fixture.h"

namespace {

using namespace wintab_info;

// The pkStatus bit that marks a packet as following lost data.
constexpr std::int32_t kOverflow = 0x0002;

// Sets the position only; a test that needs other fields fills them in on the returned packet.
tagPACKET Packet(std::int32_t x, std::int32_t y) {
    tagPACKET p;
    p.pkX = x;
    p.pkY = y;
    return p;
}

// What a test sees on standard output while it runs `action`.
std::string Printed(const std::function<void()>& action) {
    // Google Test allows one capture of standard output at a time, so the action must not start
    // another.
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

using WintabDriverTest = TabletTest;

TEST_F(WintabDriverTest, TurnsTheLastPacketIntoNormalisedValues) {
    auto driver = OpenWintabDriver();
    // Each field is scaled by the range of the scripted tablet: 5000 / 10000 = 0.5 for x, 250 /
    // 1000 = 0.25 for z, 51 / 255 = 0.2 for tangent pressure. Y is also flipped: 1 - 2500 / 10000
    // = 0.75. The orientation fields become degrees, so an azimuth of 900 out of 3600 is a quarter
    // turn, 90. The rotation maxima are 100, 200 and 400, which gives 50 / 100, 50 / 200 and 100 /
    // 400.
    tagPACKET p = Packet(5000, 2500);
    p.pkZ = 250;
    p.pkNormalPressure = 1023;
    p.pkTangentPressure = 51;
    p.pkOrAzimuth = 900;
    p.pkOrAltitude = 450;
    p.pkOrTwist = 1800;
    p.pkRoPitch = 50;
    p.pkRoRoll = 50;
    p.pkRoYaw = 100;
    p.pkButtons = 3;
    p.pkCursor = 1;
    // The first query drains both packets; the ones after it find the queue empty and answer from
    // the packet the driver kept.
    wintab.queue = {Packet(1, 1), p};  // only the last one counts

    EXPECT_FLOAT_EQ(TabletX(), 0.5f);
    EXPECT_FLOAT_EQ(TabletY(), 0.75f) << "the tablet's y grows upward";
    EXPECT_FLOAT_EQ(TabletZ(), 0.25f);
    EXPECT_FLOAT_EQ(TabletNormalPressure(), 1.0f);
    EXPECT_FLOAT_EQ(TabletTangentPressure(), 0.2f);
    EXPECT_FLOAT_EQ(TabletTiltX(), 90.0f);
    EXPECT_FLOAT_EQ(TabletTiltY(), 45.0f);
    EXPECT_FLOAT_EQ(TabletTiltZ(), 180.0f);
    EXPECT_FLOAT_EQ(TabletRotationX(), 0.5f);
    EXPECT_FLOAT_EQ(TabletRotationY(), 0.25f);
    EXPECT_FLOAT_EQ(TabletRotationZ(), 0.25f);
    EXPECT_EQ(TabletButtons(), 3);
    EXPECT_EQ(TabletCursor(), 1);
    EXPECT_TRUE(wintab.queue.empty());
}

TEST_F(WintabDriverTest, AnEmptyQueueKeepsTheLastGoodPacket) {
    auto driver = OpenWintabDriver();
    wintab.queue = {Packet(2500, 5000)};
    EXPECT_FLOAT_EQ(TabletX(), 0.25f);
    // The count is taken after the packet has been consumed, so any growth comes from queries that
    // met an empty queue. They still ask the library, then answer from the stored packet.
    const int calls = wintab.packetCalls;
    EXPECT_FLOAT_EQ(TabletX(), 0.25f);
    EXPECT_FLOAT_EQ(TabletY(), 0.5f);
    EXPECT_GT(wintab.packetCalls, calls) << "every query drains the queue anew";
}

TEST_F(WintabDriverTest, APacketAfterLostDataKeepsTheFloatsButGivesItsIntegers) {
    auto driver = OpenWintabDriver();
    wintab.queue = {Packet(5000, 5000)};
    ASSERT_FLOAT_EQ(TabletX(), 0.5f);

    // Had this position been accepted, x would read 9000 / 10000 = 0.9. The float values stay at
    // the last good packet, while buttons, status and time come from this one.
    tagPACKET lost = Packet(9000, 9000);
    lost.pkStatus = kOverflow;
    lost.pkButtons = 4;
    lost.pkTime = 1234;
    wintab.queue = {lost};
    EXPECT_EQ(TabletButtons(), 4);
    EXPECT_FLOAT_EQ(TabletX(), 0.5f);
    EXPECT_EQ(driver->GetStatus(), kOverflow);
    EXPECT_EQ(driver->GetTime(), 1234);

    // A good packet drained after the lost one counts again; one drained before it does not.
    wintab.queue = {Packet(1000, 0), lost};
    // The good packet in front would have given 1000 / 10000 = 0.1, but the drain ends on the lost
    // one, so x stays at 0.5.
    EXPECT_FLOAT_EQ(TabletX(), 0.5f);
    wintab.queue = {lost, Packet(1000, 0)};
    EXPECT_FLOAT_EQ(TabletX(), 0.1f);
}

TEST_F(WintabDriverTest, WithoutAContextEveryQueryAnswersZeroAndReadsNoPacket) {
    // The tablet is scripted and a packet is waiting, so the zeros below come from the missing
    // context and not from a lack of data.
    wintab.ScriptTablet(kExtentX, kExtentY, kExtentZ);
    wintab.queue = {Packet(5000, 2500)};
    auto driver = MakeWintabDriver();
    // The common double return type lets one loop check float and integer queries alike.
    const std::vector<std::function<double()>> queries = {TabletX,
                                                          TabletY,
                                                          TabletZ,
                                                          TabletNormalPressure,
                                                          TabletTangentPressure,
                                                          TabletTiltX,
                                                          TabletTiltY,
                                                          TabletTiltZ,
                                                          TabletRotationX,
                                                          TabletRotationY,
                                                          TabletRotationZ,
                                                          TabletButtons,
                                                          TabletCursor,
                                                          [&] { return driver->GetContext(); },
                                                          [&] { return driver->GetStatus(); },
                                                          [&] { return driver->GetTime(); },
                                                          [&] { return driver->GetChanged(); },
                                                          [&] { return driver->GetSerialNumber(); }};
    for (std::size_t i = 0; i < queries.size(); ++i) EXPECT_EQ(queries[i](), 0.0) << "query " << i;
    EXPECT_EQ(wintab.packetCalls, 0);
    EXPECT_EQ(TabletClose(), 0) << "nothing to close";
}

TEST_F(WintabDriverTest, OpensOneContextAsTheDriverWantsIt) {
    // The hook must be in place before OpenWintabDriver, which opens the context. Byte 44 is where
    // lcStatus starts, so the driver should end up with 0x21 there, a value it can only get by
    // reading the context back after the open.
    wintab.onOpen = [](WintabApi::Bytes& context) { context[44] = 0x21; };  // the library's status
    auto driver = OpenWintabDriver();
    EXPECT_EQ(driver->hctx, wintab.openResult);
    EXPECT_EQ(driver->hwnd, wintab.activeWindow);
    EXPECT_EQ(wintab.openedWindow, wintab.activeWindow);
    EXPECT_EQ(wintab.openedEnable, 1);

    // The size is asserted before the copy, so the block below holds exactly one whole record for
    // fromBank to decode.
    ASSERT_EQ(wintab.openedContext.size(), tagLOGCONTEXT::kSize);
    auto bank = TBank::Create(0);
    bank->Resize(wintab.openedContext.size());
    std::copy(wintab.openedContext.begin(), wintab.openedContext.end(), bank->Buf());
    tagLOGCONTEXT asked;
    asked.fromBank(bank);
    EXPECT_EQ(asked.Name(), "QuiverNox Tablet");
    // 0x3FFF has its low fourteen bits set, one for each packet item that DebugWTPkt can name, so
    // the context asks for all of them.
    EXPECT_EQ(asked.lcPktData, 0x3FFF);
    EXPECT_EQ(asked.lcPktMode, 0);
    // The system's context brings 0x0001 and the driver adds 0x0004 to it; overwriting the field
    // would lose the first bit.
    EXPECT_EQ(asked.lcOptions, 0x0001 | 0x0004) << "the system's options are kept";
    EXPECT_EQ(asked.lcMsgBase, 0x7FF0);
    EXPECT_EQ(asked.lcMoveMask, 0x3FFF);
    EXPECT_EQ(asked.lcBtnDnMask, 5);
    EXPECT_EQ(asked.lcBtnUpMask, 5);
    EXPECT_EQ(asked.lcOutExtX, kExtentX) << "the system's extents are kept";
    EXPECT_EQ(driver->context.lcStatus, 0x21) << "the opened context is read back";
}

TEST_F(WintabDriverTest, AContextThatMustRestartIsReopenedBeforeTheNextRead) {
    auto driver = OpenWintabDriver();
    // The flag is set by hand and the next handle is changed to 0x300, so a reopened context can
    // be told from the first one, 0x200. One query closes the old context, opens the new one and
    // still reads the waiting packet: 5000 / 10000 = 0.5.
    driver->needRestart = 1;
    wintab.openResult = 0x300;
    wintab.queue = {Packet(5000, 0)};
    EXPECT_FLOAT_EQ(TabletX(), 0.5f);
    EXPECT_EQ(driver->hctx, 0x300u);
    EXPECT_EQ(driver->needRestart, 0);
    EXPECT_EQ(wintab.closed, std::vector<WintabApi::Handle>{0x200});
}

TEST_F(WintabDriverTest, AReadWithoutAWindowOnlyAsksForARestart) {
    wintab.ScriptTablet(kExtentX, kExtentY, kExtentZ);
    auto driver = MakeWintabDriver();
    // Init is called directly because TabletOpen refuses to go on without an active window and
    // would store the window it found.
    ASSERT_EQ(driver->Init(0), 1);  // a context with no window
    wintab.queue = {Packet(5000, 0)};
    // The waiting packet would have given 0.5. The read stops before it asks for packets and
    // leaves needRestart set for a later one.
    EXPECT_FLOAT_EQ(TabletX(), 0.0f);
    EXPECT_EQ(driver->needRestart, 1);
    EXPECT_EQ(wintab.packetCalls, 0);
}

// Every way the tablet can fail says so on standard output and leaves the mouse in charge, while
// the failing driver finishes its operation safely.
TEST_F(WintabDriverTest, EachFailureSaysWhyAndHandsOverToTheMouse) {
    // When openFirst is set, the driver is opened on a working library before breakIt runs, so the
    // failure hits a later operation instead of the first open.
    struct Row {
        const char* message;
        std::function<void(tablet::fake::FakeWintabApi&)> breakIt;
        bool openFirst;
        std::function<int()> action;
        int expect;
    };
    // The open rows fail at successive points: no interface information, no active window, no
    // device name, no default context, and last an open that returns handle 0. The close row
    // starts from an open context and makes the library refuse to close it.
    const std::vector<Row> rows = {
        {"No tablets connected!", [](auto& w) { w.RemoveInfo(kCategoryInterface, 0); }, false, TabletOpen, 0},
        {"Failed to initialize tablet, no windows open!", [](auto& w) { w.activeWindow = 0; }, false, TabletOpen, 0},
        {"Failed to examine tablet!", [](auto& w) { w.RemoveInfo(kCategoryDevice, kDeviceName); }, false, TabletOpen,
         0},
        {"Tablet failed to initialize!", [](auto& w) { w.RemoveInfo(kCategoryDefaultContext, kContextWhole); }, false,
         TabletOpen, 0},
        {"Tablet failed to initialize!", [](auto& w) { w.openResult = 0; }, false, TabletOpen, 0},
        // The report is still whole when reopening the context after it fails.
        {"Tablet failed to initialize!", [](auto& w) { w.openResult = 0; }, true,
         [] { return static_cast<int>(TabletInfo().find("Fake Pad") != std::string::npos); }, 1},
        {"Tablet failed to close!", [](auto& w) { w.closeResult = 0; }, true, TabletClose, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        // Each row damages the scripted library, so the next one needs a new library, scripted
        // again from the start.
        ResetWintab();
        wintab.ScriptTablet(kExtentX, kExtentY, kExtentZ);
        auto driver = MakeWintabDriver();
        if (row.openFirst) {
            ASSERT_EQ(TabletOpen(), 1);
        }
        row.breakIt(wintab);
        // The initial -1 matches no expected result, so an action that never ran would be noticed.
        int result = -1;
        // The whole output is compared, so a second message or a missing line break fails the row
        // as well.
        EXPECT_EQ(Printed([&] { result = row.action(); }), std::string(row.message) + "\n");
        EXPECT_EQ(result, row.expect);
        EXPECT_TRUE(MouseIsCurrent());
    }
}

TEST_F(WintabDriverTest, AFailedCloseKeepsTheContextHandle) {
    auto driver = OpenWintabDriver();
    wintab.closeResult = 0;
    // The failed close puts the mouse into TabletDriver, so from here on the vendor driver has to
    // be called through the local pointer.
    Printed([] { TabletClose(); });
    EXPECT_EQ(driver->hctx, wintab.openResult);
    wintab.closeResult = 1;
    // The kept handle is what makes this second try possible. Once it succeeds the handle is 0,
    // and a further close has nothing to do and answers 0.
    EXPECT_EQ(driver->Close(), 1);
    EXPECT_EQ(driver->hctx, 0u);
    EXPECT_EQ(driver->Close(), 0);
}

TEST_F(WintabDriverTest, AReadThatFailsToReopenLeavesTheMouseInCharge) {
    auto driver = OpenWintabDriver();
    driver->needRestart = 1;
    // The context is due for a restart and the library now returns handle 0, so a plain position
    // query runs into the failed open and must handle it as TabletOpen would.
    wintab.openResult = 0;
    EXPECT_EQ(Printed([] { TabletX(); }), "Tablet failed to initialize!\n");
    EXPECT_TRUE(MouseIsCurrent());
}

TEST_F(WintabDriverTest, WithoutTheLibraryTheMouseStandsInAndTheLibraryIsNotAskedAgain) {
    wintab.libraryPresent = false;
    MakeWintabDriver();
    EXPECT_EQ(Printed([] { EXPECT_EQ(TabletOpen(), 0); }), "No tablets connected!\n");
    EXPECT_TRUE(MouseIsCurrent());
    // Counted after the failed open. The second TabletOpen goes to the mouse, so neither it nor
    // TabletInfo may raise the count.
    const int loads = wintab.loads;
    EXPECT_EQ(TabletOpen(), 0);
    EXPECT_EQ(TabletInfo(), "Tablet not connected, running in MouseSim Mode!");
    EXPECT_EQ(wintab.loads, loads);
    EXPECT_EQ(wintab.entryCalls, 0);
}

TEST_F(WintabDriverTest, OnThisSystemTheDriverFallsBackToTheMouse) {
    // Removing the scripted library lets the platform's own implementation answer, and the driver
    // finds no tablet there.
    SetWintabApi(nullptr);
    MakeWintabDriver();
    EXPECT_EQ(Printed([] { EXPECT_EQ(TabletOpen(), 0); }), "No tablets connected!\n");
    EXPECT_TRUE(MouseIsCurrent());
    // 90 is the mouse's fixed tilt; a vendor driver without a context would answer 0.
    EXPECT_FLOAT_EQ(TabletTiltY(), 90.0f);
}

// Each scale comes from one query; a query that fails, answers too short or gives a range of 0
// must keep the scale the driver had, never divide by 0 or read what an earlier answer left.
TEST_F(WintabDriverTest, AScaleKeepsItsValueWhenItsQueryGivesNothingToUse) {
    using D = TWin32TabletDriver;
    using Scale = float D::*;
    struct Row {
        const char* what;
        std::uint32_t category, index;
        std::vector<std::int32_t> answer;  // empty: the query fails
        std::vector<Scale> kept;
    };
    const std::uint32_t context = kCategoryDefaultContext;
    const std::uint32_t device = kCategoryDevice;
    // An axis takes four integers: minimum, maximum, units and resolution. An orientation answer
    // with four integers therefore covers X only, so Y and Z must keep their scales, and X is left
    // out of the kept list because it has a usable new range.
    const std::vector<Row> rows = {
        {"X extent missing", context, kContextOutExtX, {}, {&D::scaleX}},
        {"X extent 0", context, kContextOutExtX, {0}, {&D::scaleX}},
        {"Y extent 0", context, kContextOutExtY, {0}, {&D::scaleY}},
        {"Z extent 0", context, kContextOutExtZ, {0}, {&D::scaleZ}},
        {"normal pressure missing", device, kDeviceNormalPressure, {}, {&D::scaleNp}},
        {"normal pressure maximum 0", device, kDeviceNormalPressure, {0, 0, 0, 0}, {&D::scaleNp}},
        {"tangent pressure missing", device, kDeviceTangentPressure, {}, {&D::scaleTp}},
        {"orientation missing", device, kDeviceOrientation, {}, {&D::scaleTiltX, &D::scaleTiltY, &D::scaleTiltZ}},
        {"orientation answers one axis only",
         device,
         kDeviceOrientation,
         {0, 7200, 0, 0},
         {&D::scaleTiltY, &D::scaleTiltZ}},
        {"rotation missing", device, kDeviceRotation, {}, {&D::scaleRotX, &D::scaleRotY, &D::scaleRotZ}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ResetWintab();
        wintab.ScriptTablet(kExtentX, 8000, kExtentZ);
        auto driver = MakeWintabDriver();
        ASSERT_EQ(TabletOpen(), 1);
        // A full copy of the driver serves as a snapshot of its scales. The check below confirms
        // that the first open really set one: 1 / 3600 from the orientation range.
        const TWin32TabletDriver before = *driver;
        EXPECT_FLOAT_EQ(before.scaleTiltX, 1.0f / 3600.0f);

        if (row.answer.empty())
            wintab.RemoveInfo(row.category, row.index);
        else
            wintab.SetInfoInts(row.category, row.index, row.answer);
        // Init repeats the queries on the same driver, now with one answer damaged. The scales are
        // compared exactly, since a kept value must not change by even a rounding error.
        ASSERT_EQ(driver->Init(0), 1);
        for (Scale scale : row.kept) EXPECT_EQ((*driver).*scale, before.*scale);

        // On a fresh driver the kept value is the first one: 0, so the value reads 0.
        auto second = MakeWintabDriver();
        ASSERT_EQ(TabletOpen(), 1);
        for (Scale scale : row.kept) EXPECT_EQ((*second).*scale, 0.0f);
    }
}

TEST_F(WintabDriverTest, AZeroExtentGivesAFiniteValue) {
    // An extent of 0 leaves the x scale at its first value, 0, so 5000 times the scale is 0 and
    // not an infinity. Y has its own extent and still gives 1 - 2500 / 10000 = 0.75.
    wintab.ScriptTablet(0, kExtentY, kExtentZ);
    MakeWintabDriver();
    ASSERT_EQ(TabletOpen(), 1);
    wintab.queue = {Packet(5000, 2500)};
    EXPECT_FLOAT_EQ(TabletX(), 0.0f);
    EXPECT_FLOAT_EQ(TabletY(), 0.75f);
}

TEST_F(WintabDriverTest, AnOversizedAnswerStaysWithinTheDriversBlocks) {
    wintab.ScriptTablet(kExtentX, kExtentY, kExtentZ);
    // A name longer than the block and never terminated, a context answer longer than the
    // record, and a library that rewrites the context with more bytes than it was given.
    wintab.SetInfo(kCategoryDevice, kDeviceName, WintabApi::Bytes(3000, 'N'));
    WintabApi::Bytes longContext(400, 0);
    // Byte 40 is the low byte of lcOptions. The driver adds 0x0004 to this 0x01, and the sum is
    // checked below to show that the record was still read correctly from the longer answer.
    longContext[40] = 0x01;
    wintab.SetInfo(kCategoryDefaultContext, kContextWhole, longContext);
    // The resize keeps the bytes already there and appends 0xEE after them, so the fields read
    // back are unchanged and only the tail is too long.
    wintab.onOpen = [](WintabApi::Bytes& context) { context.resize(4000, 0xEE); };
    auto driver = MakeWintabDriver();
    ASSERT_EQ(TabletOpen(), 1);
    EXPECT_EQ(wintab.openedContext.size(), tagLOGCONTEXT::kSize);
    EXPECT_EQ(driver->context.lcOptions, 0x0001 | 0x0004);

    const std::string info = driver->GetInfo();
    // The 3000 letters have no terminator, so the text ends where the block does, after 1024.
    const std::string nameLine = "    Name: \"" + std::string(1024, 'N') + "\"\n";
    EXPECT_NE(info.find(nameLine), std::string::npos) << "the name is cut at the block's end";
}

TEST_F(WintabDriverTest, DebugWTPktNamesEveryItemOfTheMask) {
    struct Row {
        int mask;
        const char* indent;
        const char* expect;
    };
    // 0x0081 is 0x0080 for X plus 0x0001 for Context. The expected lines are what remains when the
    // last two characters are cut: "X | " becomes "X ", and with mask 0 an indent of six spaces
    // shrinks to four, while an empty one stays empty. Bit 0x4000 lies above the named items and
    // adds nothing.
    const std::vector<Row> rows = {
        {0x0081, "      ", "      Context | X \n"},
        {0, "      ", "    \n"},
        {0, "", "\n"},
        {0x2000, "", "Rotation \n"},
        {0x3FFF, "  ",
         "  Context | Status | Time | Changed | Serial Number | Cursor | Buttons | X | Y | Z | "
         "Normal Pressure | Tangent Pressure | Orientation | Rotation \n"},
        {0x4000 | 0x0002, "", "Status \n"},
    };
    for (const Row& row : rows) {
        TWin32TabletDriver driver;
        // Text placed here first shows that the method appends to the report instead of replacing
        // it.
        driver.myInfo = "before\n";
        EXPECT_EQ(driver.DebugWTPkt(row.mask, row.indent), 0);
        EXPECT_EQ(driver.myInfo, std::string("before\n") + row.expect) << std::hex << row.mask;
    }
}

TEST_F(WintabDriverTest, Fix2FloatReadsSixteenDotSixteen) {
    // The value is the integer divided by 65536: 0x18000 is 98304, which gives 1.5, and -32768
    // gives -0.5.
    EXPECT_FLOAT_EQ(TWin32TabletDriver::Fix2Float(65536), 1.0f);
    EXPECT_FLOAT_EQ(TWin32TabletDriver::Fix2Float(0x18000), 1.5f);
    EXPECT_FLOAT_EQ(TWin32TabletDriver::Fix2Float(-32768), -0.5f);
    EXPECT_FLOAT_EQ(TWin32TabletDriver::Fix2Float(0), 0.0f);
}

// The whole report for a device that answers every item, with two cursors.
TEST_F(WintabDriverTest, GetInfoReportsTheDeviceAndItsCursorsAndReopensTheContext) {
    auto driver = OpenWintabDriver();
    const std::uint32_t dev = kCategoryDevice;
    wintab.SetInfoText(dev, kDeviceName, "Fake Pad");
    // The two hardware bits produce two lines of the report: 0x1 the integrated screen, 0x4 the
    // cursor enter and leave.
    wintab.SetInfoInts(dev, kDeviceHardware, {0x1 | 0x4});
    wintab.SetInfoInts(dev, kDeviceCursorTypes, {2});
    wintab.SetInfoInts(dev, kDeviceFirstCursor, {0});
    wintab.SetInfoInts(dev, kDevicePacketRate, {133});
    wintab.SetInfoInts(dev, kDevicePacketData, {0x0081});
    wintab.SetInfoInts(dev, kDevicePacketMode, {0});
    // The cursor-data item is left out: it adds nothing.
    wintab.SetInfoInts(dev, kDeviceMarginX, {1});
    wintab.SetInfoInts(dev, kDeviceMarginY, {2});
    wintab.SetInfoInts(dev, kDeviceMarginZ, {3});
    // Resolutions are 16.16 fixed point, so 65536 * 1000 prints as 1000.00000 and 0x18000 in the
    // next line as 1.50000000; both carry nine digits.
    wintab.SetInfoInts(dev, kDeviceAxisX, {0, 10000, 2, 65536 * 1000});
    wintab.SetInfoInts(dev, kDeviceAxisY, {0, 8000, 2, 0x18000});
    wintab.SetInfoInts(dev, kDeviceAxisZ, {-10, 10, 0, 0});
    // Three axes of four integers each. The all-zero third axis is still printed.
    wintab.SetInfoInts(dev, kDeviceOrientation, {0, 3600, 3, 65536, 0, 900, 3, 65536, 0, 0, 0, 0});
    wintab.SetInfoText(dev, kDevicePlugAndPlayId, "FAKE0001");
    wintab.SetInfoText(kCategoryCursor, kCursorName, "Pen");
    wintab.SetInfoInts(kCategoryCursor, kCursorActive, {1});
    // 0x0180 is 0x0100 for Y plus 0x0080 for X, listed in bit order as X | Y.
    wintab.SetInfoInts(kCategoryCursor, kCursorPacketItems, {0x0180});
    // Each cursor has a category of its own, counted up from kCategoryCursor, so cursor 1 is found
    // one further on.
    wintab.SetInfoText(kCategoryCursor + 1, kCursorName, "Eraser");
    wintab.SetInfoInts(kCategoryCursor + 1, kCursorActive, {0});
    // Changed after the first open, so handle 0x300 can only come from the reopening at the end of
    // the report.
    wintab.openResult = 0x300;

    // The pressure and rotation ranges are not set in this test; they come from the tablet that
    // OpenWintabDriver scripted.
    const std::string expect =
        "  Tablet Device 0 has the following capabilities\n"
        "    Name: \"Fake Pad\"\n"
        "    Has integrated screen\n"
        "    Reports cursor enter/leave\n"
        "    Supports 2 cursors\n"
        "    First cursor type number: 0\n"
        "    Maximum packet report rate: 133Hz\n"
        "    Packet Data Support: \n"
        "      Context | X \n"
        "    Device Mode Support: \n"
        "    \n"
        "    X Margin: 1\n"
        "    Y Margin: 2\n"
        "    Z Margin: 3\n"
        "    X Axis:\n"
        "      Minimum: 0\n      Maximum: 10000\n      Units: 2\n      Resolution: 1000.00000\n"
        "    Y Axis:\n"
        "      Minimum: 0\n      Maximum: 8000\n      Units: 2\n      Resolution: 1.50000000\n"
        "    Z Axis:\n"
        "      Minimum: -10\n      Maximum: 10\n      Units: 0\n      Resolution: 0.00000000\n"
        "    Normal Pressure: \n"
        "      Minimum: 0\n      Maximum: 1023\n      Units: 0\n      Resolution: 0.00000000\n"
        "    Tangent Pressure: \n"
        "      Minimum: 0\n      Maximum: 255\n      Units: 0\n      Resolution: 0.00000000\n"
        "    Orientation Features:\n"
        "      X Axis:\n"
        "        Minimum: 0\n        Maximum: 3600\n        Units: 3\n"
        "        Resolution: 1.00000000\n"
        "      Y Axis:\n"
        "        Minimum: 0\n        Maximum: 900\n        Units: 3\n"
        "        Resolution: 1.00000000\n"
        "      Z Axis:\n"
        "        Minimum: 0\n        Maximum: 0\n        Units: 0\n"
        "        Resolution: 0.00000000\n"
        "    Rotation Features:\n"
        "      X Axis:\n"
        "        Minimum: 0\n        Maximum: 100\n        Units: 0\n"
        "        Resolution: 0.00000000\n"
        "      Y Axis:\n"
        "        Minimum: 0\n        Maximum: 200\n        Units: 0\n"
        "        Resolution: 0.00000000\n"
        "      Z Axis:\n"
        "        Minimum: 0\n        Maximum: 400\n        Units: 0\n"
        "        Resolution: 0.00000000\n"
        "    Plug and Play ID: \"FAKE0001\"\n"
        "    Cursor #0\n"
        "      Name: \"Pen\"\n"
        "      Is active\n"
        "      Supports the following:\n"
        "        X | Y \n"
        "    Cursor #1\n"
        "      Name: \"Eraser\"\n"
        "      Isn't active\n";
    EXPECT_EQ(TabletInfo(), expect);
    EXPECT_EQ(driver->hctx, 0x300u) << "the context is opened anew";
    EXPECT_EQ(wintab.closed, std::vector<WintabApi::Handle>{0x200});
}

TEST_F(WintabDriverTest, ADeviceWithoutANameAddsNothingToTheReport) {
    auto driver = OpenWintabDriver();
    wintab.RemoveInfo(kCategoryDevice, kDeviceName);
    // The two cursor types are still scripted, but a missing name must end the report before they
    // are looked at.
    wintab.SetInfoInts(kCategoryDevice, kDeviceCursorTypes, {2});
    EXPECT_EQ(driver->DeviceCapabilities(0), 0);
    EXPECT_EQ(driver->myInfo, "");
}

}  // namespace
