#pragma once

#include "Swing.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::donutslamdunk {

/// The next donut picture. Title, tutorial and play take them from one round.
Texture nextDonut();

/// Shows one try after another, each with the next donut and the hands in the next column.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    /// A try that is under way when the time runs out goes on, and still counts.
    void stop() override {}

    const Swing& swing() const { return *_swing; }

private:
    static constexpr int NO_COLUMNS = 8;

    void build() override;
    void onCutTheRope();
    void advance();
    void takeDonutAway();
    void drawRope();
    void setRopeLength(double length);

    Ring<int> _basketPositions{rng().shuffledIndices(NO_COLUMNS)};
    std::optional<Swing> _swing;
    Ptr<Image> _rope;
    Ptr<Image> _donut;
    Ptr<Image> _basket;
    Scope _try{this};
};

}  // namespace velko::donutslamdunk
