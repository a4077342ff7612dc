#pragma once

#include "Pieces.h"
#include "Recipe.h"
#include "app/view/base/BaseGame.h"

namespace velko::vovedidorodare {

inline constexpr std::string_view SOUND_MISSING = "sound_missing";

/// How a falling piece meets the burger in one frame.
enum class Landing {
    none,
    caught,          ///< its middle lies on the burger
    overhangsRight,  ///< its left edge does: it glances off, spinning clockwise
    overhangsLeft,   ///< its right edge does: it glances off, spinning the other way
};

/// Ingredients fall in seven lanes, one a second, and the player slides the bottom bun under those that the
/// recipe on the left wants, and at last under the top bun, which closes the burger and ends the level.
class Game : public BaseGame {
public:
    /// Units a frame, to which the level is added.
    static constexpr int VELOCITY = 10;
    static constexpr Seconds CREATION_TIME = 1s;
    static constexpr double TILE_SIZE = 128;
    static constexpr double ITEM_SCALE = 0.75;
    /// Radians a frame of a piece that glanced off.
    static constexpr double ANGULAR_VELOCITY = 0.15;
    /// The burger stays over the lanes.
    static constexpr double MIN_X = 3 * TILE_SIZE;
    static constexpr double MAX_X = 1280 - TILE_SIZE;
    /// Of the way to the finger, at each touch event.
    static constexpr double FOLLOW_SHARE = 0.1;

    using BaseGame::BaseGame;

    void prepare(int level) override;
    /// Also ends what the level still had pending: a stopped view reports nothing more.
    void stop() override;
    void clearGame() override;

    const Menu& menu() const { return _menu; }
    const Recipe& recipe() const { return _recipe; }
    const Burger& burger() const { return *_burger; }
    /// The counter the bun slides along.
    const Image& counter() const { return *_counter; }
    const RecipeBoard& recipeBoard() const { return *_recipeBoard; }
    /// Falling, oldest first.
    const std::vector<Ptr<Item>>& items() const { return _items; }
    int velocity() const { return _velocity; }
    /// What catches a piece, in this view's space: the bun and the stack on it.
    Rect burgerBox() const { return _burger->boundsIn(*this); }
    /// The point of a piece that decides a catch, and the bounds it is judged by.
    Rect pieceBox(const Item& item) const { return item.boundsIn(*this); }
    static Point centerOf(const Rect& box);
    /// Judged at the piece's middle, in whole units, and then at its edges at mid-height.
    static Landing landing(const Rect& burger, const Rect& piece);

private:
    void build() override;
    void init(int level) override;
    void drop();
    void onEnterFrame();
    void catchPieces();
    void take(Item& item);
    void endLevel();
    void follow(Point finger);
    void spare(const Ptr<Item>& item);

    Menu _menu;
    Recipe _recipe;
    int _level = 1;
    int _velocity = VELOCITY + 1;
    Ptr<Image> _counter;
    Ptr<Node> _itemLayer;
    Ptr<Burger> _burger;
    Ptr<RecipeBoard> _recipeBoard;
    std::vector<Ptr<Item>> _items;
    std::vector<Ptr<Item>> _pools;
    Task _dropTimer;
    /// What must end with the level.
    Scope _round{this};
};

}  // namespace velko::vovedidorodare
