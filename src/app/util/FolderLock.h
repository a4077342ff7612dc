#pragma once

#include <filesystem>

namespace velko {

/// Keeps a second copy of the application out of a folder. It ends with the process, however that ends.
class FolderLock {
public:
    /// Makes the folder if it can. Throws a `std::runtime_error` when somebody else holds the lock.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

}  // namespace velko
