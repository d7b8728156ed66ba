#pragma once
// The task table file (".tsk"): its reader, which fills basictaskmap, and its writer.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/stream.h"

class TTSK_File {
public:
    virtual ~TTSK_File() = default;

    std::int32_t total_tasks = 0;
    std::string task_addy;

    // Replaces basictaskmap by the records of the file task_addy (later equal names win). A
    // file that cannot be opened is fatal ("Error loading file " + path).
    virtual int LoadTskFile();
    // The same from the memory image of the embedded file task_addy.
    int LoadBinaryTaskFile();
    // Writes total_tasks and the tasks of basictaskmap in name order to `path` (task_addy
    // when empty). An existing file is replaced only when ConfirmFileReplace agrees (-1 when
    // it does not); a file that cannot be written throws "Failed to create .tsk file.".
    int SaveTskFile(const std::string& path);
    // The file's bytes, as SaveTskFile writes them.
    void WriteTskStream(platform::Stream& stream);

private:
    template <typename Reader>
    void ReadTasks(Reader& reader);
};

extern std::shared_ptr<TTSK_File> TskFile;
