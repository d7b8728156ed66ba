// The item table readers (stream and memory image) over any bytes: whatever the record total
// says, they read what is there, stop past the end and fill the catalogues consistently.
#include <cstdint>
#include <string>

#include "framework/base/globals.h"
#include "game/model/catalogues.h"
#include "platform/fake/fake_embedded.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ErrorsInGame = 0;
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/itm files/fuzz.itm", std::string(reinterpret_cast<const char*>(data), size));
    CreateCatalogues();
    TITM_FILE reader;
    reader.itm_addy = "incbin::Data/itm files/fuzz.itm";
    reader.LoadItmFile();
    const std::size_t from_stream = itemmap->size();
    if (questitemmap->size() + equipitemmap->size() + consumeitemmap->size() + miscitemmap->size() > from_stream) {
        __builtin_trap();
    }
    reader.LoadItmBinaryFile();
    // Past 64 KiB the memory image's cursor wraps, so only smaller images must agree.
    if (size < 65536 && itemmap->size() != from_stream) __builtin_trap();
    return 0;
}
