/*
 * Reads racks from the data file, refuses those that break the puzzle's terms, and holds the rules
 * of play. `readLevels` passes each entry's text to `parseLevel`. `move` does not test the rules,
 * so `canMove` has to be asked first.
 */
#include "Rack.h"

#include <algorithm>
#include <map>

#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::sortingspheres {

Level parseLevel(std::string_view json) {
    const Json entry = Json::parse(json, "a rack of test tubes");
    Level level{.tubes = entry["tubes"].as<int>(), .spheres = entry["spheres"].as<int>()};
    for (const Json& tube : entry["layout"].items()) level.layout.push_back(tube.as<std::vector<int>>());

    // Five tubes allow at most four filled ones, which leaves somewhere to move to.
    if (std::ssize(level.layout) >= level.tubes) throw DataError("a rack of test tubes has no spare tube");
    std::map<int, int> counts;
    for (const auto& tube : level.layout) {
        if (tube.empty() || std::ssize(tube) > NO_FULL_SPHERES) throw DataError("a test tube is overfilled");
        for (const int colour : tube) {
            if (colour < 0 || colour >= level.spheres) throw DataError("a sphere has no such colour");
            ++counts[colour];
        }
    }
    // `counts` lists only colours that occur, so the size test finds a missing one: with 3 colours
    // declared and only 0 and 1 used, it is 2.
    const bool fair = std::ssize(counts) == level.spheres &&
                      std::ranges::all_of(counts, [](auto pair) { return pair.second == NO_FULL_SPHERES; });
    if (!fair) throw DataError("a colour of spheres does not occur four times");
    return level;
}

std::vector<std::vector<Level>> readLevels() {
    std::vector<std::vector<Level>> levels;
    for (const XmlNode group : dataXML().children("levels")) {
        auto& entries = levels.emplace_back();
        for (const XmlNode entry : group.children("level")) entries.push_back(parseLevel(entry.text()));
        // A group must offer at least one rack to pick from.
        if (entries.empty()) throw DataError("a level has no rack of test tubes");
    }
    if (std::ssize(levels) < NO_LEVELS) throw DataError("there are too few levels of test tubes");
    return levels;
}

Rack::Rack(const Level& level) : _tubes(level.layout) {
    // Appends the spare tubes: 3 lists and 5 tubes give two empty ones.
    _tubes.resize(level.tubes);
}

bool Rack::canMove(int from, int to) const {
    if (from == to || isEmpty(from) || isFull(to)) return false;
    // The empty test comes first because `top` must not be called on an empty tube.
    return isEmpty(to) || top(to) == top(from);
}

void Rack::move(int from, int to) {
    _tubes.at(to).push_back(top(from));
    _tubes.at(from).pop_back();
}

// Spheres of one colour split over two tubes do not count as solved, since neither tube holds
// four.
bool Rack::isSolved() const {
    for (int tube = 0; tube < count(); ++tube) {
        if (!isEmpty(tube) && !isComplete(tube)) return false;
    }
    return true;
}

bool Rack::isComplete(int tube) const {
    const Tube& spheres = _tubes.at(tube);
    return std::ssize(spheres) == NO_FULL_SPHERES &&
           std::ranges::all_of(spheres, [&](int colour) { return colour == spheres.front(); });
}

}  // namespace velko::sortingspheres
