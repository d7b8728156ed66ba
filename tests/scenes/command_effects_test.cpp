// Each page command as the page player runs it: one table of token and effect, then the
// tokens that show a value, the market, and the story keys.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>

#include "framework/base/text_helpers.h"
#include "framework/shell/game_image.h"
#include "framework/toolkit/counter.h"
#include "framework/toolkit/game_object.h"
#include "game/hub/action_dialog.h"
#include "game/model/account.h"
#include "game/model/task.h"
#include "game/scenes/key_pad_dialog.h"
#include "game/scenes/park_screen.h"
#include "tests/scenes/scene_fixture.h"

namespace {

// Feeds page text to CheckForCommands on a played fixture page and checks both the text that comes
// back and what the commands changed in Player, Game and the screen. Refused commands are
// recognised by their message in traced. The large table runs its rows in order on one screen and
// one player, so effects carry over from row to row. Later tests cover shown values, random links,
// malformed text, dialogs, portraits, project keys and sales, where &SELL sells to simulated
// visitors and CapUpSales then tops the earnings up to a floor.
class CommandEffects : public SceneFixture {
public:
    void SetUp() override {
        SceneFixture::SetUp();
        screen = PlayFixture("FX_Plain");
        // Emptied after the page has been played, so Traced finds messages from the test's own
        // commands and not from loading the page.
        traced.clear();
    }
    // Effects happen during the call; the result is the text with commands taken out and value
    // tokens replaced.
    std::string Run(const std::string& text) { return screen->CheckForCommands(text); }
    // Returns -1 for a title without an account, which tells "never recorded" from an amount of 0.
    // Looking up with find adds no account.
    std::int32_t Journal(const std::string& title) const {
        const auto found = Player->journal->accounts.find(title);
        return found == Player->journal->accounts.end() ? -1 : found->second->amount;
    }
    // A name that is not in the map makes at() throw, so a misspelt project fails the test.
    std::shared_ptr<TTask> Project(const std::string& name) const { return Player->personaltasks.at(name); }

