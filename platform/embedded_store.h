#pragma once
// The files compiled into the executable, looked up by their exact "Data/..." name.
//
// Registration happens at start-up; afterwards lookups allocate nothing. There is no listing:
// a file is found by its whole name, byte for byte, case included.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct EmbeddedFile {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

class EmbeddedStore {
public:
    static EmbeddedStore& Instance();

    // 1 when added, 0 when the name is taken already (the first registration stays).
    int Add(const std::string& name, const unsigned char* data, std::size_t size);
    // nullptr when the name was never registered. Names compare byte for byte.
    const EmbeddedFile* Find(std::string_view name) const;
    // Takes a name out of the store; 1 when it was there. A tool that lends the store files of
    // its own gives the name back this way (and may then register the file it displaced).
    int Remove(std::string_view name);
    std::size_t Count() const { return files_.size(); }
    // Forgets every file and every table.
    void Clear();

    // Notes the bytes of a table of files (see RegisterEmbeddedEntries).
    void AddTable(const unsigned char* begin, const unsigned char* end);
    // Lets the memory pages that hold the tables' bytes go from the process's resident memory;
    // they are read back from the executable file when next touched. Reading a few headers
    // brings in the pages around them, and a picture once decoded or a track once played
    // keeps its bytes resident for nothing otherwise. Only whole pages inside a table go.
    void ReleasePages() const;

private:
    std::map<std::string, EmbeddedFile, std::less<>> files_;
    std::vector<std::pair<const unsigned char*, const unsigned char*>> tables_;
};

// One row of a generated table of embedded files.
struct EmbeddedEntry {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// Adds the rows in order (first registration of a name wins); returns how many were new. The
// rows' bytes must be read-only memory that a file backs, as the generated tables' are (the
// executable's own), since ReleasePages lets their pages go.
std::size_t RegisterEmbeddedEntries(const EmbeddedEntry* entries, std::size_t count);

// Registers the game's generated Data/ tree. The build generates this function into the
// executable (library quillmere_embedded); programs built without the tree get one that
// registers nothing. Safe to call twice.
void RegisterEmbeddedData();

}  // namespace platform
