// The file side of the operating-system services: folders, atomic writes, the executable's
// own path. (The single-instance lock is in instance_lock.cpp.)
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/system.h"

namespace platform {
namespace {

// "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".", so the result can always be opened
// as a folder path and is not empty.
std::string ParentOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Best effort: makes a finished rename survive a power cut on file systems that need it.
void SyncFolder(const std::string& folder) {
    // A rename is an entry in the folder, so the folder itself has to be flushed. Errors are
    // dropped because the file is already in place by now.
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// What tests make the disk refuse: a file, or every file below a folder ending in "/".
struct Refusal {
    std::string target;
    WriteFailure step = WriteFailure::None;
};
// One setting for the whole process, made on first use. RefuseWrites replaces it and
// RefusedWriteStep reads it; there is no lock around either.
Refusal& RefusedWrites() {
    static Refusal refusal;
    return refusal;
}

// write may take fewer bytes than asked, so the loop moves on by what was taken. An interrupted
// call is tried again, and empty input succeeds without a write.
bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the bytes to the open temporary file, flushes it to the disk, closes it and renames it
// over `path`; an existing file's mode is kept. On any failure the temporary file goes.
bool ReplaceThroughTemporary(int fd, const std::string& temp, const std::string& path, const std::string& bytes) {
    struct stat old;
    // The temporary file is created with mode 0600, so without this a replaced 0644 file would end
    // up 0600. The mask drops the file type bits. A new file has no old mode to copy and keeps the
    // temporary's.
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
    const WriteFailure refused = RefusedWriteStep(path);
    bool ok = false;
    if (refused == WriteFailure::Write) {
        // A full disk takes part of the bytes before it refuses the rest.
        WriteAll(fd, bytes.substr(0, bytes.size() / 2));
    } else {
        ok = WriteAll(fd, bytes);
    }
    // The flush must come before the rename; otherwise a power cut could leave the final name on a
    // file whose bytes never reached the disk.
    ok = ok && refused != WriteFailure::Flush && fsync(fd) == 0;
    // close stands on the left so that it runs even after a failed write; swapping the operands
    // would leak the descriptor.
    ok = (close(fd) == 0) && ok;
    if (ok) ok = refused != WriteFailure::Rename && std::rename(temp.c_str(), path.c_str()) == 0;
    // Up to a successful rename `path` has not been touched, so a failure leaves the old file as
    // it was.
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    SyncFolder(ParentOf(path));
    return true;
}

}  // namespace

std::string DataHomeFolder() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules ask.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        // The password database is asked only when HOME is unset or not absolute.
        home = pw->pw_dir;
    }
    if (home.empty()) return "";
    // Comes after the empty check on purpose: a home of "/" shrinks to "" here and still gives
    // "/.local/share".
    if (home.back() == '/') home.pop_back();
    return home + "/.local/share";
}

// Returns a path ending in "/" once the folder exists, or "" when there is no home or it can't be
// created. An empty part is skipped: "/data" with "" and "Game" gives "/data/Game/".
std::string SharedDataFolder(const std::string& company, const std::string& product) {
    std::string folder = DataHomeFolder();
    if (folder.empty()) return "";
    for (const std::string* part : {&company, &product}) {
        if (part->empty()) continue;
        if (folder.back() != '/') folder += '/';
        folder += *part;
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!CreateFolder(folder, true)) return "";
    return folder + "/";
}

bool CreateFolder(const std::string& path, bool private_to_user) {
    if (path.empty()) return false;
    const mode_t mode = private_to_user ? 0700 : 0755;
    // Walk the path from its start so every missing parent is made with the same mode.
    for (std::size_t at = 1; at <= path.size(); ++at) {
        // Stops at each slash and at the end: "/a/b" makes "/a", then "/a/b". Starting at 1 passes
        // over a leading slash.
        if (at != path.size() && path[at] != '/') continue;
        std::string prefix = path.substr(0, at);
        // Doubled or trailing slashes give a prefix ending in "/", whose folder was already
        // handled one step earlier.
        if (prefix.empty() || prefix.back() == '/') continue;
        // A folder that already exists is accepted and keeps its own mode.
        if (mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST) return false;
    }
    // mkdir reports EEXIST for a plain file as well, so the last word is whether a folder is
    // really there.
    return FolderExists(path);
}

