#pragma once

#include <optional>

#include "Field.h"
#include "Pieces.h"

namespace velko::varerarev {

/// Shows a field, walks the hero through it frame by frame and lets the player shift its tubes one drag at
/// a time. It bubbles "update_score" for each star and "level_complete" when the run ends.
class PlayGround : public Node {
public:
    static constexpr Seconds MOVE_TIME = 0.2s;
    /// How far the sandbox's rim stands out round the board, at the board's scale.
    static constexpr double RIM = 36;

    /// Builds the board of a level in place of the last one, the hero at its start.
    void init(const Level& level);
    /// One frame of the hero; nothing once the run has ended.
    void move();

    /// Only after `init`.
    const Field& field() const { return *_field; }
    const Hero& hero() const { return *_hero; }
    const Tube& tube(int index) const { return *_tubes.at(index); }
    /// The middle of a cell, in this node's space.
    static Point centerOf(Cell cell) {
        return {cell.col * TILE_SIZE + TILE_SIZE / 2.0, cell.row * TILE_SIZE + TILE_SIZE / 2.0};
    }

private:
    void build() override;
    void addTube(int index, const TubePlace& place);
    void placeTube(int index);
    void dragTube(int index);
    void takeStar(int index);
    void endRun(bool success);

    std::optional<Field> _field;
    Ptr<Node> _ground;
    Ptr<Node> _backs;
    Ptr<Node> _items;
    Ptr<Hero> _hero;
    std::vector<Ptr<Tube>> _tubes;
    std::vector<std::array<Ptr<Node>, 2>> _tubeBacks;
    std::vector<Ptr<Star>> _stars;
    std::vector<Ptr<Star>> _starPool;
    std::vector<Ptr<Spring>> _springs;
    Ptr<Node> _lock;
    Ptr<Node> _key;
    std::optional<int> _currTube;
    Point _startPosition;
    Scope _run{this};
};

}  // namespace velko::varerarev
