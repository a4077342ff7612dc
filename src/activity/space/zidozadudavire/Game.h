#pragma once

#include "Bridge.h"
#include "Hero.h"
#include "app/view/base/BaseGame.h"

namespace velko::zidozadudavire {

/// Where a building stands, in columns of tiles.
struct Span {
    int col = 0;
    int cols = 1;
};

/// Which building of a row, counting the one that the acrobat stands on as 0, a ladder's tip at `tipX` lies
/// on: both edges of a roof count. None if it lies short of a roof or past the last.
std::optional<std::size_t> landingOn(const std::vector<Span>& row, double tipX);

/// The row of buildings, without end. A press on any building, ladder or the acrobat raises a ladder from the
/// acrobat's roof for as long as the finger stays; let go, and it falls across the gap and he walks over it.
class Game : public BaseGame {
public:
    static constexpr double TILE_SIZE = 64;
    static constexpr int MAX_TILES = 6;
    static constexpr Seconds TILE_MOVE_TIME = 0.5s;
    /// A building wholly off screen to the right begins at this column or further.
    static constexpr int HIDDEN_COL = 21;
    /// Where the acrobat's building stands.
    static constexpr int HOME_COL = 4;

    using BaseGame::BaseGame;

    void prepare(int level) override;
    void stop() override;
    void clearGame() override;

    /// From the acrobat's building on.
    const std::vector<Ptr<Bridge>>& bridges() const { return _bridges; }
    const std::vector<Ptr<Bridge>>& passedBridges() const { return _bridgePool; }
    const Hero& hero() const { return *_hero; }
    bool isGrowing() const { return _isGrowing; }
    /// The ground line that the roofs stand on.
    static double roofLine();

private:
    /// A building's width in columns and the gap before it.
    struct Pair {
        int cols;
        int gap;
    };

    void build() override;
    void init(int level) override;
    void press();
    void release();
    void cross();
    void fall();
    void landOn(std::size_t index, double length);
    void fillRow(int shift);
    void addBridge();
    void dropPassed(std::size_t index);
    void reopen();
    std::vector<Span> row() const;

    Ring<Pair> _coordPool;
    std::vector<Ptr<Bridge>> _bridges;
    std::vector<Ptr<Bridge>> _bridgePool;
    Ptr<Node> _itemLayer;
    Ptr<Hero> _hero;
    bool _isGrowing = false;
    /// The time ran out: no crossing opens input again.
    bool _halted = false;
    /// The crossing under way.
    Scope _round{this};
};

}  // namespace velko::zidozadudavire
