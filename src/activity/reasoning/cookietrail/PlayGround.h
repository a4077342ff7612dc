#pragma once

#include "Pieces.h"
#include "app/view/base/BaseGame.h"

namespace velko::cookietrail {

/// The board: its ground and frame, the crystals, the robot, the numbering and the robot's run. It reports
/// each crystal mined as a right step, and the end of the run as the level's result.
class PlayGround : public Node {
public:
    static constexpr Seconds MOVE_TIME = 0.2s;  // for one cell
    static constexpr double FRAME_SIZE = 8;

    /// Deals a board, untouchable, in place of what was there.
    void init(const Field& field);

    const Trail& trail() const { return _trail; }
    const Trail::State& state() const { return _state; }
    const Robot& robot() const { return *_robot; }
    /// Those of the board dealt, in the order of its data.
    const Crystal& crystal(int index) const { return *_crystals.at(index); }
    /// The crystals numbered so far, or during the run those still to mine, the next one first.
    const std::vector<int>& route() const { return _route; }
    bool isRunning() const { return _running; }

private:
    void build() override;
    void onTouchCrystal(int index);
    void startLeg();
    void step(Direction way, int target);
    void mined(int target);
    void runOff();
    void notify(Result result);

    Trail _trail{{}};
    Trail::State _state;
    std::vector<int> _route;
    bool _running = false;
    Scope _run{this};
    Ptr<Node> _crystalLayer;
    std::vector<Ptr<Crystal>> _crystals;  ///< a pool that grows to the largest board dealt
    Ptr<Robot> _robot;
};

}  // namespace velko::cookietrail
