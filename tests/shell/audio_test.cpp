/*
 * Drives music, speech, single sounds, the channel pool and ambient sounds through the global
 * `Game` object and reads the outcome back from fake channels. A test loads or creates a sound
 * from the files added in SetUp, calls `Game` or its pool, then checks a channel's cued sound,
 * volume and paused state, or counts "cue" entries in the shared `audio` log. Nothing moves by
 * itself here: a fade takes one step for each call of its manage function, and a sound runs out
 * when a test calls Finish or FinishAll. Where earlier play may have filled the log, a test clears
 * it or notes the count first.
 */
#include <gtest/gtest.h>

#include "framework/shell/ambient_sounds.h"
#include "framework/shell/game_channel.h"
#include "framework/shell/game_sound.h"
#include "framework/shell/input.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "tests/shell/media_fixture.h"

namespace {

class AudioTest : public MediaFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, then the files. All five entries get the result of the same
        // WavBytes call, whatever their extension, so tests tell sounds apart by path or by sound
        // object and not by content.
        MediaFixture::SetUp();
        files.Add("Data/music/theme.ogg", WavBytes());
        files.Add("Data/music/jingle.ogg", WavBytes());
        files.Add("Data/sound/click.wav", WavBytes());
        files.Add("Data/speech/line1.wav", WavBytes());
        files.Add("Data/speech/line2.wav", WavBytes());
    }
    // Takes a path below Data/, so "speech/line1.wav" asks for "incbin::Data/speech/line1.wav",
    // which is the name added in SetUp behind the incbin prefix.
    std::shared_ptr<TGameSound> Sound(const std::string& path) { return TGameSound::Create("incbin::Data/" + path, 0); }
    // Looks the channel up anew at each call, because MusicStop puts another channel into
    // `Game->MusicChannel` and a kept reference would go on reading the old one.
    float MusicVolume() { return Fake(Game->MusicChannel).Volume(); }
};

// The fixture starts the game object as the program does and allocates no channel itself, so
// what plays here plays on the channels `Init` made.
TEST_F(AudioTest, InitMakesTheChannelsThatMusicSpeechAndTheMKeyUse) {
    // An assertion, not an expectation: the rest of the test works through these pointers. They
    // must also differ from each other, or cueing a line of speech would displace the music.
    ASSERT_TRUE(Game->MusicChannel && Game->SpeechChannel && Game->EscapeChannel);
    EXPECT_NE(Game->MusicChannel, Game->SpeechChannel);
    EXPECT_NE(Game->SpeechChannel, Game->EscapeChannel);
    EXPECT_NE(Game->MusicChannel, Game->EscapeChannel);

    Game->MusicLoad("theme.ogg", 1);
    Game->MusicPlay(1);
    auto& music = Fake(Game->MusicChannel);
    ASSERT_TRUE(music.CuedSound());
    EXPECT_EQ(music.CuedSound()->name, "incbin::Data/music/theme.ogg");
    EXPECT_FALSE(music.Paused());
    auto line = Sound("speech/line1.wav");
    Game->SpeechPlay(line, 0);
    EXPECT_EQ(Fake(Game->SpeechChannel).CuedSound(), line->sound);
    EXPECT_FALSE(Fake(Game->SpeechChannel).Paused());

    platform::fake::FakeGraphics gfx;
    platform::fake::FakeInput input;
    platform::SetGraphics(&gfx);
    platform::SetInput(&input);
    CreateKeyTables();
    Game->CurrentTScreen = std::make_shared<TScreen>();
    // One key press takes three steps in this order: script the key, let DoPeekEvent fetch it, let
    // ReadKeys act on it. The music flag is checked only after all three.
    auto pressM = [&] {
        input.ScriptKeyPress(KeyMusic);
        Game->DoPeekEvent();
        Game->ReadKeys();
    };
    pressM();
    EXPECT_EQ(Game->Music, 0);
    EXPECT_TRUE(music.Paused());
    pressM();
    EXPECT_EQ(Game->Music, 1);
    EXPECT_FALSE(music.Paused());
    EXPECT_EQ(music.CuedSound()->name, "incbin::Data/music/theme.ogg") << "the same track goes on";
    // Both fakes are locals of this test, so the platform must let go of them before they are
    // destroyed.
    platform::SetInput(nullptr);
    platform::SetGraphics(nullptr);
}

