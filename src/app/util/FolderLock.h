#pragma once

#include <filesystem>
#include <stdexcept>

namespace velko {

/// Another copy of the application holds the folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the application out of a folder. It ends with the process, however that ends.
class FolderLock {
public:
    /// Makes the folder if it can. Throws a `FolderInUse` when somebody else holds the lock.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

}  // namespace velko
