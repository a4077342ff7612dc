#pragma once

#include <array>

#include "Board.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"

namespace velko::zevadavudo {

/// The colour of the path that an avatar's walk follows. The yellow avatar's is a blue that reads well on
/// grass.
Color lineColor(AvatarType type);

/// A figure in one of the three colours, showing one of its twelve poses. Its origin is between its feet.
class Avatar : public Node {
public:
    /// The clips' frames a second.
    static constexpr double FPS = 24;

    explicit Avatar(AvatarType type) : _type(type) {}

    AvatarType type() const { return _type; }
    Orientation orientation() const { return _orientation; }
    /// Shows and restarts that pose's clip, stopping the others; showing the same pose again does nothing.
    void setOrientation(Orientation orientation);

private:
    void build() override;

    AvatarType _type;
    Orientation _orientation = IDLE_FRONT_RIGHT;
    std::array<Ptr<Clip>, FAIL_BACK_LEFT + 1> _clips;
};

/// A house two cells wide, standing on the lower edge of its row; its origin is its bottom-left corner.
class House : public Node {
public:
    explicit House(AvatarType type) : _type(type) {}

    AvatarType type() const { return _type; }
    /// Bounces once, then shows that its avatar is home.
    void flick();

private:
    void build() override;

    AvatarType _type;
    Ptr<Image> _image;
    Ptr<Image> _success;
};

/// A tree of one of four kinds, swaying for ever; its origin is at the foot of its trunk.
class Tree : public Image {
public:
    static constexpr int KINDS = 4;
    /// Where the foot of each kind stands in its cell.
    static constexpr std::array<Point, KINDS> OFFSETS{{{58, 43}, {80, 48}, {56, 43}, {53, 43}}};

    explicit Tree(int kind);

    void sway(Seconds period);
};

/// A rock of one of three kinds, centred on its cell.
class Rock : public Image {
public:
    static constexpr int ROCK_TYPES = 3;

    explicit Rock(int kind);
};

/// A stone column; its origin is at the middle of its foot.
class Wall : public Image {
public:
    static constexpr Point OFFSET{29, 51};

    Wall() : Image("column") {}
};

}  // namespace velko::zevadavudo
