#pragma once

#include <vector>

#include "engine/display/Shape.h"

namespace velko::differences {

/// The bar of rings at the foot of the screen, one for each difference of the level, filled as they are
/// found. Its origin is its centre.
class Goal : public Node {
public:
    static constexpr double BG_RADIUS = 20;
    static constexpr double GOAL_RADIUS = 12;
    static constexpr double GOAL_THICKNESS = 2;
    static constexpr double SPACING = 40;

    /// Lays out `level + 3` empty rings.
    void prepare(int level);
    /// Fills ring `no`, counted from 1.
    void update(int no);

    int rings() const { return static_cast<int>(_goals.size()); }
    int filled() const;

private:
    void build() override;
    void drawRing(Shape& ring, bool found);

    Ptr<Shape> _background;
    Ptr<Node> _rings;
    std::vector<Ptr<Shape>> _goals;
    std::vector<bool> _isFilled;
};

}  // namespace velko::differences
