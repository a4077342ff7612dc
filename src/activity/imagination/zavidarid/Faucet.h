#pragma once

#include "engine/display/Image.h"

namespace velko::zavidarid {

/// The tap, which hangs down from its position and has a handle at its lower end.
class Faucet : public Node {
public:
    /// Turns the handle once round.
    void unlock() { tween(*_handle, 0.5s).by(ROTATION, 2 * PI); }

private:
    void build() override {
        const double length = add<Image>({.anchor = TOP_CENTER}, "faucet")->height();
        _handle = add<Image>({.anchor = CENTER}, "faucet_handle");
        _handle->setY(length - _handle->height() / 2);
    }

    Ptr<Image> _handle;
};

}  // namespace velko::zavidarid
