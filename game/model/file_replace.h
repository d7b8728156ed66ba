#pragma once
// The question the data-file writers ask before they replace an existing file.
#include <functional>
#include <string>

#include "platform/stream.h"

// Asked with the text of the question; true replaces the file. When unset, nobody is there to
// ask (a build tool) and the file is replaced.
extern std::function<bool(const std::string& question)> ConfirmFileReplace;

// True when `path` may be written: it does not exist yet, or the question was answered yes.
bool MayWriteDataFile(const std::string& path);
// Writes the bytes atomically; false when the file cannot be created.
bool WriteDataFile(const std::string& path, const std::string& bytes);

// What the data-file writers share: asks before replacing (-1 when declined), writes what
// `write` puts in a stream, and throws `failure` when the file cannot be created. 0 when written.
int SaveDataFile(const std::string& path, const std::function<void(platform::Stream&)>& write, const char* failure);
