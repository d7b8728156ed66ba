/*
 * Stands in for the graphics device in tests that care about which pictures are drawn, where and
 * how. The image calls all end in one private method that copies the position, size, frame and
 * current state into a list in drawing order. Flips and clears are only counted, and lines,
 * rectangles and text leave no trace. The fixture owns the recorder, so each test starts with an
 * empty list.
 */
#pragma once
// A drawing layer that records every picture drawn with the state in force at the time, and a
// fixture that installs it with fatal reports throwing instead of ending the test run.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/base/globals.h"
#include "platform/graphics.h"
#include "tests/support/framework_globals.h"

struct DrawCall {
    // Not owned: the image must outlive the record if a test looks through this pointer. The
    // texture coordinates and handle below are copies, so they keep their values from the time of
    // the draw.
    const platform::Image* image = nullptr;
    float x = 0, y = 0, w = 0, h = 0;
    int frame = 0;
    platform::DrawState state;
    std::array<float, 4> tex{};
    float handle_x = 0, handle_y = 0;
};

class RecordingGraphics : public platform::Graphics {
public:
    std::vector<DrawCall> draws;
    int flips = 0;
    int clears = 0;

    bool Open(const platform::WindowSettings&, std::string&) override { return true; }
    void Close() override {}
    bool IsOpen() const override { return true; }
    bool SetFullScreen(bool) override { return true; }
    bool FullScreen() const override { return false; }
    void SetVSync(bool) override {}
    void SetTitle(const std::string&) override {}
    void SetIcon(const platform::Pixmap&) override {}
    bool HasFocus() const override { return true; }
    void Minimise() override {}
    void WindowToLogical(int wx, int wy, int& lx, int& ly) const override {
        lx = wx;
        ly = wy;
    }
    void Flip(int) override { ++flips; }
    void Cls() override { ++clears; }
    platform::Pixmap GrabBackBuffer(int, int, int w, int h) override { return platform::Pixmap(w, h); }
    void Precache(platform::Image&) override {}
    void DrawImage(platform::Image& image, float x, float y, int frame) override {
        Record(image, x, y, static_cast<float>(image.Width()), static_cast<float>(image.Height()), frame);
    }
    void DrawImageRect(platform::Image& image, float x, float y, float w, float h, int frame) override {
        Record(image, x, y, w, h, frame);
    }
    // The source rectangle is not recorded; a test sees only the target position and size, just as
    // for DrawImageRect.
    void DrawSubImageRect(platform::Image& image, float x, float y, float w, float h, float, float, float, float, float,
                          float, int frame) override {
        Record(image, x, y, w, h, frame);
    }
    void DrawRect(float, float, float, float) override {}
    void DrawLine(float, float, float, float) override {}
    void DrawOval(float, float, float, float) override {}
    void Plot(float, float) override {}
    void DrawText(const std::string&, float, float) override {}

private:
    void Record(platform::Image& image, float x, float y, float w, float h, int frame) {
        DrawCall call;
        call.image = &image;
        call.x = x;
        call.y = y;
        call.w = w;
        call.h = h;
        call.frame = frame;
        // State() is taken by value here because colour, alpha and blend may change before the
        // test looks at the record.
        call.state = State();
        call.tex = image.TexCoords(frame);
        call.handle_x = image.HandleX();
        call.handle_y = image.HandleY();
        draws.push_back(call);
    }
};

class DrawingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RestoreFrameworkGlobals();
        ErrorsInGame = 0;
        platform::SetGraphics(&gfx);
    }
    void TearDown() override { platform::SetGraphics(nullptr); }

    RecordingGraphics gfx;
};
