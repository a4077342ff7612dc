#pragma once

#include <string_view>

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::dot2dot {

/// The screen-wide ground, and on it the board of the level, on whole tiles so that both grounds line up.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Draws one of the level's boards at random, anew on every call.
    void prepare(int level) override;
    void clearGame() override { _playground->clearStage(); }

    const PlayGround& playground() const { return *_playground; }
    /// The bushes and flowers on the meadow round the board.
    const Node& meadowPlants() const { return *_decor; }
    /// Where the game is drawn nearer than the screen, draws the meadow's edges still at the screen's own
    /// size, whole over it, so that the pond and the timber stay in sight.
    void keepMeadowAtScreenSize();
    /// Things that stand on the meadow behind the board and its plants, drawn at the screen's own size in
    /// screen units; it holds nothing until the game is drawn nearer.
    Node& sceneryAtScreenSize() { return *_scenery; }
    /// The meadow's edges round the swamp.
    const Image& meadow() const { return *_meadow; }
    /// Draws the meadow's edges from the picture `name`, drawn at the same size.
    void useMeadow(std::string_view name) { _meadow->setTexture(name); }
    const Node& sceneryAtScreenSize() const { return *_scenery; }
    /// Takes off the meadow's plants that do not lie whole in `room`, in the space this game is placed in, or
    /// that stand on one of the things at the screen's size.
    void keepPlantsClear(const Rect& room);

private:
    void build() override;
    void init(int level) override;
    void growMeadow(Cell corner, const Layout& layout);
    void dropPlantsOnScenery();

    std::vector<std::vector<Layout>> _levels = readLevels();
    Ptr<Image> _meadow;
    Ptr<Node> _scenery;
    Ptr<Node> _decor;
    Ptr<Image> _basin;
    Ptr<PlayGround> _playground;
};

}  // namespace velko::dot2dot
