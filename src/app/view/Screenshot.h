#pragma once

#include "engine/display/Node.h"

namespace velko {

/// A game's picture for its cards. A game that has none shows the application's emblem.
class Screenshot : public Node {
public:
    static constexpr Size SIZE{240, 135};
    /// A card that is shown by itself takes its picture from a page of its own, which holds no other game's;
    /// cards in a list share pages, so that one call draws several.
    enum class Shown { alone, inList };

    Screenshot(int gameNo, Shown shown) : _gameNo(gameNo), _shown(shown) {}

protected:
    void build() override;

private:
    int _gameNo;
    Shown _shown;
};

}  // namespace velko
