#pragma once

#include <optional>

#include "Case.h"
#include "Packing.h"
#include "app/view/base/BaseGame.h"
#include "engine/assets/AssetManager.h"

namespace velko::suitcase {

/// The things' pictures, dealt in turn to one thing after another, level after level, title and tutorial
/// included.
struct Pictures {
    std::vector<Texture> textures = velko::textures("item_");
    std::size_t next = 0;

    const Texture& deal() { return textures.at(next++ % textures.size()); }
};

/// Opens a suitcase with a few things in the cells of its left half, shuts it, and opens it with the things
/// jumbled in the right half: the player puts each back where it lay. Each thing is judged as a step, a
/// second apart, and the level by whether all were right.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Slides the last case away, if there is one, and a new one in.
    void prepare(int level) override;
    void clearGame() override;

    const Packing& packing() const { return _packing; }
    const Answers& answers() const { return _answers; }
    const LeftCase* leftCase() const { return _left.get(); }
    const RightCase* rightCase() const { return _right.get(); }
    /// The things, by their number: each shows a picture, which two may share.
    const std::vector<Ptr<Image>>& items() const { return _items; }
    std::optional<int> selected() const { return _selected; }
    bool isOpen() const { return _open; }

private:
    void init(int level) override;
    void deal(int level);
    /// Beside the rug just dealt, where the floor would lie bare.
    void layFloorThings();
    void removeHalves();
    void close();
    void open();
    void select(int item);
    void choose(Point onStage);
    void place();
    void judge();

    Packing _packing;
    Answers _answers;
    Ptr<Image> _rug;
    Ptr<Image> _floorThings;
    Ptr<LeftCase> _left;
    Ptr<RightCase> _right;
    std::vector<Ptr<Image>> _items;
    std::optional<int> _selected;
    std::optional<Cell> _chosen;
    bool _open = false;
    Scope _round{this};
};

}  // namespace velko::suitcase
