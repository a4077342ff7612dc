#pragma once

#include <array>
#include <optional>

namespace velko::fishrace {

/// From top to bottom.
enum Lane { UPPER, HERO, LOWER };

inline constexpr int NUM_LANES = 3;
inline constexpr std::array OPPONENTS{UPPER, LOWER};

/// In design units, like all distances here.
inline constexpr int TRACK_DISTANCE = 5000;
/// The speed at which a fish stands still; it advances by what it has above this, each frame.
inline constexpr int MIN_SPEED = 8;

struct Swimmer {
    /// From nose to tail, all of which must pass the finish line.
    double length = 0;
    int speed = MIN_SPEED;
    int distance = 0;

    int advance() const { return speed - MIN_SPEED; }
    bool finished() const { return distance > TRACK_DISTANCE + length; }
};

struct Outcome {
    /// Gold, silver and bronze.
    std::array<Lane, NUM_LANES> podium;
    /// For the hero's lead over the second, if it won.
    int bonus = 0;

    bool won() const { return podium.front() == HERO; }
};

/// The rules of one race. The hero's speed comes from the taps of the second before; the opponents keep
/// theirs, unless they must speed up to stay close.
class Race {
public:
    using Field = std::array<Swimmer, NUM_LANES>;

    explicit Race(const Field& field = {}) : _field(field) {}
    /// A random one, for an opponent in this level's race.
    static int startingSpeed(int level);

    void tap() { ++_clicks; }
    /// One frame.
    void update();

    const Swimmer& swimmer(Lane lane) const { return _field[lane]; }
    /// Nothing while the race is open.
    std::optional<Outcome> outcome() const;

private:
    /// Frames in one window of taps.
    static constexpr int SPEED_COUNTER = 30;

    Outcome lostTo(Lane winner) const;
    Outcome won() const;

    Field _field;
    int _clicks = 0;
    int _counter = SPEED_COUNTER;
};

}  // namespace velko::fishrace
