#pragma once

#include "Bee.h"
#include "Clock.h"

namespace velko::feedingbee {

/// Tree positions in a 1280 x 960 area, one for each tree picture, in name order.
using TreeLayout = std::vector<Point>;

/// One level's meadow: its trees, its bees and the clock that paces the flowers. Give each bee one flower,
/// one bee at a time, whenever the clock is ready. Reports every first feed as a right step, and the level
/// when each bee has had its flower (success) or a bee has had a second (failure).
class Meadow : public Node {
public:
    static constexpr int DEFAULT_NO = 2;
    static constexpr Seconds FLOWER_TIME = 0.5s;
    static constexpr Seconds FIRST_RUN_AFTER = 1s;
    static constexpr Seconds CUE_AFTER = 2s;
    static constexpr double FLOWER_DROP = 50;

    /// Places the trees: the 960-high area is centred on the screen.
    void prepare(const TreeLayout& trees);
    /// Lets the bees in and runs the clock for the first time a second later.
    void init(int level);
    /// One step of the bees' flight, unless a flower is on its way.
    void update();
    /// Stops the clock and the flower for good.
    void halt();

    const std::vector<Ptr<Bee>>& bees() const { return _bees; }
    const Clock& clock() const { return *_clock; }
    const Image& flower() const { return *_flower; }
    const std::vector<Ptr<Image>>& trees() const { return _trees; }
    /// Along the top, behind the dashboard, over the bees.
    const Image& hedge() const { return *_hedge; }
    int noFoods() const { return _noFoods; }
    bool isStarted() const { return !_bees.empty(); }

private:
    void build() override;
    void runClock();
    void onTouchBegan(Bee& bee);
    void onTouchEnded(Bee& bee);
    void feed(Bee& bee);

    Ptr<Node> _backLayer;
    std::vector<Ptr<Image>> _trees;
    Ptr<Node> _beeLayer;
    std::vector<Ptr<Bee>> _bees;
    Ptr<Image> _hedge;
    Ptr<Clock> _clock;
    Ptr<Image> _flower;
    Bee* _touched = nullptr;
    int _noBees = 0;
    int _noFoods = 0;
};

}  // namespace velko::feedingbee