bool FolderExists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DiskFileExists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DeleteDiskFile(const std::string& path) { return !path.empty() && unlink(path.c_str()) == 0; }

// An existing `to` is replaced. The rename fails when the two paths are on different file systems.
bool RenameDiskFile(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && std::rename(from.c_str(), to.c_str()) == 0;
}

// A folder that can't be opened gives the same empty list as an empty one.
std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    DIR* dir = opendir(path.c_str());
    if (!dir) return names;
    while (const dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    closedir(dir);
    // readdir promises no order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void RefuseWrites(const std::string& target, WriteFailure step) {
    // An empty target always stores None, which is what lets RefusedWriteStep call target.back()
    // without checking for an empty string.
    RefusedWrites() = {target, target.empty() ? WriteFailure::None : step};
}

WriteFailure RefusedWriteStep(const std::string& path) {
    const Refusal& refusal = RefusedWrites();
    if (refusal.step == WriteFailure::None) return WriteFailure::None;
    const std::string& target = refusal.target;
    // The trailing slash is part of the comparison: "/d/" covers "/d/x" but not "/dx/y".
    const bool below = target.back() == '/' && path.compare(0, target.size(), target) == 0;
    return below || path == target ? refusal.step : WriteFailure::None;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    if (path.empty() || path.back() == '/') return false;
    if (RefusedWriteStep(path) == WriteFailure::Create) return false;
    // The temporary file sits beside the target, so the rename stays within one folder. mkostemp
    // writes the chosen name back into tmp.
    std::string tmp = path + ".XXXXXX";
    int fd = mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    return ReplaceThroughTemporary(fd, tmp, path, bytes);
}

bool WriteFileThrough(const std::string& temp_path, const std::string& path, const std::string& bytes) {
    // Equal paths are refused because opening the temporary file truncates it, which would destroy
    // the old content before the new is written.
    if (temp_path.empty() || path.empty() || temp_path == path) return false;
    if (RefusedWriteStep(path) == WriteFailure::Create) return false;
    int fd = open(temp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    return ReplaceThroughTemporary(fd, temp_path, path, bytes);
}

// Takes "save.dat.a1B2c3" back to "save.dat" and deletes the file only if that ends in one of the
// extensions. Must not run while a write is under way in the folder, since its live temporary file
// looks the same.
int RemoveAtomicWriteLeftovers(const std::string& folder, const std::vector<std::string>& extensions) {
    // ".XXXXXX": a point and the six letters or digits mkostemp puts in.
    constexpr std::size_t kTempSuffix = 7;
    const auto temp_suffix = [](const std::string& name) {
        if (name.size() <= kTempSuffix || name[name.size() - kTempSuffix] != '.') return false;
        return std::all_of(name.end() - (kTempSuffix - 1), name.end(),
                           [](unsigned char c) { return std::isalnum(c) != 0; });
    };
    std::string base = folder;
    if (!base.empty() && base.back() != '/') base += '/';
    int removed = 0;
    for (const std::string& name : ListFolder(folder)) {
        if (!temp_suffix(name)) continue;
        const std::string target = name.substr(0, name.size() - kTempSuffix);
        const bool ours = std::any_of(extensions.begin(), extensions.end(), [&](const std::string& ext) {
            // Strictly longer, so a name that is nothing but the extension does not match.
            return target.size() > ext.size() && target.compare(target.size() - ext.size(), ext.size(), ext) == 0;
        });
        if (ours && DiskFileExists(base + name) && DeleteDiskFile(base + name)) ++removed;
    }
    return removed;
}

std::string ExecutableFolder() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    // readlink adds no terminating zero, so the string is built from the returned length.
    std::string exe(buf, static_cast<std::size_t>(n));
    std::string parent = ParentOf(exe);
    return parent == "/" ? parent : parent + "/";
}

std::string ExecutableName() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    std::string name(buf, static_cast<std::size_t>(n));
    name = name.substr(name.find_last_of('/') + 1);
    std::size_t dot = name.find_last_of('.');
    // Cuts only the last extension, "tool.v1.bin" becoming "tool.v1"; a name whose only dot comes
    // first stays whole.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace platform