TEST_F(AudioTest, MusicFadeInStartsAt2PercentAndRisesOverTenTicks) {
    Game->MusicLoad("theme.ogg", 1);
    Game->MusicPlay(1);
    // MusicPlay has already taken the first small step. The figures fit volume = 1 - counter / 10:
    // a counter of 9.8 gives 0.02, and each tick lowers the counter by 1, which adds 0.1.
    EXPECT_NEAR(Game->MusicFadeInCounter, 9.8f, 1e-5);
    EXPECT_NEAR(MusicVolume(), 0.02f, 1e-5);
    EXPECT_FALSE(Fake(Game->MusicChannel).Paused());
    // After nine ticks the volume is 0.92 and the counter 0.8; the tenth would give 1.02, so
    // volume and counter stop at 1.0 and 0.
    const float expected[] = {0.12f, 0.22f, 0.32f, 0.42f, 0.52f, 0.62f, 0.72f, 0.82f, 0.92f, 1.0f};
    for (float v : expected) {
        Game->MusicFadeInManage();
        EXPECT_NEAR(MusicVolume(), v, 1e-5);
    }
    EXPECT_FLOAT_EQ(Game->MusicFadeInCounter, 0.0f);
    // A call after the fade has ended must leave the volume at full.
    Game->MusicFadeInManage();
    EXPECT_NEAR(MusicVolume(), 1.0f, 1e-5);
}

TEST_F(AudioTest, MusicFadeOutReachesSilenceAtTick200Linearly) {
    Game->MusicLoad("theme.ogg", 1);
    Game->MusicPlay(0);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f) << "no fade-in asked";
    // Set straight in the field, so the channel still plays at 1.0 until the first fade tick. The
    // fade starts from the setting, 0.8, and 1000 spans 200 ticks, so each tick takes off 0.004:
    // 0.796 after one, 0.4 after 100, 0.004 after 199.
    Game->MusicVolume = 80;
    Game->MusicFadeOutSet(1000);
    struct Step {
        int tick;
        float volume;
    };
    int tick = 0;
    // `tick` carries on from one step to the next, so the steps must stand in rising order.
    for (const Step& step : {Step{1, 0.796f}, Step{100, 0.4f}, Step{199, 0.004f}, Step{200, 0.0f}}) {
        while (tick < step.tick) {
            Game->MusicFadeOutManage();
            ++tick;
        }
        EXPECT_NEAR(MusicVolume(), step.volume, 1e-5) << "tick " << step.tick;
    }
}

TEST_F(AudioTest, VolumeSettersClampAndWriteTheOptions) {
    struct Case {
        int start, delta, result;
    };
    // One case for each end of the range and one inside it: 5 - 10 stops at 0, 100 + 10 stops at
    // 100, 50 + 10 gives 60.
    for (const Case& c : {Case{5, -10, 0}, Case{100, 10, 100}, Case{50, 10, 60}}) {
        Game->MusicVolume = Game->SoundVolume = Game->SpeechVolume = c.start;
        // The lower-case `game` is the one that counts option writes. Three more are expected in
        // each case, one per setter, even where the value stays at 100.
        const int writes = game->iniUpdates;
        Game->MusicChangeVolume(c.delta);
        Game->SoundChangeVolume(c.delta);
        Game->SpeechChangeVolume(c.delta);
        EXPECT_EQ(Game->MusicVolume, c.result);
        EXPECT_EQ(Game->SoundVolume, c.result);
        EXPECT_EQ(Game->SpeechVolume, c.result);
        EXPECT_EQ(game->iniUpdates, writes + 3);
        EXPECT_EQ(game->lastIniFlag, 1);
        // This test loads no track and plays no line, so the setters must reach the channels
        // themselves and not wait for the next play.
        EXPECT_FLOAT_EQ(MusicVolume(), c.result / 100.0f) << "music follows at once";
        EXPECT_FLOAT_EQ(Fake(Game->SpeechChannel).Volume(), c.result / 100.0f);
    }
    const int writes = game->iniUpdates;
    Game->MusicSetVolume(250, 0);
    EXPECT_EQ(Game->MusicVolume, 100);
    EXPECT_EQ(game->iniUpdates, writes) << "save 0 writes nothing";
}

