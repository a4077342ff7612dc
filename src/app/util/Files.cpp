/*
 * Reads and replaces whole files, and finds out where small files can be kept when the usual
 * folder takes none. Replacing goes through a draft next to the target, which takes the target's
 * name only once its content is on the disk. Failures come back as return values, except in
 * reading, which throws.
 */
#include "app/util/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/assets/DataError.h"

namespace velko {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file.string() + ": cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool replaceFile(const fs::path& file, std::string_view content) {
    // In the same folder, hence on the same file system, where `rename` swaps the files in one
    // step.
    const std::string draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    // A short write counts as a failure. The flush comes before the rename, so that the name does
    // not pass to content that is still only in memory.
    const bool written =
        write(descriptor, content.data(), content.size()) == std::ssize(content) && fsync(descriptor) == 0;
    // `close` stands first so that it runs even after a failed write.
    if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

std::vector<fs::path> spareFolders() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // An unset, empty or relative variable counts as missing.
        return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
    };
    std::vector<fs::path> folders;
    if (const fs::path runtime = variable("XDG_RUNTIME_DIR"); !runtime.empty())
        folders.push_back(runtime / "velkoqz");
    if (const fs::path cache = variable("XDG_CACHE_HOME"); !cache.empty()) {
        folders.push_back(cache / "velkoqz");
    } else if (const fs::path home = variable("HOME"); !home.empty()) {
        folders.push_back(home / ".cache" / "velkoqz");
    }
    // All users share this place, so the user's number keeps their folders apart.
    folders.push_back("/dev/shm/velkoqz-" + std::to_string(geteuid()));
    return folders;
}

bool makePrivateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    // An existing folder is accepted here and has to pass the checks below.
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
    struct stat status {};
    // `lstat` does not follow a symbolic link, so a link to some folder is turned down as no
    // folder.
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return false;
    return (status.st_mode & (S_IRWXG | S_IRWXO)) == 0 || chmod(folder.c_str(), S_IRWXU) == 0;
}

namespace {

/// As much as a play and its badge take, so that a disk with less room than that counts as full.
constexpr std::size_t PROBE_BYTES = 16 * 1024;

NoWrites kindOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return NoWrites::full;
        case EROFS:
        case EACCES:
        case EPERM: return NoWrites::readOnly;
        default: return NoWrites::refused;
    }
}

}  // namespace

NoWrites whyNoWrites(const fs::path& folder) {
    std::string name = (folder / ".write-test-XXXXXX").string();
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) return kindOf(errno);
    const std::string bytes(PROBE_BYTES, '\0');
    int error = 0;
    // A short write sets no error number, so a 0 left here afterwards is taken to mean a full
    // disk.
    errno = 0;
    if (write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        fsync(descriptor) != 0)
        error = errno == 0 ? ENOSPC : errno;
    // The error is already kept in `error`, as these calls may change `errno`.
    close(descriptor);
    unlink(name.c_str());
    return error == 0 ? NoWrites::none : kindOf(error);
}

}  // namespace velko
