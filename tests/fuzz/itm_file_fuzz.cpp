// The item table readers (stream and memory image) over any bytes: whatever the record total
// says, they read what is there and stop past the end. Every record goes into `itemmap` under
// its name, a later one replacing an earlier one, and into its type's map with one more on that
// type's counter; so a name read twice with two types stays in both typed maps, and the checks
// are made against the records as read, not against the maps' sizes.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/base/globals.h"
#include "game/model/catalogues.h"
#include "platform/fake/fake_embedded.h"
#include "platform/stream.h"

namespace {

constexpr int kItemTypes = 4;

struct Record {
    std::string name;
    std::uint16_t type = 0;
};

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The records as the file holds them, by the item layout: name, four description lines, icon,
// type, value, largest count, ten statistics, large picture. Only the name and type matter here.
std::vector<Record> RecordsIn(const std::uint8_t* data, std::size_t size) {
    platform::BufferStream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<Record> records;
    const std::int32_t total = in.ReadInt();
    for (std::int32_t i = 0; i < total; ++i) {
        Record record;
        record.name = in.ReadString16();
        for (int line = 0; line < 4; ++line) in.ReadString16();
        in.ReadString16();
        record.type = in.ReadShort();
        for (int field = 0; field < 2 + 10; ++field) in.ReadInt();
        in.ReadString16();
        records.push_back(record);
        if (in.EndReached()) break;
    }
    return records;
}

std::array<std::int32_t, kItemTypes> Counters(const TITM_FILE& reader) {
    return {reader.total_questitems, reader.total_equipitems, reader.total_consumeitems, reader.total_miscitems};
}

std::array<const TItemMap*, kItemTypes> TypedMaps() {
    return {questitemmap.get(), equipitemmap.get(), consumeitemmap.get(), miscitemmap.get()};
}

// What one read must leave: the last record of each name in `itemmap` and in its type's map,
// and each counter grown by the records of its type.
void CheckRead(const std::vector<Record>& records, const TITM_FILE& reader,
               const std::array<std::int32_t, kItemTypes>& before) {
    std::map<std::string, std::uint16_t> last;
    std::array<std::int32_t, kItemTypes> read{};
    for (const Record& record : records) {
        last[record.name] = record.type;
        if (record.type < kItemTypes) ++read[record.type];
    }
    Check(itemmap->size() == last.size());
    for (const auto& [name, type] : last) {
        const auto found = itemmap->find(name);
        Check(found != itemmap->end() && found->second->itemtype == type);
        if (type < kItemTypes) Check(TypedMaps()[type]->at(name) == found->second);
    }
    const auto after = Counters(reader);
    for (int type = 0; type < kItemTypes; ++type) {
        Check(after[type] - before[type] == read[type]);
        for (const auto& [name, item] : *TypedMaps()[type]) Check(last.count(name) == 1 && item->itemtype == type);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ErrorsInGame = 0;
    platform::ScopedEmbeddedFiles files;
    files.Add("Data/itm files/fuzz.itm", std::string(reinterpret_cast<const char*>(data), size));
    CreateCatalogues();
    const std::vector<Record> records = RecordsIn(data, size);
    TITM_FILE reader;
    reader.itm_addy = "incbin::Data/itm files/fuzz.itm";
    reader.LoadItmFile();
    CheckRead(records, reader, {});
    // Past 64 KiB the memory image's cursor wraps, so only smaller images must read the same.
    if (size >= 65536) return 0;
    const auto before = Counters(reader);
    reader.LoadItmBinaryFile();
    CheckRead(records, reader, before);
    return 0;
}
