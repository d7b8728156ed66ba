// The readable script: each directory's pages as a reviewer reads them, entry by entry.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/storycheck/story_model.h"

namespace storycheck {

namespace {

constexpr const char* kRule = "======================================================================";
// The position is the statistic index used by the pages' requirement, condition and reward arrays,
// so a name must keep its place and every index below TDIF_File::ENTRIES needs one.
constexpr const char* kStatNames[] = {"technical",   "social", "health", "stress", "stat 4",
                                      "inspiration", "stat 6", "renown", "stat 8", "stat 9"};
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr int kRenownIndex = 7;
constexpr std::int32_t kExactly = 1000;

struct ScriptFile {
    const char* file;
    Scene scene;
};
constexpr ScriptFile kFiles[] = {
    {"opening.txt", Scene::Opening}, {"help.txt", Scene::Tutorial}, {"library.txt", Scene::Library},
    {"museum.txt", Scene::Museum},   {"park.txt", Scene::Park},     {"phone.txt", Scene::Phone},
    {"endings.txt", Scene::Closing},
};

// The game's one-byte characters back in UTF-8, for reading.
std::string Readable(const std::string& text) {
    std::string out;
    // The unsigned type matters: where char is signed, byte 145 would be negative and match none
    // of the cases.
    for (unsigned char c : text) {
        switch (c) {
            case 145: out += "\xE2\x80\x98"; break;
            case 146: out += "\xE2\x80\x99"; break;
            case 147: out += "\xE2\x80\x9C"; break;
            case 148: out += "\xE2\x80\x9D"; break;
            case 149: out += "\xE2\x80\xA2"; break;
            case 160: out += "\xC2\xA0"; break;
            default: out += static_cast<char>(c); break;
        }
    }
    return out;
}

// The range of the stored number decides the wording: -3 is "at most 3", 5 is "at least 5" and
// 1002 is "exactly 2". Zero would read "at least 0", so the callers leave out a statistic whose
// number is 0.
std::string Comparison(std::int32_t stored) {
    // Widened to 64 bits first, because the lowest 32-bit number has no positive counterpart.
    if (stored < 0) return "at most " + std::to_string(-static_cast<std::int64_t>(stored));
    if (stored >= kExactly) return "exactly " + std::to_string(stored - kExactly);
    return "at least " + std::to_string(stored);
}

// Lists the conditions for opening an entry, which must all hold. For a call, money becomes a
// ceiling instead of a floor and renown a range of levels, as in the walker's Qualifies.
std::string Opens(const TDIF_File& page, bool phone) {
    std::vector<std::string> parts;
    parts.push_back(page.reqTOD == 0 ? "by day" : page.reqTOD == 1 ? "at night" : "any time");
    if (page.reqDOW < 7) parts.push_back(std::string(page.reqDOWI == 1 ? "not " : "on ") + kWeekdays[page.reqDOW]);
    if (page.requirementmoney != 0) {
        parts.push_back(std::string("money ") + (phone ? "at most " : "at least ") +
                        std::to_string(page.requirementmoney));
    }
    for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
        if (!page.requirementitem[i].empty()) {
            parts.push_back(Readable(page.requirementitem[i]) + " " + Comparison(page.requirementitembonus[i]));
        }
        if (page.requirementstats[i] == 0) continue;
        if (phone && i == kRenownIndex) {
            // The first digit is the lowest level and the rest the highest, so 25 reads "2 to 5"
            // and 110 reads "1 to 10".
            const std::string digits = std::to_string(page.requirementstats[i]);
            parts.push_back("renown levels " + digits.substr(0, 1) + " to " + digits.substr(1));
        } else {
            parts.push_back(std::string(kStatNames[i]) + " " + Comparison(page.requirementstats[i]));
        }
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Joins the tests of choice k, counted from 0. A money or statistic number of 0 and an empty item
// name are no test; with none left the text is "always".
std::string Condition(const TDIF_File& page, int k) {
    std::vector<std::string> parts;
    if (page.ifmoney[k] != 0) parts.push_back("money at least " + std::to_string(page.ifmoney[k]));
    for (int m = 0; m < TDIF_File::CHOICE_TESTS; ++m) {
        if (!page.ifitem[k][m].empty())
            parts.push_back(Readable(page.ifitem[k][m]) + " " + Comparison(page.ifitemamount[k][m]));
    }
    for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
        if (page.ifstat[k][i] != 0) parts.push_back(std::string(kStatNames[i]) + " " + Comparison(page.ifstat[k][i]));
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? "always" : text;
}

// Tries the sources of a link in order: the conditional link, a Back or RandIf command for this
// choice, then the plain link. The first one found hides the others, so the order decides what the
// reader sees.
std::string Destination(const PageModel& page, int k) {
    const TDIF_File& record = *page.page;
    if (!record.iflink[k].empty()) {
        return "if " + Condition(record, k) + ": " + LinkTarget(record.iflink[k]) + ", else " +
               (record.elselink[k].empty() ? "(nothing)" : LinkTarget(record.elselink[k]));
    }
    for (const PageCommandAt& at : page.commands) {
        if (!at.command.valid || at.command.number != k + 1) continue;
        if (at.command.kind == PageCommandKind::Back) return "back to the page before";
        // Other kinds keep amounts in the same number field, so a Money command of 1 also gets
        // this far for the first choice and has to be passed over.
        if (at.command.kind != PageCommandKind::RandIf) continue;
        std::string names;
        for (const std::string& name : at.command.pages) names += (names.empty() ? "" : " ") + name;
        return "one of: " + names;
    }
    if (!record.Selection(k)[2].empty())
        return LinkTarget(record.Selection(k)[2]) + (page.end ? " (the visit ends)" : "");
    return page.end ? "(the visit ends)" : "(nothing)";
}

std::string Rewards(const TDIF_File& page) {
    std::vector<std::string> parts;
    if (page.rewardmoney != 0) parts.push_back(std::string(1, '$').append(std::to_string(page.rewardmoney)));
    for (int i = 0; i < TDIF_File::ENTRIES; ++i) {
        if (!page.rewarditem[i].empty()) {
            parts.push_back(Readable(page.rewarditem[i]) + " " + (page.rewarditembonus[i] >= 0 ? "+" : "") +
                            std::to_string(page.rewarditembonus[i]));
        }
        if (page.rewardstats[i] != 0) {
            parts.push_back(std::string(kStatNames[i]) + " " + (page.rewardstats[i] > 0 ? "+" : "") +
                            std::to_string(page.rewardstats[i]));
        }
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

void WritePage(std::ostream& out, const PageModel& page) {
    const TDIF_File& record = *page.page;
    out << "--- " << page.name << (page.end ? "  (end page)" : "") << "\n";
    if (!record.Speaker_addy.empty() || !record.supportgraphic_addy.empty()) {
        out << "    pictures: " << (record.Speaker_addy.empty() ? "-" : record.Speaker_addy) << " / "
            << (record.supportgraphic_addy.empty() ? "-" : record.supportgraphic_addy) << "\n";
    }
    int last = -1;
    for (int i = 0; i < TDIF_File::LINES; ++i) {
        if (!record.Speakers_Lines[i].empty()) last = i;
    }
    for (int i = 0; i <= last; ++i) out << "    | " << Readable(record.Speakers_Lines[i]) << "\n";
    for (int k = 0; k < TDIF_File::CHOICES; ++k) {
        const auto& choice = record.Selection(k);
        const bool shown = !choice[0].empty() || !choice[1].empty();
        const std::string destination = Destination(page, k);
        // Unlabelled choices on an end page cannot be clicked; elsewhere they carry a fade's link.
        if (!shown && (page.end || destination == "(nothing)")) continue;
        out << "    " << k + 1 << ") " << (shown ? Readable(choice[0]) : "(no text)");
        if (!choice[1].empty()) out << " / " << Readable(choice[1]);
        out << "  -> " << destination << "\n";
    }
    if (const std::string rewards = Rewards(record); !rewards.empty()) out << "    rewards: " << rewards << "\n";
}

// Writes the entry's heading, then the pages its links lead to. The set is shared by all entries
// of one file, so a page is printed under the first entry that reaches it, and an entry already
// written gets only its heading.
void WriteEntry(std::ostream& out, const StoryModel& model, const std::string& entry, bool phone,
                std::set<std::string>& written) {
    out << kRule << "\n";
    const auto found = model.pages.find(entry);
    if (found == model.pages.end()) {
        out << "ENTRY " << entry << "  (no such page)\n\n";
        return;
    }
    out << "ENTRY " << entry << "\n    opens: " << Opens(*found->second.page, phone) << "\n\n";
    // Depth first in choice order, so a chain reads from its greeting to its farewell.
    std::vector<std::string> stack{entry};
    while (!stack.empty()) {
        const std::string name = stack.back();
        stack.pop_back();
        const auto page = model.pages.find(name);
        // Two pages can push the same name before it is popped; insert then returns false and the
        // second copy is dropped. Links to no page are passed over too.
        if (page == model.pages.end() || !written.insert(name).second) continue;
        WritePage(out, page->second);
        const auto& links = page->second.links;
        // Pushed in reverse so that the first link is popped first: links A and B go on as B, A,
        // and the pages first reached through A are written before B gets its turn.
        for (auto link = links.rbegin(); link != links.rend(); ++link) {
            if (link->kind != LinkKind::Back && !written.count(link->target)) stack.push_back(link->target);
        }
    }
    out << "\n";
}

}  // namespace

// Returns the number of files written, or -1 with error set at the first file that fails. Files
// written before that one stay in the folder.
int WriteStoryScript(const Story& story, const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const StoryModel model = BuildStoryModel(story);
    int files = 0;
    for (const ScriptFile& file : kFiles) {
        std::ostringstream out;
        const std::vector<std::string> entries = DirectoryPages(file.scene);
        out << "Quillmere story script: " << SCENE_NAMES[static_cast<int>(file.scene)] << " (" << entries.size()
            << " entries, in the order the scene tries them)\n\n";
        // Fresh for each file, so a page that two scenes reach is printed in both.
        std::set<std::string> written;
        for (const std::string& entry : entries) WriteEntry(out, model, entry, file.scene == Scene::Phone, written);
        const fs::path path = fs::path(folder) / file.file;
        // Binary mode keeps each line end a single byte on Windows as well, and trunc replaces the
        // text of an earlier run.
        std::ofstream stream(path, std::ios::binary | std::ios::trunc);
        stream << out.str();
        // Closing flushes the last buffered bytes, so a full disk may show only here; the test has
        // to come after it.
        stream.close();
        if (!stream) {
            error = "cannot write " + path.string();
            return -1;
        }
        ++files;
    }
    return files;
}

}  // namespace storycheck
