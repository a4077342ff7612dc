#include "bake/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velko::bake {

FolderLock::FolderLock(const fs::path& folder) {
    fs::create_directories(folder);
    _descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (_descriptor < 0) throw std::runtime_error(folder.string() + ": cannot be opened");
    flock(_descriptor, LOCK_EX);  // On a file system without locks, baking goes ahead unguarded.
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace velko::bake
