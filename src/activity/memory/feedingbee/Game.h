#pragma once

#include "Meadow.h"
#include "app/view/base/BaseGame.h"

namespace velko::feedingbee {

/// A fresh meadow for every level, which slides in from above while the last one slides away below. The bees
/// fly while the level is played; in the tutorial they fly on for as long as it shows.
class Game : public BaseGame {
public:
    static constexpr Seconds SLIDE_DELAY = 1s;
    /// How much the sunlit meadow covers the tinted grass under it.
    static constexpr double SUNLIT_MEADOW = 0.75;

    using BaseGame::BaseGame;

    /// Makes the level's meadow with its trees, and slides it in over the last one.
    void prepare(int level) override;
    void clearGame() override;

    /// The meadow of the level being played, or arriving.
    const Meadow& meadow() const { return *_meadow; }
    /// Whether the level's meadow is in place.
    bool hasArrived() const { return !_oldMeadow; }

private:
    void build() override;
    /// Starts the level when its meadow is in place.
    void init(int level) override;
    void arrive();
    void fly();

    std::vector<TreeLayout> _layouts;
    Ptr<Meadow> _meadow;
    Ptr<Meadow> _oldMeadow;
    std::optional<int> _startOnArrival;
};

}  // namespace velko::feedingbee
