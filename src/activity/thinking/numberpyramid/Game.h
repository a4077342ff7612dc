#pragma once

#include "Pieces.h"
#include "app/view/base/BaseGame.h"

namespace velko::numberpyramid {

/// Between two results of one press of Done.
inline constexpr Seconds RESULT_INTERVAL = 0.5s;

/// The pyramid, the pad and the Done button. Each level is one new bottom floor to fill: the blanks are
/// judged one by one at each press of Done, and the level ends when all of them are right.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Level 1 builds a new pyramid; each later level adds the floor of level + 1 blocks.
    void prepare(int level) override;
    void clearGame() override;
    /// Results still to be announced change nothing once the time is up.
    void stop() override;

    const Pyramid& pyramid() const { return *_pyramid; }
    const NumberBoard& numberBoard() const { return *_numberBoard; }
    const Button& doneButton() const { return *_btnDone; }
    /// The floor being filled.
    int floor() const { return _level; }

private:
    void build() override;
    void init(int level) override;
    void onSelectBlock(Block& block);
    void onSelectNumberPad(const std::string& key);
    void showDoneButtonIfPossible();
    void checkForLevelEnd();

    int _level = 1;
    Scope _judging{this};
    Ptr<Node> _itemContainer;
    Ptr<Pyramid> _pyramid;
    Ptr<NumberBoard> _numberBoard;
    Ptr<Button> _btnDone;
};

}  // namespace velko::numberpyramid
