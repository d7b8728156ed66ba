/*
 * Serialises compiled content into a map from relative path to bytes, then brings a data folder in
 * line with that map. The item and task writers work from the global itemmap and basictaskmap, so
 * building swaps those for a while and must not overlap with other use of them. The map's keys
 * serve both as file names and as the list of pages to keep.
 */
#include "tools/datac/output.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/model/catalogues.h"

namespace datac {

namespace {

constexpr const char* kItemFile = "itm files/quillmere07.itm";
// Matched to content.tables by position, so the order here decides which table lands in which
// file.
constexpr const char* kTaskFiles[] = {"tsk files/QuillmereBasicTasks.tsk", "tsk files/QuillmerePremiumTasks.tsk",
                                      "tsk files/QuillmereProfessionalTasks.tsk",
                                      "tsk files/QuillmerePersonalTasks.tsk"};
constexpr const char* kPageFolder = "dif files";

// Gives an empty string for a file that cannot be opened, the same as for an empty one.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::map<std::string, std::string> BuildDataFiles(const Content& content) {
    std::map<std::string, std::string> files;
    // The writers write the catalogues, as the game's own tools did; keep the game's state as
    // it was.
    const auto saved_items = itemmap;
    const auto saved_tasks = basictaskmap;

    TITM_FILE items;
    // A new map is put in place instead of clearing the old one, because saved_items still points
    // to that one.
    itemmap = std::make_shared<TItemMap>();
    for (const auto& item : content.items) (*itemmap)[item.record->name] = item.record;
    items.total_items = static_cast<std::int32_t>(content.items.size());
    platform::BufferStream item_bytes;
    items.WriteItmStream(item_bytes);
    files[kItemFile] = item_bytes.Bytes();

    for (std::size_t t = 0; t < content.tables.size() && t < std::size(kTaskFiles); ++t) {
        const TaskTableSource& table = content.tables[t];
        TTSK_File writer;
        basictaskmap = std::make_shared<TTaskMap>();
        for (const auto& task : table.tasks) (*basictaskmap)[task.record->name] = task.record;
        // A total given by the source takes precedence over the number of tasks listed.
        writer.total_tasks = table.total.value_or(static_cast<int>(table.tasks.size()));
        platform::BufferStream task_bytes;
        writer.WriteTskStream(task_bytes);
        files[kTaskFiles[t]] = task_bytes.Bytes();
    }
    itemmap = saved_items;
    basictaskmap = saved_tasks;

    for (const auto& page : content.pages) {
        platform::BufferStream page_bytes;
        page.record->WriteDifStream(page_bytes);
        files[std::string(kPageFolder) + "/" + page.record->dif_addy + ".dif"] = page_bytes.Bytes();
    }
    return files;
}

int WriteDataFiles(const std::map<std::string, std::string>& files, const std::string& data_folder,
                   std::string& error) {
    namespace fs = std::filesystem;
    const fs::path root(data_folder);
    std::error_code ec;
    // Errors in ec are not looked at here; a folder that could not be made shows up when a file in
    // it fails to open.
    for (const char* folder : {"itm files", "tsk files", kPageFolder}) fs::create_directories(root / folder, ec);
    // Pages that left the content leave the data folder too.
    for (const auto& entry : fs::directory_iterator(root / kPageFolder, ec)) {
        const std::string name = std::string(kPageFolder) + "/" + entry.path().filename().string();
        if (entry.path().extension() == ".dif" && !files.count(name)) fs::remove(entry.path(), ec);
    }
    int written = 0;
    for (const auto& [name, bytes] : files) {
        const fs::path path = root / name;
        // The exists test matters for a file with no bytes: ReadWhole would also return nothing
        // for a missing file, and it would never be created.
        if (fs::exists(path, ec) && ReadWhole(path) == bytes) continue;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing first flushes the buffer, so the test below also sees a write that fails at the
        // very end, as on a full disk. Files written before a failure stay.
        out.close();
        if (!out) {
            error = "cannot write " + path.string();
            return -1;
        }
        ++written;
    }
    return written;
}

}  // namespace datac
