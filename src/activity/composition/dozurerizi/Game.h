#pragma once

#include "Board.h"
#include "Queue.h"
#include "app/view/base/BaseGame.h"

namespace velko::dozurerizi {

/// Points for each frog that a line takes away.
inline constexpr int STREAK_SCORE = 20;

/// The pond: the queue of frogs on the left, water plants, and the board on the right. A tap on a frog of
/// the board sends the queue frog of its row jumping into its place; it stays if it lines up three of its
/// colour. Every clearing is a step worth its frogs; every move that ends with a move still possible is a
/// success, and the end of all moves is a failure, shown first by a notice.
class Game : public BaseGame {
public:
    static constexpr Seconds JUMP_TIME = 0.3s;
    /// From the notice to the report that no move is left.
    static constexpr Seconds NOTICE_TIME = 1s;

    using BaseGame::BaseGame;

    void prepare(int level) override;
    void stop() override;
    void clearGame() override;

    Board& board() const { return *_board; }
    Queue& queue() const { return *_queue; }
    bool showsNotice() const { return _notice->visible(); }
    /// Whether some queue frog can line up in its row.
    bool canMove() const;

private:
    void build() override;
    void init(int level) override;
    /// The banks and, where there is room, lily pads below the frogs.
    void addPond(double boardTop);
    void addPlants();
    void onSelectItem(Cell cell);
    void onLanding(Cell cell);
    void onAddItem(int type);

    Ptr<Board> _board;
    Ptr<Queue> _queue;
    Ptr<Node> _notice;
    int _currRow = 0;
    /// The steps of a move, which end with the board.
    Scope _round{this};
    Task _failReport;
};

}  // namespace velko::dozurerizi
