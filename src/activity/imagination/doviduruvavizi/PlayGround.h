#pragma once

#include <optional>

#include "Board.h"
#include "Pieces.h"

namespace velko::doviduruvavizi {

/// A card has been carried out, and the attempt goes on.
inline constexpr Event<> MOVE_DONE{"move_done"};
/// The attempt is over: at once when a rider falls, else when the step that decided it ends.
inline constexpr Event<Result> RUN_OVER{"run_over"};

/// Shows the road, the car park and the cliffs round them, and drives the two riders one card at a time.
class PlayGround : public Node {
public:
    static constexpr Seconds MOVE_TIME = 1s;

    /// Builds the board of a level in place of the last one.
    void init(const Level& level);
    /// Carries out one card.
    void move(Heading heading);
    /// Halts both riders where they are; the step under way never ends.
    void stop() { _run.cancel(); }

    /// Only after `init`.
    const Board& board() const { return *_board; }
    const Rider& rider(int index) const { return *_riders.at(index); }
    /// The cell's middle in this node's space.
    static Point centerOf(Cell cell) { return {(cell.col + 0.5) * TILE_SIZE, (cell.row + 0.5) * TILE_SIZE}; }

private:
    void build() override;
    void addGround(const Level& level);
    void addTile(Cell cell, std::string_view picture);
    void fall(int index, Heading heading);
    void endStep(const Step& step);

    std::optional<Board> _board;
    Ptr<Node> _ground;
    Ptr<Node> _items;
    std::array<Ptr<Rider>, 2> _riders;
    std::vector<Ptr<Bumper>> _bumpers;
    Ring<Texture> _cars;
    Scope _run{this};
};

}  // namespace velko::doviduruvavizi
