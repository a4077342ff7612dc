/*
 * Reads, writes and lists files for the rest of the baker. Failure to open a file or to write it
 * becomes an exception that names the file, while listing a folder that does not exist gives an
 * empty list.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace velko::bake {
namespace {

std::vector<fs::path> entriesIn(const fs::path& folder, fs::file_type type) {
    std::vector<fs::path> entries;
    if (!fs::is_directory(folder)) return entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Hidden entries are passed over, which also keeps the ledger's own file out of its sweep.
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (!hidden && entry.status().type() == type) entries.push_back(entry.path());
    }
    // The directory iterator promises no order; sorting makes jobs and messages come out alike on
    // each run.
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
    // A bare file name has no parent, and there is no folder to make.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a full disk as an error; the stream's destructor would swallow it.
    if (!(stream << content).flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    return entriesIn(folder, fs::file_type::regular);
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    auto files = filesIn(folder);
    std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
    return files;
}

std::vector<fs::path> foldersIn(const fs::path& folder) {
    return entriesIn(folder, fs::file_type::directory);
}

}  // namespace velko::bake
