#pragma once
// The item and task catalogues filled from the data tables at start-up, and the loading steps
// that fill them. Catalogue records are only read; everything the heroine owns is a copy.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/model/item.h"
#include "game/model/itm_file.h"
#include "game/model/skill.h"
#include "game/model/task.h"
#include "game/model/tsk_file.h"

extern std::shared_ptr<TItemMap> itemmap, questitemmap, equipitemmap, consumeitemmap, miscitemmap;
extern std::shared_ptr<TTaskMap> basictaskmap, premiumtaskmap, protaskmap, personaltaskmap;

// The embedded data tables.
inline constexpr const char* ITEM_TABLE_FILE = "incbin::Data/itm files/quillmere07.itm";
inline constexpr const char* BASIC_TASK_FILE = "incbin::Data/tsk files/QuillmereBasicTasks.tsk";
inline constexpr const char* PREMIUM_TASK_FILE = "incbin::Data/tsk files/QuillmerePremiumTasks.tsk";
inline constexpr const char* PRO_TASK_FILE = "incbin::Data/tsk files/QuillmereProfessionalTasks.tsk";
inline constexpr const char* PERSONAL_TASK_FILE = "incbin::Data/tsk files/QuillmerePersonalTasks.tsk";

// Makes the catalogues (and the always empty skillmap), empty, in their fixed order.
void CreateCatalogues();

// The start-up's loading of the item table and the four task tables, calling `step` after
// each file (the loading bar). Each task table is read through basictaskmap; the others are
// copies of that map (the same record objects), personal projects are marked with their class,
// and the basic table is put back at the end.
int LoadDataTables(const std::function<void()>& step = {});

// Names of the nine pointer pictures.
extern std::array<std::string, 9> PointerNames;
void CreatePointerNames();
