#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "app/view/base/BaseGame.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"

namespace velko::whoseshadow {

/// How a silhouette hangs from its point on a guest: bags from their top edge, glasses about their middle,
/// hats on their bottom edge. The order is that of the kinds of goods in the data file.
enum class Hang { fromTop, aboutMiddle, onBottom };

/// One customer: a figure that carries the silhouette of the item it wants, in the guest's own colour, until
/// `reveal` shows the item as it is.
class Guest : public Node {
public:
    /// Silhouette colours by guest index; a guest past the table is black.
    static constexpr std::array<Color, 8> COLORS{0x0080FF, 0xFF80C0, 0x804040, 0xFF00FF,
                                                 0x800040, 0x008080, 0x0000FF, 0x8000FF};

    Guest(std::string name, int index) : _name(std::move(name)), _index(index) {}

    /// Shows the item `id` as a silhouette whose point is `position`, in the figure's own units.
    void update(const std::string& id, const Texture& texture, Point position, Hang hang);
    /// Shows the item in its own colours.
    void reveal();

    const std::string& name() const { return _name; }
    int index() const { return _index; }
    const std::string& id() const { return _id; }
    const Image* stuff() const { return _stuff.get(); }
    Color tint() const { return _index < std::ssize(COLORS) ? COLORS[_index] : BLACK; }

private:
    void build() override;

    std::string _name;
    int _index;
    std::string _id;
    Ptr<Image> _stuff;
};

/// One of the goods on the shelves, standing on its bottom centre at its home place.
struct Stuff {
    std::string name;
    Ptr<Image> goods;
    Point location;
};

/// The shop: eleven goods of the level's kind on the shelves, and a line of guests, each showing the
/// silhouette of one of them. The player hands each guest an item; a right one pays a coin into the money
/// box, and the fifth coin ends the level.
class Game : public BaseGame {
public:
    static constexpr int NUM_EXAMPLES = 11;
    static constexpr int NUM_ANSWERS = 5;
    static constexpr Seconds ANIM_TIME = 0.5s;
    static constexpr Point GUEST_AT{313, 335};  // a serving guest's middle across, and its top
    static constexpr Point MONEYBOX_AT{438, 396};
    /// The panes of the shop window, behind which passers-by walk along the street.
    static constexpr Rect WINDOW_GLASS{482, 150, 316, 236};
    static constexpr std::array<double, NUM_ANSWERS> FLOWER_X{40, 120, 200, 280, 360};
    static constexpr double FLOWER_Y = 38;
    /// Low enough that the tallest goods of the top row, a hundred high, stay clear of the dashboard.
    static constexpr double TOP_SHELF_Y = 164;
    static constexpr double SHELF_PITCH = 160;
    static constexpr std::array<Point, 6> SHELF_LOCATIONS{{{10, TOP_SHELF_Y},
                                                           {860, TOP_SHELF_Y},
                                                           {10, TOP_SHELF_Y + SHELF_PITCH},
                                                           {860, TOP_SHELF_Y + SHELF_PITCH},
                                                           {10, TOP_SHELF_Y + 2 * SHELF_PITCH},
                                                           {860, TOP_SHELF_Y + 2 * SHELF_PITCH}}};
    /// Where each item's bottom centre stands: on the top edges of the shelves, five on the left and six on
    /// the right.
    static constexpr std::array<Point, NUM_EXAMPLES> DISPLACEMENT_LOCATIONS{
        {{110, TOP_SHELF_Y},
         {310, TOP_SHELF_Y},
         {110, TOP_SHELF_Y + SHELF_PITCH},
         {310, TOP_SHELF_Y + SHELF_PITCH},
         {110, TOP_SHELF_Y + 2 * SHELF_PITCH},
         {960, TOP_SHELF_Y},
         {1160, TOP_SHELF_Y},
         {960, TOP_SHELF_Y + SHELF_PITCH},
         {1160, TOP_SHELF_Y + SHELF_PITCH},
         {960, TOP_SHELF_Y + 2 * SHELF_PITCH},
         {1160, TOP_SHELF_Y + 2 * SHELF_PITCH}}};
    /// The foot of the lowest goods that a serving guest stands in front of, on the left shelves' middle row,
    /// and how far below it the guest's top stays.
    static constexpr double GOODS_BEHIND_GUEST = DISPLACEMENT_LOCATIONS[3].y;
    static constexpr double GOODS_GAP = 2;
    /// Where each guest carries the silhouette, by level and guest index, in the figure's own units.
    static constexpr int MAX_GUESTS = 9;
    static constexpr std::array<std::array<Point, MAX_GUESTS>, 3> GUEST_LOCATIONS{{
        {{{177, 320},
          {170, 285},
          {145, 215},
          {195, 210},
          {147, 218},
          {166, 212},
          {200, 205},
          {175, 203},
          {220, 185}}},
        {{{88, 177}, {90, 158}, {82, 95}, {98, 87}, {82, 95}, {88, 88}, {128, 66}, {99, 62}, {116, 55}}},
        {{{87, 155}, {90, 137}, {81, 75}, {99, 63}, {84, 66}, {88, 62}, {128, 62}, {99, 70}, {117, 67}}},
    }};

    using BaseGame::BaseGame;

    /// Puts the level's goods on the shelves, in the order in which they will be asked for.
    void prepare(int level) override;
    void clearGame() override;

    /// The goods of the level in the order in which they will be asked for; the one asked for is not in it.
    const std::deque<Stuff>& stuffs() const { return _stuffs; }
    const std::deque<Ptr<Guest>>& guests() const { return _guests; }
    const Guest* currGuest() const { return _currGuest.get(); }
    const Stuff* currStuff() const { return _currStuff ? &*_currStuff : nullptr; }
    /// Every item of the level, wherever it is.
    const std::vector<Stuff>& goods() const { return _goods; }
    int coins() const { return static_cast<int>(_coinLayer->children().size()); }
    /// The street beyond the shop window and whoever walks along it.
    const Node& street() const { return *_street; }
    /// Whether a guest stands and waits for an item.
    bool isOpen() const { return _open; }
    /// The kind of goods of a level, counting from 1.
    std::string kindOf(int level) const;

private:
    void build() override;
    /// The street beyond the shop window, with passers-by that take no touches.
    void buildStreet(const std::vector<std::string>& figures);
    void init(int level) override;
    void initStuffs(int level);
    void placeStuffs();
    void showProblem();
    void onSelectStuff(Stuff& stuff);
    void judge(Stuff& stuff);
    void onCorrect();
    void onWrong(Stuff& stuff);
    void sendGuestAway(std::function<void()> then);
    void checkForLevelEnd();
    Hang hang() const;

    Scope _round{this};
    int _level = 1;
    std::vector<std::string> _kinds;
    std::vector<Stuff> _goods;
    std::deque<Stuff> _stuffs;
    std::deque<Ptr<Guest>> _guests;
    std::vector<Ptr<Clip>> _coins;
    Ptr<Guest> _currGuest;
    std::optional<Stuff> _currStuff;
    const Image* _pressed = nullptr;
    bool _open = false;

    Ptr<Node> _street;
    Ptr<Node> _stuffLayer;
    Ptr<Node> _coinLayer;
    Ptr<Node> _guestLayer;
};

}  // namespace velko::whoseshadow
