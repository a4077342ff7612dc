#pragma once

#include "Board.h"
#include "engine/display/Clip.h"
#include "engine/display/Text.h"

namespace velko::doviduruvavizi {

inline constexpr double TILE_SIZE = 96;

/// A motorbike seen from above, its engine running; its pictures face up.
class Rider : public Node {
public:
    /// A quarter turn clockwise for each step from up.
    void setHeading(Heading heading) { setRotation(static_cast<int>(heading) * PI / 2); }

private:
    void build() override { add<Clip>({.anchor = CENTER}, "motor1_", Playback{.fps = 15}); }
};

/// A rubber block that stops a rider; the number on it is the hits that it takes before it breaks.
class Bumper : public Node {
public:
    void setHits(int hits) { _hits->setText(std::to_string(hits)); }

private:
    void build() override {
        const Size size = add<Image>("icon_bumper")->localBounds().size();
        _hits = add<Text>({.at = Rect{{}, size}.center(), .anchor = CENTER}, "0",
                          TextStyle{.font = Font::score, .size = 48, .color = WHITE, .box = size});
    }

    Ptr<Text> _hits;
};

/// A direction card of the programme, numbered from 1.
class Sign : public Node {
public:
    static constexpr double SIZE = 80;

    Heading heading() const { return _heading; }
    void setHeading(Heading heading);
    void setIndex(int index) { _order->setText(std::to_string(index + 1)); }

private:
    void build() override;

    Heading _heading = Heading::up;
    Ptr<Image> _bg;
    Ptr<Image> _arrow;
    Ptr<Text> _order;
};

}  // namespace velko::doviduruvavizi
