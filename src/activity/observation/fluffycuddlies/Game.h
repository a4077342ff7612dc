#pragma once

#include "Chain.h"
#include "Menu.h"
#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"

namespace velko::fluffycuddlies {

/// The juice cabin. It keeps the pile full, clears the chains that the player draws, and reports each chain
/// of a goal fruit as a step whose score is its length.
class Game : public BaseGame {
public:
    /// The shortest chain that is cleared.
    static constexpr int MIN_CONNECTION = 3;

    using BaseGame::BaseGame;

    /// Levels past the last entry repeat it.
    void prepare(int level) override;
    /// Ends the dropping; what has dropped still settles.
    void stop() override;
    void clearGame() override;

    const Order& order() const { return *_order; }
    const PlayGround& playGround() const { return *_playGround; }

private:
    void build() override;
    void init(int level) override;
    void buildCabin();
    void placeFruit();
    Ptr<Fruit> fruitUnder(const Touch& touch) const;
    void beginChain(const Touch& touch);
    void extendChain(const Touch& touch);
    void endChain();
    void clearFruit(const Ptr<Fruit>& fruit, Seconds delay);
    void checkLevelComplete();

    std::vector<LevelEntry> _entries = LevelEntry::readAll(dataXML());
    std::optional<Order> _order;
    Ptr<PlayGround> _playGround;
    Ptr<Chain> _chain;
    Ptr<Menu> _menu;
    Task _dropTimer;
};

}  // namespace velko::fluffycuddlies
