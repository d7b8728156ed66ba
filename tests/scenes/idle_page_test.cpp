// A written page that waits for the player draws the same frame over and over while no blink
// runs: the drawing backend skips presenting a frame that repeats the last, and that is what
// keeps a waiting page as cheap as the title.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/toolkit/game_object.h"
#include "game/scenes/park_screen.h"
#include "platform/fake/fake_graphics.h"
#include "tests/scenes/scene_fixture.h"

namespace {

// One frame's calls, as text, each with the drawing state it was made in.
std::string Describe(const std::vector<platform::fake::DrawCall>& calls) {
    std::ostringstream out;
    out << std::hexfloat;
    for (const auto& c : calls) {
        const platform::DrawState& s = c.state;
        out << c.op << " " << c.image << ":" << c.frame << " rev " << (c.image ? c.image->Revision() : 0) << " [";
        for (float a : c.args) out << a << " ";
        out << "] '" << c.text << "' rgb " << s.red << "," << s.green << "," << s.blue << " a " << s.alpha << " b "
            << s.blend << " sc " << s.scale_x << "," << s.scale_y << " r " << s.rotation << " o " << s.origin_x << ","
            << s.origin_y << " h " << s.handle_x << "," << s.handle_y << " v " << s.viewport_x << "," << s.viewport_y
            << "," << s.viewport_w << "," << s.viewport_h << "\n";
    }
    return out.str();
}

class IdlePage : public SceneFixture {
public:
    void SetUp() override {
        SceneFixture::SetUp();
        platform::SetGraphics(&graphics);
        saved = ParkDirectory;
        GameTime->onturn = TGameTime::MORNING;
    }
    void TearDown() override {
        ParkDirectory = saved;
        SceneFixture::TearDown();
    }
    static bool Blinking(const std::shared_ptr<TGameObject>& figure) {
        return figure && figure->AttachedSprite && figure->AttachedSprite->active;
    }
    // Runs frames of the real main loop and returns the calls of each frame, with whether a
    // blink was drawn in it.
    struct Frame {
        std::string calls;
        bool blink = false;
    };
    std::vector<Frame> Run(TDialogScreen& scene, int frames) {
        std::vector<Frame> shown;
        for (int i = 0; i < frames; ++i) {
            graphics.ClearCalls();
            Frames(1, 16);
            std::vector<platform::fake::DrawCall> calls;
            for (const auto& call : graphics.Calls()) {
                if (call.op != "Flip") calls.push_back(call);
            }
            shown.push_back(
                {Describe(calls), Blinking(scene.avatar) || Blinking(scene.speaker) || Blinking(scene.phoneavatar)});
        }
        return shown;
    }

    std::shared_ptr<TDialogDirectory> saved;
};

TEST_F(IdlePage, AWrittenPageRepeatsItsFrameWhileNoBlinkRuns) {
    ParkDirectory = std::make_shared<TDialogDirectory>();
    ParkDirectory->AddFile("FX_Start");
    Game->DestinationTScreen = nullptr;
    Enter(*ParkScreen);
    Game->CurrentTScreen = ParkScreen.Base();
    ShowAll();
    Frames(30, 16);  // the page settles: its lines written, the pointer still
    const auto frames = Run(*ParkScreen, 400);
    int compared = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].blink || frames[i - 1].blink) continue;
        ++compared;
        ASSERT_EQ(frames[i].calls, frames[i - 1].calls) << "frame " << i;
    }
    EXPECT_GT(compared, 100);
}

}  // namespace
