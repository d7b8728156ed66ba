#pragma once
// The story checker: the compiled pages read back with the game's own page reader, their texts
// scanned with the game's own command parser, and every rule a page must keep to play safely
// checked over the whole story. Each finding names the page, the field and the reason, with
// the source line it came from.
#include <bitset>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/base/bitmap_font.h"
#include "game/model/dif_file.h"
#include "tools/datac/content.h"
#include "tools/datac/manifest.h"
#include "tools/storycheck/story_tables.h"

namespace storycheck {

struct Finding {
    Rule rule;
    std::string page;
    std::string field;
    std::string reason;
    datac::Where where;

    Severity Level() const { return InfoOf(rule).severity; }
    // "file:line: page P, field: reason [rule]", with "warning: " in front of a warning.
    std::string Text() const;
};

// The two fonts page texts are laid out in; a missing font leaves widths unmeasured.
struct StoryFonts {
    std::shared_ptr<TBitmapFont> dialog;  // page lines
    std::shared_ptr<TBitmapFont> menu;    // choices
};
// Reads "Dialog14new.fnt" and "Menu14.fnt" from a folder; `error` says what is missing.
StoryFonts LoadStoryFonts(const std::string& folder, std::string& error);

// Where a page's text stands on screen in the scenes that play it: the x of its lines and of its
// choices, and the x both must end by. A page played in several scenes gets the narrowest.
struct TextColumn {
    double line_x;
    double choice_x;
    double right;
};
TextColumn ColumnOf(const std::bitset<SCENE_COUNT>& scenes);

// What the layout of the whole story came to.
struct LayoutFigures {
    int pages = 0;
    std::vector<std::string> paragraph_rows_dropped;  // pages whose paragraphs lost their extra row
    int most_rows = 0;
    std::string most_rows_page;
    double widest_end = 0;  // the x where the widest line ends, its stand-ins in place
    std::string widest_page;
};

// Lays every page's text into its rows (datac's page layout), each paragraph reflowed to the text
// column of the scenes that play the page, measured with the dialogue font and the widest
// stand-ins. A page that does not fit is reported in `diagnostics`.
LayoutFigures LayOutStory(datac::Content& content, const StoryFonts& fonts, datac::Diagnostics& diagnostics);

// The story as the game reads it.
struct Story {
    // Pages by name, written with the game's writer and read back with its reader.
    std::map<std::string, std::shared_ptr<TDIF_File>> pages;
    // Where each page's fields were written.
    std::map<std::string, const datac::RecordState*> sources;
    std::map<std::string, std::shared_ptr<TItem>> items;
    std::set<std::string> projects;

    datac::Where Locate(const std::string& page, const std::string& field, int section = -1, int index = -1) const;
};
// `content` must outlive the story.
Story ReadStory(const datac::Content& content);

struct Figures {
    int pages = 0;
    int words = 0;
    // Pages from each entry (directory page) to an end page when choices are taken at random,
    // and on the shortest way, averaged over the entries.
    double entry_path = 0;
    double entry_shortest = 0;
    int entries = 0;
    // The shortest ways through the opening, the tutorial and the endings.
    int opening_path = 0;
    int tutorial_path = 0;
    int shortest_ending = 0;
};

struct Report {
    std::vector<Finding> findings;
    Figures figures;
    int Count(Severity severity) const;
};

Report CheckStory(const Story& story, const datac::AssetNames& assets, const StoryFonts& fonts);

// The rules a page file placed by hand must keep (its visible rows apart), over every ".dif" file
// in `folder`; such a file replaces the compiled page of its name.
std::vector<Finding> CheckPageFiles(const std::string& folder);

// Rows i where row i and row i + 1 both show something.
std::vector<int> AdjacentRows(const TDIF_File& page);

// Writes one readable text file per directory (and one for the endings) into `folder`: every
// page reached from its entries, with its requirements, text, choices, links and rewards.
// Returns the number of files written, or -1 with the reason in `error`.
int WriteStoryScript(const Story& story, const std::string& folder, std::string& error);

}  // namespace storycheck
