#pragma once
// The files compiled into the executable, looked up by their exact "Data/..." name.
#include <cstddef>
#include <map>
#include <string>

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
    const EmbeddedFile* Find(const std::string& name) const;
    std::size_t Count() const { return files_.size(); }
    void Clear();

private:
    std::map<std::string, EmbeddedFile> files_;
};

// Registers the game's generated Data/ tree (written by the build). Safe to call twice.
void RegisterEmbeddedData();

}  // namespace platform