    std::shared_ptr<FixturePageScreen> screen;
};

TEST_F(CommandEffects, EachCommandDoesWhatItSays) {
    // One command with the state it needs beforehand and the check made after it has run.
    struct Row {
        const char* token;
        std::function<void(CommandEffects&)> before;
        std::function<void(CommandEffects&)> check;
    };
    auto nothing = [](CommandEffects&) {};
    // Order matters, as nothing is reset between rows except by their own before step. The STAT
    // rows use oversized numbers to reach both limits: -100 leaves socialskill at 10, not 0, while
    // -500 leaves Health at 0. STAT07 changes no money.
    const Row rows[] = {
        {"&BACK&", nothing, [](CommandEffects& t) { EXPECT_EQ(t.screen->goback, 1); }},
        {"&BACK 2&", nothing, [](CommandEffects& t) { EXPECT_EQ(t.screen->goback, 2); }},
        {"&BACK 5&", [](CommandEffects& t) { t.screen->goback = 0; },
         [](CommandEffects& t) {
             // A count of 5 is refused: goback keeps the 0 set beforehand and a message is traced.
             EXPECT_EQ(t.screen->goback, 0);
             EXPECT_TRUE(t.Traced("Erroneous BACK Declaration of SELECTION ID "));
         }},
        {"&WHITE 500&", nothing,
         [](CommandEffects& t) {
             EXPECT_TRUE(t.screen->Fade.dofadetowhite);
             // Steps of 0.01 cover the full range in 100 steps, which is 500 ms at 5 ms a step.
             EXPECT_FLOAT_EQ(t.screen->Fade.whitein, 0.01f);
             EXPECT_FLOAT_EQ(t.screen->Fade.faderate, -0.01f);
             EXPECT_EQ(platform::GetGraphics().State().cls_red, 255) << "the screen clears white";
         }},
        {"&BLACK&", nothing,
         [](CommandEffects& t) {
             EXPECT_TRUE(t.screen->Fade.isfadetoblack);
             // The next page is already prepared when the fade starts, so later code can switch to
             // it.
             ASSERT_TRUE(t.screen->futurepage);
             EXPECT_EQ(t.screen->futurepage->dif_addy, "incbin::Data/dif files/FX_Start.dif") << "choice 1's page";
         }},
        {"&MONEY 50&", [](CommandEffects&) { Player->money = 100; },
         [](CommandEffects& t) {
             EXPECT_EQ(Player->money, 150);
             // A gain is also entered in the journal under CASH, with the amount gained, 50, and
             // not the new total of 150.
             EXPECT_EQ(t.Journal("CASH"), 50);
             EXPECT_TRUE(t.screen->playergainedmoney);
         }},
        {"&MONEY -50&",
         [](CommandEffects& t) {
             Player->money = 100;
             // The row before left a CASH account of 50; without clearing it, the -1 expected
             // below could not appear.
             Player->journal->accounts.clear();
             t.screen->playergainedmoney = 0;
         },
         [](CommandEffects& t) {
             EXPECT_EQ(Player->money, 50);
             EXPECT_EQ(t.Journal("CASH"), -1) << "a loss is not a sale";
             EXPECT_FALSE(t.screen->playergainedmoney);
         }},
        {"&MONEY 5&", [](CommandEffects&) { Player->money = INT_MAX - 1; },
         [](CommandEffects&) { EXPECT_EQ(Player->money, INT_MAX); }},
        {"&STAT01 5000&", nothing,
         [](CommandEffects&) { EXPECT_EQ(Player->technicalskill, Player->maxtechnicalskill); }},
        {"&STAT02 -100&", nothing, [](CommandEffects&) { EXPECT_EQ(Player->socialskill, 10); }},
        {"&STAT03 -500&", nothing, [](CommandEffects&) { EXPECT_EQ(Player->Health, 0); }},
        {"&STAT04 5000&", nothing, [](CommandEffects&) { EXPECT_EQ(Player->stress, Player->maxstress); }},
        {"&STAT04 -5000&", nothing, [](CommandEffects&) { EXPECT_EQ(Player->stress, 0); }},
        {"&STAT05 -5000&", nothing, [](CommandEffects&) { EXPECT_EQ(Player->inspiration, 0); }},
        {"&STAT05 5000&", nothing, [](CommandEffects&) { EXPECT_EQ(Player->inspiration, Player->maxinspiration); }},
        {"&STAT06 -5000&", nothing, [](CommandEffects&) { EXPECT_EQ(Player->renown, 10); }},
        {"&STAT06 5000&", nothing,
         [](CommandEffects&) {
             // The row before pushed renown down to 10, so this one climbs the whole range and the
             // level has to follow.
             EXPECT_EQ(Player->renown, Player->maxrenown);
             EXPECT_EQ(Player->renownlevel, 10) << "the renown level is recomputed";
         }},
        {"&STAT07 5&", [](CommandEffects&) { Player->money = 1; },
         [](CommandEffects&) { EXPECT_EQ(Player->money, 1); }},
        {"&ADDITEM Token - C Grade,5&", [](CommandEffects&) { Player->FindItem("Token - C Grade")->count = 997; },
         [](CommandEffects& t) { EXPECT_EQ(t.Count("Token - C Grade"), 999) << "held at maxcount"; }},
        {"&ADDITEM Token - C Grade,-5&", [](CommandEffects&) { Player->FindItem("Token - C Grade")->count = 3; },
         [](CommandEffects& t) { EXPECT_EQ(t.Count("Token - C Grade"), 0); }},
        {"&ADDITEM No Such Thing,1&", nothing,
         [](CommandEffects& t) { EXPECT_TRUE(t.Traced("No Such Thing is not an item the heroine can hold.")); }},
        {"&SUBITEM Token - C Grade,ALL&",
         [](CommandEffects& t) {
             Player->FindItem("Token - C Grade")->count = 4;
             // Reset so that the flag checked below can only come from this command.
             t.screen->playergavesellables = 0;
         },
         [](CommandEffects& t) {
             EXPECT_EQ(t.Count("Token - C Grade"), 0);
             // ALL enters the number really held, here 4.
             EXPECT_EQ(t.Journal("Token - C Grade"), 4);
             EXPECT_TRUE(t.screen->playergavesellables);
         }},
        {"&SUBITEM Token - B Grade,2&", [](CommandEffects&) { Player->FindItem("Token - B Grade")->count = 1; },
         [](CommandEffects& t) {
             EXPECT_EQ(t.Count("Token - B Grade"), 0) << "not below 0";
             // With 1 in stock and 2 asked for, the count stops at 0 but the journal takes the 2
             // that the command named.
             EXPECT_EQ(t.Journal("Token - B Grade"), 2);
         }},
        {"&SUBITEM Coffee Beans,1&",
         [](CommandEffects&) {
             Player->FindItem("Coffee Beans")->count = 3;
             // Earlier rows entered tokens here; an empty journal afterwards shows that these
             // beans added nothing.
             Player->journal->accounts.clear();
         },
         [](CommandEffects& t) {
             EXPECT_EQ(t.Count("Coffee Beans"), 2);
             EXPECT_TRUE(Player->journal->accounts.empty()) << "not a sellable";
         }},
        {"&CHANGEBG BACKGROUNDS_MUSEUM&", [](CommandEffects& t) { t.screen->Image = nullptr; },
         [](CommandEffects& t) {
             // Image was set to null beforehand, so the command itself must have loaded the
             // background. Its handle at half the width means it is placed by its horizontal
             // middle.
             ASSERT_TRUE(t.screen->Image);
             EXPECT_FLOAT_EQ(t.screen->Image->HandleX(), t.screen->Image->Width() / 2.0f);
         }},
        {"&CROSSFADE 750&", nothing,
         [](CommandEffects& t) {
             EXPECT_TRUE(t.screen->Fade.iscrossfade);
             // The number is stored as written, unlike &WHITE&, which turns it into a rate per
             // step.
             EXPECT_FLOAT_EQ(t.screen->Fade.crossfaderate, 750.0f);
             ASSERT_TRUE(t.screen->futurepage);
             EXPECT_EQ(t.screen->futurepage->crossfadeaddy, t.screen->futurepage->supportgraphic_addy + ".jpg");
         }},
        {"&ANYWHERE&", nothing, [](CommandEffects& t) { EXPECT_TRUE(t.screen->clickanywheretoprogress); }},
        {"&SPENDTURNS 2&", nothing, [](CommandEffects& t) { EXPECT_EQ(t.screen->turnspassed, 2); }},
        {"&STOPMUSIC&",
         [](CommandEffects&) {
             // Music is started first, so that the zeros below show the command stopping it.
             Game->MusicSample = MusicPark;
             Game->MusicPlay(1);
         },
         [](CommandEffects&) {
             EXPECT_EQ(Game->MusicVolume, 0);
             EXPECT_EQ(Game->Music, 0);
         }},
        {"&PLAYMUSIC&", [](CommandEffects& t) { t.screen->OrigMusicVolume = 80; },
         [](CommandEffects& t) {
             // The row before switched Music off, so the 1 comes from this command. The volume is
             // not set at once: 80 is the target it climbs to.
             EXPECT_EQ(Game->Music, 1);
             EXPECT_TRUE(t.screen->doadjustmusicvolume) << "the volume steps back up";
             EXPECT_EQ(t.screen->NewMusicVolume, 80);
         }},
        {"&FADEMUSIC&", [](CommandEffects&) { Game->MusicSetVolume(60, 0); },
         [](CommandEffects& t) {
             EXPECT_TRUE(t.screen->dofademusic);
             // The fade-out starts from the volume in force, here 60.
             EXPECT_EQ(t.screen->FadeMusicVolume, 60);
         }},
        {"&FADEMUSICTO park&", nothing,
         [](CommandEffects& t) {
             EXPECT_TRUE(t.screen->dofadeintosong);
             // The song's name is stored in capitals however the page writes it.
             EXPECT_EQ(t.screen->fadeintosong, "PARK");
             EXPECT_EQ(t.screen->NewMusicVolume, t.screen->OrigMusicVolume);
         }},
        {"&LOADMUSIC park&", [](CommandEffects& t) { t.screen->dofademusic = 1; },
         [](CommandEffects& t) {
             EXPECT_EQ(Game->MusicSample, MusicPark);
             EXPECT_FALSE(t.screen->dofademusic) << "a running fade-out is cancelled";
         }},
        {"&PLAYSOUND sleep01&", [](CommandEffects&) { Game->SoundSetVolume(70, 0); },
         [](CommandEffects& t) {
             // The sound's name is kept in capitals, and the speech volume is taken from the sound
             // volume of 70 set beforehand.
             EXPECT_EQ(t.screen->doplaysound, "SLEEP01");
             EXPECT_EQ(Game->SpeechVolume, 70);
         }},
        {"&SOUNDVOLUME 40&", nothing, [](CommandEffects&) { EXPECT_EQ(Game->SoundVolume, 40); }},
        {"&MUSICVOLUME 50&",
         [](CommandEffects& t) {
             // The command's number is a percentage of OrigMusicVolume: 50 of 80 gives the target
             // 40. As the volume now stands at 80, the step is -1.
             t.screen->OrigMusicVolume = 80;
             Game->MusicSetVolume(80, 0);
         },
         [](CommandEffects& t) {
             EXPECT_EQ(t.screen->NewMusicVolume, 40);
             EXPECT_EQ(t.screen->musicvolumedelta, -1);
         }},
        {"&NONSENSE 1&", nothing,
         [](CommandEffects& t) { EXPECT_TRUE(t.Traced("&NONSENSE 1& is an unidentified keyword.")); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.token);
        // A message left by an earlier row would otherwise satisfy this row's Traced check.
        traced.clear();
        row.before(*this);
        // The letters on both sides show that exactly the token is removed and its neighbours
        // stay.
        EXPECT_EQ(Run(std::string("a") + row.token + "b"), "ab") << "the command leaves the text";
        row.check(*this);
    }
}

TEST_F(CommandEffects, InlineTokensShowValues) {
    // The token brings its own word, singular for 1 and plural for 2, and is recognised in small
    // letters too.
    GameTime->day = 1;
    EXPECT_EQ(Run("Day &DAYS&."), "Day 1 day.");
    GameTime->day = 2;
    EXPECT_EQ(Run("&days&"), "2 days");
    Player->avatarname = "Mirren";
    EXPECT_EQ(Run("&PlayerName&!"), "Mirren!");
    Player->money = 1234;
    EXPECT_EQ(Run("&PLAYERFUNDS&"), "1234");
    // The amount shown is the mortgage less the money in hand: 30000 - 1234 = 28766, then 1734 -
    // 1234 = 500. With no mortgage the 1234 left over is shown as negative, the sign before the
    // dollar.
    Player->mortgage = 30000;
    EXPECT_EQ(Run("&MORTGAGE&"), "$28,766");
    Player->mortgage = 1734;
    EXPECT_EQ(Run("&MORTGAGE&"), "$500");
    Player->mortgage = 0;
    EXPECT_EQ(Run("&MORTGAGE&"), "-$1,234");
    EXPECT_EQ(Run("&COMICNAME&"), "No Comic Book Found.");
    Player->FindItem("Comic - TYPE C")->count = 1;
    // The title shown is the second entry of the item's description.
    EXPECT_EQ(Run("&COMICNAME&"), Player->FindItem("Comic - TYPE C")->description[1]);
    EXPECT_EQ(Run("&DAYS&&MONEY 7&"), "2 days") << "values and commands in one text";
}

TEST_F(CommandEffects, RandomLinksCycleThroughTheirList) {
    // Three names: each comes once before any comes again; the next cycle starts anew.
    screen->Kill();
    auto rand = PlayFixture("FX_Rand");
    std::set<std::string> cycle;
    for (int visit = 0; visit < 3; ++visit) {
        // Selection1[2] holds the link drawn for choice 1. It is read before the next draw, so the
        // first visit counts the link chosen when the page was loaded.
        cycle.insert(rand->Choices.Selection1[2]);
        rand->SetupTestScreenText();
    }
    EXPECT_EQ(cycle.size(), 3u) << "three visits, three pages";
    for (const std::string& link : cycle) EXPECT_NE(link.find("FX_RAND_"), std::string::npos) << link;
    // By now the first cycle is used up, so this draw must give one of the same three links again.
    rand->SetupTestScreenText();
    EXPECT_EQ(cycle.count(rand->Choices.Selection1[2]), 1u);
    // One name: always that one. The second list on the page keeps its own memory.
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_NE(rand->Choices.Selection2[2].find("FX_RAND_A"), std::string::npos);
        EXPECT_TRUE(rand->Choices.Sel2Active);
        rand->SetupTestScreenText();
    }
    // One entry for each of the page's two lists; sharing one would let the first list's draws
    // block names in the second.
    EXPECT_EQ(rand->blocked_dif_map.size(), 2u);
}

TEST_F(CommandEffects, TextsRunTheirCommandsOnce) {
    Player->money = 0;
    // Both copies leave the text although the money rises by 5 and not by 10.
    EXPECT_EQ(Run("&money 5&x&money 5&"), "x") << "mixed case; the same command twice runs once";
    EXPECT_EQ(Player->money, 5);
    // The name looks like a command on purpose. A value put into the text must not be scanned
    // again, or money would rise by 99.
    Player->avatarname = "&MONEY 99&";
    EXPECT_EQ(Run("&PLAYERNAME& and &PLAYERNAME&"), "&MONEY 99& and &MONEY 99&");
    EXPECT_EQ(Player->money, 5) << "a name is shown, never run";
    // A lone '&' inside a name must not pair with the '&' that opens the next command: &MONEY 1&
    // still runs and 5 becomes 6.
    Player->avatarname = "Jo&Ann";
    EXPECT_EQ(Run("Hi &PLAYERNAME&&MONEY 1&."), "Hi Jo&Ann.");
    EXPECT_EQ(Player->money, 6);

    // Set to 1 so that a wrongly accepted 3 would show.
    screen->turnspassed = 1;
    EXPECT_EQ(Run("Later &SPENDTURNS 3"), "Later ") << "an unclosed command is dropped";
    EXPECT_EQ(screen->turnspassed, 1) << "a command that reads to its closing '&' is refused";
    EXPECT_TRUE(Traced("has no closing '&'."));

    Player->money = 0;
    std::string many;
    // The amounts differ because a repeated command would run just once. They add up to 231, so
    // the sum tells how many ran.
    for (int i = 1; i <= 21; ++i) many += "&MONEY " + std::to_string(i) + "&";
    // Past the limit the rest of the text goes too, plain words included: "tail" is not returned.
    EXPECT_EQ(Run(many + "&MONEY 1000&tail"), "");
    EXPECT_EQ(Player->money, 21 * 22 / 2) << "the 21st runs; nothing after it";
    EXPECT_TRUE(Traced("command maximum for line "));
}

TEST_F(CommandEffects, FadesWithoutALinkOnChoiceOneAreIgnored) {
    // Entry 2 of a selection is its link. Without one there is no page to fade to, so the flags
    // must stay off and futurepage empty.
    CurrentDif->Selection(0)[2].clear();
    Run("&BLACK&");
    EXPECT_FALSE(screen->Fade.isfadetoblack);
    EXPECT_FALSE(screen->futurepage);
    EXPECT_TRUE(Traced("A fade to black needs the link of choice 1"));
    Run("&CROSSFADE 500&");
    EXPECT_FALSE(screen->Fade.iscrossfade);
    EXPECT_FALSE(screen->futurepage);
    EXPECT_TRUE(Traced("A cross-fade needs the link of choice 1"));
    // The page goes on: Space and a click do what they do on any page.
    Game->CurrentTScreen = screen;
    ShowAll();
    Choose(2);
    EXPECT_TRUE(On("FX_End"));
}

TEST_F(CommandEffects, KeypadAndCommissionsOpenTheirDialogs) {
    EXPECT_EQ(Run("&KEYPAD&"), "");
    ASSERT_TRUE(screen->keypad);
    EXPECT_TRUE(screen->keypadisrunning);
    EXPECT_EQ(screen->keypad->userinput, "0");

    // Switched off beforehand, so that the ignored command can be seen not to switch choice 3 on.
    screen->Choices.Sel3Active = 0;
    const auto link3 = screen->Choices.Selection3;
    EXPECT_EQ(Run("&COMMISSIONS&"), "");
    EXPECT_FALSE(screen->commissiondisplaycheck) << "no job list in this scene";
    EXPECT_FALSE(screen->Choices.Sel3Active);
    EXPECT_EQ(screen->Choices.Selection3, link3) << "choice 3 keeps its own link";
    EXPECT_TRUE(Traced("&COMMISSIONS& on a page without a commission display is ignored."));

    // With the display loaded the same command is accepted and makes choice 3 available.
    screen->LoadCommissionDisplay();
    EXPECT_EQ(Run("&COMMISSIONS&"), "");
    EXPECT_TRUE(screen->commissiondisplaycheck);
    EXPECT_TRUE(screen->Choices.Sel3Active);
}

TEST_F(CommandEffects, PhonePortraitByMood) {
    struct Row {
        const char* token;
        const char* suffix;  // nullptr: no portrait
        bool strip;
    };
    // The digits 1 to 4 pick the suffix letters A to D; the fourth has a picture but no blink
    // strip. Mood 5 comes after a shown portrait, so the empty phoneavatar proves that it takes
    // the portrait away.
    const Row rows[] = {
        {"&AVATAR 1&", "_MOODA", true},  {"&AVATAR 2&", "_MOODB", true}, {"&AVATAR 3&", "_MOODC", true},
        {"&AVATAR 4&", "_MOODD", false}, {"&AVATAR 5&", nullptr, false},
    };
    const std::string outfit = UpperCase(Player->outfit->avatarname);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.token);
        Run(row.token);
        if (!row.suffix) {
            EXPECT_FALSE(screen->phoneavatar);
            // There is no portrait to look into, so the checks below would follow a null pointer.
            continue;
        }
        ASSERT_TRUE(screen->phoneavatar);
        EXPECT_EQ(screen->phoneavatar->image->name, outfit + row.suffix);
        EXPECT_EQ(screen->phoneavatar->x, 700.0f);
        EXPECT_EQ(static_cast<bool>(screen->phoneavatar->AttachedSprite), row.strip);
        // The blink timer exists exactly when there is a strip; one left over from mood 3 must be
        // gone at mood 4.
        EXPECT_EQ(static_cast<bool>(screen->phoneavatarblinktimer), row.strip);
    }
    // Mood 5 removed the portrait, so one is shown again for the two bad moods to leave in place.
    // Unlike 5, mood 7 does not clear it.
    Run("&AVATAR 2&");
    const auto shown = screen->phoneavatar;
    Run("&AVATAR 12&");
    Run("&AVATAR 7&");
    EXPECT_EQ(screen->phoneavatar, shown) << "a longer or unknown mood changes nothing";
    EXPECT_TRUE(Traced("&AVATAR 12& is not a one-digit portrait mood."));
}