TEST_F(AudioTest, GainsHandedOnAreClampedEvenForAnUnclampedSetting) {
    // Writing the field goes past the setters that clamp. Unclamped, 250 / 100 would hand the
    // channel a gain of 2.5.
    Game->MusicVolume = 250;  // as read from the options file
    Game->MusicLoad("theme.ogg", 1);
    Game->MusicPlay(0);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
}

TEST_F(AudioTest, MusicOffRightAfterLoadDoesNothing) {
    Game->MusicLoad("theme.ogg", 1);
    // Loading alone starts nothing, so there is nothing to turn off: the call returns 0 and leaves
    // the music flag set.
    EXPECT_EQ(Game->MusicOff(), 0);
    EXPECT_EQ(Game->Music, 1);
}

TEST_F(AudioTest, MusicOffThenOnResumesALoopingTrackWithoutAFade) {
    Game->MusicLoad("theme.ogg", 1);
    Game->MusicPlay(1);
    // Twenty ticks are more than the ten a fade-in needs, so the music is at full volume here. A
    // new fade on resuming would show as 0.02 in the last volume check.
    for (int i = 0; i < 20; ++i) Game->MusicFadeInManage();
    EXPECT_EQ(Game->MusicOff(), 1);
    EXPECT_EQ(Game->Music, 0);
    EXPECT_TRUE(Fake(Game->MusicChannel).Paused());
    // A resumed track is only unpaused; a reload would add a cue to this count.
    const int cues = audio.Count("cue");
    EXPECT_EQ(Game->MusicOn(), 1);
    EXPECT_FALSE(Fake(Game->MusicChannel).Paused());
    EXPECT_EQ(audio.Count("cue"), cues) << "the same track goes on";
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    EXPECT_EQ(Game->MusicOn(), 0) << "already on";
}

TEST_F(AudioTest, AFinishedNonLoopingTrackStaysFinished) {
    Game->MusicLoad("jingle.ogg", 0);
    Game->MusicPlay(1);
    Fake(Game->MusicChannel).Finish();
    // Set by hand, since this test does not run the check that would notice the end. With the flag
    // set, turning music off and on must not start the jingle again.
    Game->MusicStopped = 1;  // as the window check finds it
    Game->MusicOff();
    Game->MusicOn();
    EXPECT_TRUE(Fake(Game->MusicChannel).Paused());
}

TEST_F(AudioTest, APendingRestartReloadsTheChosenTrackWithAFadeIn) {
    Game->MusicLoad("theme.ogg", 1);
    Game->MusicPlay(1);
    Game->MusicOff();
    // A new screen asks for its own music while music is off.
    Game->MusicStop();
    Game->MusicLoad("jingle.ogg", 1);
    // With music off this call starts nothing; it leaves the restart flag and the new name for
    // MusicOn to pick up.
    Game->MusicPlay(1);
    EXPECT_EQ(Game->MusicRestart, 1);
    EXPECT_EQ(Game->MusicName, "jingle.ogg");
    // Drops the cues made so far, so that the one counted below comes from MusicOn.
    audio.log.clear();
    Game->MusicOn();
    ASSERT_GE(audio.Count("cue"), 1);
    EXPECT_EQ(Fake(Game->MusicChannel).CuedSound()->name, "incbin::Data/music/jingle.ogg");
    // 0.02 is the first step of a fade-in. A plain resume would have gone on at the old volume.
    EXPECT_NEAR(MusicVolume(), 0.02f, 1e-5);
    EXPECT_EQ(Game->MusicRestart, 0);
}

