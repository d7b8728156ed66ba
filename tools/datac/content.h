#pragma once
// The content sources compiled into the game's own records, with where each came from.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/dif_file.h"
#include "game/model/item.h"
#include "game/model/task.h"
#include "tools/datac/diagnostics.h"
#include "tools/datac/fields.h"
#include "tools/datac/source.h"

namespace datac {

template <typename Record>
struct Compiled {
    std::shared_ptr<Record> record;
    RecordState lines;
};

using CompiledItem = Compiled<TItem>;
using CompiledTask = Compiled<TTask>;
using CompiledPage = Compiled<TDIF_File>;

enum class TaskTable { Basic, Premium, Professional, Personal };
inline constexpr TaskTable kTaskTables[] = {TaskTable::Basic, TaskTable::Premium,
                                           TaskTable::Professional, TaskTable::Personal};

struct TaskTableSource {
    TaskTable table;
    std::string path;
    std::optional<int> total;  // the "total:" directive
    Where total_where;
    std::vector<CompiledTask> tasks;
};

struct Content {
    std::string items_path;
    std::vector<CompiledItem> items;
    std::vector<TaskTableSource> tables;  // in kTaskTables order
    std::vector<CompiledPage> pages;
};

// Records of the wrong kind for their file are reported and skipped.
std::vector<CompiledItem> CompileItems(const SourceFile& file, Diagnostics& diagnostics);
TaskTableSource CompileTasks(TaskTable table, const SourceFile& file, Diagnostics& diagnostics);
std::vector<CompiledPage> CompilePages(const SourceFile& file, Diagnostics& diagnostics);

// Reads the whole content folder (items.txt, tasks/*.txt, pages/**/*.txt).
Content CompileContent(const std::string& folder, Diagnostics& diagnostics);

// A page link as stored: the page name with ".dif"; empty stays empty.
std::string LinkValue(const std::string& page_name);

}  // namespace datac
