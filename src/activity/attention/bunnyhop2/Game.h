#pragma once

#include <deque>

#include "Froggy.h"
#include "Island.h"
#include "Map.h"
#include "app/view/base/BaseGame.h"

namespace velko::bunnyhop2 {

inline constexpr Event<> FOOD_EATEN{"food_eaten"};
/// A demo sends this in place of hopping.
inline constexpr Event<Side> SELECT_BUTTON{"select_button"};

/// Scrolls the rows of islands down under the hopping frog. Every safe hop is a right step, and every fall a
/// failed level.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;

    bool canHop() const { return isPlaying() && _phase == Phase::waiting && _suspensions == 0; }
    void hop(Side side);
    /// The row on which the next hop is judged.
    const MapEntry& nextRow() const { return _rows.at(_onGround ? 0 : 1).entry; }

    /// Allows no new hop until a matching `resume` has run its course. A hop or fall under way goes on.
    void suspend() { ++_suspensions; }
    /// Spins the frog onto the main island of the row that it has reached.
    void resume();

private:
    enum class Phase { waiting, hopping, falling };

    struct Row {
        MapEntry entry;
        Ptr<Node> node;
        Ptr<Island> mainIsland;
    };

    void build() override;
    void addClouds();
    void addRow(double y);
    void showRowsBelowDashboard();
    void onTouch(Side side);
    void advanceHop();
    void land();
    void fall();

    Ring<MapEntry> _map;
    Ring<std::string_view> _foods{{FOODS.begin(), FOODS.end()}};
    /// Lowest first. The first is the row last reached, or still ahead while the frog is on the ground.
    std::deque<Row> _rows;
    bool _onGround = true;
    Side _currLocation = Side::middle;
    Side _nextLocation = Side::middle;
    Phase _phase = Phase::waiting;
    int _jumpCount = 0;  ///< frames of the hop that are done
    int _suspensions = 0;

    Ptr<Node> _islandContainer;
    Ptr<Image> _ground;
    Ptr<Froggy> _froggy;
};

}  // namespace velko::bunnyhop2