TEST_F(AudioTest, MusicOnWithNoTrackChosenPlaysNothing) {
    // Turned off by hand, because MusicOn returns early when music is already on. No track has
    // been loaded, so there is no name to reload.
    Game->Music = 0;
    EXPECT_NO_THROW(Game->MusicOn());
    EXPECT_EQ(Game->Music, 1);
    EXPECT_EQ(audio.Count("cue"), 0);
}

TEST_F(AudioTest, MusicStopGivesAFreshChannel) {
    Game->MusicLoad("theme.ogg", 1);
    Game->MusicPlay(1);
    // Kept so that the old channel can still be asked whether it plays once `Game` holds another
    // one.
    auto before = Game->MusicChannel;
    Game->MusicStop();
    EXPECT_NE(Game->MusicChannel, before);
    EXPECT_FALSE(before->Playing());
    EXPECT_EQ(Game->MusicRestart, 1);
}

TEST_F(AudioTest, MissingMusicIsFatal) {
    try {
        Game->MusicLoad("absent.ogg", 1);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Error loading sample incbin::Data/music/absent.ogg");
    }
}

TEST_F(AudioTest, SpeechInterruptOnlyWhenAsked) {
    auto first = Sound("speech/line1.wav");
    auto second = Sound("speech/line2.wav");
    Game->SpeechVolume = 70;
    Game->SpeechPlay(first, 0);
    // This reference serves the whole test: an interrupting line is cued on the same channel,
    // whereas MusicStop swaps the channel.
    auto& channel = Fake(Game->SpeechChannel);
    EXPECT_EQ(channel.CuedSound(), first->sound);
    EXPECT_FLOAT_EQ(channel.Volume(), 0.7f);
    Game->SpeechPlay(second, 0);
    EXPECT_EQ(channel.CuedSound(), first->sound) << "a line is not cut";
    Game->SpeechPlay(second, 1);
    EXPECT_EQ(channel.CuedSound(), second->sound);
    channel.Finish();
    Game->SpeechPlay(first, 0);
    EXPECT_EQ(channel.CuedSound(), first->sound) << "an ended line makes room";
}

TEST_F(AudioTest, SpeechOffAndOnFollowTheLine) {
    auto line = Sound("speech/line1.wav");
    Game->SpeechPlay(line, 0);
    EXPECT_EQ(Game->SpeechOff(), 1);
    EXPECT_TRUE(Fake(Game->SpeechChannel).Paused());
    EXPECT_EQ(Game->SpeechOn(), 1);
    EXPECT_FALSE(Fake(Game->SpeechChannel).Paused());
    Game->SpeechOff();
    // Marks the line as ended while speech is off, which is the one difference from the resume a
    // few lines above.
    Game->SpeechStopped = 1;
    Game->SpeechOn();
    EXPECT_TRUE(Fake(Game->SpeechChannel).Paused()) << "an ended line is not resumed";
}

