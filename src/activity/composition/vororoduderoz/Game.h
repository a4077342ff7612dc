#pragma once

#include "Board.h"
#include "app/view/base/BaseGame.h"

namespace velko::vororoduderoz {

/// The stack of the level's layout, centred below the dashboard and shrunk where it would not fit, with
/// a notice when no free pair is left.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void stop() override;
    Board& board() const { return *_board; }
    bool showsNotice() const { return _notice->visible(); }

private:
    void build() override;

    Ptr<Board> _board;
    Ptr<Node> _notice;
};

/// The `level` elements of the data file, in order.
std::vector<XmlNode> layouts();

}  // namespace velko::vororoduderoz
