#pragma once

#include "Penguin.h"
#include "Rink.h"

namespace velko::icerink {

/// The last hole is filled; the level is reported complete a moment later.
inline constexpr Event<> LEVEL_CLEAR{"level_clear"};

/// Shows a rink and slides the penguin that the player touches and swipes.
class PlayGround : public Node {
public:
    /// Sets a puzzle up, untouchable, in place of what was there.
    void init(const Rink& rink);
    /// Empties the board, ending a slide and the selection.
    void reset();

    const Rink& rink() const { return _rink; }
    const Penguin& penguin(int index) const { return *_penguins.at(index); }
    /// The swipes beyond the puzzle's fewest; those that moved nothing count too.
    int extraMoves() const { return _moves - _rink.perfect(); }

private:
    void build() override;
    void addTiles();
    void addPenguins();
    void startSlide(Direction direction);
    void slideOn(int penguin, Direction direction);
    void sortStanding();
    void checkLevelComplete();

    Rink _rink;
    std::optional<int> _currPenguin;
    int _moves = 0;
    Scope _puzzle{this};
    Ptr<Node> _standing;  ///< the walls and the penguins
    std::vector<Ptr<Penguin>> _penguins;
};

}  // namespace velko::icerink
