#pragma once

#include "engine/display/Node.h"

namespace velko {

class Preload;
class SceneRoot;

/// Bubbles up from a card that was pressed, with its game's number.
inline constexpr Event<int> GAME_CHOSEN{"game_chosen"};

/// A card of the all-games list: a game's picture, number and name on a coloured banner. While a finger
/// rests on it, its game begins to load.
class GameCardRenderer : public Node {
public:
    static constexpr Size SIZE{240, 210};

    /// `order`, the card's position in the list, gives the banner its colour. The game's name comes from
    /// the root's catalogue, and its loading from the root.
    void show(SceneRoot& root, int activityNo, int order);

private:
    std::shared_ptr<Preload> _preload;
};

}  // namespace velko