TEST_F(AudioTest, GameSoundPlayUsesTheSoundsVolumeAndPitch) {
    auto click = Sound("sound/click.wav");
    click->volume = 0.5f;
    click->pitch = 1.25f;
    Game->SoundVolume = 80;
    // An empty channel must stay empty: GameSoundPlay does not allocate one for the caller.
    ChannelPtr none;
    Game->GameSoundPlay(none, click, 0.3f);
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(audio.log.empty()) << "no channel: nothing cued, nothing heard";

    ChannelPtr channel = audio.AllocChannel();
    Game->GameSoundPlay(channel, click, 0.3f);
    auto& fake = Fake(channel);
    // The sound's own volume times the setting: 0.5 * 80 / 100 = 0.4. Pan and rate are handed on
    // as they are.
    EXPECT_FLOAT_EQ(fake.Volume(), 0.4f);
    EXPECT_FLOAT_EQ(fake.Pan(), 0.3f);
    EXPECT_FLOAT_EQ(fake.Rate(), 1.25f);
    EXPECT_FALSE(fake.Paused());

    // The channel is still there, so the empty log that follows is due to the setting alone.
    Game->SoundOff();
    audio.log.clear();
    Game->GameSoundPlay(channel, click, 0);
    EXPECT_TRUE(audio.log.empty());
}

TEST_F(AudioTest, ReturnChannelLeavesTheOldSoundPlayingQuietly) {
    auto click = Sound("sound/click.wav");
    ChannelPtr channel;
    // The channel variable is passed by reference and comes back filled, so an empty one is a
    // valid start.
    Game->SoundPlayReturnChannel(channel, click->sound, 1.5f);
    // Keeps hold of the first channel, because the next call overwrites `channel`. The old sound
    // is turned down to 0.1 and plays on, and the new one gets a channel of its own.
    auto first = channel;
    Game->SoundPlayReturnChannel(channel, click->sound, 1.0f);
    EXPECT_NE(channel, first);
    EXPECT_FLOAT_EQ(Fake(first).Volume(), 0.1f);
    EXPECT_TRUE(first->Playing());
    EXPECT_FLOAT_EQ(Fake(channel).Volume(), 1.0f);
}

TEST_F(AudioTest, PoolHandsOutChannelsInTurnSkippingBusyAndReserved) {
    Game->ChannelsCreate(4);
    auto& pool = *Game->Channels;
    EXPECT_FLOAT_EQ(pool.MaxVol, 4.0f);
    std::vector<int> order;
    // Gives the channel's place in the pool, counted from 1; 0 means that the pool gave none or
    // one it does not hold.
    auto index = [&](const std::shared_ptr<TGameChannel>& c) {
        for (int i = 1; i <= 4; ++i) {
            if (pool.ChannelByIndex(i) == c) return i;
        }
        return 0;
    };
    for (int i = 0; i < 5; ++i) order.push_back(index(pool.GetChannel()));
    // The search begins behind the current channel, so a new pool hands out 2 first and 1 only
    // after wrapping round.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 1, 2}));

    pool.ChannelByIndex(3)->Reserved = 1;
    auto click = Sound("sound/click.wav");
    // Cueing is enough to make the channel busy. The last one handed out was 2, so with 3 and 4
    // barred the turn goes 1, 2, 1.
    pool.ChannelByIndex(4)->Channel->Cue(click->sound);  // busy
    EXPECT_EQ(index(pool.GetChannel()), 1);
    EXPECT_EQ(index(pool.GetChannel()), 2);
    EXPECT_EQ(index(pool.GetChannel()), 1) << "3 reserved, 4 busy";
    EXPECT_EQ(pool.ChannelByIndex(0), nullptr);
    EXPECT_EQ(pool.ChannelByIndex(5), nullptr);
}

TEST_F(AudioTest, AllBusyGivesNoneAndNothingIsHeard) {
    Game->ChannelsCreate(16);
    auto click = Sound("sound/click.wav");
    // No sound ends during this loop, so each play takes up one more channel until all 16 are in
    // use.
    for (int i = 0; i < 16; ++i) {
        ASSERT_NE(Game->Channels->PlayGameSound(click, nullptr, 1.0f, 0.0f), nullptr);
    }
    audio.log.clear();
    EXPECT_EQ(Game->Channels->PlayGameSound(click, nullptr, 1.0f, 0.0f), nullptr);
    EXPECT_EQ(audio.Count("cue"), 0);
    EXPECT_EQ(Game->Channels->CountPlaying(), 16);
}

