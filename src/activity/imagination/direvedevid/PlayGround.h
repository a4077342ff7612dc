#pragma once

#include <optional>

#include "Field.h"
#include "app/view/base/BaseGame.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::direvedevid {

/// The veggies' pictures, one a kind; each level deals them anew, and the title shows them in that order.
struct Veggies {
    std::vector<Texture> textures = velko::textures("veggi_");
};

/// The field as it shows: its cells and targets, the veggies that drop onto it and walk about, and the
/// touches that pick a veggie and send it to a free cell. It reports each line cleared with its number of
/// veggies as the score, and the end of the level; it takes touches only while the player may act.
class PlayGround : public Node {
public:
    static constexpr double CELL_SIZE = 128;

    void init(const Level& level);
    /// Brings the next group.
    void show();

    const Field& field() const { return *_field; }
    std::optional<Cell> selected() const { return _selected; }
    /// The picture on a cell, if there is one.
    const Image* veggieAt(Cell cell) const;

private:
    void build() override;
    void onTouch(Point local);
    void select(Cell cell);
    void walk(Cell goal);
    /// Once a drop has landed: the player's turn, unless it made lines.
    void settle(const std::vector<Dropped>& dropped);
    /// Removes the lines through the cells, each with the kind that it holds or held; says whether any went.
    bool removeLines(const std::vector<Dropped>& cells);
    void checkLevelEnd();
    void finish(Result result);

    std::optional<Field> _field;
    Grid<Ptr<Image>> _veggies;
    Grid<Ptr<Image>> _targets;
    std::optional<Cell> _selected;
    Ptr<Node> _ground;
    Ptr<Node> _floor;
    Scope _level{this};
};

}  // namespace velko::direvedevid
