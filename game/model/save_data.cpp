#include "game/model/save_data.h"

#include <algorithm>
#include <cmath>

#include "game/model/catalogues.h"
#include "game/model/dress.h"
#include "game/model/game_time.h"
#include "game/model/player.h"
#include "platform/stream.h"
#include "platform/trace.h"

namespace {

// The numbers stored with a constant of their own added, so that a hex viewer does not show
// the heroine's money at a glance. Writer and reader share this one table.
enum class Saved : std::size_t { Money, Technical, Social, Health, Stress, Inspiration, Renown, ItemCount, Count };

constexpr std::uint32_t kSavedConstants[static_cast<std::size_t>(Saved::Count)] = {
    0x3C6EF372u,  // money
    0x1F83D9ABu,  // technical skill
    0x5BE0CD19u,  // social skill
    0x6A09E667u,  // Health
    0x0BB67AE8u,  // stress
    0x510E527Fu,  // inspiration
    0x1B9A5C4Eu,  // renown
    0x243F6A88u,  // every item count
};

void WriteCoded(platform::Stream& stream, std::int32_t value, Saved field) {
    stream.WriteInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                              kSavedConstants[static_cast<std::size_t>(field)]));
}

std::int32_t ReadCoded(platform::Stream& stream, Saved field) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(stream.ReadInt()) -
                                     kSavedConstants[static_cast<std::size_t>(field)]);
}

// Parts of the day and weekdays a saved calendar may hold; anything else starts afresh.
constexpr std::uint16_t kPointerChoices = 9;
// The phone countdown rings at 0 and waits at -1; further down it would never ring again.
constexpr std::int32_t kLeastPhoneCountdown = -1;
constexpr const char* kRuffleDress = RUFFLE_DRESS;
constexpr int kDressMakerEnding = 3;

// A work figure read from a file: never NaN, never below nothing, never above the whole task.
float HeldPoints(float points, float hitpoints) {
    if (std::isnan(points) || points < 0.0f) return 0.0f;
    return std::min(points, std::max(hitpoints, 0.0f));
}

template <class Each>
void ForEachTask(TPlayer& heroine, Each each) {
    for (TTaskMap* map : {&heroine.tasks, &heroine.jobapplications, &heroine.personaltasks}) {
        for (auto& [name, job] : *map) each(*map, name, job);
    }
}

}  // namespace

int TSaveData::Init() { return 0; }

int TSaveData::Save(platform::Stream* stream) {
    if (!stream) {
        platform::Trace("data stream = Null");
        return 0;
    }
    if (!Player || !GameTime) return 0;
    platform::Stream& out = *stream;
    TPlayer& heroine = *Player;
    out.WriteString16(heroine.avatarname);
    out.WriteByte(heroine.seenopening);
    WriteCoded(out, heroine.money, Saved::Money);
    WriteCoded(out, heroine.technicalskill, Saved::Technical);
    WriteCoded(out, heroine.socialskill, Saved::Social);
    WriteCoded(out, heroine.Health, Saved::Health);
    WriteCoded(out, heroine.stress, Saved::Stress);
    WriteCoded(out, heroine.inspiration, Saved::Inspiration);
    WriteCoded(out, heroine.renown, Saved::Renown);
    for (const auto& [name, item] : heroine.inventory) WriteCoded(out, item ? item->count : 0, Saved::ItemCount);
    ForEachTask(heroine, [&](TTaskMap&, const std::string&, const std::shared_ptr<TTask>& job) {
        SaveTaskData(out, job ? *job : TTask());
    });
    out.WriteString16(heroine.outfit ? heroine.outfit->name : std::string());
    out.WriteString16(heroine.lastdress);
    SaveGameTime(out);
    out.WriteByte(heroine.has_premium_membership);
    for (std::uint8_t seen : heroine.endingsviewed) out.WriteByte(seen);
    out.WriteByte(heroine.has_professional_membership);
    return 0;
}

