#pragma once
// Named integer values read from NAME=value lines, kept in the order they were added.
#include <list>
#include <memory>
#include <string>

class TValue {
public:
    std::string name;
    int value = 0;

    static std::shared_ptr<TValue> Create(const std::string& name, int value);
    // Writes name=value to standard output.
    int PrintValue() const;
};

class TValueList {
public:
    std::list<std::shared_ptr<TValue>> Items;

    static std::shared_ptr<TValueList> Create(const std::string& file);

    int AddTValue(const std::shared_ptr<TValue>& value);
    std::shared_ptr<TValue> AddValue(const std::string& name, int value);
    // Counted from 0 in list order; none past the end.
    std::shared_ptr<TValue> GetValueByIndex(int index) const;
    // The first entry of that exact name; none when there is no such entry.
    std::shared_ptr<TValue> GetValueByName(const std::string& name) const;
    int PrintList() const;
    // Appends one entry per line of the file at the path as given; a missing file is fatal.
    // The name is the text before the first "=", the value the text after it read as an
    // integer (no digits give 0); a line without "=" is all name.
    int Read(const std::string& file);
};
