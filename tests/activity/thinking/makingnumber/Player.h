/*
 * Solves number trains by trying every arrangement, and plays the answer as taps. solve() works on
 * copies of the cargo and returns a list of steps; Player waits until the train is untouched, asks
 * for that list, turns each step into a stage point and taps it.
 */
#pragma once

#include <optional>
#include <vector>

#include "activity/thinking/makingnumber/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::makingnumber {

/// One touch of a solution: a box, a link, or an operator button.
struct Step {
    enum class Kind { box, link, tool };
    Kind kind;
    // The box or link counted from the left, or for a tool the operator's own code.
    int index;
};

/// The touches that make the target from the train as it stands: exchanges that bring the numbers into an
/// order, then the two links in one of the two orders, each with its operator. Empty when nothing does.
inline std::vector<Step> solve(const Cargo& cargo, int target) {
    // Both links must still be open, since the values are read as three separate operands.
    const std::array<int, 3> start{cargo.value(0), cargo.value(1), cargo.value(2)};
    constexpr std::array<std::array<int, 3>, 6> ORDERS{
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    // The order shown comes first, so no exchange is made when the numbers already work as they
    // stand.
    for (const auto& order : ORDERS) {
        for (const int firstLink : {0, 1}) {
            for (int p = ADD_OPERAND; p <= DIVIDE_OPERAND; ++p) {
                for (int q = ADD_OPERAND; q <= DIVIDE_OPERAND; ++q) {
                    // A fresh cargo for each attempt, because apply() changes it even when the
                    // second step fails.
                    Cargo trial({start[order[0]], start[order[1]], start[order[2]]});
                    if (trial.apply(firstLink, p).rejected) continue;
                    const Applied last = trial.apply(1 - firstLink, q);
                    if (last.rejected || trial.value(last.box) != target) continue;
                    // Exchanges that turn the order shown into this one.
                    std::vector<Step> steps;
                    std::array<int, 3> now{0, 1, 2};
                    // Settles the slots from the left. For the order 2, 0, 1 it exchanges boxes 0
                    // and 2, giving 2, 1, 0, and then boxes 1 and 2. The search always ends, as
                    // both lists hold the same three indices.
                    for (int slot = 0; slot < 3; ++slot) {
                        int from = slot;
                        while (now[from] != order[slot]) ++from;
                        if (from == slot) continue;
                        std::swap(now[from], now[slot]);
                        steps.push_back({Step::Kind::box, slot});
                        steps.push_back({Step::Kind::box, from});
                    }
                    steps.push_back({Step::Kind::link, firstLink});
                    steps.push_back({Step::Kind::tool, p});
                    steps.push_back({Step::Kind::link, 1 - firstLink});
                    steps.push_back({Step::Kind::tool, q});
                    return steps;
                }
            }
        }
    }
    return {};
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

private:
    void turn(Game& game) override {
        const PlayGround& scene = game.scene();
        const Train& train = scene.train();
        const Cargo& cargo = train.cargo();
        if (!game.isPlaying() || !scene.trainStands() || cargo.link(0) != LinkState::open ||
            cargo.link(1) != LinkState::open)
            return;
        // A leftover selection would change what the next tap means; tapping a chosen operator
        // again, for example, drops it.
        if (train.selectedBox() || train.selectedLink() || game.toolBox().operand() != NO_OPERAND) return;
        const std::vector<Step> steps = solve(cargo, scene.board()[3]);
        driver.wait(0.4s);
        for (const Step& step : steps) {
            driver.tap(pointOf(game, step));
            driver.wait(0.2s);
        }
        // Lets the result play out before the next turn looks at the train.
        driver.wait(1.2s);
    }

    static Point pointOf(const Game& game, const Step& step) {
        const Train& train = game.scene().train();
        switch (step.kind) {
            case Step::Kind::box: return train.box(step.index).stageBounds().center();
            case Step::Kind::link:
                return train.link(step.index).toStage(train.link(step.index).jointCenter());
            case Step::Kind::tool: return game.toolBox().buttonCenter(step.index);
        }
        return {};
    }
};

}  // namespace velko::makingnumber
