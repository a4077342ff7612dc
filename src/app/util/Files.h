#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velko {

/// Throws a `DataError` that names the file.
std::string readFile(const std::filesystem::path& file);

/// Leaves either the old content or the new, whenever the process or the machine stops. Only the user may
/// read the file. Returns whether the new content was written.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

/// Renames a damaged file to NAME.damaged-N, keeping those set aside before, for the user's eyes only.
/// Returns the new name, or nothing where it could not.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file);

}  // namespace velko
