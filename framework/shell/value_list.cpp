/*
 * Builds a list of named integers from a text file. Create starts with an empty list and Read
 * appends to it through AddValue, so reading a second file adds to the entries of the first.
 * Repeated names are all kept, and a search by name stops at the earliest.
 */
#include "framework/shell/value_list.h"

#include <cstdio>

#include "framework/base/error_log.h"
#include "framework/base/text_helpers.h"

std::shared_ptr<TValue> TValue::Create(const std::string& name, int value) {
    auto entry = std::make_shared<TValue>();
    entry->name = name;
    entry->value = value;
    return entry;
}

int TValue::PrintValue() const {
    std::printf("%s=%d\n", name.c_str(), value);
    return 0;
}

std::shared_ptr<TValueList> TValueList::Create(const std::string& file) {
    auto list = std::make_shared<TValueList>();
    list->Read(file);
    return list;
}

int TValueList::AddTValue(const std::shared_ptr<TValue>& value) {
    Items.push_back(value);
    return 0;
}

std::shared_ptr<TValue> TValueList::AddValue(const std::string& name, int value) {
    auto entry = TValue::Create(name, value);
    AddTValue(entry);
    return entry;
}

std::shared_ptr<TValue> TValueList::GetValueByIndex(int index) const {
    int i = 0;
    // A std::list has no access by index, so the position is counted along. A negative index
    // matches nothing and ends in nullptr.
    for (const auto& entry : Items) {
        if (i == index) return entry;
        ++i;
    }
    return nullptr;
}

std::shared_ptr<TValue> TValueList::GetValueByName(const std::string& name) const {
    for (const auto& entry : Items) {
        if (entry->name == name) return entry;
    }
    return nullptr;
}

int TValueList::PrintList() const {
    for (const auto& entry : Items) entry->PrintValue();
    return 0;
}

int TValueList::Read(const std::string& file) {
    const platform::StreamPtr stream = ReadFileOrDie(file);
    if (!stream) return 0;
    // Ends at the end of the file, so a final line break makes no empty entry.
    while (!stream->Eof()) {
        const std::string line = stream->ReadLine();
        // A line without "=" still makes an entry, with the value 0, and so shifts the index of
        // those after it.
        AddValue(IniLineKey(line), ParseInt(IniLineValue(line)));
    }
    return 0;
}
