#pragma once

#include "Fish.h"
#include "Race.h"
#include "activity/common/ScrollingBelt.h"

namespace velko::fishrace {

/// How long the fish take to swim to the start, and the medals to fall.
inline constexpr Seconds MOVE_TIME = 1s;

/// The open water above the sea floor, with its light and bubbles, over a box from the origin.
void addOpenWater(Node& parent, Size size);
/// A glowing finish line of that height, its top-left corner at the origin.
Ptr<Image> addFinishLine(Node& parent, double height);

/// Shows a race: the sea, the lanes, the fish, the finish line and the medals. The view follows the hero.
class PlayGround : public Node {
public:
    /// Leaves the sea empty, with the hero waiting just outside.
    void clearGame();
    /// Shows the hero and this level's opponents still, at the start.
    void lineUp(int level);
    /// Lets the hero and this level's opponents swim to the start.
    void init(int level);
    /// Shows the next frame of a race.
    void update(const Race& race);
    void dropMedals(const Outcome& outcome);

    double fishLength(Lane lane) const { return _fishes[lane]->width(); }

private:
    void build() override;
    void addSea();
    void addTrack();

    Ptr<ScrollingBelt> _floor;
    Ptr<ScrollingBelt> _track;
    Ptr<ScrollingBelt> _farWater;
    std::array<Ptr<Fish>, NUM_LANES> _fishes;
    std::array<Ptr<Image>, NUM_LANES> _medals;
    Ptr<Image> _finishLine;
};

}  // namespace velko::fishrace
