#pragma once

#include "engine/Engine.h"

namespace velko {
class Image;
class Text;
}  // namespace velko

namespace velko::ziraduvezuzado {

/// Half the side of a holder's wheel, and so half the gap between two holders' centres.
inline constexpr double HOLDER_RADIUS = 64;
/// The side of a letter stone, and of the cells of the lower trail.
inline constexpr double STONE_SIZE = 96;

/// A stone tablet with one letter on it, which the player lays on a holder.
class LetterStone : public Node {
public:
    char32_t letter() const { return _letter; }
    void init(char32_t letter);
    /// Its place on the lower trail, to which it goes back.
    Point start() const { return _start; }
    void setStart(Point start) { _start = start; }

private:
    void build() override;

    char32_t _letter = 0;
    Point _start;
    Ptr<Text> _text;
};

/// A stone wheel that rolls to the left and carries at most one letter stone, which does not turn with it.
class Holder : public Node {
public:
    /// Units and radians a frame.
    static constexpr double SPEED = 0.5;
    static constexpr double ANGULAR_SPEED = 3.14159265358979323846 / 180;

    LetterStone* stone() const { return _stone.get(); }
    /// Puts the stone at its centre, where it cannot be touched.
    void setStone(Ptr<LetterStone> stone);
    /// Forgets the stone, which stays where it is until it is moved.
    Ptr<LetterStone> removeStone() { return std::exchange(_stone, nullptr); }
    /// One frame of rolling.
    void move();
    /// Stands still and upright again.
    void reset();

private:
    void build() override;

    Ptr<Image> _wheel;
    Ptr<LetterStone> _stone;
};

}  // namespace velko::ziraduvezuzado
