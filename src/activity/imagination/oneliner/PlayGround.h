#pragma once

#include <deque>

#include "Ghost.h"

namespace velko::oneliner {

/// Three ghosts in cells on the left half of the screen, and on the right the drawing board of the one that
/// was chosen. A traced figure makes its ghost vanish, and one with the next figure comes up in a free cell.
/// It sends `LEVEL_COMPLETE` for each traced figure, and `INSTRUCTION_ACTION` when a ghost is chosen.
class PlayGround : public Node {
public:
    static constexpr int GHOST_SIZE = 192;
    static constexpr int NO_GHOST = 3;

    /// Brings the ghosts up to three.
    void init();
    /// Takes every ghost away; the next ghosts carry the figures from the first on.
    void clearGame();

    const std::vector<Ptr<Ghost>>& ghosts() const { return _ghosts; }
    /// The chosen ghost, if any.
    const Ghost* currentGhost() const { return _currGhost; }
    const Board& board() const { return *_board; }
    /// The index of the figure that was traced last.
    int clearedLevel() const { return _clearedLevel; }
    const std::vector<Figure>& figures() const { return _figures; }

private:
    void build() override;
    void createGhost();
    void choose(Ghost& ghost);
    void vanish();
    void refillLevels();

    std::vector<Figure> _figures = readFigures();
    int _cols = 0;
    int _rows = 0;
    std::deque<Cell> _coords;
    std::deque<int> _levels;
    std::vector<Ptr<Ghost>> _ghosts;
    Ghost* _currGhost = nullptr;
    int _clearedLevel = 0;
    Ptr<Board> _board;
    Ptr<Node> _ghostLayer;
    /// The coming and going of ghosts.
    Scope _moves{this};
};

}  // namespace velko::oneliner
