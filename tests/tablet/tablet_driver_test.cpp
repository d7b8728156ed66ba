/*
 * Checks the free Tablet functions while the mouse stands in for a tablet, and the ways the mouse
 * comes to be in charge. Those functions forward to whatever driver the shared TabletDriver
 * pointer holds, so a test installs a driver there or switches to the mouse, then compares the
 * answers. Mouse answers come from events posted to the fixture's fake input and from the size of
 * the open fake screen. The fixture empties TabletDriver before and after each test, so a test has
 * to choose its driver before it queries one.
 */
#include "tablet/tablet_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tablet_fixture.h"

namespace {

using platform::Event;
using platform::EventKind;

class MouseTabletTest : public TabletTest {
protected:
    // The base set-up must run first: it installs the fake graphics that Open works on and clears
    // TabletDriver, so a mouse driver chosen earlier would be dropped.
    void SetUp() override {
        TabletTest::SetUp();
        std::string error;
        ASSERT_TRUE(graphics.Open({}, error));  // the logical 800 x 600 screen
        UseMouseSimTablet();
    }

    // Posts an up event even for a button that was not down. The event carries position 0, 0, yet
    // the rows below expect the place given by the move before it, so a button event must leave
    // the pointer where it is.
    void Hold(int button, bool held) { input.Post({held ? EventKind::MouseDown : EventKind::MouseUp, button, 0, 0}); }
};

// The pointer and buttons change between rows and every query must see the change at once.
TEST_F(MouseTabletTest, AnswersFromThePointerAndButtonsAsTheyAreNow) {
    struct Row {
        const char* what;
        int x, y;
        bool left, right, middle;
        float expectX, expectY;
        int expectButtons;
        float expectPressure;
    };
    // Position is the pointer over the screen size: 200 / 800 = 0.25 and 450 / 600 = 0.75. The
    // button answer adds 1 for left, 2 for right and 4 for middle, so left and middle give 5.
    // Pressure is 1 in the rows that hold the left button and 0 in the others.
    const std::vector<Row> rows = {
        {"centre of the screen, nothing held", 400, 300, false, false, false, 0.5f, 0.5f, 0, 0.0f},
        {"top-left corner, left held", 0, 0, true, false, false, 0.0f, 0.0f, 1, 1.0f},
        {"left and middle held", 200, 450, true, false, true, 0.25f, 0.75f, 5, 1.0f},
        {"only the right held: no pressure", 800, 600, false, true, false, 1.0f, 1.0f, 2, 0.0f},
        {"all three held", 100, 60, true, true, true, 0.125f, 0.1f, 7, 1.0f},
        {"everything released again", 400, 300, false, false, false, 0.5f, 0.5f, 0, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        input.Post({EventKind::MouseMove, 0, row.x, row.y});
        // Events number the buttons 1, 2 and 3, while the answer uses the bit values 1, 2 and 4.
        // All three are posted for each row, so a button held in one row does not leak into the
        // next.
        Hold(1, row.left);
        Hold(2, row.right);
        Hold(3, row.middle);
        EXPECT_FLOAT_EQ(TabletX(), row.expectX);
        EXPECT_FLOAT_EQ(TabletY(), row.expectY);
        EXPECT_EQ(TabletButtons(), row.expectButtons);
        EXPECT_FLOAT_EQ(TabletNormalPressure(), row.expectPressure);
    }
}

TEST_F(MouseTabletTest, StandsInForAnUprightPenThatCannotBeOpened) {
    // A pointer away from the origin and a held left button would show in the answers below if one
    // of them followed the mouse. The expected values are constants, with 90 for TabletTiltY as
    // the upright pen.
    input.Post({EventKind::MouseMove, 0, 123, 456});
    Hold(1, true);
    struct Row {
        const char* what;
        std::function<float()> query;
        float expect;
    };
    const std::vector<Row> rows = {
        {"TabletZ", TabletZ, 0.0f},
        {"TabletTangentPressure", TabletTangentPressure, 0.0f},
        {"TabletTiltX", TabletTiltX, 0.0f},
        {"TabletTiltY", TabletTiltY, 90.0f},
        {"TabletTiltZ", TabletTiltZ, 0.0f},
        {"TabletRotationX", TabletRotationX, 0.0f},
        {"TabletRotationY", TabletRotationY, 0.0f},
        {"TabletRotationZ", TabletRotationZ, 0.0f},
    };
    for (const Row& row : rows) EXPECT_FLOAT_EQ(row.query(), row.expect) << row.what;
    EXPECT_EQ(TabletCursor(), 0);
    EXPECT_EQ(TabletInfo(), "Tablet not connected, running in MouseSim Mode!");
    // Any order and any number of times.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(TabletClose(), 1);
        EXPECT_EQ(TabletOpen(), 0);
    }
    EXPECT_TRUE(MouseIsCurrent());
}

TEST_F(MouseTabletTest, AScreenWithoutExtentGivesPositionZero) {
    input.Post({EventKind::MouseMove, 0, 400, 300});
    struct Row {
        int width, height;
        float expectX, expectY;
    };
    // An extent of 0 or less makes its own axis answer 0 and leaves the other one working: 800 x 0
    // still gives 400 / 800 = 0.5 across. For -800 x -600 a plain division would give -0.5, so the
    // last row holds both axes at 0.
    const std::vector<Row> rows = {{0, 600, 0.0f, 0.5f}, {800, 0, 0.5f, 0.0f}, {-800, -600, 0.0f, 0.0f}};
    for (const Row& row : rows) {
        platform::WindowSettings settings;
        settings.width = row.width;
        settings.height = row.height;
        std::string error;
        ASSERT_TRUE(graphics.Open(settings, error));
        EXPECT_FLOAT_EQ(TabletX(), row.expectX) << row.width << " x " << row.height;
        EXPECT_FLOAT_EQ(TabletY(), row.expectY) << row.width << " x " << row.height;
    }
}

// A driver that hands over to the mouse inside each of its own operations, as the vendor driver
// does when its tablet fails, and checks that it is still alive once it has.
class SelfReplacingDriver : public TTabletDriver {
public:
    // The flags live in the test, so they can still be read once the driver itself is gone.
    SelfReplacingDriver(bool& destroyed, bool& aliveAfterSwitch)
        : destroyed_(destroyed), aliveAfterSwitch_(aliveAfterSwitch) {}
    ~SelfReplacingDriver() override { destroyed_ = true; }

