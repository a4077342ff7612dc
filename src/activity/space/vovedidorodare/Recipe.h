#pragma once

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/assets/XmlNode.h"

namespace velko::vovedidorodare {

inline constexpr std::string_view BOTTOM_BUN = "bottom_bun";
inline constexpr std::string_view TOP_BUN = "top_bun";

/// One burger of the data file: each ingredient of the recipe once, how many of it are wanted, and how many
/// other ingredients fall besides.
struct Order {
    std::vector<std::string> items;
    std::vector<int> quantities;
    int dummies = 0;
};

/// The data file's own part: the ingredients, which name their pictures, and the burgers in turn.
struct Menu {
    std::vector<std::string> ingredients;
    std::vector<Order> orders;

    /// Refuses a list without both buns, and a burger that names an unknown ingredient or a bun, names one
    /// twice, wants none of one, or asks for more dummies than the other ingredients can give.
    static Menu read(XmlNode data);
    /// Levels count from 1 and wrap round to the first burger.
    const Order& order(int level) const { return orders.at((level - 1) % orders.size()); }
};

/// What a caught piece means.
enum class Catch {
    right,     ///< wanted, and one fewer is wanted now
    wrong,     ///< not in the recipe, or no more of it wanted
    overflow,  ///< wrong, and the stack has grown too tall: the burger fails
    topBun,    ///< closes the burger
};

/// The rules of one burger: what is still wanted, and what falls in which lane, in turn.
class Recipe {
public:
    /// Wrong pieces that the stack holds beyond the wanted ones before the burger fails.
    static constexpr int MAX_WRONG_CATCH = 3;
    static constexpr int FIRST_LANE = 3;
    static constexpr int NO_LANES = 7;

    Recipe() = default;
    Recipe(const Menu& menu, int level, Random& random);

    const std::vector<std::string>& items() const { return _items; }
    /// How many more of an ingredient are wanted; 0 for one outside the recipe.
    int remaining(const std::string& type) const;
    bool complete() const;
    /// The number of pieces wanted in all.
    int required() const { return _required; }
    /// On the bottom bun, right or wrong.
    int stacked() const { return _stacked; }
    /// Whether catching that piece now would bring points or finish a complete burger.
    bool wants(const std::string& type) const;

    /// The ingredients of the drop cycle, in the order they fall, and the lanes, from `FIRST_LANE`.
    const std::vector<std::string>& candidates() const { return _candidates.items(); }
    /// The next piece to fall and its lane.
    std::pair<std::string, int> nextDrop();
    /// Stacks a caught piece and says what it means.
    Catch take(const std::string& type);

private:
    template <class T>
    class Cycle {
    public:
        Cycle() = default;
        explicit Cycle(std::vector<T> items) : _items(std::move(items)) {}
        const std::vector<T>& items() const { return _items; }
        T next() {
            T front = _items.front();
            _items.erase(_items.begin());
            _items.push_back(front);
            return front;
        }

    private:
        std::vector<T> _items;
    };

    std::vector<std::string> _items;
    std::vector<int> _quantities;
    int _required = 0;
    int _stacked = 0;
    Cycle<std::string> _candidates;
    Cycle<int> _tiles;
};

}  // namespace velko::vovedidorodare
