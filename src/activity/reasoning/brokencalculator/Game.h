#pragma once

#include <optional>

#include "Pieces.h"
#include "Sums.h"
#include "app/view/base/BaseGame.h"

namespace velko::brokencalculator {

/// Bombs marked with targets sink in five lanes towards the ground, one every five seconds, ten to a level;
/// a sum typed on the calculator's few working keys that equals an active bomb's number blows it up. A
/// level ends a second after its last bomb has gone, destroyed or burst on the ground.
class Game : public BaseGame {
public:
    static constexpr Seconds CREATION_TIME = 5s;
    static constexpr double TILE_SIZE = 128;

    using BaseGame::BaseGame;

    /// Clears the board and the entry, and draws the level's digits and targets; the keys stay shut.
    void prepare(int level) override;
    void stop() override;
    void clearGame() override;

    const Calculator& calculator() const { return *_calculator; }
    const LevelPlan& plan() const { return _plan; }
    /// Those that have landed in their lane: they fall, match sums and count for the level's end.
    const std::vector<Ptr<Bomb>>& bombs() const { return _bombs; }
    /// Targets still to drop.
    int targetsLeft() const { return static_cast<int>(_plan.targets.size()) - _dropped; }
    double groundTop() const;

private:
    void build() override;
    void init(int level) override;
    void onSelectKey(const std::string& keyName);
    void onRun(int result);
    void onCreateBomb();
    void onEnterFrame();
    void explode(const Bomb& bomb);
    void removeBomb(const Ptr<Bomb>& bomb);
    void checkForLevelEnd();
    void emitStep(Result result, std::optional<int> points);

    std::optional<Targets> _targets;
    LevelPlan _plan;
    int _dropped = 0;
    int _sliding = 0;
    Ring<int> _tiles;
    Entry _entry;
    std::vector<Ptr<Bomb>> _bombs;
    Ptr<Node> _board;
    Ptr<Node> _blasts;
    Ptr<Node> _ground;
    Ptr<Calculator> _calculator;
    /// The spawn timer and the level's end, which go with the level.
    Scope _round{this};
    Task _spawning;
    bool _ending = false;
};

}  // namespace velko::brokencalculator
