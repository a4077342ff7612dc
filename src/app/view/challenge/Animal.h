#pragma once

#include <optional>

#include "app/Catalogue.h"
#include "engine/display/Clip.h"

namespace velko {

inline constexpr double ANIMAL_FPS = 24;

/// An animal of the zoo. It moves, and can be touched, only while it stands for a game.
class Animal : public Clip {
public:
    explicit Animal(const Catalogue::Place& place);

    /// The slot of its game in the day shown.
    std::optional<int> index() const { return _index; }
    void setIndex(std::optional<int> index);

    /// Where a card of this size opens beside it.
    Point cardPosition(Size card) const;

private:
    const Catalogue::Place& _place;
    std::optional<int> _index;
};

}  // namespace velko
