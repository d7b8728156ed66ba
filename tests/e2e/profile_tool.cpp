// Prepares and reads back the saved games an end-to-end run plays, through the game's own
// profile hooks and saved-game reader and writer, without a window:
//   profile_tool <profiles folder> worker <name>   a heroine holding a job, opening seen
//   profile_tool <profiles folder> winner <name>   a heroine at the winning amount, who has
//                                                  already seen one ending
//   profile_tool <profiles folder> tour <name>     a heroine holding a job who has not seen the
//                                                  opening, with a phone call due at her first
//                                                  turn at the hub
//   profile_tool <profiles folder> events <name>   a worker whose next morning at the hub
//                                                  brings a reply to an application and a
//                                                  phone call
//   profile_tool <profiles folder> sick <name>     a worker too unwell to go out
//   profile_tool <profiles folder> saver <name>    a worker who can pay for one membership
//   profile_tool <profiles folder> nearwin <name>  a worker a coin short of the winning amount
//                                                  whose job pays on her next turn of work
//   profile_tool <profiles folder> market <name>   a worker back at the park on a Saturday
//                                                  morning, with work of every grade to sell,
//                                                  whom Wanda offers a corner of her stall
//   profile_tool <profiles folder> print <name>    one "field value" line per field the test
//                                                  checks, read from the file
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/shell/game.h"
#include "framework/shell/profile.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "game/model/profile_hooks.h"
#include "platform/fake/fake_audio.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_input.h"
#include "platform/fake/fake_system.h"
#include "tests/e2e/market_day.h"
#include "tests/support/game_data.h"

namespace {

// The ending the winner saw in an earlier game: it must survive a new game plus.
constexpr int kEarlierEnding = 2;
constexpr int kWinnerTechnicalSkill = 420;
constexpr int kWinnerSocialSkill = 45;
constexpr int kWinnerRenown = 35;
// Below the hub's sick mark.
constexpr int kSickHealth = 20;
// Enough for the premium membership (2000) and not for the pro one after it (5000).
constexpr int kSaverMoney = 6000;
// The phone's countdown when a call is due on the next arrival.
constexpr int kCallDue = -1;

void Usage() {
    std::fprintf(stderr,
                 "usage: profile_tool <profiles folder> "
                 "worker|winner|tour|events|sick|saver|nearwin|market|print <name>\n");
}

// The game object and tables a heroine is made from, on the fakes.
void SetUpModel(const std::string& folder) {
    Game = std::make_shared<TGame>();
    Game->SetProfilePath(folder);
    LoadGameData();
    Player = std::make_shared<TPlayer>();
    ProfileCreatedUserFunction = NewPlayerInWorkClothes;
}

// A new profile of that name with its fresh heroine; the caller changes her, then saves.
std::shared_ptr<TProfile> NewProfile(const std::string& name) {
    Game->ProfileName = name;
    Game->CurrentProfile = TProfile::Create(name);
    return Game->CurrentProfile;
}

// The first basic job in name order becomes hers, as an accepted offer makes it.
TTask* GiveFirstJob() {
    TTask* given = nullptr;
    for (const auto& [name, job] : Player->tasks) {
        if (job && job->jobclass == TTask::BASIC) {
            job->Activate(TTask::CURRENT);
            given = job.get();
            break;
        }
    }
    Player->TallyTasks();
    return given;
}

// A reply to an application for the second basic job, due on the next morning's arrival.
void ReplyDue() {
    int basic = 0;
    for (const auto& [name, job] : Player->tasks) {
        if (!job || job->jobclass != TTask::BASIC || ++basic < 2) continue;
        auto application = Player->jobapplications.find(name);
        if (application == Player->jobapplications.end() || !application->second) continue;
        application->second->Activate(TTask::PENDING);
        application->second->responsearrivetime = 1;
        application->second->responsewait = 1;
        ++Player->totaljobapplications;
        break;
    }
}

int Write(const std::string& kind, const std::string& name) {
    auto profile = NewProfile(name);
    if (!profile) return 1;
    Player->seenopening = 1;
    TTask* job = kind != "winner" ? GiveFirstJob() : nullptr;
    if (kind == "tour") {
        Player->seenopening = 0;
        GameTime->turn = kCallDue;
    } else if (kind == "events") {
        ReplyDue();
        GameTime->onturn = TGameTime::MORNING;
        GameTime->turn = kCallDue;
    } else if (kind == "sick") {
        Player->Health = kSickHealth;
    } else if (kind == "saver") {
        Player->money = kSaverMoney;
    } else if (kind == "nearwin") {
        if (job) job->pointstaken = job->hitpoints - 1;
        Player->money = TPlayer::WINNING_AMOUNT - 1;
    } else if (kind == "market") {
        if (!market_day::Prepare(*Player, *GameTime)) return 1;
    }
    if (kind == "winner" || kind == "nearwin") {
        if (kind == "winner") Player->money = TPlayer::WINNING_AMOUNT;
        Player->technicalskill = kWinnerTechnicalSkill;
        Player->socialskill = kWinnerSocialSkill;
        Player->renown = kWinnerRenown;
        Player->endingsviewed[kEarlierEnding] = 1;
    }
    profile->Save();
    return 0;
}

int Print(const std::string& name) {
    if (!std::filesystem::exists(ProfileFilePath(name))) {
        std::fprintf(stderr, "no profile %s\n", ProfileFilePath(name).c_str());
        return 1;
    }
    auto profile = NewProfile(name);
    if (!profile || profile->Load() != 1) return 1;
    std::printf("money %d\n", Player->money);
    std::printf("technicalskill %d\n", Player->technicalskill);
    std::printf("socialskill %d\n", Player->socialskill);
    std::printf("renown %d\n", Player->renown);
    std::printf("seenopening %d\n", Player->seenopening);
    std::printf("outfit %s\n", Player->outfit ? Player->outfit->name.c_str() : "");
    std::printf("jobs %d\n", Player->totaltasks);
    std::printf("endingsviewed");
    for (std::uint8_t seen : Player->endingsviewed) std::printf(" %d", seen);
    std::printf("\n");
    std::printf("day %d\nturn %d\n", GameTime->day, GameTime->onturn);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        Usage();
        return 2;
    }
    const std::string kind = argv[2];
    if (kind != "worker" && kind != "winner" && kind != "tour" && kind != "events" && kind != "sick" &&
        kind != "saver" && kind != "nearwin" && kind != "market" && kind != "print") {
        Usage();
        return 2;
    }
    platform::fake::FakeGraphics graphics;
    platform::fake::FakeInput input;
    platform::fake::FakeAudio audio;
    platform::fake::FakeSystem system;
    platform::SetGraphics(&graphics);
    platform::SetInput(&input);
    platform::SetAudio(&audio);
    platform::SetSystem(&system);
    std::filesystem::create_directories(argv[1]);
    SetUpModel(argv[1]);
    const int status = kind == "print" ? Print(argv[3]) : Write(kind, argv[3]);
    Player.reset();
    Game.reset();
    return status;
}
