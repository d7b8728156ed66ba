#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system.h"
#include "platform/trace.h"

namespace platform {

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::Acquire(const std::string& name, const std::string& folder_in) {
    if (Held()) return true;
    // The name becomes one file name: no folder can be slipped in through it.
    std::string file = name.empty() ? "instance" : name;
    for (char& c : file)
        if (c == '/') c = '_';
    file += ".lock";

    std::string folder = folder_in;
    if (folder.empty() || (!FolderExists(folder) && !CreateFolder(folder, true))) {
        Trace("InstanceLock: no folder for the lock file, running unguarded");
        return true;
    }
    if (folder.back() != '/') folder += '/';
    path_ = folder + file;

    int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Trace("InstanceLock: cannot open " + path_ + ": " + std::strerror(errno) + ", running unguarded");
        return true;
    }
    int r;
    do {
        r = flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        int err = errno;
        close(fd);
        if (err == EWOULDBLOCK) return false;
        Trace("InstanceLock: cannot lock " + path_ + ": " + std::strerror(err) + ", running unguarded");
        return true;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::Release() {
    // The file stays: removing it could let a third process lock a fresh file while a second
    // one still waits on the old one.
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace platform
