#pragma once
// Tablet tests run on a scripted mouse, a fake window and a scripted tablet library, and leave
// the current driver and every bound entry behind them as they found them: empty.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "tablet/fake/fake_wintab_api.h"
#include "tablet/tablet_driver.h"
#include "tablet/win32_tablet_driver.h"
#include "tablet/wintab_api.h"
#include "tablet/wintab_entry.h"

class TabletTest : public ::testing::Test {
protected:
    static constexpr int kExtentX = 10000;
    static constexpr int kExtentY = 10000;
    static constexpr int kExtentZ = 1000;

    void SetUp() override {
        platform::SetInput(&input);
        platform::SetGraphics(&graphics);
        SetWintabApi(&wintab);
        TabletDriver.reset();
    }

    void TearDown() override {
        TabletDriver.reset();
        SetWintabApi(nullptr);
        platform::SetGraphics(nullptr);
        platform::SetInput(nullptr);
    }

    // A new scripted library in place of the old one, for tests that go through several.
    void ResetWintab() {
        SetWintabApi(nullptr);
        wintab = tablet::fake::FakeWintabApi();
        SetWintabApi(&wintab);
    }

    // A vendor driver made current, not yet opened.
    std::shared_ptr<TWin32TabletDriver> MakeWintabDriver() {
        auto driver = std::make_shared<TWin32TabletDriver>();
        TabletDriver = driver;
        return driver;
    }

    // A vendor driver made current and opened on the scripted tablet.
    std::shared_ptr<TWin32TabletDriver> OpenWintabDriver() {
        wintab.ScriptTablet(kExtentX, kExtentY, kExtentZ);
        auto driver = MakeWintabDriver();
        EXPECT_EQ(TabletOpen(), 1);
        return driver;
    }

    static bool MouseIsCurrent() {
        if (!TabletDriver) return false;
        const TTabletDriver& current = *TabletDriver;
        return typeid(current) == typeid(TTabletDriver);
    }

    platform::fake::FakeInput input;
    platform::fake::FakeGraphics graphics{false};
    tablet::fake::FakeWintabApi wintab;
};
