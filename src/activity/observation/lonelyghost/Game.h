#pragma once

#include "Ghost.h"
#include "app/view/base/BaseGame.h"
#include "engine/Random.h"
#include "engine/assets/AssetManager.h"

namespace velko::lonelyghost {

/// The ghosts' kinds, one picture each, taken in turn by the title, the tutorial and every board.
struct Kinds {
    std::vector<Texture> ghostTextures = textures("ghost_");
    std::size_t next = 0;

    const Texture& take() { return ghostTextures.at(next++ % ghostTextures.size()); }
};

/// How many ghosts of each kind a board of a level shows, the lone ghost's kind last.
std::vector<int> numCandidates(int level);

/// Eight ghosts in two rows, of which every kind but one comes twice or more: the player taps the lone one.
/// The tap is reported as a step at once, and as the board's result once the board has spun away, 2 s later.
class Game : public BaseGame {
public:
    static constexpr int COLS = 4;
    static constexpr int ROWS = 2;
    static constexpr int TOTAL_GHOST = COLS * ROWS;

    using BaseGame::BaseGame;

    /// Deals the next kinds onto the ghosts, without showing them.
    void prepare(int level) override;

    /// By slot, once laid out.
    const std::vector<Ptr<Ghost>>& ghosts() const { return _ghosts; }

private:
    void build() override;
    void init(int level) override;
    void onTouchGhost(Ghost& ghost);
    void hideSign(Image& sign, Result result);
    Point slotCenter(int slot) const;

    std::vector<Ptr<Ghost>> _ghosts;
    Ptr<Node> _ghostLayer;
    Ptr<Image> _correct;
    Ptr<Image> _wrong;
    double _gapX = 0;
    double _gapY = 0;
};

}  // namespace velko::lonelyghost
