#pragma once

#include "Kinds.h"
#include "Parasol.h"
#include "engine/physics/World.h"

namespace velko::tilemaster {

/// The parasols of a level in a world whose gravity points up: they rise from below the screen and crowd
/// under its top edge. Taps pick three of a kind, which fly away; each triple and each wrong pick is reported
/// as a step, and the level once none is left.
class PlayGround2 : public Node {
public:
    static constexpr double GRAVITY = -600;
    static constexpr double WALL_THICKNESS = 16;
    static constexpr Seconds RISE_DELAY_TIME = 0.01s;
    static constexpr int GROUP_NUMBER = 3;
    static constexpr Seconds ANIM_TIME = 0.3s;
    static constexpr Seconds DELAY_TIME = 0.2s;
    static constexpr Seconds WRONG_TIME = 0.3s;
    static constexpr int COLUMNS = 10;
    /// The ten colours of which kinds are made, before they are shuffled.
    static const std::vector<Color> COLORS_LIST;

    /// Makes the world, its walls and the level's parasols; none shows yet.
    void init(const LevelEntry& entry);
    /// Lets the parasols into the world from below the screen, one after another.
    void riseUp();
    void clearGame();

    /// In their shuffled order; those that have flown away are gone.
    const std::vector<Ptr<Parasol>>& parasols() const { return _parasols; }
    const std::vector<Ptr<Parasol>>& selection() const { return _selectedParasols; }
    /// The colours of each kind.
    const std::vector<std::vector<Color>>& kinds() const { return _colorsPool; }
    const physics::World& world() const { return _world; }

private:
    void build() override;
    void initWall(int rows);
    void initParasols();
    void onSelectParasol(const Ptr<Parasol>& parasol);
    void launch();
    void removeLaunchedParasols(const std::vector<Ptr<Parasol>>& launched);
    void open() { setTouchable(true); }

    LevelEntry _entry;
    std::vector<Ptr<Parasol>> _parasols;
    std::vector<std::vector<Color>> _colorsPool;
    std::vector<Ptr<Parasol>> _selectedParasols;
    physics::World _world;
    bool _stepping = false;
    /// What a level has under way: parasols still to enter, a triple's flight, the end of a wrong pick.
    Scope _round{this};
};

}  // namespace velko::tilemaster