TEST_F(AudioTest, PoolOfOneNeverHandsOutAChannel) {
    Game->ChannelsCreate(1);
    // The single channel is idle and still not given out, so one entry is not enough to hear
    // anything through the pool.
    EXPECT_EQ(Game->Channels->GetChannel(), nullptr);
}

TEST_F(AudioTest, StopGameChannelReplacesTheChannel) {
    Game->ChannelsCreate(3);
    auto& pool = *Game->Channels;
    auto click = Sound("sound/click.wav");
    auto used = pool.PlayGameSound(click, nullptr, 1.0f, 0.0f);
    ASSERT_NE(used, nullptr);
    pool.StopGameChannel(used);
    // The pool keeps its size: the stopped channel leaves the list, and a replacement goes in at
    // the back and becomes the current one. `used` itself lives on in this test, silent.
    EXPECT_EQ(pool.Items.size(), 3u);
    EXPECT_EQ(std::find(pool.Items.begin(), pool.Items.end(), used), pool.Items.end());
    EXPECT_EQ(pool.Current, pool.Items.back());
    EXPECT_NE(pool.Current, used);
    EXPECT_FALSE(used->Channel->Playing());
}

TEST_F(AudioTest, BalanceSharesMaxVolAmongThePlaying) {
    Game->ChannelsCreate(4);
    auto& pool = *Game->Channels;
    // One playing sound could have 1.5 but is held to 1.0; two get 1.5 / 2 = 0.75 each; with none
    // playing the result is 1.0 again. The share is written into the sound's own volume.
    pool.MaxVol = 1.5f;
    auto click = Sound("sound/click.wav");
    pool.PlayGameSound(click, nullptr, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(click->volume, 1.0f);
    pool.PlayGameSound(click, nullptr, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(click->volume, 0.75f) << "two sounds share 1.5";
    EXPECT_FLOAT_EQ(pool.BalanceVolumes(0), 0.75f);
    audio.FinishAll();
    EXPECT_FLOAT_EQ(pool.BalanceVolumes(0), 1.0f);
}

TEST_F(AudioTest, SoundDriversByName) {
    struct Case {
        const char* name;
        const char* result;
    };
    for (const Case& c : {Case{"OpenAL Generic Software", "OpenAL Generic Software"}, Case{"FreeAudio", "None"},
                          Case{"DirectSound", "None"}, Case{"None", "None"}}) {
        Game->ChangeSoundDriver(c.name, 0);
        EXPECT_EQ(Game->SoundDriver, c.result) << c.name;
        EXPECT_EQ(game->lastIniFlag, 0);
    }
}

TEST_F(AudioTest, AmbientSoundsRollTheirChanceEveryInterval) {
    Game->ChannelsCreate(16);
    struct Case {
        int chance;
        int plays;
    };
    for (const Case& c : {Case{100, 3}, Case{0, 0}}) {
        TAmbientSounds ambient;
        ambient.AddSound(Sound("sound/click.wav"));
        ambient.Init(1000, c.chance);
        // An interval of 1000 is 200 ticks, so the 600 ticks below hold three rolls: three plays
        // at chance 100 and none at chance 0.
        EXPECT_EQ(ambient.SoundCounterMax, 200);
        audio.log.clear();
        for (int tick = 0; tick < 600; ++tick) {
            ambient.Manage();
            // Frees the channels after each tick, so that no play can fail for want of one.
            audio.FinishAll();
        }
        EXPECT_EQ(audio.Count("cue"), c.plays) << c.chance;
    }
    TAmbientSounds full;
    for (int i = 0; i < 21; ++i) full.AddSound(Sound("sound/click.wav"));
    EXPECT_EQ(full.TotalSounds, TAmbientSounds::MAX_SOUNDS);
}

}  // namespace
