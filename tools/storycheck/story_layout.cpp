// The story's pages laid out for the scenes that play them, and the row rule checked on page
// files placed by hand.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/embedded_store.h"
#include "tools/datac/page_layout.h"
#include "tools/storycheck/story_model.h"

namespace storycheck {

namespace {

constexpr std::string_view kPageExtension = ".dif";

// Picks the second description entry of each item whose record name is in COMIC_TYPES; LayOutStory
// hands the titles to the text measure.
std::vector<std::string> ComicTitles(const datac::Content& content) {
    std::vector<std::string> titles;
    for (const auto& item : content.items) {
        const bool comic = std::find(COMIC_TYPES.begin(), COMIC_TYPES.end(), item.record->name) != COMIC_TYPES.end();
        if (comic) titles.push_back(item.record->description[1]);
    }
    return titles;
}

// A page file read with the game's own reader: lent to the embedded store for the reading.
std::shared_ptr<TDIF_File> ReadPageFile(const std::filesystem::path& path) {
    // A file that cannot be opened gives empty bytes here, not an early return, so the outcome is
    // left to LoadDifFile.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    const std::string name = path.filename().string();
    const std::string stored = "Data/dif files/" + name;
    auto& store = platform::EmbeddedStore::Instance();
    const platform::EmbeddedFile* found = store.Find(stored);
    const bool had_file = found != nullptr;
    // The entry is copied before Remove, so that putting it back does not depend on the found
    // pointer staying valid.
    const platform::EmbeddedFile displaced = had_file ? *found : platform::EmbeddedFile{};
    store.Remove(stored);
    store.Add(stored, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    auto page = TDIF_File::LoadDifFile(name);
    // The lent entry goes before the function returns, because its bytes belong to the local data
    // string.
    store.Remove(stored);
    if (had_file) store.Add(stored, displaced.data, displaced.size);
    return page;
}

}  // namespace

// The two tests are independent: Closing moves the left edges, Phone moves the right edge, and a
// page played in both gets both changes. One closing scene among several is enough to choose the
// closing edges. An empty set gives the ordinary column.
TextColumn ColumnOf(const std::bitset<SCENE_COUNT>& scenes) {
    const bool closing = scenes.test(static_cast<int>(Scene::Closing));
    const bool call = scenes.test(static_cast<int>(Scene::Phone));
    return {closing ? LINE_X_CLOSING : LINE_X, closing ? CHOICE_X_CLOSING : CHOICE_X, call ? CALL_RIGHT : TEXT_RIGHT};
}

LayoutFigures LayOutStory(datac::Content& content, const StoryFonts& fonts, datac::Diagnostics& diagnostics) {
    LayoutFigures figures;
    const datac::TextMeasure measure(fonts.dialog, LINE_SCALE, ComicTitles(content));
    // Scenes are worked out before the loop because the column each page is laid out in depends on
    // them.
    const auto scenes = SourceScenes(content);
    for (datac::CompiledPage& page : content.pages) {
        const auto found = scenes.find(page.record->dif_addy);
        const TextColumn column = ColumnOf(found != scenes.end() ? found->second : std::bitset<SCENE_COUNT>{});
        // The width on offer is the distance between the column's edges, so pages with different
        // left edges wrap differently.
        const datac::PageLayout layout = datac::LayOutPage(page, &measure, column.right - column.line_x, diagnostics);
        ++figures.pages;
        if (layout.paragraph_rows_dropped) figures.paragraph_rows_dropped.push_back(page.record->dif_addy);
        // A strict comparison keeps the first page when several tie for the most rows; the widest
        // row below works the same way.
        if (layout.rows > figures.most_rows) {
            figures.most_rows = layout.rows;
            figures.most_rows_page = page.record->dif_addy;
        }
        for (const std::string& row : page.record->Speakers_Lines) {
            // Measured as a screen position, not a bare width, so rows that start at different
            // left edges can be compared.
            const double end = column.line_x + measure.Width(row);
            if (end > figures.widest_end) {
                figures.widest_end = end;
                figures.widest_page = page.record->dif_addy;
            }
        }
    }
    return figures;
}

std::vector<int> AdjacentRows(const TDIF_File& page) {
    std::vector<int> rows;
    for (int i = 0; i + 1 < TDIF_File::LINES; ++i) {
        if (datac::RowIsVisible(page.Speakers_Lines[i]) && datac::RowIsVisible(page.Speakers_Lines[i + 1])) {
            rows.push_back(i);
        }
    }
    return rows;
}

std::vector<Finding> CheckPageFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<Finding> findings;
    std::error_code error;
    // A missing folder gives no findings, so having no hand-placed pages is not an error.
    if (!fs::is_directory(folder, error)) return findings;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == kPageExtension) files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the findings in the same order from run
    // to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string name = path.stem().string();
        const auto page = ReadPageFile(path);
        if (!page) {
            findings.push_back({Rule::Rows, name, "", "cannot be read as a page", {path.string(), 0}});
            continue;
        }
        for (int row : AdjacentRows(*page)) {
            findings.push_back({Rule::Rows,
                                name,
                                "lines " + std::to_string(row + 1) + " and " + std::to_string(row + 2),
                                "stand next to each other: leave an empty row between two visible lines",
                                {path.string(), 0}});
        }
    }
    return findings;
}

}  // namespace storycheck
