// Sounds of the widgets on the channel pool: buttons play through it, and a dialog's
// activation sound fades out with the dialog's closing, as long as the channel still plays it.
#include <gtest/gtest.h>

#include "framework/shell/game_channel.h"
#include "framework/shell/game_sound.h"
#include "framework/toolkit/button.h"
#include "framework/toolkit/dialog_ok.h"
#include "framework/toolkit/menu.h"
#include "platform/fake/fake_audio.h"
#include "platform/keycodes.h"
#include "widget_test_support.h"

namespace {

// Plays widget sounds through a pool of 16 channels on a fake audio layer, then reads the cue
// count and the channel volumes. Button tests count cues before and after a tick of the menu.
// Dialog tests open a dialog until its sound is playing, press Enter and tick it until it closes,
// watching the channel its sound was given. The fake audio has to be installed before the pool is
// created and stays until the game object is gone.
class WidgetSoundTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        platform::SetAudio(&audio_);
        Game->ChannelsCreate(16);
        Game->Channels->MaxVol = 16.0f;
    }
    void TearDown() override {
        WidgetTest::TearDown();
        platform::SetAudio(nullptr);
    }

    platform::fake::FakeChannel& Fake(const std::shared_ptr<TGameChannel>& channel) {
        // The cast is unchecked, so it holds only for channels that came from the fake audio.
        return *std::static_pointer_cast<platform::fake::FakeChannel>(channel->Channel);
    }

    platform::fake::FakeAudio audio_;
};

TEST_F(WidgetSoundTest, ButtonsPlayThroughThePool) {
    Menu("Btn", 100, 40);
    auto menu = TMenu::Create("buttonMO", "buttonclick", 0, 100, 10);
    auto button = menu->AddQuick("Btn", "");
    EXPECT_FALSE(button->ChannelMouseOver) << "no channels of its own beside a pool";
    const int before = audio_.Count("cue");
    MoveTo(static_cast<int>(button->x) + 5, 105);
    menu->Manage();
    EXPECT_EQ(audio_.Count("cue"), before + 1);
    // The pointer has not moved, so a second tick over the same button must not play the sound
    // again.
    menu->Manage();
    EXPECT_EQ(audio_.Count("cue"), before + 1);
    Press(static_cast<int>(button->x) + 5, 105);
    menu->Manage();
    EXPECT_EQ(audio_.Count("cue"), before + 2);
}

class ActivationSoundTest : public WidgetSoundTest {
protected:
    std::shared_ptr<TDialogOK> OpenDialog() {
        auto dialog = TDialogOK::Create("Saved.", nullptr, 0, 0, 0);
        dialog->ActivateSound = TGameSound::Create(Game->SoundPath + "buttonMO.wav", 0);
        dialog->SetTransitions(10, 100, 0, 0);  // 2 ticks in, 20 ticks out
        dialog->Start();
        dialog->Manage();
        // Two ticks of 5 ms use up the 10 ms opening, so the dialog is fully open when it is
        // returned.
        dialog->Manage();
        // A fatal ASSERT cannot be used in a function that returns a value, so this is an EXPECT
        // and the tests check FadeChannel themselves.
        EXPECT_EQ(dialog->Transitioning, 0);
        return dialog;
    }
};

TEST_F(ActivationSoundTest, FadesWithTheClosing) {
    auto dialog = OpenDialog();
    ASSERT_TRUE(dialog->FadeChannel);
    auto& channel = Fake(dialog->FadeChannel);
    EXPECT_TRUE(channel.Playing());
    KeyHit(platform::KEY_ENTER);
    EXPECT_EQ(dialog->Manage(), 0);
    // The tick that read the key only starts the closing. Ten of the 20 closing ticks then bring
    // the volume to 0.5.
    for (int tick = 0; tick < 10; ++tick) dialog->Manage();
    EXPECT_NEAR(channel.Volume(), 0.5f, 1e-4);
    int result = 0;
    // The limit makes a dialog that never closes fail the test instead of hanging it.
    for (int tick = 0; tick < 10 && result == 0; ++tick) result = dialog->Manage();
    EXPECT_EQ(result, 1);
    EXPECT_FLOAT_EQ(channel.Volume(), 0.0f);
}

TEST_F(ActivationSoundTest, AChannelTakenByAnotherSoundIsLeftAlone) {
    auto dialog = OpenDialog();
    ASSERT_TRUE(dialog->FadeChannel);
    // The test keeps its own pointer, so the channel can be reused and checked whatever the dialog
    // does with its own.
    auto pooled = dialog->FadeChannel;
    auto& channel = Fake(pooled);
    // The activation sound ends, and the pool hands its channel to another sound.
    channel.Finish();
    // Gives the dialog a tick in which its sound has ended, before the channel plays something
    // else.
    dialog->Manage();
    auto other = TGameSound::Create(Game->SoundPath + "buttonclick.wav", 0);
    Game->Channels->PlayGameSound(other, pooled, 1.0f, 0.0f);
    ASSERT_TRUE(channel.Playing());
    const float volume = channel.Volume();

    KeyHit(platform::KEY_ENTER);
    int result = 0;
    for (int tick = 0; tick < 30 && result == 0; ++tick) result = dialog->Manage();
    EXPECT_EQ(result, 1);
    // The dialog closed over its full fade, yet the new sound keeps the volume it had before the
    // key was pressed.
    EXPECT_FLOAT_EQ(channel.Volume(), volume);
    EXPECT_FLOAT_EQ(pooled->OriginalVolume, 1.0f);
}

}  // namespace
