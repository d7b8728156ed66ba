// The page readers (stream and memory image) over any bytes, and a page written back by the
// writer reads as the same page, but for its two picture names: the reader keeps only the bare
// file name of each (no folder, no extension), so "a.b.png" reads as "a.b" and then as "a".
#include <cstdint>
#include <string>

#include "framework/base/text_helpers.h"
#include "game/model/dif_file.h"
#include "platform/fake/fake_embedded.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/dif files/fuzz.dif", std::string(reinterpret_cast<const char*>(data), size));
    auto page = TDIF_File::LoadDifFile("some\\folder/fuzz.dif");
    auto from_memory = TDIF_File::LoadDifBinaryFile("fuzz.dif");
    // Bytes shorter than a page are refused by both readers alike (the memory reader's 16-bit
    // cursor only covers smaller images).
    if (size < 65536 && !page != !from_memory) __builtin_trap();
    if (!page || !from_memory) return 0;
    platform::BufferStream written;
    page->WriteDifStream(written);
    if (size < 65536) {
        platform::BufferStream other;
        from_memory->WriteDifStream(other);
        if (other.Bytes() != written.Bytes()) __builtin_trap();
    }
    files.Add("Data/dif files/again.dif", written.Bytes());
    auto again = TDIF_File::LoadDifFile("again.dif");
    if (!again || again->Speaker_addy != BareFileName(page->Speaker_addy) ||
        again->supportgraphic_addy != BareFileName(page->supportgraphic_addy)) {
        __builtin_trap();
    }
    again->Speaker_addy = page->Speaker_addy;
    again->supportgraphic_addy = page->supportgraphic_addy;
    platform::BufferStream rewritten;
    again->WriteDifStream(rewritten);
    if (rewritten.Bytes() != written.Bytes()) __builtin_trap();
    auto copy = CopyDialog(again);
    if (!copy || !copy->crossfadeaddy.empty()) __builtin_trap();
    return 0;
}
