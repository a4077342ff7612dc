#pragma once

#include "Patrol.h"
#include "engine/display/Image.h"

namespace velko::highwaypatrol {

/// The monitor whose sign tells in which lane the next item comes. Its position is its centre.
class TrafficLights : public Node {
public:
    void show(int lane) { _sign->place({.at = {SIGN_X.at(lane), _sign->y()}, .visible = true}); }
    void hide() { _sign->setVisible(false); }

private:
    /// In the picture of the mirror.
    static constexpr std::array<int, LANES> SIGN_X{33, 97, 166};
    static constexpr Color SIGN_COLOR = 0x008000;

    void build() override {
        const Point middle = add<Image>("back_mirror")->bounds().center();
        _sign =
            add<Image>({.at = middle, .anchor = CENTER, .tint = SIGN_COLOR, .visible = false}, "icon_sign");
        setPivot(middle);
    }

    Ptr<Image> _sign;
};

}  // namespace velko::highwaypatrol
