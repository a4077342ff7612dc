#pragma once

#include <deque>

#include "Bunny.h"
#include "FallingLeaves.h"
#include "Pillar.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::bunnyhop {

inline constexpr Event<> FOOD_EATEN{"food_eaten"};

/// Scrolls the row of pillars under the hopping bunny. Every hop is a step worth its columns, and every death
/// a failed level, after which the same row goes on.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override { _bunny->setVisible(false); }

    /// The button that hops one or two columns.
    Button& hopButton(int columns) const { return *_buttons.at(columns - 1); }
    /// Whether the bunny stands and waits.
    bool canHop() const { return isPlaying() && _phase == Phase::waiting; }
    Tile tileAhead(int columns) const { return pillarAhead(columns).type(); }

private:
    enum class Phase { waiting, hopping, dying };

    void build() override;
    void init(int level) override;
    void addPillar();
    /// Brings the row's books up to date when it has scrolled, or has begun to.
    void shiftRow(int columns);
    Pillar& pillarAhead(int columns) const;

    void startHop(int columns);
    void advanceHop();
    void land();
    void die();
    void respawn();
    void eatAndWait();
    void awaitHop();

    const std::vector<Tile> _pillarSource = makePillarSource(rng());
    Ring<Tile> _pillarPool;
    Ring<Texture> _foodTextures{textures("food_")};
    Ring<std::string_view> _fireClips{{"fire_1", "fire_2"}};

    /// From left to right; the first stands in column `_leftMostIndex`.
    std::deque<Ptr<Pillar>> _steppingStones;
    int _leftMostIndex = 0;
    Phase _phase = Phase::waiting;
    int _stepCount = 0;  ///< frames of the hop that are done
    int _stepScale = 1;  ///< columns of the hop

    Ptr<FallingLeaves> _leaves;
    Ptr<Node> _pillarLayer;
    Ptr<Bunny> _bunny;
    std::array<Ptr<Button>, 2> _buttons;
};

}  // namespace velko::bunnyhop
