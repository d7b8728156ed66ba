#pragma once
// A recorder that checks that a writer and a reader agree: each side notes its values by name
// in the order it handles them, and the differences go to the trace channel. A debugging aid
// that nothing in play creates.
#include <cstdint>
#include <map>
#include <string>

class TSaveLoadCheck {
public:
    struct Entry {
        int order = 0;
        std::string type;
        std::string value;
    };

    std::map<std::string, Entry> saved;
    std::map<std::string, Entry> loaded;

    int AddSaveByte(const std::string& name, std::uint8_t value);
    int AddSaveShort(const std::string& name, std::uint16_t value);
    int AddSaveInt(const std::string& name, std::int32_t value);
    int AddSaveFloat(const std::string& name, float value);
    int AddSaveString(const std::string& name, const std::string& value);
    int AddLoadByte(const std::string& name, std::uint8_t value);
    int AddLoadShort(const std::string& name, std::uint16_t value);
    int AddLoadInt(const std::string& name, std::int32_t value);
    int AddLoadFloat(const std::string& name, float value);
    int AddLoadString(const std::string& name, const std::string& value);
    // Traces every name missing on one side and every order, type or value that differs;
    // returns how many differences it found.
    int CheckforIncongruities() const;
};
