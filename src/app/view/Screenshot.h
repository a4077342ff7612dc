#pragma once

#include "engine/display/Node.h"

namespace velko {

/// A game's picture for its cards. A game that has none shows the application's emblem.
class Screenshot : public Node {
public:
    static constexpr Size SIZE{240, 135};

    explicit Screenshot(int gameNo) : _gameNo(gameNo) {}

protected:
    void build() override;

private:
    int _gameNo;
};

}  // namespace velko
