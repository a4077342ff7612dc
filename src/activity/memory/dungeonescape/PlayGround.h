#pragma once

#include "River.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Clip.h"

namespace velko::dungeonescape {

/// The lion, standing with his feet on his position: idle, still while he runs, or sinking once.
class LionJones : public Node {
public:
    static constexpr double MOV_FPS = 30;

    void idle();
    void run();
    void sink();
    bool isSinking() const { return _sinking->visible(); }

    /// The column he stands on; -1 on the left bank.
    int col = -1;

private:
    void build() override;

    Ptr<Clip> _idle;
    Ptr<Clip> _sinking;
};

/// The river of six columns of cells of 128 between two banks. The stones show until `reveal` drops planks
/// over the hidden columns and walks the lion in; then each tap on a plank of the next column hops him onto
/// it. A stone counts as a right step (bubbling `UPDATE_SCORE`), and the last one sends him running over the
/// paved columns and off the screen; water sinks him. Either way the board empties and bubbles
/// `LEVEL_COMPLETE`.
class PlayGround : public Node {
public:
    static constexpr double TILE_SIZE = 128;

    void init(const Level& level);
    void reveal();
    void clearGame();

    const River& river() const { return _river; }
    const LionJones& lion() const { return *_lion; }
    /// The plank over a cell of a hidden column, while one lies there.
    const Node* plankAt(int col, int row) const;
    /// The centre of a cell, in the board's space; column -1 and 6 are on the banks.
    Point centerOf(int col, int row) const;

private:
    struct Plank {
        Ptr<Node> image;
        int col = 0;
        int row = 0;
        bool onBoard = false;
    };

    void build() override;
    void onTap(Plank& plank);
    void land(Plank& plank);
    void runAshore();
    void end(Result result);
    double top() const;

    River _river{Level{}, rng()};
    std::vector<Ptr<Node>> _stones;
    std::vector<std::unique_ptr<Plank>> _planks;
    Ptr<Node> _stoneLayer;
    Ptr<Node> _plankLayer;
    Ptr<Node> _lionLayer;
    Ptr<LionJones> _lion;
    Scope _round{this};
};

}  // namespace velko::dungeonescape
