#pragma once

#include "bake/Files.h"

namespace velko::bake {

/// Makes a folder if need be, and waits until no other process holds a lock on it.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace velko::bake
