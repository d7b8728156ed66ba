/*
 * Turns compiled content into a graph of pages that the checks can walk. ReadStory passes each
 * page through the game's writer and reader, and BuildStoryModel then collects its texts, scans
 * them for commands and derives links from both, in that order, since each step reads what the one
 * before stored. Scenes are spread from the root pages along those links, and BACK links are added
 * last. SourceScenes runs the same scan and spread on pages that have no rows yet. The models hold
 * pointers into the story or content they were built from, which must outlive them.
 */
#include "tools/storycheck/story_model.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

#include "framework/base/text_helpers.h"
#include "game/model/dialog_directory.h"
#include "platform/embedded_store.h"
#include "tools/datac/output.h"

namespace storycheck {

namespace {

constexpr std::string_view kPageExtension = ".dif";
constexpr std::string_view kPageFolder = "dif files/";
constexpr std::string_view kDataRoot = "Data/";

// Judges by kind alone, whatever the amount or direction, so a command that takes an item away
// counts as well.
bool IsPaying(PageCommandKind kind) {
    return kind == PageCommandKind::Money || kind == PageCommandKind::AddItem || kind == PageCommandKind::SubItem ||
           kind == PageCommandKind::Stat || kind == PageCommandKind::Sell;
}

// Empty texts are left out, so a position in model.texts is not a row number; the row is kept in
// line. Labels count from 1 and Locate from 0: the second text of the second choice is "choice 2
// text 2", located with section 1 and index 1.
void AddTexts(PageModel& model, const Story& story) {
    const TDIF_File& page = *model.page;
    for (int i = 0; i < TDIF_File::LINES; ++i) {
        if (page.Speakers_Lines[i].empty()) continue;
        model.texts.push_back({"line " + std::to_string(i + 1), story.Locate(model.name, "Speakers_Lines", -1, i),
                               &page.Speakers_Lines[i], -1, i, 0});
    }
    for (int k = 0; k < TDIF_File::CHOICES; ++k) {
        // Only entries 0 and 1 of a selection are shown as text; entry 2 holds the link and is
        // read by AddLinks.
        for (int i = 0; i < 2; ++i) {
            if (page.Selection(k)[i].empty()) continue;
            model.texts.push_back({"choice " + std::to_string(k + 1) + " text" + (i == 1 ? " 2" : ""),
                                   story.Locate(model.name, "text", k, i), &page.Selection(k)[i], k, i, 0});
        }
    }
}

// Runs the game's scanner over every text, recording the commands instead of running them.
void ScanCommands(PageModel& model) {
    // Commands are stored in the order of the texts, page lines before choices, and that order
    // decides what PageModel::Find calls the first.
    for (std::size_t t = 0; t < model.texts.size(); ++t) {
        PageText& text = model.texts[t];
        TPageTextActions actions;
        actions.inlineValue = [&](PageInlineToken, const std::string& upper) {
            model.inline_tokens.push_back(upper);
            return std::string();
        };
        actions.runCommand = [&](const std::string& upper, const std::string& written) {
            // Counted before parsing, so commands that turn out invalid are included in the
            // number.
            ++text.commands_run;
            model.commands.push_back({ParsePageCommand(upper, written), t});
        };
        ScanPageText(*text.text, actions);
    }
    for (const PageCommandAt& at : model.commands) {
        if (at.command.valid && IsPaying(at.command.kind)) model.pays = true;
    }
}

// Needs ScanCommands to have run, because random links come from the recorded commands. BACK is
// not handled here: its targets are the pages that lead to this one, known only when every page
// has its links.
void AddLinks(PageModel& model) {
    model.end = model.page->pagetype == TDIF_File::END_PAGE;
    // Leaving an end page ends the scene: nothing it names is played in this visit.
    if (model.end) return;
    const TDIF_File& page = *model.page;
    for (int k = 0; k < TDIF_File::CHOICES; ++k) {
        // An iflink takes the place of the choice's plain link, and an elselink counts only beside
        // an iflink.
        if (!page.iflink[k].empty()) {
            model.links.push_back({LinkKind::IfLink, k, LinkTarget(page.iflink[k])});
            if (!page.elselink[k].empty()) model.links.push_back({LinkKind::ElseLink, k, LinkTarget(page.elselink[k])});
        } else if (!page.Selection(k)[2].empty()) {
            model.links.push_back({LinkKind::Choice, k, LinkTarget(page.Selection(k)[2])});
        }
    }
    for (const PageCommandAt& at : model.commands) {
        if (at.command.kind != PageCommandKind::RandIf || !at.command.valid) continue;
        for (const std::string& name : at.command.pages) {
            // Commands number choices from 1 and links from 0. A random link is added next to any
            // link the choice already has.
            model.links.push_back({LinkKind::RandIf, at.command.number - 1, name});
        }
    }
}

// The order must match the lists in DirectoryPages, which passes its list position as the index;
// there is no range check.
Scene SceneOfDirectory(std::size_t index) {
    static constexpr Scene kScenes[] = {Scene::Opening, Scene::Tutorial, Scene::Library,
                                        Scene::Museum,  Scene::Park,     Scene::Phone};
    return kScenes[index];
}

}  // namespace

std::string Finding::Text() const {
    // A page file placed by hand has rows, not source lines. Built by appending: GCC 12 at -O3
    // sees an overlapping copy (-Wrestrict) in a chain of concatenations that is not there.
    std::string text = where.file;
    if (where.line > 0) {
        text += ':';
        text += std::to_string(where.line);
    }
    text += ": ";
    if (Level() == Severity::Warning) text += "warning: ";
    text += "page " + page;
    if (!field.empty()) text += ", " + field;
    return text + ": " + reason + " [" + std::string(InfoOf(rule).name) + "]";
}

int Report::Count(Severity severity) const {
    return static_cast<int>(
        std::count_if(findings.begin(), findings.end(), [&](const Finding& f) { return f.Level() == severity; }));
}

// Both fonts are tried even if the first fails, so error can name both, joined by "; ". A font
// that fails is left null, and text already in error is kept.
StoryFonts LoadStoryFonts(const std::string& folder, std::string& error) {
    StoryFonts fonts;
    const auto load = [&](const char* name) -> std::shared_ptr<TBitmapFont> {
        const std::string path = folder + "/" + name;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        auto font = std::make_shared<TBitmapFont>();
        if (!in || !font->ParseFnt(text.str())) {
            error += (error.empty() ? "" : "; ") + ("the font " + path + " cannot be read");
            return nullptr;
        }
        return font;
    };
    fonts.dialog = load("Dialog14new.fnt");
    fonts.menu = load("Menu14.fnt");
    return fonts;
}

datac::Where Story::Locate(const std::string& page, const std::string& field, int section, int index) const {
    const auto found = sources.find(page);
    if (found == sources.end()) return {page, 0};
    return found->second->LineOf(field, section, index);
}

// The story keeps pointers to the line tables inside content, so content must outlive it. Items
// and pages are keyed by name, and a repeated name leaves the last one in place.
Story ReadStory(const datac::Content& content) {
    Story story;
    for (const auto& item : content.items) story.items[item.record->name] = item.record;
    for (const auto& table : content.tables) {
        if (table.table != datac::TaskTable::Personal) continue;
        for (const auto& task : table.tasks) story.projects.insert(task.record->name);
    }
    for (const auto& page : content.pages) story.sources[page.record->dif_addy] = &page.lines;
    // The pages go through the game's own writer and reader, so the checks see every field as
    // the scenes will. They are lent to the embedded store for the reading; a page of the same
    // name already there (a program with the game's own tree) is put back afterwards.
    const std::map<std::string, std::string> files = datac::BuildDataFiles(content);
    auto& store = platform::EmbeddedStore::Instance();
    for (const auto& page : content.pages) {
        const std::string& name = page.record->dif_addy;
        const std::string file = std::string(kPageFolder) + name + std::string(kPageExtension);
        const std::string path = std::string(kDataRoot) + file;
        const auto bytes = files.find(file);
        // A page the writer produced no file for, or one the reader rejects below, is missing from
        // story.pages while its entry in story.sources remains.
        if (bytes == files.end()) continue;
        const platform::EmbeddedFile* found = store.Find(path);
        // A plain copy and a flag: GCC 12 at -O2 misreads an optional copy as uninitialised.
        const bool had_file = found != nullptr;
        const platform::EmbeddedFile displaced = had_file ? *found : platform::EmbeddedFile{};
        store.Remove(path);
        store.Add(path, reinterpret_cast<const unsigned char*>(bytes->second.data()), bytes->second.size());
        if (auto read = TDIF_File::LoadDifFile(name + std::string(kPageExtension))) story.pages[name] = read;
        store.Remove(path);
        if (had_file) store.Add(path, displaced.data, displaced.size);
    }
    return story;
}

// Drops one ".dif" from the end, matching case exactly: "cafe.dif" becomes "cafe". The size test
// comes first because the subtraction is unsigned and would wrap on a shorter name, making compare
// throw.
std::string LinkTarget(const std::string& link) {
    std::string name = PageFileName(link);
    if (name.size() >= kPageExtension.size() &&
        name.compare(name.size() - kPageExtension.size(), kPageExtension.size(), kPageExtension) == 0) {
        name.resize(name.size() - kPageExtension.size());
    }
    return name;
}

// Closing is not among the directory scenes, so its names come from ENDING_PAGES instead. A scene
// with neither gives an empty list.
std::vector<std::string> DirectoryPages(Scene scene) {
    // Keep this order in step with kScenes in SceneOfDirectory, or pages would be credited to the
    // wrong scene.
    const std::span<const std::string_view> lists[] = {OPENING_PAGES, HELP_PAGES, LIBRARY_PAGES,
                                                       MUSEUM_PAGES,  PARK_PAGES, PHONE_PAGES};
    std::vector<std::string> names;
    for (std::size_t d = 0; d < std::size(lists); ++d) {
        if (SceneOfDirectory(d) != scene) continue;
        for (std::string_view name : lists[d]) names.emplace_back(name);
    }
    if (scene == Scene::Closing) {
        for (std::string_view name : ENDING_PAGES) names.emplace_back(name);
    }
    // The scans walk a directory in byte order.
    std::sort(names.begin(), names.end());
    return names;
}

// One number carries three comparisons: -5 passes values up to 5, 20 passes values from 20 up, and
// 1003 passes only 3. A least value can therefore be 999 at most.
bool Passes(std::int32_t stored, std::int64_t value) {
    constexpr std::int32_t kExactly = 1000;
    // Widened before the sign is changed, because the lowest 32-bit number has no positive
    // counterpart in 32 bits.
    if (stored < 0) return value <= -static_cast<std::int64_t>(stored);
    if (stored >= kExactly) return value == stored - kExactly;
    return value >= stored;
}

bool PageModel::Has(PageCommandKind kind) const { return Find(kind) != nullptr; }

// Invalid commands are passed over, so a badly written one neither counts as present nor hides a
// valid one after it.
const PageCommandAt* PageModel::Find(PageCommandKind kind) const {
    for (const PageCommandAt& at : commands) {
        if (at.command.kind == kind && at.command.valid) return &at;
    }
    return nullptr;
}

// Looks at the first text only; a choice with nothing but a second text counts as having none.
bool PageModel::ChoiceHasText(int k) const { return !page->Selection(k)[0].empty(); }

// Reads the page and its commands, not model.links, so it also answers for end pages, which have
// no links, and for a BACK that no page leads to. An elselink alone does not count.
bool PageModel::ChoiceLeads(int k) const {
    if (!page->Selection(k)[2].empty() || !page->iflink[k].empty()) return true;
    for (const PageCommandAt& at : commands) {
        if (!at.command.valid) continue;
        if (at.command.kind == PageCommandKind::RandIf && at.command.number == k + 1) return true;
        if (at.command.kind == PageCommandKind::Back && at.command.number == k + 1) return true;
    }
    return false;
}

namespace {

// Links must be in place before this runs. A root name without a page stays in model.roots, so the
// list can be compared with the pages that exist. A name listed under two scenes keeps the later
// one as its root.
void AddRoots(StoryModel& model) {
    for (int s = 0; s < SCENE_COUNT; ++s) {
        for (const std::string& name : DirectoryPages(static_cast<Scene>(s))) {
            model.roots.emplace_back(name, static_cast<Scene>(s));
            auto found = model.pages.find(name);
            if (found != model.pages.end()) found->second.root = static_cast<Scene>(s);
        }
    }
    // Each page belongs to every scene whose roots reach it.
    for (const auto& [root, scene] : model.roots) {
        std::deque<std::string> queue{root};
        while (!queue.empty()) {
            auto found = model.pages.find(queue.front());
            queue.pop_front();
            // The scene bit doubles as the visited mark, which is what ends the walk when pages
            // link in a circle. Targets that name no page are dropped here.
            if (found == model.pages.end() || found->second.In(scene)) continue;
            found->second.scenes.set(static_cast<int>(scene));
            for (const Link& link : found->second.links) queue.push_back(link.target);
        }
    }
}

}  // namespace

// LayOutStory needs the scenes to choose a column, so this works from the source texts instead of
// finished rows. Only the scene sets leave the function; the temporary model and its pointers into
// content end with it.
std::map<std::string, std::bitset<SCENE_COUNT>> SourceScenes(const datac::Content& content) {
    StoryModel model;
    for (const datac::CompiledPage& compiled : content.pages) {
        PageModel& m = model.pages[compiled.record->dif_addy];
        m.name = compiled.record->dif_addy;
        m.page = compiled.record.get();
        for (std::size_t i = 0; i < compiled.text.size(); ++i) {
            // Field names are left blank because this model is never used to report findings.
            m.texts.push_back({"", compiled.text[i].where, &compiled.text[i].text, -1, static_cast<int>(i), 0});
        }
        for (int k = 0; k < TDIF_File::CHOICES; ++k) {
            for (int i = 0; i < 2; ++i) {
                PageText choice;
                choice.text = &compiled.record->Selection(k)[i];
                choice.choice = k;
                choice.line = i;
                m.texts.push_back(std::move(choice));
            }
        }
        ScanCommands(m);
        AddLinks(m);
    }
    AddRoots(model);
    std::map<std::string, std::bitset<SCENE_COUNT>> scenes;
    for (const auto& [name, page] : model.pages) scenes[name] = page.scenes;
    return scenes;
}

// The story must outlive the result, whose pages and texts point into it.
StoryModel BuildStoryModel(const Story& story) {
    StoryModel model;
    for (const auto& [name, page] : story.pages) {
        PageModel& m = model.pages[name];
        m.name = name;
        m.page = page.get();
        AddTexts(m, story);
        ScanCommands(m);
        AddLinks(m);
    }
    // Must come before BACK links are added. If page X is reached from P in one scene and from Q
    // in another, a BACK link from X to P would wrongly mark P as played in Q's scene.
    AddRoots(model);
    for (const auto& [name, page] : model.pages) {
        for (const Link& link : page.links) {
            auto& list = model.before[link.target];
            // A page with several links to the same target is listed once, so BACK gains one link
            // per earlier page. Targets without a page get an entry too.
            if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
        }
    }
    // BACK leads to whichever page came before.
    for (auto& [name, page] : model.pages) {
        // End pages have no links within a visit, so a BACK command on one must not add any.
        if (page.end) continue;
        for (const PageCommandAt& at : page.commands) {
            if (at.command.kind != PageCommandKind::Back || !at.command.valid) continue;
            // The before lists were finished in the loop above, so the links added here do not
            // feed into them and the order of pages does not matter. A BACK on choice 2 of a page
            // with three earlier pages adds three links, all with choice 1.
            for (const std::string& previous : model.before[name]) {
                page.links.push_back({LinkKind::Back, at.command.number - 1, previous});
            }
        }
    }
    return model;
}

}  // namespace storycheck
