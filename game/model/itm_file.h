#pragma once
// The item table file (".itm"): its reader, which fills the item catalogues, and its writer.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/stream.h"

class TITM_FILE {
public:
    virtual ~TITM_FILE() = default;

    std::int32_t total_items = 0;
    // Per item type; the reader adds to them and never resets them.
    std::int32_t total_questitems = 0;
    std::int32_t total_equipitems = 0;
    std::int32_t total_consumeitems = 0;
    std::int32_t total_miscitems = 0;
    std::string itm_addy;

    // Replaces itemmap and the four type maps by the records of the file itm_addy. A file that
    // cannot be opened is fatal ("Error loading file " + path).
    int LoadItmFile();
    // The same from the memory image of the embedded file itm_addy.
    int LoadItmBinaryFile();
    // Writes total_items and the items of itemmap in name order to `path` (itm_addy when
    // empty). An existing file is replaced only when ConfirmFileReplace agrees (-1 when it
    // does not); a file that cannot be written throws "Failed to create '.itm' file.".
    int SaveItmFile(const std::string& path);
    // The file's bytes, as SaveItmFile writes them.
    void WriteItmStream(platform::Stream& stream);

private:
    // Reads from whichever source; stops after the first record that ran past the end.
    template <typename Reader>
    void ReadItems(Reader& reader);
};

extern std::shared_ptr<TITM_FILE> ItmFile;
