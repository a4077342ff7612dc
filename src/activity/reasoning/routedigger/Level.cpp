/*
 * Turns a level's JSON into checked grid data and converts grid places into screen units.
 */
#include "Level.h"

#include "engine/assets/DataError.h"

namespace velko::routedigger {

Rect Obstacle::bounds() const {
    // Rows step by 64 units but a bar is only 32 thick per row: col 3, row 2, cols 2, rows 3 gives
    // x 128, y 192, 128 wide and 96 high.
    return {double(TILE_SIZE * (col - 1)), double(TILE_SIZE * (row - 1) + SOIL_TOP),
            double(OBSTACLE_WIDTH * cols), double(OBSTACLE_HEIGHT * rows)};
}

Level Level::parse(const Json& json) {
    Level level{.balls = json["balls"].as<std::vector<int>>(), .holes = json["holes"].as<std::vector<int>>()};
    if (level.balls.empty() || std::ssize(level.balls) > MAX_BALLS)
        throw DataError("a level has 1 to 3 balls");
    if (level.holes.size() != level.balls.size()) throw DataError("a level needs a hole for each ball");
    if (json.has("offsets")) {
        level.offsets = json["offsets"].as<std::vector<int>>();
        if (level.offsets.size() != level.holes.size())
            throw DataError("a level needs an offset for each hole");
    } else {
        // Offsets are optional, yet holeCorner reads one for each hole, so zeros fill in.
        level.offsets.assign(level.holes.size(), 0);
    }
    if (json.has("obstacles")) {
        for (const Json& entry : json["obstacles"].items()) {
            const auto values = entry.as<std::vector<int>>();
            if (values.size() != 4) throw DataError("an obstacle is col, row, cols, rows");
            level.obstacles.push_back({values[0], values[1], values[2], values[3]});
        }
    }
    return level;
}

Point Level::ballStart(int i) const {
    // The middle of the column: column 2 gives 64 + 32 = 96.
    return {double(TILE_SIZE * (balls.at(i) - 1) + TILE_SIZE / 2), 0};
}

Point Level::holeCorner(int i, Size size, double height) const {
    // On a screen 768 high, a picture 100 high with offset 1 starts at 668 - 12 + 64 = 720.
    return {double(TILE_SIZE * (holes.at(i) - 1)),
            std::trunc(height - size.height) - STORE_FOOTING + offsets.at(i) * TILE_SIZE};
}

}  // namespace velko::routedigger
