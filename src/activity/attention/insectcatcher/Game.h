#pragma once

#include "Bird.h"
#include "Cage.h"
#include "app/view/base/BaseGame.h"

namespace velko::insectcatcher {

/// The side of the plate, and of the cells in which the insects start.
inline constexpr int TILE_SIZE = 128;
/// The bird catches what comes this near, from centre to centre.
inline constexpr double CATCH_CRITERIA = 48;

/// Flies the bird and the insects, and holds them all still while a catch is dealt with.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Lays the next kind on the plate and lets the level's insects hover.
    void prepare(int level) override;
    /// The bird drops in, and then everything flies.
    void init(int level) override;
    /// A catch that is under way comes to nothing.
    void stop() override;
    void clearGame() override;

    void setPlumage(std::string_view plumage) { _bird->setFrames(plumage); }

    int level() const { return _level; }
    const Bird& bird() const { return *_bird; }
    /// Those still flying; the sample's kind comes first.
    const std::vector<Ptr<Insect>>& insects() const { return _insectList; }
    bool isTarget(const Insect& insect) const { return insect.type() == _targetInsect->type(); }

private:
    struct Level {
        int enemyTypes;
        int numEnemies;  ///< of each type
    };

    static std::vector<Level> readLevels();
    void build() override;
    void addInsects(int type, int count);
    void update();
    void collect(Ptr<Insect> insect);
    void bumpInto(Insect& insect);

    std::vector<Level> _levels = readLevels();
    int _level = 1;
    Ring<int> _targetList;
    Ring<Point> _tileList;
    Scope _moves{this};

    Ptr<Image> _plate;
    std::vector<Ptr<Cage>> _cages;
    Ptr<Node> _playArea;
    Ptr<Bird> _bird;
    std::vector<Ptr<Insect>> _insectList;
    Ptr<Insect> _targetInsect;
};

}  // namespace velko::insectcatcher
