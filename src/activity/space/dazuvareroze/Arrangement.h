#pragma once

#include <array>
#include <string>

namespace velko::dazuvareroze {

/// The rules of one shelf to copy: the target, the objects the player has put on the shelf, and how many
/// stand where the target has them. Objects are known by their picture's name, which is unique on a shelf.
class Arrangement {
public:
    static constexpr int COLS = 3;
    static constexpr int ROWS = 3;
    static constexpr int PLACES = COLS * ROWS;
    /// What an empty place holds.
    static inline const std::string EMPTY = "0";

    using Names = std::array<std::string, PLACES>;

    Arrangement() { _seats.fill(EMPTY); }
    explicit Arrangement(Names target) : _target(std::move(target)) { _seats.fill(EMPTY); }

    const Names& target() const { return _target; }
    const std::string& at(int place) const { return _seats.at(place); }
    bool isEmpty(int place) const { return at(place) == EMPTY; }
    bool isFull() const;
    /// Places whose object is the target's.
    int matches() const;
    bool isSolved() const { return matches() == PLACES; }
    /// The place that holds an object, or -1.
    int placeOf(const std::string& name) const;

    /// Puts an object on a place, moving it from where it stood; returns whatever stood there before, which
    /// is now off the shelf, or `EMPTY`.
    std::string put(const std::string& name, int place);
    /// Takes an object off the shelf, if it is on it.
    void remove(const std::string& name);
    void clear() { _seats.fill(EMPTY); }

private:
    Names _target;
    Names _seats;
};

}  // namespace velko::dazuvareroze
