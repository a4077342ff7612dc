#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velko::bake {

/// A fault in a source file. Its text reads "file:line: message", as a compiler's does.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace velko::bake
