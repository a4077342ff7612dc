#pragma once

#include <optional>

#include "Pieces.h"
#include "Rack.h"

namespace velko::sortingspheres {

/// What a demo's tutorial waits for, with the number of its scene: 2 when a sphere is lifted, 3 when one is
/// set into an empty tube.
inline constexpr Event<int> INSTRUCTION_STEP{"instruction_action"};

/// The row of tubes: a tap lifts the top sphere of a tube, and the next sets it down where the rules let it.
class PlayGround : public Node {
public:
    /// Deals a level: the layout's tubes in the given order and in the given colours, then the spare tubes.
    /// It stays untouchable.
    void init(const Level& level, const std::vector<int>& palette, const std::vector<int>& order);
    /// Drops the selection; a lifted sphere stays where it is.
    void clearGame() { _popTube.reset(); }

    const Rack& rack() const { return _rack; }
    const TestTube& tube(int index) const { return *_tubes.at(index); }
    std::optional<int> popTube() const { return _popTube; }

private:
    void initTubes(int count);
    void initSpheres(const Level& level, const std::vector<int>& palette, const std::vector<int>& order);
    void onSelectTube(int tube);
    void moveSphere(int to);
    void checkLevelEnd();

    /// In colours as shown, which a move compares.
    Rack _rack;
    std::vector<Ptr<TestTube>> _tubes;
    std::optional<int> _popTube;
};

}  // namespace velko::sortingspheres