int TSaveData::Load(platform::Stream* stream) {
    if (!stream) {
        platform::Trace("data stream = Null");
        return LOAD_DAMAGED;
    }
    if (!Player) return LOAD_DAMAGED;
    platform::Stream& in = *stream;
    TPlayer& heroine = *Player;
    // 1
    heroine.totalpersonaltasks = 0;
    heroine.totaljobapplications = 0;
    heroine.totaltasks = 0;
    // 2: skills are held where the levels have badges.
    heroine.avatarname = in.ReadString16();
    heroine.seenopening = in.ReadByte();
    heroine.money = ReadCoded(in, Saved::Money);
    heroine.technicalskill = std::clamp(ReadCoded(in, Saved::Technical), 0, std::max(0, heroine.maxtechnicalskill));
    heroine.CalculateTechnicalLevel();
    heroine.socialskill = std::clamp(ReadCoded(in, Saved::Social), 10, std::max(10, heroine.maxsocialskill));
    heroine.CalculateSocialLevel();
    heroine.Health = ReadCoded(in, Saved::Health);
    heroine.stress = ReadCoded(in, Saved::Stress);
    heroine.inspiration = ReadCoded(in, Saved::Inspiration);
    heroine.renown = std::clamp(ReadCoded(in, Saved::Renown), 10, std::max(10, heroine.maxrenown));
    heroine.CalculateRenownLevel();
    // 3: every item of the table, with the stored counts in name order.
    heroine.inventory.clear();
    if (itemmap) {
        for (const auto& [name, item] : *itemmap) heroine.inventory[name] = CopyItem(item);
    }
    totalitems = static_cast<std::uint16_t>(std::max<std::size_t>(ITEM_COUNTS, heroine.inventory.size()));
    itemcount.assign(totalitems, 0);
    std::size_t index = 0;
    for (auto& [name, item] : heroine.inventory) {
        const std::int32_t count = ReadCoded(in, Saved::ItemCount);
        if (item) item->count = count;
        itemcount[index++] = count;
    }
    auto ruffle = heroine.FindItem(kRuffleDress);
    heroine.hasruffledress = ruffle && ruffle->count > 0 ? TPlayer::RUFFLE_SET_HELD : 0;
    // 4
    heroine.wardrobe = UpdatePlayerWardrobe();
    // 5: the records go into the very task objects, so a job stays one object in both maps.
    ForEachTask(heroine, [&](TTaskMap& map, const std::string& name, std::shared_ptr<TTask>& job) {
        if (!job) job = std::make_shared<TTask>();
        LoadTaskData(in, *job);
        map[name] = job;
    });
    // 6: each job object once, although its record was read twice.
    for (const auto& [name, job] : heroine.tasks) {
        if (job && job->isworkingon) ++heroine.totaltasks;
        if (job && job->ispending) ++heroine.totaljobapplications;
    }
    for (const auto& [name, project] : heroine.personaltasks) {
        if (project && project->active == 1) ++heroine.totalpersonaltasks;
    }
    // 7
    heroine.WearDress(in.ReadString16());
    heroine.lastdress = in.ReadString16();
    // 8
    LoadGameTime(in);
    // 9
    heroine.has_premium_membership = in.ReadByte();
    for (std::uint8_t& seen : heroine.endingsviewed) seen = in.ReadByte();
    // The block has no room for the mortgage, and only a replay after an ending changes it; a
    // heroine who has seen an ending is on her replay.
    const bool replay = std::any_of(heroine.endingsviewed.begin(), heroine.endingsviewed.end(),
                                    [](std::uint8_t seen) { return seen != 0; });
    heroine.mortgage = replay ? TPlayer::REPLAY_MORTGAGE : TPlayer::NEW_MORTGAGE;
    // 10: the dress-maker ending's prize is never lost.
    if (heroine.endingsviewed[kDressMakerEnding] != 0 && ruffle && ruffle->count < 1) {
        ruffle->count = 1;
        if (heroine.wardrobe) heroine.wardrobe->AddNewSet(*ruffle);
        heroine.hasruffledress = TPlayer::RUFFLE_SET_HELD;
    }
    // 11
    heroine.has_professional_membership = in.ReadByte();
    // A cut-off block reads zeros past its end and one with bytes left over does not belong
    // to these tables: neither may be played.
    if (in.EndReached() || in.Pos() != in.Size()) return LOAD_DAMAGED;
    return LOAD_WHOLE;
}