TEST_F(CommandEffects, ItemKeysOpenAndCloseProjects) {
    Run("&ADDITEM Unlock Book,1&");
    // Each key works on a pair of projects: one becomes active and selectable, the other loses
    // both.
    EXPECT_EQ(Project("Tobias's Request")->active, 1);
    EXPECT_EQ(Project("Tobias's Request")->selectable, 1);
    EXPECT_EQ(Project("Writing a Book")->active, 0);
    EXPECT_EQ(Project("Writing a Book")->selectable, 0);

    Run("&ADDITEM Unlock Masterpiece,1&");
    // These two names differ in the last character alone: the one with '!' opens and the one with
    // '?' closes.
    EXPECT_EQ(Project("Paint My Masterpiece!")->active, 1);
    EXPECT_EQ(Project("Paint My Masterpiece!")->selectable, 1);
    EXPECT_EQ(Project("Paint My Masterpiece?")->active, 0);
    EXPECT_EQ(Count("Unlock Masterpiece"), 0) << "the key is used up";

    Run("&ADDITEM Comic - TYPE A,1&");
    EXPECT_EQ(Project("A Rose Named Daisy #2 of 6")->active, 1);
    EXPECT_EQ(Project("A Rose Named Daisy #2 of 6")->selectable, 1);
    EXPECT_EQ(Project("Make My Own Comic Book")->active, 0);
    EXPECT_EQ(Project("Make My Own Comic Book")->selectable, 0);
    // Unlike the unlock key above, the comic opens its project and stays in her stock.
    EXPECT_EQ(Count("Comic - TYPE A"), 1);
}

