// Dialogue pages from their sources, and the whole content folder.
#include <algorithm>
#include <array>
#include <filesystem>

#include "tools/datac/content.h"

namespace datac {

namespace {

constexpr long long kNoMin = kI32Min, kNoMax = kI32Max;
// The stored codes for the time of day. "Any" is 2 and not 0, so a page left at 0 would be limited
// to daytime.
constexpr std::uint16_t kAnyTime = 2, kDayTime = 0, kNightTime = 1;
// One past the last weekday index, so it cannot be mistaken for a day.
constexpr std::uint16_t kAnyWeekday = 7;
constexpr std::uint16_t kBarredWeekday = 1;  // reqDOWI that bars reqDOW instead of asking for it
// The position in this list is the stored value, from 0 for Sun to 6 for Sat, so the order must
// not change.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// What a page source says beyond the record's own fields.
struct PageExtras {
    // Choice texts are gathered here by choice and go into the first two Selection slots once all
    // lines are read. The third slot holds the link, which is written directly.
    std::array<std::array<std::string, 2>, TDIF_File::CHOICES> choice_text;
    bool time_given = false;
    bool weekday_given = false;
    // Only remembered while the lines are read: reqDOWI may come before or after the weekday, so
    // its final value is settled at the end of the record.
    bool weekday_barred = false;
    Where weekday_where;
    bool occurrence_given = false;
    Where occurrence_where;
};

// Refuses a path before touching the target, so a bad link leaves the earlier value in place. The
// name is read into a local because LinkValue still has to add the extension: "Shop" is stored as
// "Shop.dif".
bool LinkField(FieldContext& f, std::string& target) {
    if (f.Line().value.find_first_of("/\\") != std::string::npos) {
        f.Error("a link names a page, without a folder");
        return false;
    }
    std::string value;
    f.Text(value);
    target = LinkValue(value);
    return true;
}

// Here k counts from 0, so "choice 1" is index 0. The caller passes only keys that IsChoiceField
// accepts, so the last branch is reached only if that list names a key this chain does not handle.
void ApplyChoiceField(TDIF_File& page, int k, PageExtras& extras, FieldContext& f) {
    const std::string& key = f.Line().key;
    if (key == "text") {
        f.Texts(extras.choice_text[k]);
    } else if (key == "link") {
        LinkField(f, page.Selection(k)[2]);
    } else if (key == "iflink") {
        LinkField(f, page.iflink[k]);
    } else if (key == "elselink") {
        LinkField(f, page.elselink[k]);
    } else if (key == "ifmoney") {
        f.Number(page.ifmoney[k], kNoMin, kNoMax);
    } else if (key == "ifitem") {
        // Item amounts and stats are read as comparisons in the conditions of a choice, skill
        // amounts as plain numbers. The page requirements follow the same split.
        f.Pair(page.ifitem[k], page.ifitemamount[k], "ifitemamount", 0, kU16Max, ValueKind::Comparison);
    } else if (key == "ifitemamount") {
        f.Numbers(page.ifitemamount[k], 0, kU16Max, IndexKind::Plain, ValueKind::Comparison);
    } else if (key == "ifitemtype") {
        f.Numbers(page.ifitemtype[k], 0, kU16Max, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "ifskill") {
        f.Pair(page.ifskill[k], page.ifskillamount[k], "ifskillamount", 0, kU16Max, ValueKind::Plain);
    } else if (key == "ifskillamount") {
        f.Numbers(page.ifskillamount[k], 0, kU16Max, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "ifstat") {
        f.Numbers(page.ifstat[k], kNoMin, kNoMax, IndexKind::Stat, ValueKind::Comparison);
    } else {
        f.Error("a page has no field '" + key + "'");
    }
}

// Must name the same keys as ApplyChoiceField. CompilePages uses it to route lines inside a
// choice, and ApplyPageField uses it to explain a choice field that stands outside one. A key
// missing here would never reach its branch.
bool IsChoiceField(const std::string& key) {
    static constexpr const char* kChoiceFields[] = {"text",    "link",          "iflink",       "elselink",
                                                    "ifmoney", "ifitem",        "ifitemamount", "ifitemtype",
                                                    "ifskill", "ifskillamount", "ifstat"};
    return std::any_of(std::begin(kChoiceFields), std::end(kChoiceFields),
                       [&](const char* name) { return key == name; });
}

// Handles lines outside a choice and also page fields inside one: "rewardmoney" below "choice 2"
// still sets the reward of the whole page.
void ApplyPageField(TDIF_File& page, PageExtras& extras, FieldContext& f) {
    const std::string& key = f.Line().key;
    const std::string& value = f.Line().value;
    if (key == "Speakers_Lines") {
        f.Error("page text is written as \"> text\" lines; the compiler lays them into the rows");
    } else if (key == "Speaker_addy") {
        f.Text(page.Speaker_addy);
    } else if (key == "supportgraphic_addy") {
        f.Text(page.supportgraphic_addy);
    } else if (key == "pagetype") {
        if (value == "end") {
            f.Set(page.pagetype, TDIF_File::END_PAGE);
        } else {
            f.Number(page.pagetype, 0, kU16Max);
        }
    } else if (key == "time") {
        extras.time_given = true;
        if (value == "any") {
            f.Set(page.reqTOD, kAnyTime);
        } else if (value == "day") {
            f.Set(page.reqTOD, kDayTime);
        } else if (value == "night") {
            f.Set(page.reqTOD, kNightTime);
        } else {
            f.Error("'time' is any, day or night");
        }
    } else if (key == "weekday") {
        // Noted before the day is checked, so a misspelt day gives one error and not a second one
        // saying that reqDOWI lacks a weekday.
        extras.weekday_given = true;
        extras.weekday_where = f.Line().where;
        std::string day = value;
        // Looks for the prefix at position 0 only, and cuts four characters, the word and one
        // space. "not Mon" leaves "Mon", which stores 1 in reqDOW and sets the barred flag.
        if (day.rfind("not ", 0) == 0) {
            extras.weekday_barred = true;
            day = day.substr(4);
        }
        // "not any" does not match here, finds no day in the list below and ends in the error.
        if (day == "any" && !extras.weekday_barred) {
            f.Set(page.reqDOW, kAnyWeekday);
            return;
        }
        for (std::uint16_t d = 0; d < 7; ++d) {
            if (day == kWeekdays[d]) {
                f.Set(page.reqDOW, d);
                return;
            }
        }
        f.Error("'weekday' is any, Sun to Sat, or not Sun to not Sat");
    } else if (key == "reqDOWI") {
        extras.occurrence_given = true;
        extras.occurrence_where = f.Line().where;
        // Starts at 2 because 1 is the mark for a barred weekday. Written by hand, it would turn
        // the day asked for into a day refused.
        f.Number(page.reqDOWI, 2, kU16Max);
    } else if (key == "reqMOY") {
        f.Number(page.reqMOY, 0, kU16Max);
    } else if (key == "reqYOGI") {
        f.Number(page.reqYOGI, 0, kU16Max);
    } else if (key == "requirementmoney") {
        f.Number(page.requirementmoney, kNoMin, kNoMax);
    } else if (key == "requirementitem") {
        f.Pair(page.requirementitem, page.requirementitembonus, "requirementitembonus", kNoMin, kNoMax,
               ValueKind::Comparison);
    } else if (key == "requirementitembonus") {
        f.Numbers(page.requirementitembonus, kNoMin, kNoMax, IndexKind::Plain, ValueKind::Comparison);
    } else if (key == "requirementitemtype") {
        f.Numbers(page.requirementitemtype, 0, kU16Max, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "requirementskill") {
        f.Pair(page.requirementskill, page.requirementskillbonus, "requirementskillbonus", kNoMin, kNoMax,
               ValueKind::Plain);
    } else if (key == "requirementskillbonus") {
        f.Numbers(page.requirementskillbonus, kNoMin, kNoMax, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "requirementstats") {
        f.Numbers(page.requirementstats, kNoMin, kNoMax, IndexKind::Stat, ValueKind::Comparison);
    } else if (key == "saleitem") {
        f.Pair(page.saleitem, page.saleitemvalue, "saleitemvalue", kNoMin, kNoMax, ValueKind::Plain);
    } else if (key == "saleitemvalue") {
        f.Numbers(page.saleitemvalue, kNoMin, kNoMax, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "saleitemtype") {
        f.Numbers(page.saleitemtype, 0, kU16Max, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "rewardmoney") {
        f.Number(page.rewardmoney, kNoMin, kNoMax);
    } else if (key == "rewarditem") {
        f.Pair(page.rewarditem, page.rewarditembonus, "rewarditembonus", kNoMin, kNoMax, ValueKind::Plain);
    } else if (key == "rewarditembonus") {
        f.Numbers(page.rewarditembonus, kNoMin, kNoMax, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "rewarditemType") {
        f.Numbers(page.rewarditemType, 0, kU16Max, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "rewardskill") {
        f.Pair(page.rewardskill, page.rewardskillbonus, "rewardskillbonus", kNoMin, kNoMax, ValueKind::Plain);
    } else if (key == "rewardskillbonus") {
        f.Numbers(page.rewardskillbonus, kNoMin, kNoMax, IndexKind::Plain, ValueKind::Plain);
    } else if (key == "rewardstats") {
        f.Numbers(page.rewardstats, kNoMin, kNoMax, IndexKind::Stat, ValueKind::Plain);
    } else if (IsChoiceField(key)) {
        f.Error("'" + key + "' belongs in a \"choice N\" section (N = 1 to 4)");
    } else {
        f.Error("a page has no field '" + key + "'");
    }
}

// The same separators are refused here as in LinkField, so the subfolder a source file lies in
// plays no part in the name of its page.
bool ValidPageName(const std::string& name) { return !name.empty() && name.find_first_of("/\\") == std::string::npos; }

}  // namespace

// Applying this twice changes nothing, since a name that already ends in ".dif" is returned as it
// is. The match is case-sensitive: "Shop.DIF" becomes "Shop.DIF.dif".
std::string LinkValue(const std::string& page_name) {
    if (page_name.empty()) return page_name;
    static const std::string kExtension = ".dif";
    // The length test must come first. For a shorter name the unsigned subtraction would wrap
    // round, and compare would throw on the position.
    if (page_name.size() >= kExtension.size() &&
        page_name.compare(page_name.size() - kExtension.size(), kExtension.size(), kExtension) == 0) {
        return page_name;
    }
    return page_name + kExtension;
}

// Records of another kind or with an unusable name are skipped. Bad lines inside a page are
// reported, but the page is still returned. Fields may come in any order, because whatever depends
// on several of them is settled after the line loop.
std::vector<CompiledPage> CompilePages(const SourceFile& file, Diagnostics& diagnostics) {
    std::vector<CompiledPage> pages;
    for (const SourceLine& line : file.directives) {
        diagnostics.Error(line.where, "a line before the first \"=== page\" header");
    }
    for (const RecordSource& record : file.records) {
        if (record.kind != "page") {
            diagnostics.Error(record.where, "only page records belong in pages/");
            continue;
        }
        if (!ValidPageName(record.name)) {
            diagnostics.Error(record.where, "a page needs a name without a folder");
            continue;
        }
        CompiledPage compiled{{std::make_shared<TDIF_File>(), RecordState(record.where)}, {}};
        TDIF_File& page = *compiled.record;
        // The name is kept as written, with no extension added, while links are stored with
        // ".dif". Comparing the two needs LinkValue or its reverse.
        page.dif_addy = record.name;
        // Set before the lines are applied, so a page that names no time or weekday is open at
        // any. Zeros would mean daytime and Sunday.
        page.reqTOD = kAnyTime;
        page.reqDOW = kAnyWeekday;
        PageExtras extras;
        int k = -1;
        for (const SourceLine& line : record.lines) {
            if (line.kind == LineKind::Text) {
                // Page text is collected whatever section is open, and it does not close a choice:
                // fields after it still belong to that choice.
                compiled.text.push_back({line.value, line.where});
                continue;
            }
            if (line.kind == LineKind::Section) {
                // Choices are numbered from 1 in the source, so 0 can stand for a missing or
                // unreadable index. "choice 3" gives k = 2.
                const long long n = ParseNumber(line.index).value_or(0);
                if (line.key != "choice" || n < 1 || n > TDIF_File::CHOICES) {
                    diagnostics.Error(line.where, "a page's sections are \"choice 1\" to \"choice 4\"");
                    // Leaves the choice that was open, so choice fields below the bad header are
                    // reported instead of changing the previous choice.
                    k = -1;
                    continue;
                }
                k = static_cast<int>(n - 1);
                if (!line.value.empty()) {
                    // Text on the header line is treated as a "text" field. The changed copy keeps
                    // the line's position for errors and passes through the same record state as a
                    // separate "text" line would.
                    SourceLine first = line;
                    first.kind = LineKind::Field;
                    first.key = "text";
                    FieldContext f(first, k, compiled.lines, diagnostics);
                    f.Texts(extras.choice_text[k]);
                }
                continue;
            }
            // Inside a choice only choice keys go to the choice. Everything else, unknown keys
            // included, goes to ApplyPageField, which also reports choice keys met while k is -1.
            if (k >= 0 && IsChoiceField(line.key)) {
                FieldContext f(line, k, compiled.lines, diagnostics);
                ApplyChoiceField(page, k, extras, f);
            } else {
                FieldContext f(line, -1, compiled.lines, diagnostics);
                ApplyPageField(page, extras, f);
            }
        }
        // Runs over all choices, so one the source never mentions gets two empty texts. The link
        // in slot 2 is left alone.
        for (int c = 0; c < TDIF_File::CHOICES; ++c) {
            page.Selection(c)[0] = extras.choice_text[c][0];
            page.Selection(c)[1] = extras.choice_text[c][1];
        }
        if (extras.weekday_barred) {
            if (extras.occurrence_given) {
                diagnostics.Error(extras.occurrence_where,
                                  "'reqDOWI' cannot go with \"weekday: not ...\" (that uses it already)");
            }
            // Turns the weekday into a refusal: "weekday: not Mon" ends as reqDOW 1 with reqDOWI
            // 1. This replaces any reqDOWI read earlier, which has just been reported as a
            // conflict.
            page.reqDOWI = kBarredWeekday;
        } else if (extras.occurrence_given && !extras.weekday_given) {
            diagnostics.Error(extras.occurrence_where, "'reqDOWI' counts a weekday: give \"weekday: Mon\" too");
        }
        pages.push_back(std::move(compiled));
    }
    return pages;
}

// Reads items, then the task tables, then the pages, and gathers all errors in one Diagnostics. An
// error in one file does not stop the others from being read, so the caller has to consult the
// diagnostics before using the content.
Content CompileContent(const std::string& folder, Diagnostics& diagnostics) {
    namespace fs = std::filesystem;
    Content content;
    content.items_path = folder + "/items.txt";
    content.items = CompileItems(ReadSource(content.items_path, diagnostics), diagnostics);
    // Paired with kTaskTables by position, so both lists need the same order and length: index 2
    // reads professional.txt as TaskTable::Professional.
    static constexpr const char* kTableFiles[] = {"basic.txt", "premium.txt", "professional.txt", "personal.txt"};
    for (std::size_t t = 0; t < std::size(kTaskTables); ++t) {
        const std::string path = folder + "/tasks/" + kTableFiles[t];
        content.tables.push_back(CompileTasks(kTaskTables[t], ReadSource(path, diagnostics), diagnostics));
        content.tables.back().path = path;
    }
    std::vector<std::string> page_files;
    std::error_code error;
    const fs::path pages = fs::path(folder) / "pages";
    // With the error_code form, a missing pages folder yields no pages instead of an exception.
    if (fs::is_directory(pages, error)) {
        for (const auto& entry : fs::recursive_directory_iterator(pages, error)) {
            // Subfolders are searched too. Files with another extension are passed over without a
            // report, and the comparison is case-sensitive.
            if (entry.is_regular_file() && entry.path().extension() == ".txt") {
                page_files.push_back(entry.path().string());
            }
        }
    }
    // Directory order differs between file systems; the output must not.
    std::sort(page_files.begin(), page_files.end());
    for (const std::string& path : page_files) {
        auto compiled = CompilePages(ReadSource(path, diagnostics), diagnostics);
        // A file may hold several pages. They keep their order within the file, after those of
        // files whose paths sort earlier, and a name used twice is not noticed here.
        for (auto& page : compiled) content.pages.push_back(std::move(page));
    }
    return content;
}

}  // namespace datac
