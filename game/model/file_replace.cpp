#include "game/model/file_replace.h"

#include "framework/shell/game_image.h"
#include "platform/system.h"

std::function<bool(const std::string& question)> ConfirmFileReplace;

bool MayWriteDataFile(const std::string& path) {
    if (!platform::DiskFileExists(path) || !ConfirmFileReplace) return true;
    return ConfirmFileReplace(BareFileName(path) + " already exists. Do you wish to replace it?");
}

bool WriteDataFile(const std::string& path, const std::string& bytes) {
    return platform::WriteFileAtomically(path, bytes);
}
