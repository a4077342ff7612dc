#include "app/util/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velko {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // Without a usable folder the application still runs, and there is nothing to protect.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw FolderInUse("another copy is already running on " + folder.string());
    }
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace velko
