#pragma once

#include <vector>

#include "app/model/Programme.h"
#include "engine/display/Node.h"

namespace velko {

class Achievement;
class Animal;
class Preload;
class SceneRoot;

/// One of the week's twenty games.
struct GameSlot {
    int day = 0;
    int index = 0;
};

// Both bubble up from the zoo.
/// A game's card was pressed.
inline constexpr Event<GameSlot> LAUNCH_ACTIVITY{"launch_activity"};
/// The hedgehog was pressed.
inline constexpr Event<> OPEN_BADGE_PAGE{"open_badge_page"};

/// The zoo. Four of its animals move and stand for the games of the day shown; a touch on one opens its
/// card, and the card's game begins to load. The full honeypots and the hedgehog, who keeps the badge album,
/// are here too.
class DailyChallenge : public Node {
public:
    /// The zoo and the cards come from the root's catalogue, and the games load through it.
    DailyChallenge(SceneRoot& root, const Programme& programme) : _root(root), _programme(programme) {}

    /// Shows a day afresh, with its play counts as they are now and no card open.
    void init(int day);
    void showHoneypots(int count);

    // In stage space and in zoo order.

    std::vector<Rect> getActiveAnimalBounds() const;
    /// Each moving animal, followed by its play count.
    std::vector<Rect> getActiveNumPlaysBounds() const;
    Rect getBadgeMenuBounds() const { return _btnBadgePage->stageBounds(); }

protected:
    void build() override;

private:
    void addAnimals();
    void toggleCard(const Animal& animal);
    void closeCard();

    SceneRoot& _root;
    const Programme& _programme;
    int _day = 0;
    Ptr<Node> _honeypots;
    std::vector<Ptr<Animal>> _animals;
    std::vector<Ptr<Achievement>> _achievements;
    Ptr<Node> _btnBadgePage;
    /// Holds the open card, if any.
    Ptr<Node> _cardLayer;
    const Animal* _currAnimal = nullptr;
    std::shared_ptr<Preload> _preload;
};

}  // namespace velko
