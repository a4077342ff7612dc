#include "backend/Outbox.h"

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <vector>

namespace velko::backend {
namespace {

namespace fs = std::filesystem;

constexpr const char* MESSAGE_PREFIX = "password-reset-";

/// By way of a draft, so that a full disk or a killed process leaves the old message whole. A message holds a
/// link that sets a password: only the user reads it, even where the folder was made open to others.
void write(const fs::path& file, const std::string& text) {
    const fs::path draft = file.parent_path() / ".draft";
    std::ofstream out(draft);
    std::error_code denied;
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, denied);
    if (denied || !(out << text << std::flush))
        throw std::runtime_error(file.string() + ": cannot be written");
    out.close();
    fs::rename(draft, file);
}

void relink(const fs::path& file, const std::string& baseUrl) {
    static const std::regex BASE_URL(R"(http://127\.0\.0\.1:\d+/([0-9a-f]+/)?)");
    std::ostringstream message;
    message << std::ifstream(file).rdbuf();
    write(file, std::regex_replace(message.str(), BASE_URL, baseUrl));
}

}  // namespace

Outbox::Outbox(fs::path folder, const std::string& baseUrl) : _folder(std::move(folder)) {
    try {
        fs::create_directories(_folder);
        fs::permissions(_folder, fs::perms::owner_all);
        // Listed first: a file that is replaced during the walk may be met again.
        for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(_folder), {})) {
            if (file.filename().string().starts_with(MESSAGE_PREFIX)) relink(file, baseUrl);
        }
    } catch (const std::runtime_error& error) {
        // Only password resets need the outbox; that is no reason to keep a child from playing.
        std::cerr << "velkoqz: " << error.what() << '\n';
    }
}

void Outbox::put(int64_t account, const std::string& message) {
    write(fileOf(account), message);
}

void Outbox::discard(int64_t account) {
    fs::remove(fileOf(account));
}

fs::path Outbox::fileOf(int64_t account) const {
    return _folder / (MESSAGE_PREFIX + std::to_string(account) + ".txt");
}

}  // namespace velko::backend
