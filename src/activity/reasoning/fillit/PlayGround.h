#pragma once

#include <deque>

#include "Pieces.h"
#include "app/view/base/BaseGame.h"

namespace velko::fillit {

/// The board shows or hides the Retry button: it is offered between volleys and after a balloon was lost.
inline constexpr Event<bool> FREEZE_BUTTON{"freeze_button"};

/// The board: traps with their piglets, the cannons and the balloon in flight. A tap on a cannon fires its
/// whole load; the level's result comes when every piglet is carried away, or a balloon leaves the board.
class PlayGround : public Node {
public:
    static constexpr Seconds MOVE_TIME = 0.25s;  // for one cell
    static constexpr double TRAP_FPS = 8;

    /// Builds a level, untouchable, on an empty board.
    void init(const Level& level);
    /// Every piece goes back to its pool, and a balloon in flight is dropped.
    void clear();

    const Volleys& volleys() const { return _volleys; }
    const Volleys::State& state() const { return _state; }
    /// Those of the board, in the order of the level's data.
    const std::vector<Ptr<Cannon>>& cannons() const { return _cannons; }
    bool isFiring() const { return _currCannon != nullptr; }

private:
    void build() override;
    void onTouchCannon(Cannon& cannon);
    void shoot();
    void flightStep(Cell cell);
    void carryAway(Piglet& piglet);
    void afterCarry();
    void end(Result result);

    template <class Piece>
    Ptr<Piece> fromPool(std::deque<Ptr<Piece>>& pool, Node& layer);

    Volleys _volleys{{}};
    Volleys::State _state;
    Scope _volley{this};
    Cannon* _currCannon = nullptr;
    Ptr<Quad> _frame;
    Ptr<Node> _trapLayer;
    Ptr<Node> _pigletLayer;
    Ptr<Node> _cannonLayer;
    Ptr<Node> _carried;
    Ptr<Image> _cannonBall;
    std::vector<Ptr<Clip>> _traps;
    std::vector<Ptr<Piglet>> _piglets;  ///< by trap; each leaves when it is carried away
    std::vector<Ptr<Cannon>> _cannons;
    std::deque<Ptr<Clip>> _trapPool;
    std::deque<Ptr<Piglet>> _pigPool;
    std::deque<Ptr<Cannon>> _cannonPool;
};

}  // namespace velko::fillit
