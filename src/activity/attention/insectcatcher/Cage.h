/*
 * Keeps one caught insect behind the bars: hold() stops it and moves its node into the cage, and
 * release() takes it out and leaves the cage empty.
 */
#pragma once

#include "Insect.h"

namespace velko::insectcatcher {

/// Holds one insect behind its bars.
class Cage : public Node {
public:
    Cage() { add<Image>("cage"); }

    bool isEmpty() const { return !_insect; }

    void hold(Ptr<Insect> insect) {
        _insect = std::move(insect);
        _insect->stop();
        _insect->reparent(*this);
        _insect->sendToBack();
    }

    void release() {
        if (_insect) std::exchange(_insect, nullptr)->removeFromParent();
    }

private:
    Ptr<Insect> _insect;
};

}  // namespace velko::insectcatcher
