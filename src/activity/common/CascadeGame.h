#pragma once

#include "activity/common/CascadeBoard.h"
#include "app/view/base/BaseGame.h"

namespace velko {

/// The play view of a game of one timed `CascadeBoard`: the board centred below the dashboard, dealt anew at
/// every start. Each clearing reports a right step worth `POINTS_PER_TILE` for each tile.
class CascadeGame : public BaseGame {
public:
    static constexpr int POINTS_PER_TILE = 10;

    using BaseGame::BaseGame;

    CascadeBoard& board() const { return *_board; }
    void stop() override;
    void clearGame() override { _board->clear(); }

protected:
    /// Asked once, when the view is built.
    virtual CascadeBoard::Options boardOptions() const = 0;
    /// As many rows of `tileSize` as fit below the dashboard.
    static int rowsBelowDashboard(double tileSize);

private:
    void build() override;
    void init(int level) override;

    Ptr<CascadeBoard> _board;
};

}  // namespace velko
