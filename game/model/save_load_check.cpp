/*
 * Turns each noted value into text and files it under its name, with a type word and a running
 * number, in one of two maps. The AddSave and AddLoad methods differ only in the map they fill, so
 * a matching pair of calls made at the same position leaves equal entries. The comparison makes
 * sense once both sides have noted everything, since a name still absent from one map counts as a
 * difference.
 */
#include "game/model/save_load_check.h"

#include <sstream>

#include "platform/trace.h"

namespace {

// A stream prints six significant digits by default, so floats that differ only beyond those
// compare as equal: 0.1234567 and 0.1234568 both become 0.123457.
std::string FloatText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

int Note(std::map<std::string, TSaveLoadCheck::Entry>& side, const std::string& name, const char* type,
         std::string value) {
    // Taken before the insertion below can grow the map, so the first name gets 0. A repeated name
    // replaces its earlier entry and is numbered by the current size.
    const int order = static_cast<int>(side.size());
    side[name] = TSaveLoadCheck::Entry{order, type, std::move(value)};
    return 0;
}

}  // namespace

int TSaveLoadCheck::AddSaveByte(const std::string& name, std::uint8_t value) {
    return Note(saved, name, "byte", std::to_string(value));
}
int TSaveLoadCheck::AddSaveShort(const std::string& name, std::uint16_t value) {
    return Note(saved, name, "short", std::to_string(value));
}
int TSaveLoadCheck::AddSaveInt(const std::string& name, std::int32_t value) {
    return Note(saved, name, "int", std::to_string(value));
}
int TSaveLoadCheck::AddSaveFloat(const std::string& name, float value) {
    return Note(saved, name, "float", FloatText(value));
}
int TSaveLoadCheck::AddSaveString(const std::string& name, const std::string& value) {
    return Note(saved, name, "string", value);
}
int TSaveLoadCheck::AddLoadByte(const std::string& name, std::uint8_t value) {
    return Note(loaded, name, "byte", std::to_string(value));
}
int TSaveLoadCheck::AddLoadShort(const std::string& name, std::uint16_t value) {
    return Note(loaded, name, "short", std::to_string(value));
}
int TSaveLoadCheck::AddLoadInt(const std::string& name, std::int32_t value) {
    return Note(loaded, name, "int", std::to_string(value));
}
int TSaveLoadCheck::AddLoadFloat(const std::string& name, float value) {
    return Note(loaded, name, "float", FloatText(value));
}
int TSaveLoadCheck::AddLoadString(const std::string& name, const std::string& value) {
    return Note(loaded, name, "string", value);
}

int TSaveLoadCheck::CheckforIncongruities() const {
    int differences = 0;
    for (const auto& [name, save] : saved) {
        auto found = loaded.find(name);
        if (found == loaded.end()) {
            platform::Trace("TSaveLoadCheck: " + name + " was saved but not loaded.");
            ++differences;
            continue;
        }
        const Entry& load = found->second;
        // One missing name shifts those after it: saved a, b, c and loaded a, c gives two
        // differences, b not loaded and c as number 2 against 1.
        if (save.order != load.order) {
            platform::Trace("TSaveLoadCheck: " + name + " saved as number " + std::to_string(save.order) +
                            ", loaded as number " + std::to_string(load.order) + ".");
            ++differences;
        }
        // Type and value together count once. A byte 5 read back as an int 5 has the same text, so
        // only the type word tells them apart.
        if (save.type != load.type || save.value != load.value) {
            platform::Trace("TSaveLoadCheck: " + name + " saved as " + save.type + " " + save.value + ", loaded as " +
                            load.type + " " + load.value + ".");
            ++differences;
        }
    }
    for (const auto& [name, load] : loaded) {
        if (!saved.count(name)) {
            platform::Trace("TSaveLoadCheck: " + name + " was loaded but not saved.");
            ++differences;
        }
    }
    return differences;
}
