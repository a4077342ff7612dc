#pragma once

#include "engine/display/Node.h"

namespace velko {

/// The back of a badge card: a landmark with its country, for parent and child to talk about.
class CardBack : public Node {
public:
    /// The landmarks follow each other by `index`, the card's position in the album.
    explicit CardBack(int index) : _index(index) {}

protected:
    void build() override;

private:
    int _index;
};

}  // namespace velko
