// The task table readers (stream and memory image) over any bytes.
#include <cstdint>
#include <string>

#include "framework/base/globals.h"
#include "game/model/catalogues.h"
#include "platform/fake/fake_embedded.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ErrorsInGame = 0;
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/tsk files/fuzz.tsk", std::string(reinterpret_cast<const char*>(data), size));
    CreateCatalogues();
    TTSK_File reader;
    reader.task_addy = "incbin::Data/tsk files/fuzz.tsk";
    reader.LoadTskFile();
    for (const auto& [name, task] : *basictaskmap) {
        // The doubled days are compared modulo 65536, so a product of 80000 must show up as 14464
        // turns.
        if (task->turnstocomplete != static_cast<std::uint16_t>(2 * task->daystocomplete)) __builtin_trap();
    }
    // Taken before the second reader runs, because both counts come from the same global map.
    const std::size_t from_stream = basictaskmap->size();
    reader.LoadBinaryTaskFile();
    // Inputs of 65536 bytes or more still pass through both readers, but their counts go
    // uncompared.
    if (size < 65536 && basictaskmap->size() != from_stream) __builtin_trap();
    return 0;
}
