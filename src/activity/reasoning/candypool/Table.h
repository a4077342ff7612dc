#pragma once

#include <optional>
#include <vector>

#include "engine/physics/World.h"

namespace velko::candypool {

/// Diameter of every stone, in design units.
inline constexpr double DOL_SIZE = 48;

enum class Stone { white, black, fixed };

/// A stone whose centre has left the board in a frame: the white one, or a black one by its index.
struct Exit {
    Stone stone;
    int index = 0;
};

/// The stones on a board without walls or gravity: a shot sets the white stone moving, stones bounce off
/// each other and lose speed by drag, and those whose centres leave the board are taken off. Velocities are
/// in units a second.
class Table {
public:
    /// The board's paper, in the space of the stones; a centre on its left or top edge is still on it.
    explicit Table(const Rect& board);

    /// Takes every stone off.
    void clear();
    void placeWhite(Point at);
    void addBlack(Point at);
    void addFixed(Point at);

    /// Called on every stone that touches another.
    void onHit(std::function<void()> hit);
    void shoot(Point velocity);
    /// One frame: drag, the world's step, slow motion stopped, and the stones that left the board taken
    /// off.
    std::vector<Exit> step();

    const Rect& board() const { return _board; }
    /// Of the stones still on the board; black stones keep their indices once others have gone.
    const physics::BodyPtr& white() const { return _white; }
    bool whiteOnBoard() const { return _whiteOnBoard; }
    const std::vector<physics::BodyPtr>& blacks() const { return _blacks; }
    const std::vector<physics::BodyPtr>& fixed() const { return _fixed; }
    int blacksLeft() const;
    /// Whether no stone on the board moves.
    bool atRest() const;

private:
    physics::BodyPtr addStone(physics::BodyKind kind, Point at);
    bool isOnBoard(Point at) const;

    Rect _board;
    physics::World _world;
    physics::BodyPtr _white;
    bool _whiteOnBoard = false;
    std::vector<physics::BodyPtr> _blacks;  ///< none where a stone has left
    std::vector<physics::BodyPtr> _fixed;
    std::function<void()> _onHit;
};

}  // namespace velko::candypool
