#pragma once

#include "app/Catalogue.h"
#include "app/model/Game.h"
#include "engine/display/Node.h"

namespace velko {

/// The card that opens beside an animal: its game's stars of the day, picture, name and category.
class Tapestry : public Node {
public:
    static constexpr Size SIZE{260, 320};

    /// The game's slot in its day gives the card its colours; its texts are of `catalogue`.
    Tapestry(const Catalogue& catalogue, model::Game game, int index)
        : _catalogue(catalogue), _game(std::move(game)), _index(index) {}

protected:
    void build() override;

private:
    void addPlate();

    const Catalogue& _catalogue;
    model::Game _game;
    int _index;
};

}  // namespace velko
