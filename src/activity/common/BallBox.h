#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/physics/Body.h"
#include "engine/physics/World.h"

namespace velko {

/// A ball that carries one letter, shown in capitals and centred on its position. The letter turns with it,
/// the ball's picture stays upright, and a selected ball glows.
class LetterBall : public Node {
public:
    struct Look {
        Texture picture;
        double radius = 48;
        TextStyle letter;
    };

    explicit LetterBall(Look look) : _look(std::move(look)) {}

    void init(std::string letter, Color tint = WHITE);

    const std::string& letter() const { return _letter; }
    double radius() const { return _look.radius; }
    bool selected() const { return _selected; }
    void setSelected(bool selected);

    /// While it lies in a box.
    physics::BodyPtr body;

private:
    void build() override;

    Look _look;
    std::string _letter;
    Ptr<Image> _ball;
    Ptr<Text> _text;
    bool _selected = false;
};

/// A box, a wall on the left and the right and a floor, that spans the stage's width and into which letter
/// balls fall column by column, from just under an unseen lid along the dashboard's bottom. Its children are
/// the three wall pictures, in that order, and then the balls. A tap takes a ball into the selection or out
/// of it; what the selection spells is the game's business.
class BallBox : public Node {
public:
    static constexpr double GRAVITY = 600;
    static constexpr int WALL_PICTURES = 3;
    static constexpr physics::Material BOUNCY{.elasticity = 0.5};

    /// Draws one wall, which covers `wall` in the box's space; the floor is the last.
    using WallPicture = std::function<void(BallBox& box, const Rect& wall, bool floor)>;

    /// `wallThickness` in design units; `floorY` is the top of the floor in the box's space.
    BallBox(double wallThickness, WallPicture wallPicture)
        : _wallThickness(wallThickness), _wallPicture(std::move(wallPicture)) {}

    /// Takes every ball out and builds the walls afresh in a new world.
    void reset(double floorY);
    /// Takes every ball out and the walls with them.
    void clear();

    /// Lets the ball fall from the top of a column, just under the lid, a column being as wide as the ball.
    /// Columns count from the left wall, and a ball starts up to its radius right of its column's middle.
    void drop(const Ptr<LetterBall>& ball, int column);
    /// Takes a ball out of the world, the fallen balls and the selection; its picture stays until its owner
    /// removes it.
    void take(const Ptr<LetterBall>& ball);
    /// Selects a ball that is not selected and unselects one that is; true when it is now selected.
    bool toggle(LetterBall& ball);
    /// Unselects the whole selection, the last selected first.
    void unselectAll();

    physics::World& world() { return _world; }
    const physics::World& world() const { return _world; }
    /// In the box, in the order in which they fell.
    const std::vector<Ptr<LetterBall>>& balls() const { return _balls; }
    const std::vector<Ptr<LetterBall>>& selection() const { return _selection; }
    /// The top of the floor, in the box's space.
    double floorY() const { return _floorY; }
    /// The underside of the lid, in the box's space.
    static double top();

private:
    void removeBalls();

    double _wallThickness;
    WallPicture _wallPicture;
    double _floorY = 0;
    physics::World _world;
    std::vector<Ptr<LetterBall>> _balls;
    std::vector<Ptr<LetterBall>> _selection;
};

}  // namespace velko
