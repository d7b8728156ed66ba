#pragma once
// A private scratch folder for one fuzzing process, removed when it ends. In memory where there
// is such a file system: the readers under test may save and sync files, far too slow on disk
// at thousands of inputs a second.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

class ScratchFolder {
public:
    static const std::filesystem::path& Path() {
        static const ScratchFolder folder;
        return folder.path_;
    }

    // Writes the bytes to a file of that name in the folder; returns its path.
    static std::string Write(const std::string& name, const void* data, std::size_t size) {
        const std::string file = (Path() / name).string();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file;
    }

private:
    ScratchFolder() {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path root = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (root / "quillmere_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path path_;
};

}  // namespace fuzz
