#pragma once
// The writer and reader of the saved-game block that rides behind a profile's header: the
// heroine, her jobs and projects, her outfit and the calendar, field by field. Items and tasks
// are stored by their position in name order, without names.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/task.h"

namespace platform {
class Stream;
}
class TGameTime;
class TItem;
class TSaveLoadCheck;

class TSaveData {
public:
    static constexpr std::int32_t TOTAL_BASIC_TASKS = 20;
    static constexpr std::int32_t TOTAL_PREMIUM_TASKS = 10;
    static constexpr std::int32_t TOTAL_PROFESSIONAL_TASKS = 10;
    static constexpr std::int32_t TOTAL_PERSONAL_TASKS = 29;
    // Room for the item counts at creation: the embedded item table's size.
    static constexpr std::uint16_t ITEM_COUNTS = 83;
    // Sizes of the fixed records.
    static constexpr int TASK_RECORD_BYTES = 21;
    static constexpr int CALENDAR_RECORD_BYTES = 36;
    // What Load reports.
    static constexpr int LOAD_WHOLE = 0;
    static constexpr int LOAD_DAMAGED = -1;

    virtual ~TSaveData() = default;

    std::string mood;
    std::int32_t level = 0;
    std::uint16_t totalitems = ITEM_COUNTS;
    std::vector<std::int32_t> itemcount = std::vector<std::int32_t>(ITEM_COUNTS, 0);
    std::uint16_t totaljobs = 0;
    TTaskMap currentjobs;
    std::uint16_t totalpendingjobs = 0;
    TTaskMap pendingjobs;
    std::uint16_t totalpersonaltasks = 0;
    TTaskMap personaltasks;
    std::int32_t money = 0;
    std::int32_t technicalskill = 0;
    std::int32_t socialskill = 0;
    std::int32_t health = 0;
    std::int32_t stress = 0;
    std::int32_t inspiration = 0;
    std::int32_t renown = 0;
    std::string dress;
    std::string lastdress;
    std::shared_ptr<TGameTime> gt;
    std::uint8_t has_premium_membership = 0;
    std::uint8_t has_professional_membership = 0;
    std::shared_ptr<TSaveLoadCheck> SLCheck;

    int Init();
    // Writes the block of the heroine in play (Player, GameTime) to the stream.
    int Save(platform::Stream* stream);
    // Reads the block over a freshly initialised Player and makes a new GameTime. LOAD_WHOLE,
    // or LOAD_DAMAGED when the block was cut off or ran on past its last field: the caller
    // must then not play what was read.
    int Load(platform::Stream* stream);
    // 1 when the item's name contains "Dress".
    int CheckIfADress(const std::shared_ptr<TItem>& item) const;
    // A new calendar with its names and every number of `time`.
    std::shared_ptr<TGameTime> CopyGameTime(const std::shared_ptr<TGameTime>& time);
    // GameTime := a new calendar read from the 36-byte record.
    int LoadGameTime(platform::Stream& stream);
    // The 21-byte record into the task.
    int LoadTaskData(platform::Stream& stream, TTask& task);
    int SaveGameTime(platform::Stream& stream);
    int SaveTaskData(platform::Stream& stream, const TTask& task);
};
