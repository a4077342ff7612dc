#pragma once

#include "engine/display/Image.h"

namespace velko {

/// The arrow that shows for a moment which way the player swiped. It is centred on its position.
class SwipeArrow : public Image {
public:
    SwipeArrow();

    void show(Direction direction);
    void hide();

private:
    Scope _showing{this};
};

}  // namespace velko