    int Open() override { return Switch(1); }
    int Close() override { return Switch(2); }
    float GetX() override { return static_cast<float>(Switch(3)); }
    float GetY() override { return static_cast<float>(Switch(4)); }
    float GetZ() override { return static_cast<float>(Switch(5)); }
    int GetButtons() override { return Switch(6); }
    int GetCursor() override { return Switch(7); }
    float GetNormalPressure() override { return static_cast<float>(Switch(8)); }
    float GetTangentPressure() override { return static_cast<float>(Switch(9)); }
    float GetTiltX() override { return static_cast<float>(Switch(10)); }
    float GetTiltY() override { return static_cast<float>(Switch(11)); }
    float GetTiltZ() override { return static_cast<float>(Switch(12)); }
    float GetRotationX() override { return static_cast<float>(Switch(13)); }
    float GetRotationY() override { return static_cast<float>(Switch(14)); }
    float GetRotationZ() override { return static_cast<float>(Switch(15)); }
    std::string GetInfo() override { return std::to_string(Switch(16)); }

private:
    // After the switch TabletDriver no longer holds this object, so it is still alive here only if
    // the calling forwarder keeps a shared pointer of its own. The slot number is returned as the
    // answer and tells the test which operation was reached.
    int Switch(int slot) {
        UseMouseSimTablet();
        aliveAfterSwitch_ = !destroyed_;
        return slot;
    }
    bool& destroyed_;
    bool& aliveAfterSwitch_;
};

TEST_F(TabletTest, EachForwarderKeepsADriverThatReplacesItselfAliveUntilItReturns) {
    struct Row {
        const char* forwarder;
        std::function<double()> call;
    };
    // The order must follow the slot numbers in SelfReplacingDriver: the first row has to answer 1
    // and the last 16. TabletInfo returns the text "16", which is parsed back into a number to fit
    // the same check.
    const std::vector<Row> rows = {
        {"TabletOpen", [] { return TabletOpen(); }},
        {"TabletClose", [] { return TabletClose(); }},
        {"TabletX", [] { return TabletX(); }},
        {"TabletY", [] { return TabletY(); }},
        {"TabletZ", [] { return TabletZ(); }},
        {"TabletButtons", [] { return TabletButtons(); }},
        {"TabletCursor", [] { return TabletCursor(); }},
        {"TabletNormalPressure", [] { return TabletNormalPressure(); }},
        {"TabletTangentPressure", [] { return TabletTangentPressure(); }},
        {"TabletTiltX", [] { return TabletTiltX(); }},
        {"TabletTiltY", [] { return TabletTiltY(); }},
        {"TabletTiltZ", [] { return TabletTiltZ(); }},
        {"TabletRotationX", [] { return TabletRotationX(); }},
        {"TabletRotationY", [] { return TabletRotationY(); }},
        {"TabletRotationZ", [] { return TabletRotationZ(); }},
        {"TabletInfo", [] { return std::stod(TabletInfo()); }},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].forwarder);
        bool destroyed = false;
        bool aliveAfterSwitch = false;
        // No local copy of the pointer is kept, so TabletDriver is the only owner when the
        // forwarder is called.
        TabletDriver = std::make_shared<SelfReplacingDriver>(destroyed, aliveAfterSwitch);
        // Each forwarder reaches its own operation and passes its answer on unchanged.
        EXPECT_EQ(rows[i].call(), static_cast<double>(i + 1));
        EXPECT_TRUE(aliveAfterSwitch);
        // The forwarder's own reference must end with the call; a lasting one would leave the
        // replaced driver alive here.
        EXPECT_TRUE(destroyed);
        EXPECT_TRUE(MouseIsCurrent());
    }
}

// Start-up makes the driver once per run, so every start-up rule is checked in this one test.
TEST_F(TabletTest, InitTabletInputMakesAnUnopenedVendorDriverOnlyOnce) {
    InitTabletInput();
    // The cast gives null for the mouse driver, so a non-null result also proves which kind was
    // made.
    const auto first = std::dynamic_pointer_cast<TWin32TabletDriver>(TabletDriver);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->hctx, 0u);
    EXPECT_EQ(wintab.loads, 0) << "the tablet is first touched by Open";
    EXPECT_EQ(wintab.entryCalls, 0);

    EXPECT_EQ(InitTabletInput(), 0);
    EXPECT_EQ(TabletDriver, first);

    // With the library absent the open fails and puts the mouse into TabletDriver. The capture
    // only keeps the failure message out of the test output.
    wintab.libraryPresent = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(TabletOpen(), 0);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(MouseIsCurrent());
    const auto mouse = TabletDriver;
    EXPECT_EQ(InitTabletInput(), 0);
    EXPECT_EQ(TabletDriver, mouse) << "a second start-up does not bring the tablet back";
}

}  // namespace
