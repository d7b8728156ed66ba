/*
 * Holds the shared item and task catalogues and runs the start-up loading of their data files.
 * CreateCatalogues replaces the maps with empty ones, so calling it after LoadDataTables would
 * drop what was loaded. LoadDataTables reads the task files one after another through a single
 * TskFile object, with basictaskmap as the common landing place, so each result is copied out
 * before the next read begins.
 */
#include "game/model/catalogues.h"

std::shared_ptr<TItemMap> itemmap, questitemmap, equipitemmap, consumeitemmap, miscitemmap;
std::shared_ptr<TTaskMap> basictaskmap, premiumtaskmap, protaskmap, personaltaskmap;
std::array<std::string, 9> PointerNames;

namespace {

// A new map holding the same task objects.
std::shared_ptr<TTaskMap> CopyOfBasicTasks() {
    // With no basictaskmap the copy is an empty map, so the result is never null.
    return std::make_shared<TTaskMap>(basictaskmap ? *basictaskmap : TTaskMap());
}

void ReadTaskFile(const char* path) {
    if (!TskFile) TskFile = std::make_shared<TTSK_File>();
    TskFile->task_addy = path;
    TskFile->LoadTskFile();
}

}  // namespace

void CreateCatalogues() {
    itemmap = std::make_shared<TItemMap>();
    questitemmap = std::make_shared<TItemMap>();
    equipitemmap = std::make_shared<TItemMap>();
    consumeitemmap = std::make_shared<TItemMap>();
    miscitemmap = std::make_shared<TItemMap>();
    skillmap = std::make_shared<TSkillMap>();
    basictaskmap = std::make_shared<TTaskMap>();
    premiumtaskmap = std::make_shared<TTaskMap>();
    protaskmap = std::make_shared<TTaskMap>();
    personaltaskmap = std::make_shared<TTaskMap>();
}

int LoadDataTables(const std::function<void()>& step) {
    const auto stepped = [&] {
        if (step) step();
    };
    if (!ItmFile) ItmFile = std::make_shared<TITM_FILE>();
    ItmFile->itm_addy = ITEM_TABLE_FILE;
    ItmFile->LoadItmFile();
    stepped();
    ReadTaskFile(BASIC_TASK_FILE);
    // Kept aside because the reads below go through basictaskmap too.
    const auto kept_basic_tasks = CopyOfBasicTasks();
    stepped();
    ReadTaskFile(PREMIUM_TASK_FILE);
    premiumtaskmap = CopyOfBasicTasks();
    stepped();
    ReadTaskFile(PRO_TASK_FILE);
    protaskmap = CopyOfBasicTasks();
    stepped();
    ReadTaskFile(PERSONAL_TASK_FILE);
    personaltaskmap = CopyOfBasicTasks();
    for (auto& [name, task] : *personaltaskmap) {
        // The records are shared, so the mark shows in every map that holds the same task object.
        if (task) task->jobclass = TTask::PERSONAL;
    }
    stepped();
    basictaskmap = std::make_shared<TTaskMap>(*kept_basic_tasks);
    return 0;
}

void CreatePointerNames() {
    for (std::size_t i = 0; i < PointerNames.size(); ++i) {
        // Index 0 gives pointer01 and index 8 gives pointer09.
        PointerNames[i] = "pointer0" + std::to_string(i + 1);
    }
}
