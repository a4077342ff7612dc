#pragma once

#include "Pieces.h"
#include "app/view/base/BaseGame.h"

namespace velko::numberpyramid {

/// The tutorial's small pyramid, C on top of A and B, with the game's pad: block B must receive C − A.
class Demo : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Puts a sum to the player: C reads 10, A a number from 1 to 5, and block B is empty.
    void ask();
    void hidePad() { _numberBoard->setVisible(false); }

    const Block& blockB() const { return *_blockB; }
    int answer() const { return _answer; }
    const NumberBoard& numberBoard() const { return *_numberBoard; }
    const Button& doneButton() const { return *_btnDone; }

private:
    void build() override;
    void addPlinth(const Rect& blocks);
    void onSelectNumberPad(const std::string& key);
    void judge();

    Ptr<Block> _blockA;
    Ptr<Block> _blockB;
    Ptr<Block> _blockC;
    Block* _selectedBlock = nullptr;
    int _answer = 0;
    Ptr<NumberBoard> _numberBoard;
    Ptr<Button> _btnDone;
};

}  // namespace velko::numberpyramid
