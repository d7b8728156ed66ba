// The page fades, the cross-fade and the music commands as the ticks run them: each page shown
// and its commands run once, the rates per whole tick, and the player's stored options left as
// they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/base/color.h"
#include "framework/shell/ini_file.h"
#include "framework/toolkit/game_object.h"
#include "game/scenes/closing_screen.h"
#include "game/scenes/ending_choice.h"
#include "tests/scenes/scene_fixture.h"

namespace {

// Plays fixture pages on the game's fixed logic ticks and checks, tick by tick, when fades and
// volume steps begin, swap pages and end. A test usually opens a page with Play, finishes its text
// with ShowAll, makes a choice, then counts ticks from there. The pages' MONEY commands add up in
// the global Player, so a sum taken from zero reveals a page whose commands ran twice. Fade flags
// live on the screen, while volume, track and destination live in the global Game.
class FadesAndMusic : public SceneFixture {
public:
    // Ticks until `done` holds, at most `limit`; the number of ticks it took.
    template <class Done>
    int TicksUntil(Done done, int limit = 1000) {
        // The condition is tested before each tick, so one that already holds gives 0. One that
        // never holds gives the limit, which fails an exact count instead of hanging the test.
        int n = 0;
        while (!done() && n < limit) {
            Tick();
            ++n;
        }
        return n;
    }
    // Reads the file afresh on each call, so IniUpdate must run first for current options to show.
    // A file that can't be opened gives an empty string.
    std::string OptionsText() const {
        std::ifstream in(Game->Ini->FileName + ".ini");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(FadesAndMusic, WhiteFadeTakesItsLengthEachWayAndTwoInARowEachShowTheirPage) {
    ASSERT_FLOAT_EQ(Game->FixedRateLogic->MS, 5.0f) << "500 ms are 100 ticks";
    // From zero, the first page adds 1 and the second 10. The sum of 11 would be 12 or 21 if
    // either page's commands ran again.
    Player->money = 0;
    auto screen = Play("FX_White1");
    ShowAll();
    // Press and release each get their own tick, so the fade is already running when the counting
    // starts.
    Press(ChoiceX(), ChoiceY(1));
    Tick();
    Release(ChoiceX(), ChoiceY(1));
    Tick();
    ASSERT_TRUE(screen->Fade.faderunning);
    // The page's MONEY marks its layout.
    EXPECT_EQ(TicksUntil([] { return Player->money == 11; }), 100);
    EXPECT_TRUE(On("FX_White2"));
    // The second half, from the page swap until the fade stops, takes another 100 ticks.
    EXPECT_EQ(TicksUntil([&] { return screen->Fade.faderunning == 0; }), 100);
    EXPECT_TRUE(screen->Fade.dofadetowhite) << "the second page armed the fade again";
    EXPECT_EQ(Player->money, 11);
    // An armed fade must wait for input, so idle ticks may neither change the page nor run its
    // commands again.
    Tick(50);
    EXPECT_TRUE(On("FX_White2")) << "the page stays";
    EXPECT_EQ(Player->money, 11);

    ShowAll();
    Choose(1);
    // Covers both halves of the fade, 100 ticks out and 100 back in.
    Tick(200);
    EXPECT_TRUE(On("FX_Plain"));
    EXPECT_FALSE(screen->Fade.dofadetowhite) << "a page without WHITE disarms it";
    EXPECT_EQ(Player->money, 11);
}

TEST_F(FadesAndMusic, WhiteThenAnywhereLeavesTheNextPageUnfaded) {
    auto screen = Play("FX_WhiteAnywhere");
    ShowAll();
    ClickAt(20, 20);
    ASSERT_TRUE(On("FX_Plain"));
    EXPECT_FALSE(screen->Fade.dofadetowhite);
    // A second page change shows that no armed fade was left over from the first page.
    ShowAll();
    Choose(2);
    EXPECT_TRUE(On("FX_End")) << "the choice changes the page at once";
    EXPECT_FALSE(screen->Fade.faderunning);
}

TEST_F(FadesAndMusic, FadeToBlackEachWayAndTwoInARow) {
    Player->money = 0;
    auto screen = Play("FX_Black1");
    ShowAll();
    Choose(1);
    ASSERT_TRUE(screen->Fade.dofadetoblack);
    // Here isfadetoblack arms the fade and dofadetoblack means it is running. The count starts
    // once Choose has returned, and 98 to 102 ticks pass.
    const int out = TicksUntil([] { return On("FX_Black2"); });
    EXPECT_NEAR(out, 100, 2);
    EXPECT_EQ(TicksUntil([&] { return screen->Fade.dofadetoblack == 0; }), 100);
    EXPECT_FLOAT_EQ(screen->Fade.blackalpha, 1.0f);
    EXPECT_TRUE(screen->Fade.isfadetoblack) << "the second page fades out on the next input";
    EXPECT_EQ(Player->money, 11);
    Tick(20);
    EXPECT_TRUE(On("FX_Black2"));

    ShowAll();
    Choose(1);
    Tick(250);
    EXPECT_TRUE(On("FX_Plain"));
    EXPECT_EQ(Player->money, 11);
}

TEST_F(FadesAndMusic, CrossFadeLaysOutItsPageOnce) {
    // The first page adds 100 and the target 1000, so laying the target out twice would give 2100.
    Player->money = 0;
    auto screen = Play("FX_Cross");
    EXPECT_EQ(Player->money, 100);
    ShowAll();
    Choose(1);
    ASSERT_TRUE(screen->Fade.crossfaderunning);
    EXPECT_FALSE(screen->speaker) << "the portraits leave with the old picture";
    // The old page stays current while the pictures blend; the new one is laid out only later.
    EXPECT_TRUE(On("FX_Cross"));
    Tick(150);
    ASSERT_TRUE(On("FX_CrossTarget"));
    EXPECT_EQ(Player->money, 1100) << "the new page's MONEY ran once";
    EXPECT_FALSE(screen->avatar) << "the support name names the new background only";
    ASSERT_TRUE(screen->Image);
    EXPECT_NE(screen->Image->Width(), 0);
}

TEST_F(FadesAndMusic, CrossFadeToAMissingPictureKeepsTheBackground) {
    auto screen = Play("FX_CrossMissing");
    // Gives the screen a known background, so that the same picture can be recognised after the
    // failed load.
    screen->ImageLoad("BACKGROUNDS_MUSEUM.jpg", -1);
    const auto before = screen->Image;
    ShowAll();
    Choose(1);
    Tick(150);
    EXPECT_TRUE(On("FX_CrossNoPicture"));
    EXPECT_EQ(screen->Image, before);
    EXPECT_TRUE(Traced("didn't load"));
}

TEST_F(FadesAndMusic, CrossFadeFromAnEndPageLeavesAtOnce) {
    Play("FX_CrossEnd");
    ShowAll();
    KeyHit(platform::KEY_SPACE);
    Tick();
    EXPECT_EQ(Game->DestinationTScreen, MainScreen.Base());
    EXPECT_TRUE(On("FX_CrossEnd")) << "no page is laid out on the way out";
}

TEST_F(FadesAndMusic, MusicFadeOutStepsEveryThirdTickAndStoresNothing) {
    auto screen = Play("FX_Plain");
    // Writes the options before reading them, so the later comparison starts from the state at
    // this point.
    Game->IniUpdate(0);
    const std::string stored = OptionsText();
    Game->MusicSetVolume(60, 0);
    screen->CheckForCommands("&FADEMUSIC&");
    ASSERT_TRUE(screen->dofademusic);
    // One step down every third tick takes 60 to 0 in 180 ticks. After 179 ticks 59 steps are
    // done, leaving 1.
    Tick(179);
    EXPECT_EQ(Game->MusicVolume, 1);
    Tick();
    EXPECT_EQ(Game->MusicVolume, 0);
    EXPECT_FALSE(screen->dofademusic);
    EXPECT_EQ(OptionsText(), stored);
}

TEST_F(FadesAndMusic, VolumeStepsTowardsAShareOfTheVisitVolume) {
    struct Row {
        const char* command;
        int from, to;
    };
    // The percentage applies to OrigMusicVolume, not to the current volume: 50% of 80 is 40, 150%
    // would be 120 but stops at 100, and 100% climbs from 40 back to 80.
    const Row rows[] = {{"&MUSICVOLUME 50&", 80, 40}, {"&MUSICVOLUME 150&", 80, 100}, {"&MUSICVOLUME 100&", 40, 80}};
    auto screen = Play("FX_Plain");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        screen->OrigMusicVolume = 80;
        Game->MusicSetVolume(row.from, 0);
        screen->CheckForCommands(row.command);
        const int steps = row.to > row.from ? row.to - row.from : row.from - row.to;
        // One step takes two ticks, so 80 to 40 needs 80 ticks and is still under way after 79.
        Tick(2 * steps - 1);
        EXPECT_TRUE(screen->doadjustmusicvolume);
        Tick();
        EXPECT_EQ(Game->MusicVolume, row.to);
        EXPECT_FALSE(screen->doadjustmusicvolume);
    }
    // Moved past the target by another hand, the steps end at the next one.
    screen->OrigMusicVolume = 80;
    Game->MusicSetVolume(80, 0);
    screen->CheckForCommands("&MUSICVOLUME 50&");
    Tick(4);
    ASSERT_TRUE(screen->doadjustmusicvolume);
    Game->MusicSetVolume(20, 0);
    // The target is 40 and the volume already lies below it. The next step still lowers 20 to 19
    // before the adjustment ends.
    Tick(2);
    EXPECT_FALSE(screen->doadjustmusicvolume);
    EXPECT_EQ(Game->MusicVolume, 19);
}

TEST_F(FadesAndMusic, SongFadeOutThenInToTheParkTrack) {
    auto screen = Play("FX_Plain");
    Game->MusicSample = MusicLibrary;
    Game->MusicSetVolume(30, 0);
    screen->OrigMusicVolume = 40;
    screen->CheckForCommands("&FADEMUSICTO park&");
    // Fading out from 30 at three ticks a step takes 90 ticks, and the next tick swaps the track.
    // Fading in at two ticks a step then takes 80 ticks to reach OrigMusicVolume, 40, rather than
    // the 30 it started from.
    Tick(90);
    EXPECT_EQ(Game->MusicVolume, 0);
    Tick();
    EXPECT_EQ(Game->MusicSample, MusicPark);
    Tick(80);
    EXPECT_EQ(Game->MusicVolume, 40);
    Tick();
    EXPECT_FALSE(screen->dofadeintosong);

    screen->CheckForCommands("&LOADMUSIC NOSUCHSONG&");
    EXPECT_EQ(Game->MusicSample, MusicPark) << "an unknown key restarts the current track";
    EXPECT_TRUE(Traced("NOSUCHSONG is not a song key"));
}

TEST_F(FadesAndMusic, StopMusicPageLeavesTheStoredSwitchOn) {
    Game->Music = 1;
    // The second visit shows that the first one's Kill left the switch in a state that can be
    // silenced and restored again.
    for (int visit = 0; visit < 2; ++visit) {
        // As once a track plays: the switch can be turned off.
        Game->MusicRestart = 0;
        auto screen = Play("FX_StopMusic");
        EXPECT_EQ(Game->Music, 0) << "silent while the page plays";
        screen->Kill();
        EXPECT_EQ(Game->Music, 1);
        EXPECT_EQ(Game->MusicVolume, SavedMusicVolume);
        // Saved after Kill, so the file receives the restored switch and not the page's temporary
        // 0.
        Game->IniUpdate(0);
        EXPECT_NE(OptionsText().find("MUSIC=1"), std::string::npos) << OptionsText();
    }
}

TEST_F(FadesAndMusic, PlaySoundWaitsForTheScreenFade) {
    SpeechBank->Ext = ".ogg";
    SpeechBank->Load("sleep01", 1.0f, 1.0f, "", 0);
    auto screen = Play("FX_MusicPage");
    // Laying out the page only queues the sound; a later tick plays it and empties the name.
    EXPECT_EQ(screen->doplaysound, "SLEEP01");
    EXPECT_EQ(Game->SoundVolume, 40);
    Tick();
    EXPECT_TRUE(screen->doplaysound.empty()) << "spoken once no screen fade runs";
    screen->Kill();
    EXPECT_EQ(Game->SoundVolume, 100) << "the player's volume comes back";
}

TEST_F(FadesAndMusic, FirstEndingOfARunDrawsItsPortraitsUntinted) {
    Player->FindItem("Play Perfect Ending - Harly")->count = 1;
    ASSERT_TRUE(ChooseEnding());
    // The endings show no portraits today; one is given to this one.
    CurrentDif->Speaker_addy = "Hartley_smile01";
    // Starts from a black tint, so portraits at 255 show that Load set the colour itself.
    ClosingScreen->bgr = ClosingScreen->bgg = ClosingScreen->bgb = 0;
    EXPECT_FALSE(ClosingScreen->Conversation[0]) << "the choice only names the page";
    ClosingScreen->Load();
    EXPECT_TRUE(ClosingScreen->Conversation[0]) << "the closing lays it out";
    ASSERT_TRUE(ClosingScreen->speaker || ClosingScreen->avatar);
    for (const auto& portrait : {ClosingScreen->speaker, ClosingScreen->avatar}) {
        // Either portrait may be absent; the assertion above guarantees that at least one is
        // checked.
        if (!portrait) continue;
        EXPECT_EQ(portrait->Color->R, 255);
        EXPECT_EQ(portrait->Color->G, 255);
        EXPECT_EQ(portrait->Color->B, 255);
    }
    ClosingScreen->Kill();
}

}  // namespace
