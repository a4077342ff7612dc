#pragma once

#include <string>

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/physics/Body.h"

namespace velko::zizavida {

/// A ball that carries one letter, centred on its position. The letter turns with it.
class LetterBall : public Node {
public:
    static constexpr double BALL_RADIUS = 64;
    static constexpr double FONT_SIZE = 48;

    void init(std::string letter, Color color);

    const std::string& letter() const { return _letter; }
    bool selected() const { return _selected; }
    void setSelected(bool selected);

    /// Once it has dropped.
    physics::BodyPtr body;

private:
    void build() override;

    std::string _letter;
    Ptr<Image> _ball;
    Ptr<Text> _text;
    bool _selected = false;
};

}  // namespace velko::zizavida
