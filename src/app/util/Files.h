#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velko {

/// Throws a `DataError` that names the file.
std::string readFile(const std::filesystem::path& file);

/// Leaves either the old content or the new, whenever the process or the machine stops. Only the user may
/// read the file. Returns whether the new content was written.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

/// Folders outside the storage folder where a small file can be kept while that takes none, best first: the
/// user's runtime folder (in memory, until the user logs out), the user's cache, and shared memory (until the
/// machine restarts). They may not exist yet.
std::vector<std::filesystem::path> spareFolders();

/// Why a folder takes no files now, found by writing one.
enum class NoWrites {
    none,
    /// Its disk has no room left.
    full,
    /// It may be read but not written: the disk is mounted so, or the folder is not the user's to write.
    readOnly,
    /// Anything else, such as a limit on the size of the files this process may write.
    refused,
};
NoWrites whyNoWrites(const std::filesystem::path& folder);

/// Makes a folder that only the user may enter, where it is missing. Returns whether the folder is the user's
/// own and closed to others: in shared memory another user could have made it first.
bool makePrivateFolder(const std::filesystem::path& folder);

}  // namespace velko
