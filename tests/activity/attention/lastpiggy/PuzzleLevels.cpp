/*
 * Collects the samples and levels of both LastPiggy data files as puzzles, each with the Pen rules
 * and its parsed board as the start.
 */
#include "activity/common/PuzzleLevels.h"

#include <pugixml.hpp>

#include "Puzzle.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/XmlNode.h"

namespace velko::lastpiggy {
namespace {

const PuzzleLevels pens("LastPiggy", [] {
    std::vector<PuzzleLevel> levels;
    for (const char* file : {"lastpiggy_data", "lastpiggy2_data"}) {
        const XmlNode data = assets().xml(file);
        for (const char* element : {"sample", "level"}) {
            for (const XmlNode pen : data.children(element)) {
                // A level with id 3 becomes "lastpiggy_data, level 3", which tells the two files'
                // pens apart.
                const std::string name = std::string(file) + ", " + element + " " + pen.attribute("id");
                levels.push_back(puzzleLevel(name, Pen{}, {Level::parse(pen.text()).board}));
            }
        }
    }
    return levels;
});

}  // namespace
}  // namespace velko::lastpiggy
