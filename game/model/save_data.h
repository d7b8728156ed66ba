#pragma once
// The writer and reader of the saved-game block that rides behind a profile's header.
// Only the record exists so far; its contents come with the saved-game work.
class TSaveData {
public:
    virtual ~TSaveData() = default;
};
