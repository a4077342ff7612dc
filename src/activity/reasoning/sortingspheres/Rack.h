#pragma once

#include <string_view>
#include <vector>

namespace velko::sortingspheres {

inline constexpr int NO_LEVELS = 5;
/// A tube's capacity, and the size of a finished stack.
inline constexpr int NO_FULL_SPHERES = 4;

/// One entry of the data file: how many tubes and colours, and the filled tubes' spheres from the bottom up,
/// as colour numbers. The tubes after the last list start empty.
struct Level {
    int tubes = 0;
    int spheres = 0;
    std::vector<std::vector<int>> layout;
};

/// From the JSON text of a `level` element; throws a `DataError` at a layout that is no fair puzzle.
Level parseLevel(std::string_view json);
/// The data file's entries, one group for each level.
std::vector<std::vector<Level>> readLevels();

/// The tubes and their spheres, by colour: the rules of a move and of a solved rack.
class Rack {
public:
    using Tube = std::vector<int>;

    Rack() = default;
    /// Each tube from the bottom up; a tube may be empty.
    explicit Rack(std::vector<Tube> tubes) : _tubes(std::move(tubes)) {}
    /// The level's layout as it stands, with its spare tubes.
    explicit Rack(const Level& level);

    const std::vector<Tube>& tubes() const { return _tubes; }
    int count() const { return static_cast<int>(_tubes.size()); }
    bool isEmpty(int tube) const { return _tubes.at(tube).empty(); }
    bool isFull(int tube) const { return std::ssize(_tubes.at(tube)) >= NO_FULL_SPHERES; }
    /// The colour of the top sphere of a tube that is not empty.
    int top(int tube) const { return _tubes.at(tube).back(); }

    /// Whether the top sphere of `from` may be set into `to`: an empty tube, or one whose top sphere has its
    /// colour, with room left.
    bool canMove(int from, int to) const;
    /// Moves the top sphere of `from` onto `to`, as `canMove` allows.
    void move(int from, int to);
    /// Every tube is empty or holds four spheres of one colour.
    bool isSolved() const;
    /// Whether a tube holds four spheres of one colour.
    bool isComplete(int tube) const;

    bool operator==(const Rack&) const = default;

private:
    std::vector<Tube> _tubes;
};

}  // namespace velko::sortingspheres
