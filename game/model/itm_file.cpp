/*
 * Reads and writes the item table, with one routine, TransferItem, defining the record for both
 * directions. Loading goes through ReadItems whether the bytes come from a file or from memory,
 * and files each item in itemmap and, by type, in one of four further maps that share the same
 * object.
 */
#include "game/model/itm_file.h"

#include "framework/base/error_log.h"
#include "framework/base/text_helpers.h"
#include "game/model/catalogues.h"
#include "game/model/file_replace.h"
#include "game/model/record_io.h"

std::shared_ptr<TITM_FILE> ItmFile;

namespace {

// The item record in file order.
template <typename Io, typename Item>
void TransferItem(Io& io, Item& item) {
    // The order of these calls is the file layout, so moving or adding one changes reader and
    // writer together. The fields count and saleschance are not stored.
    io.Text(item.name);
    for (auto& line : item.description) io.Text(line);
    io.Text(item.iconaddy);
    io.Short(item.itemtype);
    io.Int(item.value, Coded::ItemValue);
    io.Int(item.maxcount, Coded::ItemMaxCount);
    for (auto& stat : item.Stat) io.Int(stat, Coded::ItemStat);
    io.Text(item.largegraphicaddy);
}

}  // namespace

template <typename Reader>
void TITM_FILE::ReadItems(Reader& reader) {
    reader.Int(total_items);
    itemmap = std::make_shared<TItemMap>();
    questitemmap = std::make_shared<TItemMap>();
    equipitemmap = std::make_shared<TItemMap>();
    consumeitemmap = std::make_shared<TItemMap>();
    miscitemmap = std::make_shared<TItemMap>();
    for (std::int32_t i = 0; i < total_items; ++i) {
        auto item = std::make_shared<TItem>();
        TransferItem(reader, *item);
        item->iconaddy = BareFileName(item->iconaddy);
        (*itemmap)[item->name] = item;
        switch (item->itemtype) {
            case ITEM_QUEST:
                (*questitemmap)[item->name] = item;
                // Counts records, not map entries: two quest records with one name add 2 here but
                // leave one entry, the later.
                ++total_questitems;
                break;
            case ITEM_EQUIPMENT:
                (*equipitemmap)[item->name] = item;
                ++total_equipitems;
                break;
            case ITEM_CONSUMABLE:
                (*consumeitemmap)[item->name] = item;
                ++total_consumeitems;
                break;
            case ITEM_MISC:
                (*miscitemmap)[item->name] = item;
                ++total_miscitems;
                break;
            // An item of any other type is found only through itemmap.
            default: break;
        }
        // Every later record past the end would read the same empty record again.
        if (reader.PastEnd()) break;
    }
}

int TITM_FILE::LoadItmFile() {
    platform::StreamPtr stream = ReadFileOrDie(itm_addy);
    StreamReader reader(*stream);
    ReadItems(reader);
    stream->Close();
    return 0;
}

int TITM_FILE::LoadItmBinaryFile() {
    // Reading has to start at the beginning of the image, so the cursor is reset before each load.
    MemReadCursor = 0;
    MemImageReader reader(EmbeddedImage(itm_addy));
    ReadItems(reader);
    return 0;
}

void TITM_FILE::WriteItmStream(platform::Stream& stream) {
    StreamWriter writer(stream);
    // This is the stored total, not the size of itemmap; code that adds or removes items must keep
    // the two in step.
    writer.Int(total_items);
    if (itemmap) {
        for (const auto& [name, item] : *itemmap) {
            if (item) TransferItem(writer, static_cast<const TItem&>(*item));
        }
    }
}

int TITM_FILE::SaveItmFile(const std::string& path) {
    return SaveDataFile(
        path.empty() ? itm_addy : path, [this](platform::Stream& out) { WriteItmStream(out); },
        "Failed to create '.itm' file.");
}
