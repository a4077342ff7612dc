#pragma once

#include <set>
#include <tuple>
#include <vector>

#include "activity/imagination/varerarev/Field.h"

namespace velko::varerarev {

enum class Run { exit, fails, loops };

/// Lets the hero walk until the run ends, or until it is back where it was with nothing taken since.
inline Run runOut(Field field, int maxFrames = 3000) {
    using Seen = std::tuple<double, double, int, int>;
    std::set<Seen> seen;
    for (int frame = 0; frame < maxFrames; ++frame) {
        const Walker& hero = field.hero();
        const Seen now{hero.position.x, hero.position.y, static_cast<int>(hero.heading),
                       field.lockedTube().value_or(-1)};
        if (!seen.insert(now).second) return Run::loops;
        switch (field.step().what) {
            case Moment::What::success: return Run::exit;
            case Moment::What::fail: return Run::fails;
            case Moment::What::star:
            case Moment::What::key: seen.clear(); break;
            default: break;
        }
    }
    return Run::loops;
}

/// One drag of a recorded solution: a tube and the cell where its box is to stand.
struct Step {
    int tube = 0;
    Cell target;
    /// A step that only prepares the way: it is made as soon as the hero survives it, rather than when it and
    /// the steps after it lead the hero out.
    bool setsUp = false;
};

/// For each level, the drags that lead the hero out, in order. Each is made at the first moment that it
/// works: a drag moves a tube any number of cells at once.
inline const std::vector<std::vector<Step>> SOLUTIONS{
    {{0, {1, 4}}},
    {{3, {11, 6}}},
    {{0, {2, 0}}, {2, {0, 3}}},
    {{5, {0, 7}}, {6, {4, 6}}},
    {{1, {9, 6}}},
    {{3, {8, 6}}, {4, {7, 7}}},
    {{0, {1, 2}}, {1, {7, 2}}},
    {{0, {2, 0}, true}, {2, {12, 2}, true}, {1, {4, 2}}},
};

inline bool shiftTo(Field& field, const Step& step) {
    const Cell offset = step.target - field.tubes().at(step.tube).cell;
    return field.pick(step.tube) && field.shift(step.tube, offset);
}

/// Whether the step is due: made now with those after it, it leads the hero out; or, for a step that sets
/// the way up, the hero survives it.
inline bool isDue(const Field& field, const std::vector<Step>& steps, std::size_t next) {
    Field trial = field;
    for (std::size_t i = next; i < steps.size(); ++i) {
        if (!shiftTo(trial, steps[i])) return false;
        if (steps[next].setsUp) return runOut(trial) == Run::loops;
    }
    return runOut(trial) == Run::exit;
}

}  // namespace velko::varerarev