TEST_F(CommandEffects, SellSimulatesTheVisitors) {
    screen->venuemax = 400;
    screen->earningscap = 300;
    Player->renown = 50;
    // Renown acts as a percentage of venuemax: 50 of 400 gives 200 visitors, more than any row
    // below has in stock.
    EXPECT_EQ(screen->DetermineVisitors(), 200);

    struct Row {
        const char* what;
        std::int32_t stock;
        std::string token;
        std::int32_t sold, earned;
    };
    // At chance 100 the stock or the cap decides. Five pieces at 10 earn 50; with 100 in stock the
    // cap of 300 stops the sale after 30. No stock or an unreadable price sells nothing.
    const Row rows[] = {
        {"chance 100, 5 in stock", 5, "&SELL Token - C Grade,100,10&", 5, 50},
        {"chance 100, 100 in stock, cap 300", 100, "&SELL Token - C Grade,100,10&", 30, 300},
        {"an item she has none of", 0, "&SELL Token - C Grade,100,10&", 0, 0},
        {"a broken price", 5, "&SELL Token - C Grade,100,x&", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new list for each row, so totalearned holds that row's earnings alone.
        SaleItemList = std::make_shared<TSaleItemList>();
        Player->FindItem("Token - C Grade")->count = row.stock;
        Player->money = 0;
        Run(row.token);
        EXPECT_EQ(Player->money, row.earned);
        EXPECT_EQ(SaleItemList->totalearned, row.earned);
        EXPECT_EQ(Count("Token - C Grade"), row.stock - row.sold);
        // Items.back() needs an entry in the list, which a row without sales need not leave.
        if (row.sold > 0) {
            EXPECT_EQ(SaleItemList->Items.back()->howmanysold, row.sold);
        }
    }
    EXPECT_TRUE(Traced("No sales update was performed because inputerror was set to True."));
}

TEST_F(CommandEffects, VisitorsByRenownAndVenue) {
    struct Row {
        std::int32_t venuemax, renown, visitors;
    };
    // Renown 33 of 200 gives 66, and renown 0 still brings one visitor. With venuemax 0 the result
    // is not always 1: renown 60 gives 100.
    const Row rows[] = {{400, 50, 200}, {200, 33, 66}, {400, 0, 1}, {0, 0, 1}, {0, 60, 100}, {400, 100, 400}};
    for (const Row& row : rows) {
        screen->venuemax = row.venuemax;
        Player->renown = row.renown;
        EXPECT_EQ(screen->DetermineVisitors(), row.visitors) << row.venuemax << " at renown " << row.renown;
    }
}

TEST_F(CommandEffects, TopUpToTheFloor) {
    // Chance 14 is never topped up; chance 15 is. At renown 0 one visitor comes, and buys nothing.
    Player->renown = 0;
    // High enough that the cap does not end the top-up before the floor does.
    screen->earningscap = 1000;
    Player->FindItem("Token - C Grade")->count = 10;
    Player->FindItem("Token - B Grade")->count = 10;
    // Fixes the lone visitor's roll at 100, which misses a chance of 14 or 15, so stock and
    // earnings stay as they were.
    random->PushInts({100});
    Run("&SELL Token - C Grade,14,25&");
    EXPECT_FALSE(screen->capup) << "chance 14 is not remembered";
    random->PushInts({100});
    Run("&SELL Token - B Grade,15,25&");
    ASSERT_TRUE(screen->capup);
    EXPECT_EQ(screen->totalcapitems, 1);

    // The totals are set by hand to stand 10 short of the floor. Pieces are sold whole, so one at
    // 25 takes 90 to 115 and the loop stops.
    SaleItemList->totalearned = 90;
    screen->earningsfloor = 100;
    Player->money = 0;
    screen->CapUpSales();
    EXPECT_EQ(SaleItemList->totalearned, 115) << "one more piece passes the floor";
    EXPECT_EQ(Player->money, 25);
    EXPECT_EQ(Count("Token - B Grade"), 9);
    // The C token was not remembered, so the top-up leaves its stock alone.
    EXPECT_EQ(Count("Token - C Grade"), 10);

    // Two capped items, one sold out on the way: the other carries on to the floor.
    Player->FindItem("Token - A Grade")->count = 1;
    Player->FindItem("Token - B Grade")->count = 3;
    random->PushInts({100});
    Run("&SELL Token - A Grade,50,10&");
    // From 115 the floor is 85 away. The single A piece gives 125, then three B pieces at 25 give
    // 150, 175 and 200, which meets the floor with both items sold out.
    screen->earningsfloor = 200;
    // Each pick takes the first name listed: "Token - A Grade" while it is there.
    screen->CapUpSales();
    EXPECT_EQ(Count("Token - A Grade"), 0);
    EXPECT_EQ(Count("Token - B Grade"), 0);
    EXPECT_EQ(SaleItemList->totalearned, 115 + 10 + 75);
    // Items that sell out are dropped from capup, so later picks cannot land on one with no stock.
    EXPECT_TRUE(screen->capup->empty());
}

}  // namespace
