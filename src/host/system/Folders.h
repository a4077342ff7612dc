#pragma once

#include <filesystem>

namespace velko::host {

/// The baked assets, found from where the program is: in a build folder as in an installed tree.
std::filesystem::path assetFolder();

/// The modules that are loaded on demand, found likewise.
std::filesystem::path moduleFolder();

/// Where the user's data lives by the XDG convention. Throws when the user has no home.
std::filesystem::path defaultStorageFolder();

/// Makes a missing storage folder, and closes it to everyone but the user. Throws when it cannot be made.
void makeStorageFolder(const std::filesystem::path& folder);

}  // namespace velko::host
