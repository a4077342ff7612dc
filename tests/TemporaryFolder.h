/*
 * Makes a uniquely named folder under the system's temporary directory, through which tests write
 * and read files by relative name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velko {

/// A fresh folder that is deleted, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "velkoqz-XXXXXX";
        // `mkdtemp` replaces the six X's in place, so `pattern` holds the real name only after
        // this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        _path = pattern;
    }
    // A copy would delete the folder while the other still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& path() const { return _path; }

    /// Returns the file's path.
    std::filesystem::path write(const std::string& name, std::string_view contents) const {
        // Lets `name` hold subfolders, as in "a/b.txt".
        std::filesystem::create_directories((_path / name).parent_path());
        // The temporary stream closes as this statement ends, so the contents are written out
        // before the path is returned.
        std::ofstream(_path / name, std::ios::binary) << contents;
        return _path / name;
    }
    std::string read(const std::string& name) const {
        std::ostringstream contents;
        // A file that is missing reads as an empty string, just as an empty one does.
        contents << std::ifstream(_path / name, std::ios::binary).rdbuf();
        return contents.str();
    }

private:
    std::filesystem::path _path;
};

}  // namespace velko
