#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velko::bontewinter {

// Places on a globe are counted in quarter slices, the length of one step of a walk: 0 is the edge between
// slice 23 and slice 0, angles grow anticlockwise, and 96 quarters make a turn.
inline constexpr int SLICES = 24;
inline constexpr int STEPS_PER_SLICE = 4;
inline constexpr int STEPS = SLICES * STEPS_PER_SLICE;
inline constexpr int NUMBER_TYPES = 4;
/// Completing the last ends the play.
inline constexpr int NO_LEVELS = 11;
/// The girl's slice on the earth; the boy meets her on entering the slice after it.
inline constexpr int GIRL_POSITION = 7;
inline constexpr int MEETING_SLICE = GIRL_POSITION + 1;

enum class World { earth, moon1, moon2 };
inline constexpr int WORLDS = 3;

/// A slice's middle, in quarters.
constexpr int middleOf(int slice) {
    return slice * STEPS_PER_SLICE + STEPS_PER_SLICE / 2;
}
constexpr int edgeOf(int slice) {
    return ((slice % SLICES + SLICES) % SLICES) * STEPS_PER_SLICE;
}
constexpr int sliceAt(int quarter) {
    return ((quarter % STEPS + STEPS) % STEPS) / STEPS_PER_SLICE;
}
/// Any kind, 0 to 7, as it lies on the ground: plain.
constexpr int plainKind(int kind) {
    return kind % NUMBER_TYPES;
}
constexpr int snowyKind(int kind) {
    return kind < NUMBER_TYPES ? kind + NUMBER_TYPES : kind;
}

struct Ball {
    int kind = 0;  ///< as the level gives it; it lies plain
    int slice = 0;
};

/// A picture standing on a world: a house, tree, moon picture, cloud or reindeer.
struct Prop {
    enum class Kind { home, tree, fullmoon, cloud, reindeer };
    Kind kind = Kind::tree;
    int slice = 0;
    /// Into the ground; negative lifts it.
    double offset = 0;
};

/// What one world of a level holds.
struct Globe {
    bool present = false;
    std::vector<Prop> props;
    std::array<bool, SLICES> blocked{};
    std::array<bool, SLICES> snowy{};
    std::vector<Ball> balls;
    /// The slice that sets the reindeer off, if there is one.
    std::optional<int> reindeerTrigger;
    std::vector<int> ladder;

    /// Where a walk to `target` goes from `from`: +1 anticlockwise or -1, and how many steps; none when the
    /// target's slice is blocked. The shorter way is taken when it is free, else the other, untested.
    struct Walk {
        int direction = 1;
        int steps = 0;
    };
    std::optional<Walk> walk(int from, int target) const;
};

/// A level as the data file gives it, its worlds laid out.
struct Level {
    std::array<Globe, WORLDS> worlds;
    int start = 0;  ///< the earth's slice where the boy starts
    std::vector<std::vector<int>> lists;
    /// Whether the girl waits to be met before she shows her lists (the first level).
    bool meetFirst = false;

    const Globe& globe(World world) const { return worlds[static_cast<int>(world)]; }
    bool twoMoons() const { return globe(World::moon1).present && globe(World::moon2).present; }
    int listLength() const { return lists.empty() ? 0 : static_cast<int>(lists.front().size()); }
};

/// Reads one alternative's JSON text; throws a `DataError` at what does not fit.
Level parseLevel(const std::string& text, int levelNumber);

/// What happened on one step of a walk, or on a tap.
enum class Happening {
    none,
    metGirl,    ///< she starts to show her lists
    picked,     ///< a ball joined the stack
    snowed,     ///< the carried balls became snowy
    kicked,     ///< the reindeer threw the boy back; the stack turned round
    delivered,  ///< a list was delivered right and others remain
    completed,  ///< the last list was delivered right
    wrong,      ///< a full stack matched no list
    crossed,    ///< the boy went over a ladder
};

/// The play of one level, without display: where the boy is, what he carries, what is left and delivered. The
/// game shows it step by step; the search plays it whole.
class Round {
public:
    enum class Mission { before, receiving, during, complete };

    explicit Round(const Level& level);

    const Level& level() const { return *_level; }
    World world() const { return _world; }
    int place() const { return _place; }
    int lastSlice() const { return _lastSlice[static_cast<int>(_world)]; }
    const std::vector<int>& carried() const { return _carried; }
    bool isTaken(World world, int ball) const;
    bool isDelivered(int list) const { return _delivered[list]; }
    /// The list handed over last.
    int lastDelivered() const { return _lastDelivered; }
    Mission mission() const { return _mission; }
    bool isWalking() const { return _walk.has_value(); }
    int stepsLeft() const { return _walk ? _walk->steps : 0; }
    int direction() const { return _walk ? _walk->direction : 0; }
    /// The ball picked on the last step, as its world and index.
    std::optional<std::pair<World, int>> lastPicked() const { return _lastPicked; }

    /// The girl has shown her lists: the mission runs.
    void showStuffs() { _mission = Mission::during; }
    /// A touch on the current world at a place; false when it does nothing.
    bool tap(int target);
    /// Takes the walk one displayed frame further; what happened on it, in order.
    std::vector<Happening> step();
    /// A touch on ladder 1 or 2: crosses if the boy stands at its foot.
    bool climb(int ladder);
    /// Where ladder `ladder` (1 or 2) would take the boy now, if anywhere.
    std::optional<World> ladderGoal(int ladder) const;

    /// The whole walk at once, for a search: the happenings on the way.
    std::vector<Happening> walkThrough();

    bool operator==(const Round& other) const;
    std::size_t hash() const;

    /// The rules for the search: a move taps a slice's middle on the current world, or a ladder (-1, -2). It
    /// costs about the frames that it takes, so that the best way is the quickest.
    struct Search {
        using State = Round;
        using Move = int;
        std::vector<Move> moves(const State& state) const;
        State apply(State state, Move move) const;
        bool isSolved(const State& state) const;
        int cost(const State& state, Move move) const;
    };

private:
    void enter(int slice, std::vector<Happening>& happened);
    Happening meet();
    void arrive(World world, int slice);

    const Level* _level;
    World _world = World::earth;
    int _place = 0;
    std::array<int, WORLDS> _lastSlice{};
    std::vector<int> _carried;
    std::array<unsigned, WORLDS> _taken{};
    std::vector<bool> _delivered;
    Mission _mission = Mission::before;
    std::optional<Globe::Walk> _walk;
    int _target = 0;
    std::optional<std::pair<World, int>> _lastPicked;
    int _lastDelivered = 0;
};

}  // namespace velko::bontewinter
