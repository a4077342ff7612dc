#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/Random.h"
#include "engine/assets/XmlNode.h"

namespace velko::fluffycuddlies {

inline constexpr int NO_GOALS = 2;

struct LevelEntry {
    /// The kinds of fruit in play, the goal fruits included.
    int sets;
    /// How many of each goal fruit the juice needs.
    std::array<int, NO_GOALS> goals;
    /// How much more common a goal fruit is than any other.
    int weight;

    static std::vector<LevelEntry> readAll(XmlNode data);
};

/// One level: the juice that was ordered, how far it has got, and the fruits that wait to drop.
class Order {
public:
    /// Kinds 2j and 2j + 1 make juice j.
    static constexpr int NO_JUICES = 6;
    static constexpr int NO_KINDS = NO_JUICES * NO_GOALS;
    /// The most fruits on the board at once.
    static constexpr int MAX_FRUITS = 100;

    struct Goal {
        int kind;
        int needed;
        int gained = 0;
    };

    Order(const LevelEntry& entry, Random& random);

    int juice() const { return _goals[0].kind / NO_GOALS; }
    const std::array<Goal, NO_GOALS>& goals() const { return _goals; }
    /// Which of the goals a kind of fruit counts toward, if any.
    std::optional<int> goalOf(int kind) const;
    bool complete() const;

    /// The kind of the next fruit to drop; empty while none waits.
    std::optional<int> takeFruit();
    /// Counts a cleared fruit, and queues it to drop again.
    void collect(int kind);

private:
    std::array<Goal, NO_GOALS> _goals;
    std::deque<int> _pool;
};

}  // namespace velko::fluffycuddlies
