#include "backend/Outbox.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace velko::backend {
namespace {

namespace fs = std::filesystem;

constexpr const char* MESSAGE_PREFIX = "password-reset-";

void write(const fs::path& file, const std::string& text) {
    std::ofstream stream(file);
    if (!(stream << text << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

void relink(const fs::path& file, const std::string& baseUrl) {
    static const std::regex BASE_URL(R"(http://127\.0\.0\.1:\d+/([0-9a-f]+/)?)");
    std::ostringstream message;
    message << std::ifstream(file).rdbuf();
    write(file, std::regex_replace(message.str(), BASE_URL, baseUrl));
}

}  // namespace

Outbox::Outbox(fs::path folder, const std::string& baseUrl) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
    fs::permissions(_folder, fs::perms::owner_all);
    for (const fs::path& file : fs::directory_iterator(_folder)) {
        if (file.filename().string().starts_with(MESSAGE_PREFIX)) relink(file, baseUrl);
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
