#pragma once
// A path in the system's temporary folder for one test's files, named after the process too:
// several runs of the suite (the sanitizer build, other checkouts) share one machine.
#include <filesystem>
#include <string>

#include <unistd.h>

inline std::filesystem::path ScratchPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("quillmere_" + std::to_string(::getpid()) + "_" + name);
}
