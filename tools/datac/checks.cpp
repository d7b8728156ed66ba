/*
 * Checks compiled game content against the game's fixed counts and cross-references, and reports
 * each mismatch as an error tied to a source line. CheckContent hands the same read-only content
 * to the passes one after another. They share no state apart from the Diagnostics they add to, and
 * each builds the name sets it needs afresh, so a pass can be run alone or moved without changing
 * what it finds. Nothing is returned or thrown here as a verdict: the caller learns the outcome
 * from the Diagnostics.
 */
#include "tools/datac/checks.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/model/player.h"
#include "tools/datac/content_rules.h"
#include "tools/datac/page_commands.h"

namespace datac {

namespace {

// Positions in content.tables, which must follow the order of kTableNames: index 2 is the
// professional table, index 3 the personal one.
constexpr std::size_t kProfessional = 2;
constexpr std::size_t kPersonal = 3;
// Indexed by a table's position in content.tables, in CheckTotals and CheckJobNames, so a job
// table added there needs its name added here at the same position.
constexpr const char* kTableNames[] = {"basic", "premium", "professional", "personal"};

// Goes by the table's own tag, while kPersonal finds the same table by position; the two have to
// agree, or personal projects would be judged as jobs.
bool IsJobTable(const TaskTableSource& table) { return table.table != TaskTable::Personal; }

// Names are kept exactly as written, so lookups are case-sensitive. Duplicates collapse silently
// in the set; CheckRecordNames is the pass that reports them.
std::set<std::string> ItemNames(const Content& content) {
    std::set<std::string> names;
    for (const auto& item : content.items) names.insert(item.record->name);
    return names;
}

std::set<std::string> PageNames(const Content& content) {
    std::set<std::string> names;
    for (const auto& page : content.pages) names.insert(page.record->dif_addy);
    return names;
}

// Gives null when fewer tables are present, so callers test the result before use. The pointer
// leads into `content` and does not own the table.
const TaskTableSource* Table(const Content& content, std::size_t index) {
    return index < content.tables.size() ? &content.tables[index] : nullptr;
}

// Where a table's problem is reported when no record is at fault.
Where TableWhere(const TaskTableSource& table) { return table.total ? table.total_where : Where{table.path, 1}; }

// A page text that may carry commands: a source text line or a choice line.
struct PageText {
    // Borrowed from the page, not copied, so a PageText must not outlive the content it was
    // gathered from.
    const std::string* text;
    Where where;
};

// Collects the texts that CheckPageLinks and CheckPageNames scan for commands, each paired with
// the line to blame. Empty texts are left out, since they can hold no command.
std::vector<PageText> PageTexts(const CompiledPage& page) {
    std::vector<PageText> texts;
    const TDIF_File& record = *page.record;
    // The text as written: the layout moves words between rows but never cuts a command.
    for (const PageSourceText& line : page.text) {
        if (!line.text.empty()) texts.push_back({&line.text, line.where});
    }
    for (int k = 0; k < TDIF_File::CHOICES; ++k) {
        // Only entries 0 and 1 of a choice are text. Entry 2 is its link, which CheckPageLinks
        // tests as a page name instead.
        for (int i = 0; i < 2; ++i) {
            if (!record.Selection(k)[i].empty()) {
                texts.push_back({&record.Selection(k)[i], page.lines.LineOf("text", k, i)});
            }
        }
    }
    return texts;
}

}  // namespace

// Compares sizes only. The total and the split by type are tested apart, because a right total can
// hide a wrong split: one quest item too many and one misc item too few pass the first test, then
// give two errors in the second.
void CheckTotals(const Content& content, Diagnostics& diagnostics) {
    const Where items_where{content.items_path, 1};
    if (static_cast<int>(content.items.size()) != kItemTotal) {
        diagnostics.Error(items_where, "the item table holds " + std::to_string(content.items.size()) +
                                           " items; the game needs " + std::to_string(kItemTotal));
    }
    int per_type[4] = {0, 0, 0, 0};
    for (const auto& item : content.items) {
        // The type is used as an index into per_type, so 4 or more must not reach it. Such an item
        // still counts towards the total but under no type, so a type count may come out short as
        // well.
        if (item.record->itemtype < 4) {
            ++per_type[item.record->itemtype];
        } else {
            diagnostics.Error(item.lines.LineOf("itemtype"), "'" + item.record->name + "' has itemtype " +
                                                                 std::to_string(item.record->itemtype) +
                                                                 "; types are 0 to 3");
        }
    }
    // Indexed by itemtype, in step with per_type and kItemsPerType: an item of type 2 is a
    // consumable.
    static constexpr const char* kTypeNames[] = {"quest", "equipment", "consumable", "misc"};
    for (int t = 0; t < 4; ++t) {
        if (per_type[t] != kItemsPerType[t]) {
            diagnostics.Error(items_where, std::to_string(per_type[t]) + " items of type " + kTypeNames[t] +
                                               "; the game needs " + std::to_string(kItemsPerType[t]));
        }
    }
    // Stops at the shorter of the two lists, so the index stays inside kTableTotals and content
    // with fewer tables can still be checked.
    for (std::size_t t = 0; t < content.tables.size() && t < std::size(kTableTotals); ++t) {
        const TaskTableSource& table = content.tables[t];
        const TableTotals& want = kTableTotals[t];
        const int records = static_cast<int>(table.tasks.size());
        // A table that states no total is taken to have one equal to its record count: 12 records
        // and no total are compared as 12 and 12.
        const int total = table.total.value_or(records);
        if (records != want.records || total != want.total) {
            diagnostics.Error(TableWhere(table),
                              std::string("the ") + kTableNames[t] + " table holds " + std::to_string(records) +
                                  " records with total " + std::to_string(total) + "; the game needs " +
                                  std::to_string(want.records) + " with total " + std::to_string(want.total));
        }
        // The emptiness test must come first, as front() on an empty table is undefined. A table
        // without records therefore does not count as starting with a nameless one.
        const bool first_empty = !table.tasks.empty() && table.tasks.front().record->name.empty();
        if (want.empty_first && !first_empty) {
            diagnostics.Error(TableWhere(table), std::string("the ") + kTableNames[t] +
                                                     " table starts with a record without a name (\"=== task\")");
        }
    }
}

void CheckRecordNames(const Content& content, Diagnostics& diagnostics) {
    const auto check = [&](const std::string& name, const Where& where, std::map<std::string, Where>& seen,
                           const char* what) {
        // emplace leaves an existing entry alone, so `it` points at the first use of the name, and
        // a third use is also reported against the first.
        auto [it, fresh] = seen.emplace(name, where);
        if (!fresh) {
            diagnostics.Error(where, std::string(what) + " '" + name + "' is given twice (first on line " +
                                         std::to_string(it->second.line) + " of " + it->second.file + ")");
        }
    };
    std::map<std::string, Where> items;
    for (const auto& item : content.items) {
        if (item.record->name.empty()) diagnostics.Error(item.lines.Header(), "an item needs a name");
        check(item.record->name, item.lines.Header(), items, "item");
    }
    for (std::size_t t = 0; t < content.tables.size(); ++t) {
        // Made anew for each table, so a name shared by two tables is no duplicate here;
        // CheckJobNames judges those.
        std::map<std::string, Where> tasks;
        const auto& table = content.tables[t];
        for (std::size_t i = 0; i < table.tasks.size(); ++i) {
            const auto& task = table.tasks[i];
            // The first professional record may be nameless, matching the empty_first rule in
            // CheckTotals. It still enters the map, so a second nameless record there is reported
            // both as lacking a name and as a repeat.
            const bool quirk = t == kProfessional && i == 0;
            if (task.record->name.empty() && !quirk) {
                diagnostics.Error(task.lines.Header(), "a task needs a name");
            }
            check(task.record->name, task.lines.Header(), tasks, "task");
        }
    }
    std::map<std::string, Where> pages;
    for (const auto& page : content.pages) check(page.record->dif_addy, page.lines.Header(), pages, "page");
}

// Job names must differ from personal projects and between job tables. Without a personal table
// `projects` stays empty, and only the comparison between job tables has effect.
void CheckJobNames(const Content& content, Diagnostics& diagnostics) {
    std::set<std::string> projects;
    if (const auto* personal = Table(content, kPersonal)) {
        for (const auto& task : personal->tasks) projects.insert(task.record->name);
    }
    std::map<std::string, std::string> tier_of;
    for (std::size_t t = 0; t < content.tables.size(); ++t) {
        // The personal table has to be skipped: its names fill `projects`, so each named project
        // would be reported as clashing with itself.
        if (!IsJobTable(content.tables[t])) continue;
        for (const auto& task : content.tables[t].tasks) {
            const std::string& name = task.record->name;
            if (name.empty()) continue;
            if (projects.count(name)) {
                diagnostics.Error(task.lines.Header(), "job '" + name + "' has the name of a personal project");
            }
            auto [it, fresh] = tier_of.emplace(name, kTableNames[t]);
            // A repeat within one table finds its own tier and is left to CheckRecordNames. A name
            // in both basic and premium is reported at the premium record, since the tables are
            // walked in order.
            if (!fresh && it->second != kTableNames[t]) {
                diagnostics.Error(task.lines.Header(),
                                  "job '" + name + "' is also a " + it->second + " job; job names must differ");
            }
        }
    }
}

void CheckJobWork(const Content& content, Diagnostics& diagnostics) {
    for (const auto& table : content.tables) {
        if (!IsJobTable(table)) continue;
        for (const auto& task : table.tasks) {
            // Nameless records are exempt, so the empty first record of the professional table
            // needs no work values. Personal projects are exempt through IsJobTable.
            if (task.record->name.empty()) continue;
            if (task.record->hitpoints <= 0.0f) {
                diagnostics.Error(task.lines.LineOf("hitpoints"),
                                  "job '" + task.record->name + "' needs hitpoints above 0");
            }
            if (task.record->daystocomplete == 0) {
                diagnostics.Error(task.lines.LineOf("daystocomplete"),
                                  "job '" + task.record->name + "' needs daystocomplete above 0");
            }
        }
    }
}

void CheckRequiredNames(const Content& content, Diagnostics& diagnostics) {
    std::map<std::string, const CompiledItem*> items;
    // Assignment keeps the last record of a repeated name, so that is the one whose maxcount is
    // tested below.
    for (const auto& item : content.items) items[item.record->name] = &item;
    const Where items_where{content.items_path, 1};
    for (const RequiredItem& required : kRequiredItems) {
        auto found = items.find(required.name);
        if (found == items.end()) {
            diagnostics.Error(items_where, std::string("the item table lacks '") + required.name +
                                               "', which the game's rules look up");
            // Without a record there is no maxcount to compare and no line to point at.
            continue;
        }
        const CompiledItem& item = *found->second;
        const std::int32_t maxcount = item.record->maxcount;
        // With min_maxcount 5, counts of 5 and 9 pass and 4 fails; when `exactly` is set, 9 fails
        // too.
        if (maxcount < required.min_maxcount || (required.exactly && maxcount != required.min_maxcount)) {
            diagnostics.Error(item.lines.LineOf("maxcount"), std::string("'") + required.name + "' needs maxcount " +
                                                                 (required.exactly ? "exactly " : "of at least ") +
                                                                 std::to_string(required.min_maxcount));
        }
    }
    const auto* personal = Table(content, kPersonal);
    if (!personal) return;
    std::set<std::string> projects;
    for (const auto& task : personal->tasks) projects.insert(task.record->name);
    // The begin and end come from separate calls, so PersonalProjectLibrary must hand back the
    // same container each time. kUnlistedProject is added by hand because the table must hold it
    // too.
    std::vector<std::string> required(PersonalProjectLibrary().begin(), PersonalProjectLibrary().end());
    required.push_back(kUnlistedProject);
    for (const std::string& name : required) {
        if (!projects.count(name)) {
            diagnostics.Error(TableWhere(*personal), "the personal table lacks the project '" + name + "'");
        }
    }
}

// A rewarded project is looked up in the library, not in the personal table. CheckRequiredNames
// demands that the table hold the library's names, so the two passes together ensure that a
// rewarded project has a record.
void CheckRewardRows(const Content& content, Diagnostics& diagnostics) {
    const std::set<std::string> items = ItemNames(content);
    std::set<std::string> library(PersonalProjectLibrary().begin(), PersonalProjectLibrary().end());
    for (const auto& table : content.tables) {
        for (const auto& task : table.tasks) {
            for (int k = 0; k < TTask::REWARD_ROWS; ++k) {
                // An empty project or item marks an unused slot and is passed over.
                const std::string& project = task.record->rewardtask[k];
                if (!project.empty() && !library.count(project)) {
                    diagnostics.Error(task.lines.LineOf("rewardtask", k),
                                      "row " + std::to_string(k) + " starts '" + project +
                                          "', which is not one of the projects a new game adds");
                }
                for (int j = 0; j < TTask::REWARD_ENTRIES; ++j) {
                    const std::string& item = task.record->rewarditems[k][j];
                    if (!item.empty() && !items.count(item)) {
                        diagnostics.Error(
                            task.lines.LineOf("rewarditems", k, j),
                            "row " + std::to_string(k) + " gives '" + item + "', which is not in the item table");
                    }
                }
            }
        }
    }
}

void CheckPageLinks(const Content& content, Diagnostics& diagnostics) {
    const std::set<std::string> pages = PageNames(content);
    const auto check = [&](const std::string& link, const Where& where) {
        if (link.empty()) return;
        // Links carry a four-character ending that page names lack, and it is cut by length alone:
        // "ABCD.xyz" is looked up as "ABCD". A link of four characters or fewer is compared whole,
        // which also keeps the subtraction from wrapping below zero.
        const std::string name = link.size() > 4 ? link.substr(0, link.size() - 4) : link;
        if (!pages.count(name)) diagnostics.Error(where, "the link '" + link + "' leads to no page");
    };
    for (const auto& page : content.pages) {
        const TDIF_File& record = *page.record;
        for (int k = 0; k < TDIF_File::CHOICES; ++k) {
            check(record.Selection(k)[2], page.lines.LineOf("link", k));
            check(record.iflink[k], page.lines.LineOf("iflink", k));
            check(record.elselink[k], page.lines.LineOf("elselink", k));
        }
        for (const PageText& text : PageTexts(page)) {
            for (const PageCommand& command : ScanPageCommands(*text.text)) {
                if (command.kind != CommandKind::RandomLink) continue;
                // These names are compared whole, with no ending cut off, unlike the links above.
                for (const std::string& name : command.names) {
                    if (!pages.count(name)) {
                        diagnostics.Error(text.where,
                                          "\"&RANDIF\" names the page '" + name +
                                              "', which does not exist (its file name must be in capitals)");
                    }
                }
            }
        }
    }
}

void CheckPageNames(const Content& content, const AssetNames& assets, Diagnostics& diagnostics) {
    const std::set<std::string> items = ItemNames(content);
    // Serves the page's own item fields, where an empty name means an unused entry. Names inside
    // commands are tested separately below, so that the message can quote the command.
    const auto item = [&](const std::string& name, const Where& where) {
        if (!name.empty() && !items.count(name)) {
            diagnostics.Error(where, "the page names the item '" + name + "', which is not in the item table");
        }
    };
    const auto picture = [&](const std::string& name, const Where& where) {
        if (!name.empty() && !assets.pictures.count(name)) {
            diagnostics.Error(where, "the page shows the picture '" + name + "', which the game does not have");
        }
    };
    for (const auto& page : content.pages) {
        const TDIF_File& record = *page.record;
        picture(record.Speaker_addy, page.lines.LineOf("Speaker_addy"));
        picture(record.supportgraphic_addy, page.lines.LineOf("supportgraphic_addy"));
        for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
            // These fields belong to the page and not to a choice, so -1 stands where ifitem
            // passes its choice number.
            item(record.requirementitem[i], page.lines.LineOf("requirementitem", -1, i));
            item(record.rewarditem[i], page.lines.LineOf("rewarditem", -1, i));
        }
        for (int k = 0; k < TDIF_File::CHOICES; ++k) {
            for (int m = 0; m < TDIF_File::CHOICE_TESTS; ++m)
                item(record.ifitem[k][m], page.lines.LineOf("ifitem", k, m));
        }
        for (const PageText& text : PageTexts(page)) {
            for (const PageCommand& command : ScanPageCommands(*text.text)) {
                for (const std::string& name : command.names) {
                    // The kind decides which list a name must appear in. Kinds not listed fall to
                    // the default and pass; RandomLink is one of them, as CheckPageLinks already
                    // covers its page names.
                    switch (command.kind) {
                        case CommandKind::AddItem:
                        case CommandKind::SubItem:
                        case CommandKind::Sell:
                            if (!items.count(name)) {
                                diagnostics.Error(text.where, "\"" + command.token + "\" names the item '" + name +
                                                                  "', which is not in the item table");
                            }
                            break;
                        case CommandKind::LoadMusic:
                        case CommandKind::FadeMusicTo:
                            // `name` is a std::string, so == compares the characters; two plain
                            // char pointers would compare addresses.
                            if (std::none_of(std::begin(kMusicKeys), std::end(kMusicKeys),
                                             [&](const char* key) { return name == key; })) {
                                diagnostics.Error(text.where, "\"" + command.token + "\" names no song key");
                            }
                            break;
                        case CommandKind::PlaySound:
                            if (!assets.speech.count(name)) {
                                diagnostics.Error(text.where, "\"" + command.token + "\" names no spoken line");
                            }
                            break;
                        case CommandKind::ChangeBackground:
                            // The command gives a bare name, and the folder and ending are added
                            // here: "forest" must exist as "Data/graphics/forest.jpg". Speakers
                            // and support graphics are looked up in assets.pictures by the name as
                            // written.
                            if (!assets.files.count("Data/graphics/" + name + ".jpg")) {
                                diagnostics.Error(text.where, "\"" + command.token + "\" names no background picture");
                            }
                            break;
                        default: break;
                    }
                }
            }
        }
    }
}

// No pass stops the ones after it, so one run gathers errors of every kind. A check added here
// must therefore cope with content that earlier passes have faulted, such as missing tables, empty
// names and duplicates.
void CheckContent(const Content& content, const AssetNames& assets, Diagnostics& diagnostics) {
    CheckTotals(content, diagnostics);
    CheckRecordNames(content, diagnostics);
    CheckJobNames(content, diagnostics);
    CheckJobWork(content, diagnostics);
    CheckRequiredNames(content, diagnostics);
    CheckRewardRows(content, diagnostics);
    CheckPageLinks(content, diagnostics);
    CheckPageNames(content, assets, diagnostics);
}

}  // namespace datac
