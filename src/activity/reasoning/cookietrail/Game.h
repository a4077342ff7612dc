#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::cookietrail {

/// Draws one of the level's boards at random, and fits it under the dashboard.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;

    const PlayGround& playGround() const { return *_playGround; }
    /// The board with its frame, unscaled.
    static Size boardSize();
    /// The board's scale: whole, or as much as fits it below the dashboard.
    static double boardScale();

private:
    void build() override;
    void buildMine();
    /// Only the board's own lock: the activity and the tutorial keep the whole game's.
    void init(int level) override;

    std::vector<std::vector<Field>> _levels = readLevels();
    Ptr<PlayGround> _playGround;
};

}  // namespace velko::cookietrail
