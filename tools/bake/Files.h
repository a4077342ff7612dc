#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velko::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Makes the file's folder if need be.
void writeFile(const fs::path& file, std::string_view content);

/// The files directly in a folder, in name order; none if there is no such folder.
std::vector<fs::path> filesIn(const fs::path& folder);

/// Those of them that have an extension such as ".svg".
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

/// The folders directly in a folder, in name order.
std::vector<fs::path> foldersIn(const fs::path& folder);

}  // namespace velko::bake
