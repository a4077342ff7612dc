#pragma once

#include "Shelf.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseGame.h"

namespace velko::dazuvareroze {

/// One of the level's nine objects; its position is the middle of its foot.
class Item : public Image {
public:
    explicit Item(const std::string& name) : Image(name), _name(name) {}

    const std::string& name() const { return _name; }

    /// The place it stands on in the player's shelf, or -1 on the table.
    int seat = -1;
    /// Where it waits on the table.
    Point origin;

private:
    std::string _name;
};

/// Two shelves over a table: the left one shows nine objects of a kind, the player carries the same nine from
/// the table onto the right one in the same order, and a full shelf is judged. The level is the kind: the
/// next kind follows each shelf copied rightly.
class Game : public BaseGame {
public:
    static constexpr Seconds ANIM_TIME = 0.3s;
    static constexpr Seconds DELAY_TIME = 0.05s;
    static constexpr int BOARD_OFFSET = 553;
    static constexpr int ITEM_OFFSET = 106;
    /// The top of the shelves in the field's own space, under the dashboard.
    static constexpr int TOP = DASHBOARD_ROW;
    /// The height the field needs: the objects' feet on the table and a margin under them. Shorter screens,
    /// and the tutorial's screen below its band, shrink the whole field to fit.
    static constexpr int FIELD_HEIGHT = BOARD_OFFSET + TOP + ITEM_OFFSET + 20;

    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override;

    const Arrangement& arrangement() const { return _arrangement; }
    const Places& places() const { return _places; }
    const std::vector<Ptr<Item>>& items() const { return _items; }
    const Board& leftBoard() const { return *_leftBoard; }
    const Board& rightBoard() const { return *_rightBoard; }
    /// Where the table's back edge lies on the screen: the wall ends there.
    double tableTop() const { return _table->y(); }
    /// Where an object's foot stands on a place of the player's shelf, in the game's space.
    Point placePoint(int place) const { return _rightBoard->position() + _places.points.at(place); }
    /// Whether every object has come to rest and a drag would be taken.
    bool isSettled() const;

private:
    void build() override;
    void init(int level) override;
    void layOut();
    void showItems();
    void shuffleItems();
    void addItem(const std::string& name);
    void pick(Item& item, const Touch& touch);
    void drag(Item& item, const Touch& touch);
    void drop(Item& item);
    void sendToTable(Item& item, Action then);
    void lockToShelf(Item& item, int place);
    void checkForLevelEnd();
    void clearItems();

    /// The kinds of objects, dealt one a level in an order shuffled once.
    Ring<std::string> _assetList;
    Places _places;
    Arrangement _arrangement;
    std::vector<Ptr<Item>> _items;
    Ptr<Node> _field;
    Ptr<Image> _table;
    /// Only in the tutorial.
    Ptr<Image> _rug;
    Ptr<Node> _playLayer;
    Ptr<Board> _leftBoard;
    Ptr<Board> _rightBoard;
    Item* _currItem = nullptr;
    Point _startPosition;
    /// The level's flights and delays, ended when the next level is built.
    Scope _round{this};
};

}  // namespace velko::dazuvareroze