int TSaveData::CheckIfADress(const std::shared_ptr<TItem>& item) const {
    return item && item->name.find("Dress") != std::string::npos ? 1 : 0;
}

std::shared_ptr<TGameTime> TSaveData::CopyGameTime(const std::shared_ptr<TGameTime>& time) {
    auto copy = std::make_shared<TGameTime>();
    copy->Load();
    if (!time) return copy;
    copy->year = time->year;
    copy->me = time->me;
    copy->day = time->day;
    copy->sunnum = time->sunnum;
    copy->monnum = time->monnum;
    copy->tuenum = time->tuenum;
    copy->wednum = time->wednum;
    copy->thunum = time->thunum;
    copy->frinum = time->frinum;
    copy->satnum = time->satnum;
    copy->dwe = time->dwe;
    copy->turn = time->turn;
    copy->toleap = time->toleap;
    copy->onturn = time->onturn;
    return copy;
}

int TSaveData::LoadGameTime(platform::Stream& stream) {
    auto time = std::make_shared<TGameTime>();
    time->year = stream.ReadInt();
    time->me = stream.ReadShort();
    time->day = stream.ReadInt();
    for (std::uint16_t weekday = 0; weekday < TGameTime::DAYS_IN_WEEK; ++weekday) {
        *time->WeekdayCounter(weekday) = stream.ReadShort();
    }
    time->dwe = stream.ReadShort();
    time->turn = stream.ReadInt();
    time->toleap = stream.ReadShort();
    time->onturn = stream.ReadInt();
    // Indexes from the file stay within what they index.
    if (time->me >= kPointerChoices) time->me = 0;
    if (time->dwe >= TGameTime::DAYS_IN_WEEK) time->dwe = 0;
    if (time->onturn < TGameTime::MORNING || time->onturn > TGameTime::NIGHT) time->onturn = TGameTime::MORNING;
    time->turn = std::max(time->turn, kLeastPhoneCountdown);
    GameTime = time;
    GameTime->Load();
    return 0;
}

int TSaveData::LoadTaskData(platform::Stream& stream, TTask& job) {
    job.jobclass = stream.ReadShort();
    job.pointstaken = HeldPoints(stream.ReadFloat(), job.hitpoints);
    job.responsewait = stream.ReadShort();
    job.responsearrivetime = stream.ReadShort();
    job.daystocomplete = stream.ReadShort();
    job.active = stream.ReadInt();
    job.selectable = stream.ReadByte();
    job.costcovered = stream.ReadByte();
    job.ispending = stream.ReadByte();
    job.isworkingon = stream.ReadByte();
    job.moderatorintervened = stream.ReadByte();
    job.turnstocomplete = static_cast<std::uint16_t>(2 * job.daystocomplete);
    return 0;
}

int TSaveData::SaveGameTime(platform::Stream& stream) {
    if (!GameTime) return 0;
    TGameTime& time = *GameTime;
    stream.WriteInt(time.year);
    stream.WriteShort(time.me);
    stream.WriteInt(time.day);
    for (std::uint16_t weekday = 0; weekday < TGameTime::DAYS_IN_WEEK; ++weekday) {
        stream.WriteShort(*time.WeekdayCounter(weekday));
    }
    stream.WriteShort(time.dwe);
    stream.WriteInt(time.turn);
    stream.WriteShort(time.toleap);
    stream.WriteInt(time.onturn);
    return 0;
}

int TSaveData::SaveTaskData(platform::Stream& stream, const TTask& job) {
    stream.WriteShort(job.jobclass);
    stream.WriteFloat(job.pointstaken);
    stream.WriteShort(job.responsewait);
    stream.WriteShort(job.responsearrivetime);
    stream.WriteShort(job.daystocomplete);
    stream.WriteInt(job.active);
    stream.WriteByte(job.selectable);
    stream.WriteByte(job.costcovered);
    stream.WriteByte(job.ispending);
    stream.WriteByte(job.isworkingon);
    stream.WriteByte(job.moderatorintervened);
    return 0;
}
