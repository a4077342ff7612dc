#include "host/system/Folders.h"

#include <cstdlib>
#include <iostream>

#include "host/HostError.h"

namespace velko::host {
namespace {

namespace fs = std::filesystem;

constexpr const char* NAME = "velkoqz";

fs::path treeRoot() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path assetFolder() {
    return treeRoot() / "share" / NAME;
}

fs::path moduleFolder() {
    return treeRoot() / "lib" / NAME;
}

fs::path defaultStorageFolder() {
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / NAME;
    if (const fs::path home = pathFromEnvironment("HOME"); home.is_absolute())
        return home / ".local/share" / NAME;
    throw HostError("HOME is not set; name a folder with --storage");
}

// A folder that an earlier version made, or that the user named, is closed to others as well. Where that
// cannot be done the folder is still used, as it was before.
void makeStorageFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw HostError("cannot make the storage folder " + folder.string() + ": " + error.message());
    fs::permissions(folder, fs::perms::owner_all, error);
    if (error) std::clog << "velkoqz: others may read " << folder.string() << ": " << error.message() << '\n';
}

}  // namespace velko::host
