#pragma once

#include "engine/display/Image.h"

namespace velko::zavidarid {

/// The tap, which hangs down from its position and has a handle at its lower end.
class Faucet : public Node {
public:
    /// Hung `drop` below the top edge of the screen, in its own units, from a pipe that leads up to it.
    explicit Faucet(double drop = 0) : _drop(drop) {}

    /// Turns the handle once round.
    void unlock() { tween(*_handle, 0.5s).by(ROTATION, 2 * PI); }

private:
    void build() override {
        if (_drop > 0) {
            const auto pipe = add<Image>({.anchor = BOTTOM_CENTER, .touchable = false}, "faucet_pipe");
            pipe->setSize({pipe->width(), _drop});
        }
        const double length = add<Image>({.anchor = TOP_CENTER}, "faucet")->height();
        _handle = add<Image>({.anchor = CENTER}, "faucet_handle");
        _handle->setY(length - _handle->height() / 2);
    }

    double _drop;
    Ptr<Image> _handle;
};

}  // namespace velko::zavidarid
