/*
 * Reads and writes the task table with one shared field walk, so both directions keep the same
 * record layout. ReadTasks builds a new map keyed by task name from either a file stream or an
 * embedded image, then fills in the fields that are derived rather than stored. WriteTskStream
 * sends the count and the map's tasks through the same walk, and SaveTskFile wraps it in the
 * common save routine. The layout carries no field names, so the order of the calls is the format.
 */
#include "game/model/tsk_file.h"

#include "framework/base/error_log.h"
#include "framework/base/text_helpers.h"
#include "game/model/catalogues.h"
#include "game/model/file_replace.h"
#include "game/model/record_io.h"

std::shared_ptr<TTSK_File> TskFile;

namespace {

// The task record in file order (it differs from the order of the fields in the class).
template <typename Io, typename Task>
void TransferTask(Io& io, Task& task) {
    io.Text(task.name);
    for (auto& line : task.description) io.Text(line);
    io.Text(task.icon_addy);
    io.Text(task.qualifying_item);
    for (auto& skill : task.qualifying_skills) io.Text(skill);
    // The Coded tag is passed for some numbers and not for others, and reader and writer both get
    // it from this one call. Adding or dropping a tag therefore changes how existing files are
    // read.
    for (auto& stat : task.qualifying_statistics) io.Int(stat, Coded::TaskQualifyingStatistic);
    io.Short(task.chance_of_generation, Coded::TaskChance);
    io.IntAsFloat(task.hitpoints, Coded::TaskHitpoints);
    io.Int(task.cost, Coded::TaskCost);
    io.Byte(task.offertype);
    io.Byte(task.confirmation);
    for (auto& line : task.confirmationdescription) io.Text(line);
    io.Text(task.confirmationyesselection);
    io.Text(task.confirmationnoselection);
    io.Byte(task.confirmrepeatonyes);
    io.Byte(task.confirmrepeatonno);
    io.Short(task.daystocomplete, Coded::TaskDays);
    for (int r = 0; r < TTask::RESULT_TYPES; ++r) {
        io.Text(task.resultcharactergraphicaddy[r]);
        io.Text(task.resulteventpicaddy[r]);
        for (auto& line : task.result[r]) io.Text(line);
    }
    for (int k = 0; k < TTask::REWARD_ROWS; ++k) {
        io.Int(task.rewardmoney[k], Coded::TaskRewardMoney);
        io.Text(task.rewardtask[k]);
        for (int j = 0; j < TTask::REWARD_ENTRIES; ++j) {
            // Skill, bonus, item, amount and statistic alternate within each entry. Splitting this
            // into one loop per array would change the record layout.
            io.Text(task.rewardskills[k][j]);
            io.Int(task.rewardskillbonuses[k][j]);
            io.Text(task.rewarditems[k][j]);
            io.Int(task.rewarditemamounts[k][j]);
            io.Int(task.rewardstatbonuses[k][j]);
        }
    }
    for (auto& stat : task.acceptance_statistics) io.Int(stat);
    for (auto& skill : task.acceptance_skills) io.Text(skill);
    io.Int(task.acceptance_chance, Coded::TaskAcceptanceChance);
}

}  // namespace

template <typename Reader>
void TTSK_File::ReadTasks(Reader& reader) {
    // The map is replaced, not cleared, so a holder of the earlier shared pointer keeps the old
    // tasks.
    basictaskmap = std::make_shared<TTaskMap>();
    reader.Int(total_tasks);
    for (std::int32_t i = 0; i < total_tasks; ++i) {
        auto task = std::make_shared<TTask>();
        TransferTask(reader, *task);
        task->icon_addy = BareFileName(task->icon_addy);
        for (auto& picture : task->resultcharactergraphicaddy) picture = BareFileName(picture);
        for (auto& picture : task->resulteventpicaddy) picture = BareFileName(picture);
        task->copydaystocomplete = task->daystocomplete;
        // Derived on load and not part of the record: two turns for each day, so 3 days give 6
        // turns.
        task->turnstocomplete = static_cast<std::uint16_t>(2 * task->daystocomplete);
        task->total_acceptskills = 0;
        // Empty skill slots remain in the record but are not counted: three slots with one empty
        // give 2.
        for (const auto& skill : task->acceptance_skills) {
            if (!skill.empty()) ++task->total_acceptskills;
        }
        (*basictaskmap)[task->name] = task;
        // Every later record past the end would read the same empty record again.
        if (reader.PastEnd()) break;
    }
}

int TTSK_File::LoadTskFile() {
    platform::StreamPtr stream = ReadFileOrDie(task_addy);
    StreamReader reader(*stream);
    ReadTasks(reader);
    stream->Close();
    return 0;
}

int TTSK_File::LoadBinaryTaskFile() {
    // The cursor lives outside this call and keeps its value between loads, so it is reset before
    // the reader is created.
    MemReadCursor = 0;
    MemImageReader reader(EmbeddedImage(task_addy));
    ReadTasks(reader);
    return 0;
}

void TTSK_File::WriteTskStream(platform::Stream& stream) {
    StreamWriter writer(stream);
    writer.Int(total_tasks);
    // Without a map only the count is written; null entries in the map are skipped.
    if (basictaskmap) {
        for (const auto& [name, task] : *basictaskmap) {
            // The const view lets the shared template accept the task while keeping the writer
            // from altering it.
            if (task) TransferTask(writer, static_cast<const TTask&>(*task));
        }
    }
}

int TTSK_File::SaveTskFile(const std::string& path) {
    return SaveDataFile(
        path.empty() ? task_addy : path, [this](platform::Stream& out) { WriteTskStream(out); },
        "Failed to create .tsk file.");
}
