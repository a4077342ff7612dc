#pragma once

#include <string>

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/physics/Body.h"

namespace velko::zizavida2 {

/// A ball that carries one letter, shown in capitals and centred on its position. The letter turns with it.
class LetterBall : public Node {
public:
    static constexpr double BALL_RADIUS = 48;
    static constexpr double FONT_SIZE = 48;

    /// The ball's look is the next of the game's ball pictures.
    explicit LetterBall(Texture look) : _look(std::move(look)) {}

    /// The colour plays no part in what the ball shows.
    void init(std::string letter, Color color = WHITE);

    const std::string& letter() const { return _letter; }
    bool selected() const { return _selected; }
    void setSelected(bool selected);

    /// While it lies on the field.
    physics::BodyPtr body;

private:
    void build() override;

    Texture _look;
    std::string _letter;
    Ptr<Text> _text;
    bool _selected = false;
};

}  // namespace velko::zizavida2
