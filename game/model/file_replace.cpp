/*
 * Guards and performs the writing of data files: SaveDataFile asks first, collects the content in
 * memory, then hands the bytes over in one piece.
 */
#include "game/model/file_replace.h"

#include <stdexcept>

#include "framework/base/text_helpers.h"
#include "platform/system.h"

std::function<bool(const std::string& question)> ConfirmFileReplace;

bool MayWriteDataFile(const std::string& path) {
    if (!platform::DiskFileExists(path) || !ConfirmFileReplace) return true;
    return ConfirmFileReplace(BareFileName(path) + " already exists. Do you wish to replace it?");
}

bool WriteDataFile(const std::string& path, const std::string& bytes) {
    return platform::WriteFileAtomically(path, bytes);
}

int SaveDataFile(const std::string& path, const std::function<void(platform::Stream&)>& write, const char* failure) {
    if (!MayWriteDataFile(path)) return -1;
    // Filling a buffer first means that an exception from `write` leaves the existing file
    // untouched.
    platform::BufferStream bytes;
    write(bytes);
    if (!WriteDataFile(path, bytes.Bytes())) throw std::runtime_error(failure);
    return 0;
}
