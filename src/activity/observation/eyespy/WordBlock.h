#pragma once

#include <string>

#include "engine/display/Node.h"
#include "engine/physics/Body.h"

namespace velko::physics {
class World;
}

namespace velko::eyespy {

/// The name of a picture on one tile, a character to a cell, centred on its position.
class WordBlock : public Node {
public:
    /// A cell's width, and its height where the column has the room.
    static constexpr double BLOCK_SIZE = 36;
    /// As many cells as the name column holds.
    static constexpr int MAX_LETTER = 12;

    /// `shown` is what the tile spells: the name in the player's language. `height` is at most a cell's
    /// width.
    WordBlock(std::string word, std::string shown, double height);

    /// The picture's name as the data lists spell it, whatever the tile shows.
    const std::string& word() const { return _word; }
    const std::string& shown() const { return _shown; }
    double blockWidth() const;
    double blockHeight() const { return _height; }
    /// Gives it a body of its size in the world, standing still at its position; it stays upright.
    void fall(physics::World& world);

    /// While it lies on the column.
    physics::BodyPtr body;

private:
    void build() override;

    std::string _word;
    std::string _shown;
    double _height;
};

}  // namespace velko::eyespy
