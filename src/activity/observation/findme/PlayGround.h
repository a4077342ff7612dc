#pragma once

#include <deque>

#include "Somebody.h"

namespace velko::findme {

/// The field that the crowd crosses, in cells of 64 below the top 128 units. Each walker walks to a cell,
/// pauses there and walks on to the cell that has been free longest, so that no two ever stand on or head for
/// one cell. A tap on the hero freezes the crowd, which points at it, and 2 s later the board is cleared and
/// succeeds.
class PlayGround : public Node {
public:
    static constexpr double TILE_WIDTH = 64;
    static constexpr double TILE_HEIGHT = 64;
    static constexpr double TOP = 128;
    /// Of walking for each cell of distance, and of each pause.
    static constexpr Seconds MOVE_TIME = 0.4s;
    static constexpr Seconds FOUND_TIME = 2s;

    static int cols();
    static int rows();
    static Point centerOf(Cell cell);
    /// As many nobodies as asked, but no more than leave every walker of a field of so many cells, the hero
    /// too, two cells of its own.
    static int crowdFor(int nobodies, int cells);

    /// Deals a crowd of nobodies and the hero onto the field, without showing them.
    void init(int nobodies);
    /// Puts the walkers on the field and sets them walking.
    void start();
    /// Freezes every walker where it is, in its pose.
    void stop();
    /// Takes the walkers off the field.
    void clearGame();

    bool isPlaying() const { return _isPlaying; }
    const Somebody& hero() const { return *_hero; }
    /// On the current board, the hero last.
    std::vector<const Somebody*> walkers() const;
    /// The free cells, the one free longest first.
    const std::deque<Cell>& coords() const { return _coords; }

private:
    void build() override;
    Somebody& deal(Somebody& walker);
    void face(Somebody& walker);
    void moveSomebody(Somebody& walker);
    void onMoveComplete(Somebody& walker);
    void onSelect(Somebody& walker);

    std::deque<Cell> _coords;
    Ptr<Somebody> _hero;
    std::vector<Ptr<Somebody>> _nobodies;
    int _numNobodies = 0;
    Ptr<Node> _container;
    bool _isPlaying = false;
    /// The walkers' steps and pauses.
    Scope _steps{this};
    /// From the hero found to the board's end, which a time-out does not stop.
    Scope _found{this};
};

}  // namespace velko::findme
