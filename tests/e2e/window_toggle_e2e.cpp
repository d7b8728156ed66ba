// The game object's window on the real OpenGL backend (run under Xvfb by run_under_xvfb.sh):
// a picture loaded before the window opens still draws after full screen is switched on and
// off again, and after a driver request that falls back to OpenGL.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/base/error_log.h"
#include "framework/base/globals.h"
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

std::uint32_t At(int x, int y) {
    return platform::GetGraphics().GrabBackBuffer(x, y, 1, 1).ReadPixel(0, 0) & 0xFFFFFFu;
}

void ExpectNear(std::uint32_t got, std::uint32_t want) {
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((got >> shift) & 255);
        const int b = static_cast<int>((want >> shift) & 255);
        EXPECT_NEAR(a, b, 3) << std::hex << "got " << got << " want " << want;
    }
}

void DrawAndCheck(platform::Image& image, const char* when) {
    SCOPED_TRACE(when);
    auto& g = platform::GetGraphics();
    g.SetBlend(platform::ALPHABLEND);
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    g.SetClsColor(10, 10, 10);
    g.Cls();
    g.DrawImage(image, 100, 100);
    ExpectNear(At(110, 110), 0x3366CC);
    ExpectNear(At(50, 50), 0x0A0A0A);
    g.Flip(0);
}

TEST(WindowToggle, PictureLoadedBeforeTheWindowSurvivesTwoFullScreenToggles) {
    const fs::path root = fs::temp_directory_path() / "window_toggle_e2e";
    fs::remove_all(root);
    fs::create_directories(root);
    setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);

    auto system = platform::CreateSDLSystem();
    platform::SetSystem(system.get());
    auto graphics = platform::CreateGLGraphics();
    platform::SetGraphics(graphics.get());
    auto input = platform::CreateSDLInput();
    platform::SetInput(input.get());
    CreateKeyTables();

    // A picture file loaded the way the banks load theirs, before any window exists.
    platform::Pixmap pixels(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) pixels.WritePixel(x, y, 0xFF3366CCu);
    const std::string path = (root / "picture.png").string();
    ASSERT_TRUE(platform::SavePixmapPNG(pixels, path));
    platform::ImagePtr picture = LoadImageOrDie(path, -1);

    ErrorsInGame = 0;
    Game = std::make_shared<TGame>();
    Game->SetSubPathWrapper("Brackenfold/Quillmere");
    Game->CheckGoodExit();
    Game->Init(0);
    ErrorsInGame = 1;
    Game->GraphicsCreate();
    ASSERT_TRUE(graphics->IsOpen());
    EXPECT_EQ(Game->Driver, 1);
    DrawAndCheck(*picture, "window");

    Game->ToggleFullScreen();
    ASSERT_EQ(Game->ForceWindowedMode, 0);
    EXPECT_TRUE(graphics->FullScreen());
    DrawAndCheck(*picture, "full screen");
    Game->ToggleFullScreen();
    EXPECT_FALSE(graphics->FullScreen());
    DrawAndCheck(*picture, "window again");

    Game->SetDriver(0);  // falls back to OpenGL, reopening the window
    EXPECT_EQ(Game->Driver, 1);
    DrawAndCheck(*picture, "after the driver request");

    Game.reset();
    picture.reset();
    platform::SetInput(nullptr);
    platform::SetGraphics(nullptr);
    platform::SetSystem(nullptr);
    input.reset();
    graphics.reset();
    fs::remove_all(root);
}

}  // namespace
