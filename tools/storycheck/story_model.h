#pragma once
// The story as a graph: each page's texts and the commands they run (found by the game's own
// scanner and parser), its links within one visit, and the scenes that can play it.
#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/model/page_command.h"
#include "tools/storycheck/story.h"

namespace storycheck {

// One text of a page: a page line or a choice line.
struct PageText {
    std::string field;  // "line 3", "choice 2 text"
    datac::Where where;
    const std::string* text = nullptr;
    int choice = -1;       // 0 to 3 for a choice line
    int line = 0;          // the line within the page (0 to 26) or the choice (0, 1)
    int commands_run = 0;  // commands the scan ran (one past the limit when it stopped)
};

struct PageCommandAt {
    TPageCommand command;
    std::size_t text = 0;  // index into PageModel::texts
};

enum class LinkKind { Choice, IfLink, ElseLink, RandIf, Back };

struct Link {
    LinkKind kind;
    int choice = 0;      // 0 to 3
    std::string target;  // page name without ".dif"
};

struct PageModel {
    std::string name;
    const TDIF_File* page = nullptr;
    std::vector<PageText> texts;
    std::vector<PageCommandAt> commands;
    std::vector<std::string> inline_tokens;  // upper-cased inline tokens met
    // Links followed within one visit (none out of an end page); BACK links lead to every page
    // that can come before this one.
    std::vector<Link> links;
    std::bitset<SCENE_COUNT> scenes;
    std::optional<Scene> root;  // a directory page or an ending's first page
    bool end = false;
    bool pays = false;  // money, item, statistic or sale commands

    bool Has(PageCommandKind kind) const;
    // The first command of a kind, or none.
    const PageCommandAt* Find(PageCommandKind kind) const;
    // Choice k (0 to 3) leads somewhere when picked: a link, an iflink, a random link or BACK.
    bool ChoiceLeads(int k) const;
    bool ChoiceHasText(int k) const;
    bool OnlyIn(Scene scene) const { return scenes.count() == 1 && scenes.test(static_cast<int>(scene)); }
    bool In(Scene scene) const { return scenes.test(static_cast<int>(scene)); }
};

struct StoryModel {
    std::map<std::string, PageModel> pages;
    // Pages with a link (not BACK) into each page.
    std::map<std::string, std::vector<std::string>> before;
    // Directory and ending roots with their scene, in directory order.
    std::vector<std::pair<std::string, Scene>> roots;
};

StoryModel BuildStoryModel(const Story& story);
// The scenes that play each page, found from the pages' sources before they are laid out.
std::map<std::string, std::bitset<SCENE_COUNT>> SourceScenes(const datac::Content& content);

// The page name a stored link leads to (folders and ".dif" dropped); empty for no link.
std::string LinkTarget(const std::string& link);

// The directory pages of a scene (none for the closing, whose pages come from the ending rules).
std::vector<std::string> DirectoryPages(Scene scene);

// The opening-scan comparison of a stored number against a value.
bool Passes(std::int32_t stored, std::int64_t value);

}  // namespace storycheck
