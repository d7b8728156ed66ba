// The profile manager's listing over any folder: each input line is a name made in an empty
// profiles folder (a file, or a folder when the line starts with "/"), and the list must hold
// exactly the plain ".dat" files whose names a profile can have, each once, in the folder's order,
// each naming a path inside the folder. Every line, whatever bytes it holds, also goes through
// the name filter, which may only answer "" or the name itself, and never a name that could
// leave the folder or outgrow a file name with the save's ".tmp" or the damaged copy's ".bad".
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "framework/shell/game.h"
#include "framework/shell/ini_file.h"
#include "framework/shell/profile.h"
#include "framework/toolkit/list_box.h"
#include "framework/toolkit/player_manager.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileNameBytes = 255;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += static_cast<char>(data[i]);
        }
    }
    return lines;
}

void CheckFilter(const std::string& name) {
    const std::string safe = SafeProfileName(name);
    if (safe.empty()) return;
    Check(safe == name && safe != "." && safe != "..");
    Check(safe.find_first_of("/\\") == std::string::npos);
    Check(
        std::none_of(safe.begin(), safe.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }));
    Check(safe.size() + std::string(".dat.tmp").size() <= kFileNameBytes);
    Check(safe.size() + std::string(".dat.bad").size() <= kFileNameBytes);
}

fs::path EmptyProfilesFolder() {
    const fs::path folder = fuzz::ScratchFolder::Path() / "profiles";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directory(folder, ignored);
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!Game) Game = std::make_shared<TGame>();  // kept for the whole run, as the program keeps its own
    const fs::path folder = EmptyProfilesFolder();
    Game->ProfilePath = folder.string() + "/";

    // What the folder holds once every line that can be a file name has been made.
    std::set<std::string> files;
    std::set<std::string> folders;
    for (std::string line : Lines(data, size)) {
        CheckFilter(line);
        const bool as_folder = !line.empty() && line[0] == '/';
        if (as_folder) line.erase(0, 1);
        const bool legal = !line.empty() && line != "." && line != ".." && line.size() <= kFileNameBytes &&
                           line.find_first_of(std::string("/\0", 2)) == std::string::npos;
        if (!legal || files.count(line) || folders.count(line)) continue;
        std::error_code error;
        if (as_folder) {
            if (fs::create_directory(folder / line, error)) folders.insert(line);
        } else {
            std::ofstream(folder / line) << "x";
            if (fs::is_regular_file(folder / line, error)) files.insert(line);
        }
    }

    TPlayerManager manager;
    manager.ListBox = TListBox::Create(10, 5, 0, 1, 500);
    manager.FillList();
    const std::vector<std::string>& listed = manager.ListBox->Strings;

    std::vector<std::string> expected;
    for (const std::string& file : files) {
        const std::size_t dot = file.rfind('.');
        if (dot == std::string::npos || file.compare(dot, std::string::npos, ".dat") != 0) continue;
        const std::string name = file.substr(0, dot);
        if (!SafeProfileName(name).empty()) expected.push_back(name);
    }
    Check(listed == expected);
    for (const std::string& name : listed) Check(ProfileFilePath(name) == Game->ProfilePath + name + ".dat");
    return 0;
}
