#pragma once

#include <map>

#include "Dog.h"
#include "Pieces.h"
#include "activity/common/IsoGrid.h"
#include "app/view/base/BaseGame.h"

namespace velko::radireva {

/// A tap chose a cell of free ground. Does not bubble.
inline constexpr Event<Cell> SELECT_TILE{"select_tile"};

/// The isometric board, on which the dog runs. It bubbles `LEVEL_COMPLETE` a second after a run has ended.
class PlayGround : public Node {
public:
    /// Builds a level. The board is untouchable until its game starts it, and again from the end of a run.
    void init(const Level& level);
    /// Starts the run, which goes on by itself.
    void play() { perform(_dog.depart(_grid)); }
    /// Ends the run and puts the dog back at its start. Items stay.
    void stop();

    void addItem(Code type, Cell cell);
    void removeItem(Cell cell);

    const Grid<Code>& grid() const { return _grid; }
    const Dog& dog() const { return _dog; }
    /// The middle of a cell's diamond.
    Point centerOf(Cell cell) const { return Rect{_iso.screenOf(cell), ISO_TILE}.center(); }

private:
    void build() override;
    void onGroundTouch(Point point);
    void perform(Dog::Act act);
    void showDog();
    void glide();
    void swingTile();
    void finish(Result result);
    void showBeam();

    IsoGrid _iso{ISO_TILE.width};
    Grid<Code> _grid;
    Dog _dogAtStart;
    Dog _dog;
    Scope _run{this};

    Ptr<Node> _groundContainer;
    Ptr<Node> _itemContainer;
    std::map<Cell, Ptr<Node>> _grounds;
    std::map<Cell, Ptr<Node>> _items;
    std::vector<Ptr<IsoItem>> _itemList;  ///< the dog and the walls, by depth
    Ptr<Robot> _robot;
};

}  // namespace velko::radireva
