#pragma once

#include <array>

#include "Field.h"
#include "engine/display/Clip.h"

namespace velko::varerarev {

/// The orange: one clip for each heading, of which only that of its heading shows and plays. Its position is
/// the middle of its round body, at the leading end of its pictures.
class Hero : public Node {
public:
    /// Shows the clip of the heading from its first frame.
    void change(Side heading);
    Side heading() const { return _heading; }
    /// How far the box round all four clips reaches from the middle.
    Reach reach() const;

private:
    void build() override;

    std::array<Ptr<Clip>, 4> _clips;
    Side _heading = Side::down;
};

/// Throws the hero back the way it came; its pictures throw to the right.
class Spring : public Node {
public:
    void init(Side throws);
    /// Plays its jump once and rests on its first picture again.
    void bounce() { _movie->play(); }

private:
    void build() override;

    Ptr<Clip> _movie;
};

/// A star, twinkling.
class Star : public Node {
    void build() override { add<Clip>({.anchor = CENTER}, "star_", Playback{.fps = 15}); }
};

/// One tube: its picture, drawn from the top-left corner of its box.
class Tube : public Node {
public:
    explicit Tube(int type) : _type(type) {}

    int type() const { return _type; }

private:
    void build() override;

    int _type;
};

}  // namespace velko::varerarev
