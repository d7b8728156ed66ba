// Item and task records from their sources.
#include "tools/datac/content.h"

#include <map>

namespace datac {

namespace {

// The full signed 32-bit range. Passing this pair to a field reader sets no narrower limit than
// the width of the stored number.
constexpr long long kNoMin = kI32Min, kNoMax = kI32Max;

// Tries the four words first, matched exactly and in lower case, and then reads the text as a
// number. An empty result means the text was neither. The number comes back without a range check,
// so the caller has to make one before storing it.
std::optional<long long> ItemType(const std::string& text) {
    static const std::map<std::string, long long> kWords = {
        {"quest", ITEM_QUEST}, {"equipment", ITEM_EQUIPMENT}, {"consumable", ITEM_CONSUMABLE}, {"misc", ITEM_MISC}};
    auto found = kWords.find(text);
    if (found != kWords.end()) return found->second;
    return ParseNumber(text);
}

// Routes one field line to its member by exact key. An unmatched key ends in an error, so a
// misspelt field name is reported instead of being lost. A field added to the item sources needs a
// branch here.
void ApplyItemField(TItem& item, FieldContext& f) {
    const std::string& key = f.Line().key;
    if (key == "description") {
        f.Texts(item.description);
    } else if (key == "iconaddy") {
        f.Text(item.iconaddy);
    } else if (key == "itemtype") {
        const auto type = ItemType(f.Line().value);
        if (!type || *type < 0 || *type > kU16Max) {
            f.Error("'itemtype' is 0 to 3 or quest, equipment, consumable, misc");
            return;
        }
        // Set takes the value already decoded above, since a word such as "quest" has no digits to
        // read as a number.
        f.Set(item.itemtype, *type);
    } else if (key == "value") {
        f.Number(item.value, kNoMin, kNoMax);
    } else if (key == "maxcount") {
        f.Number(item.maxcount, kNoMin, kNoMax);
    } else if (key == "Stat") {
        // Item stats use plain indexes, while the statistics arrays of tasks and pages are read
        // with IndexKind::Stat.
        f.Numbers(item.Stat, kNoMin, kNoMax, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "largegraphicaddy") {
        f.Text(item.largegraphicaddy);
    } else {
        f.Error("an item has no field '" + key + "'");
    }
}

// The kind of section the current line stands in. None holds before the first section header of a
// task and again after a header that was refused.
enum class TaskSection { None, Row, Result };

// Fields of the task as a whole are accepted in any section, so "cost" below "row 1" still sets
// the task's cost. Fields kept per row or per result use k as their array index and must pass
// in_row or in_result first, because k is -1 until a valid header has been read.
void ApplyTaskField(TTask& task, TaskSection section, int k, FieldContext& f) {
    const std::string& key = f.Line().key;
    // Guards the array index as well as the wording of the source: k counts results inside a
    // result section, so without this test "rewardmoney" under "result 4" would index the reward
    // rows with 4.
    const auto in_row = [&]() {
        if (section == TaskSection::Row) return true;
        f.Error("'" + key + "' belongs in a \"row 0\" or \"row 1\" section");
        return false;
    };
    const auto in_result = [&]() {
        if (section == TaskSection::Result) return true;
        f.Error("'" + key + "' belongs in a \"result N\" section (N = 0 to 4)");
        return false;
    };
    if (key == "description") {
        f.Texts(task.description);
    } else if (key == "icon_addy") {
        f.Text(task.icon_addy);
    } else if (key == "qualifying_item") {
        f.Text(task.qualifying_item);
    } else if (key == "qualifying_skills") {
        f.Texts(task.qualifying_skills);
    } else if (key == "qualifying_statistics") {
        f.Numbers(task.qualifying_statistics, kNoMin, kNoMax, IndexKind::Stat, ValueKind::Plain);
    } else if (key == "chance_of_generation") {
        f.Number(task.chance_of_generation, 0, kU16Max);
    } else if (key == "hitpoints") {
        // The record keeps hitpoints as a float, but the source value is read as a whole number
        // and then converted. Whole numbers up to 16777216 convert exactly; above that neighbours
        // can merge, as 16777217 does with 16777216.
        std::int32_t points = 0;
        f.Number(points, kNoMin, kNoMax);
        task.hitpoints = static_cast<float>(points);
    } else if (key == "cost") {
        f.Number(task.cost, kNoMin, kNoMax);
    } else if (key == "offertype") {
        f.Number(task.offertype, 0, kU8Max);
    } else if (key == "confirmation") {
        f.Number(task.confirmation, 0, kU8Max);
    } else if (key == "confirmationdescription") {
        f.Texts(task.confirmationdescription);
    } else if (key == "confirmationyesselection") {
        f.Text(task.confirmationyesselection);
    } else if (key == "confirmationnoselection") {
        f.Text(task.confirmationnoselection);
    } else if (key == "confirmrepeatonyes") {
        f.Number(task.confirmrepeatonyes, 0, kU8Max);
    } else if (key == "confirmrepeatonno") {
        f.Number(task.confirmrepeatonno, 0, kU8Max);
    } else if (key == "daystocomplete") {
        f.Number(task.daystocomplete, 0, kU16Max);
    } else if (key == "acceptance_statistics") {
        f.Numbers(task.acceptance_statistics, kNoMin, kNoMax, IndexKind::Stat, ValueKind::Plain);
    } else if (key == "acceptance_skills") {
        f.Texts(task.acceptance_skills);
    } else if (key == "acceptance_chance") {
        f.Number(task.acceptance_chance, kNoMin, kNoMax);
    } else if (key == "rewardmoney") {
        if (in_row()) f.Number(task.rewardmoney[k], kNoMin, kNoMax);
    } else if (key == "rewardtask") {
        if (in_row()) f.Text(task.rewardtask[k]);
    } else if (key == "rewarditems") {
        // One line can supply both names and amounts, so Pair gets both arrays of row k and the
        // key of the second. The amounts can also be written on their own through the next branch.
        if (in_row())
            f.Pair(task.rewarditems[k], task.rewarditemamounts[k], "rewarditemamounts", kNoMin, kNoMax,
                   ValueKind::Plain);
    } else if (key == "rewarditemamounts") {
        if (in_row()) f.Numbers(task.rewarditemamounts[k], kNoMin, kNoMax, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "rewardskills") {
        if (in_row())
            f.Pair(task.rewardskills[k], task.rewardskillbonuses[k], "rewardskillbonuses", kNoMin, kNoMax,
                   ValueKind::Plain);
    } else if (key == "rewardskillbonuses") {
        if (in_row()) f.Numbers(task.rewardskillbonuses[k], kNoMin, kNoMax, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "rewardstatbonuses") {
        if (in_row()) f.Numbers(task.rewardstatbonuses[k], kNoMin, kNoMax, IndexKind::Stat, ValueKind::Plain);
    } else if (key == "result") {
        if (in_result()) f.Texts(task.result[k]);
    } else if (key == "resultcharactergraphicaddy") {
        if (in_result()) f.Text(task.resultcharactergraphicaddy[k]);
    } else if (key == "resulteventpicaddy") {
        if (in_result()) f.Text(task.resulteventpicaddy[k]);
    } else {
        f.Error("a task has no field '" + key + "'");
    }
}

// Tells the caller whether to compile the record. A known kind in the wrong file, such as a page
// among the items, is reported here; an unknown kind only returns false.
bool RightKind(const RecordSource& record, const std::string& kind, Diagnostics& diagnostics) {
    if (record.kind == kind) return true;
    if (record.kind == "item" || record.kind == "task" || record.kind == "page") {
        diagnostics.Error(record.where, "only " + kind + " records belong in this file");
    }
    return false;
}

}  // namespace

// Items keep their source order. A bad line is reported and the rest of the record is still read,
// so one run can show several errors. The item is added even then, which means the result may be
// incomplete whenever errors were reported.
std::vector<CompiledItem> CompileItems(const SourceFile& file, Diagnostics& diagnostics) {
    std::vector<CompiledItem> items;
    for (const SourceLine& line : file.directives) {
        diagnostics.Error(line.where, "a field before the first \"=== item\" header");
    }
    for (const RecordSource& record : file.records) {
        if (!RightKind(record, "item", diagnostics)) continue;
        CompiledItem compiled{std::make_shared<TItem>(), RecordState(record.where)};
        compiled.record->name = record.name;
        for (const SourceLine& line : record.lines) {
            if (line.kind != LineKind::Field) {
                diagnostics.Error(line.where, "an item has no sections or text lines");
                continue;
            }
            // Every line of the record shares compiled.lines, and -1 marks a field outside any
            // section. The context lives for one line, so it is gone before compiled is moved into
            // the list.
            FieldContext f(line, -1, compiled.lines, diagnostics);
            ApplyItemField(*compiled.record, f);
        }
        items.push_back(std::move(compiled));
    }
    return items;
}

// The total stays empty if no valid directive gives one, and it is not compared here with the
// number of tasks read.
TaskTableSource CompileTasks(TaskTable table, const SourceFile& file, Diagnostics& diagnostics) {
    TaskTableSource source;
    source.table = table;
    source.path = file.path;
    for (const SourceLine& line : file.directives) {
        // The value must be a whole number from 0 to the 32-bit maximum. "total: -1" or "total:
        // many" falls through to the same error as any other line in this place. A second valid
        // total replaces the first.
        if (line.kind == LineKind::Field && line.key == "total" && !line.has_index) {
            const auto total = ParseNumber(line.value);
            if (total && *total >= 0 && *total <= kI32Max) {
                source.total = static_cast<int>(*total);
                source.total_where = line.where;
                continue;
            }
        }
        diagnostics.Error(line.where, "before the first record only \"total: N\" may stand");
    }
    for (const RecordSource& record : file.records) {
        if (!RightKind(record, "task", diagnostics)) continue;
        CompiledTask compiled{std::make_shared<TTask>(), RecordState(record.where)};
        compiled.record->name = record.name;
        // Section and index start afresh for each task, so the last section of one record cannot
        // run on into the next.
        TaskSection section = TaskSection::None;
        int k = -1;
        for (const SourceLine& line : record.lines) {
            if (line.kind == LineKind::Text) {
                diagnostics.Error(line.where, "a task has no page text lines");
                continue;
            }
            if (line.kind == LineKind::Section) {
                // Rows and results count from 0, so a missing or unreadable index has to become -1
                // to fail the range tests below; 0 would pass as "row 0".
                const long long n = ParseNumber(line.index).value_or(-1);
                if (line.key == "row" && n >= 0 && n < TTask::REWARD_ROWS && line.value.empty()) {
                    section = TaskSection::Row;
                } else if (line.key == "result" && n >= 0 && n < TTask::RESULT_TYPES && line.value.empty()) {
                    section = TaskSection::Result;
                } else {
                    diagnostics.Error(line.where,
                                      "a task's sections are \"row 0\", \"row 1\" and \"result 0\" to \"result 4\"");
                    // Closes the section that was open. Otherwise the fields under a refused
                    // header would overwrite the previous row or result instead of being reported.
                    section = TaskSection::None;
                    continue;
                }
                k = static_cast<int>(n);
                continue;
            }
            // Gives each section its own number within the record: -1 for none, k for rows and 10
            // + k for results. "row 1" becomes 1 and "result 1" becomes 11, so the two stay apart.
            // The scheme holds only while there are no more than 10 rows.
            FieldContext f(line, section == TaskSection::None ? -1 : (section == TaskSection::Row ? k : 10 + k),
                           compiled.lines, diagnostics);
            ApplyTaskField(*compiled.record, section, k, f);
        }
        source.tasks.push_back(std::move(compiled));
    }
    return source;
}

}  // namespace datac
