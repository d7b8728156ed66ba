// Restarting the program once so that the C library backs large allocations with transparent
// huge pages (see system.h).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <gnu/libc-version.h>
#endif

#include "platform/system.h"

namespace platform {
namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kHugePages = "glibc.malloc.hugetlb=1";

// The library reads the setting from glibc 2.35 on; older ones would restart for nothing.
bool LibraryKnowsTheSetting() {
#if defined(__GLIBC__)
    int major = 0, minor = 0;
    if (std::sscanf(gnu_get_libc_version(), "%d.%d", &major, &minor) != 2) return false;
    return major > 2 || (major == 2 && minor >= 35);
#else
    return false;
#endif
}

// "[never]" switches huge pages off whatever a program asks.
bool KernelOffersHugePages() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(in, modes);
    return !modes.empty() && modes.find("[never]") == std::string::npos;
}

}  // namespace

void RestartWithHugePageAllocations(char** argv) {
    const char* tunables = std::getenv(kTunables);
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb")) return;
    if (!argv || !argv[0] || !LibraryKnowsTheSetting() || !KernelOffersHugePages()) return;
    std::string value = tunables && *tunables ? std::string(tunables) + ":" + kHugePages : kHugePages;
    if (setenv(kTunables, value.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Could not restart: go on as we are, without the setting claimed.
    if (tunables) {
        setenv(kTunables, tunables, 1);
    } else {
        unsetenv(kTunables);
    }
}

}  // namespace platform
