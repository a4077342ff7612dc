#pragma once

#include "Board.h"
#include "Pieces.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Shape.h"

namespace velko::zevadavudo {

/// The board on which a path is drawn from each avatar with a finger; once every avatar has one, all walk at
/// once, and each must reach the house of its colour without running into anything or anyone.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override;

    const Board& board() const { return _board; }
    /// The level on the board, as the data file gives it.
    const Level& level() const { return _levels.at(_level - 1); }
    /// Whether a finger may draw now.
    bool takesPaths() const { return isPlaying() && _accepting; }

    /// Puts the pieces of a still scene on a picture, as the title shows them.
    static Ptr<Avatar> addAvatar(Node& parent, AvatarType type, Point feet, Orientation pose);
    static Ptr<House> addHouse(Node& parent, AvatarType type, Point bottomLeft);
    static Ptr<Tree> addTree(Node& parent, int kind, Point foot);
    /// Over the meadow and under the paths and the pieces: where the tutorial lays the flowers round its
    /// closer first board.
    Node& border() { return *_border; }

private:
    void build() override;
    void init(int level) override;
    void touchBegan(Point point);
    void touchMoved(Point point);
    void touchEnded();
    void startAvatarsToHome();
    void onEnterFrame();
    void show(const Board::Verdicts& verdicts);
    void sortAllItems();

    std::vector<Level> _levels;
    Board _board{20, 1};
    int _level = 1;
    bool _accepting = false;
    std::optional<int> _currAvatar;
    Scope _round{this};

    Ptr<Node> _bgContainer;
    Ptr<Node> _border;
    Ptr<Shape> _canvas;
    Ptr<Node> _itemContainer;
    Ptr<Node> _symbolContainer;
    std::vector<Ptr<Avatar>> _avatars;
    std::vector<Ptr<House>> _houses;
};

}  // namespace velko::zevadavudo
