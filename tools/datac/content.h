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

// One "> text" line of a page source, before the layout puts it into the page's rows.
struct PageSourceText {
    std::string text;
    Where where;
};

struct CompiledPage : Compiled<TDIF_File> {
    // The page's text as written; the layout (page_layout.h) fills `Speakers_Lines` from it.
    std::vector<PageSourceText> text;
};

enum class TaskTable { Basic, Premium, Professional, Personal };
inline constexpr TaskTable kTaskTables[] = {TaskTable::Basic, TaskTable::Premium, TaskTable::Professional,
                                            TaskTable::Personal};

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
// Pages with their text as written: its rows stay empty until a layout (page_layout.h) fills them.
std::vector<CompiledPage> CompilePages(const SourceFile& file, Diagnostics& diagnostics);

// Reads the whole content folder (items.txt, tasks/*.txt, pages/**/*.txt); the pages are not laid
// out yet (the story's layout measures them in the scenes that play them).
Content CompileContent(const std::string& folder, Diagnostics& diagnostics);

// A page link as stored: the page name with ".dif"; empty stays empty.
std::string LinkValue(const std::string& page_name);

}  // namespace datac
