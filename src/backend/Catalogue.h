#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace velko::backend {

struct Game {
    std::string category;
    std::string name;  ///< As the leaderboard and the reference data know the game.
    int fullscore = 0;
};

/// The games by their numbers.
using Catalogue = std::map<int, Game>;

/// Throws std::runtime_error, naming the file, when it is missing or malformed.
Catalogue readCatalogue(const std::filesystem::path& file);

}  // namespace velko::backend
