/*
 * Reads the levels, refuses those that could not be laid out, and places the islands at random.
 * The checks on reading let layIslands() do without its own: they bound the number of islands and
 * grant each an extra height where the level has any. One Random decides first the columns and
 * then the heights.
 */
#include "Level.h"

#include <algorithm>
#include <numeric>

#include "Flight.h"
#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::vavezovedovo {
namespace {

/// The islands take column pairs (k, k + 1) for k from here to `LAST_COLUMN`.
constexpr int FIRST_COLUMN = 5;
constexpr int LAST_COLUMN = 13;

void check(bool fits, const std::string& what) {
    if (!fits) throw DataError(what);
}

Level readLevel(const std::string& text, int number) {
    const Json json = Json::parse(text, "level " + std::to_string(number));
    const Level level{.targets = json["targets"].as<int>(),
                      .elevation = json["elevation"].as<int>(),
                      .fishes = json["fishes"].as<int>(),
                      .level = number};
    const std::string where = "level " + std::to_string(number);
    check(level.targets >= 1 && level.targets <= Level::MAX_TARGETS, where + " needs 1 to 3 animals");
    check(level.elevation == 0 || level.elevation >= level.targets,
          where + " needs an extra height for each of its islands");
    check(level.elevation >= 0, where + " has a negative elevation");
    check(level.fishes >= 0 && level.fishes <= Level::MAX_FISHES, where + " has 0 to 2 fish");
    return level;
}

}  // namespace

std::vector<Level> Level::readAll(XmlNode data) {
    std::vector<Level> levels;
    for (const XmlNode& element : data.children("level")) {
        levels.push_back(readLevel(element.text(), static_cast<int>(levels.size()) + 1));
    }
    check(!levels.empty(), "there is no level");
    return levels;
}

Level Level::numbered(const std::vector<Level>& levels, int number) {
    const int count = static_cast<int>(levels.size());
    // The clamp needs at least one level, which readAll() ensures. Of 10 levels, number 12 plays
    // the tenth, with its own level of 10.
    return levels.at(std::clamp(number, 1, count) - 1);
}

std::vector<Island> layIslands(const Level& level, Random& random) {
    std::vector<std::pair<int, int>> pairs;
    for (int k = FIRST_COLUMN; k <= LAST_COLUMN; ++k) pairs.emplace_back(k, k + 1);
    random.shuffle(pairs);

    std::vector<int> heights(std::max(level.elevation, 1));
    std::iota(heights.begin(), heights.end(), 1);
    random.shuffle(heights);

    std::vector<Island> islands;
    while (std::ssize(islands) < level.targets && !pairs.empty()) {
        // Copied, since the erasing below removes the pair itself.
        const auto [first, second] = pairs.front();
        // Taking (7, 8) also removes (6, 7) and (8, 9). One island costs at most three of the nine
        // pairs, so three always find room.
        std::erase_if(pairs, [&](const auto& pair) {
            return pair.first == first || pair.first == second || pair.second == first ||
                   pair.second == second;
        });
        // Shuffled heights of 3, 1 and 2 give stretches of 4, 2 and 3, no two alike.
        const int stretch = level.elevation == 0 ? 1 : 1 + heights.at(islands.size());
        islands.push_back({.x = TILE_SIZE * second, .stretch = stretch});
    }
    return islands;
}

}  // namespace velko::vavezovedovo
