#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace velko::storage {

/// The table in which a store keeps which reader of damaged files read each file set aside beside it, by its
/// name and size, and how many rows it gave back. Made with the store's own tables; its shape is no other
/// table's, so that its pages are told apart from theirs when the file's list of tables is damaged.
extern const char* const SET_ASIDE_TABLE;

/// What the files set aside beside a store gave back at one start.
struct Recovered {
    /// Rows given back, by table.
    std::map<std::string, int> kept;
    /// Files whose rows could not be written; they are read again at the next start.
    int unread = 0;
};

/// Renames a damaged file to NAME.damaged-N, keeping those set aside before, for the user's eyes only.
/// Returns the new name, or nothing where it could not.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);

/// Salvages into `store` each file set aside beside `file` (NAME.damaged-N) that no reader as new as this one
/// has read whole, the newest first, since the first copy of a row is the one kept and a newer file may say
/// which older ones were read before it was damaged. A file whose rows could not be written is read again at
/// the next start; one that was read is not, so that what was deleted since stays deleted. A file removed
/// since is forgotten. Where `store` takes no writes, every file that waits counts as unread.
Recovered readSetAside(sqlite3& store, const std::filesystem::path& file);

}  // namespace velko::storage
