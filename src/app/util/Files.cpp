#include "app/util/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/assets/DataError.h"

namespace velko {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file.string() + ": cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool replaceFile(const fs::path& file, std::string_view content) {
    const std::string draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    const bool written =
        write(descriptor, content.data(), content.size()) == std::ssize(content) && fsync(descriptor) == 0;
    if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

std::optional<fs::path> setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = file.string() + ".damaged-" + std::to_string(++number);
    } while (fs::exists(aside, error));
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    // A file of an earlier version may have been open to others.
    fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, error);
    std::clog << "velkoqz: a damaged file was set aside as " << aside.string() << '\n';
    return aside;
}

}  // namespace velko
