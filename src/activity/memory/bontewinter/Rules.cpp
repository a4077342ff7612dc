/*
 * Reads a level from JSON, refusing data that would break play, and then runs the game without any
 * pictures. tap plans a walk round the current globe, step moves along it, and each newly reached
 * slice goes through enter, which picks, kicks, snows and meets the girl. climb changes worlds by
 * ladder. A Round keeps a pointer to its Level, which must outlive it. Search drives the same
 * methods, so a solver and a player follow the same rules.
 */
#include "Rules.h"

#include <algorithm>

#include "activity/common/PuzzleSearch.h"
#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::bontewinter {
namespace {

constexpr int HALF_TURN = STEPS / 2;

// Slices index the arrays of a globe directly, so a number out of range has to be stopped here.
int readSlice(const Json& value) {
    const int slice = value.as<int>();
    if (slice < 0 || slice >= SLICES) throw DataError("a slice outside 0 to 23");
    return slice;
}

// Each item is an array with its name first. Beside the props to draw, this fills in what the walk
// asks for: blocked slices, snowy slices, ladder slices and the reindeer's trigger.
Globe readGlobe(const Json& items, bool isEarth) {
    Globe globe;
    globe.present = true;
    // The boy cannot walk onto the girl's own slice; he meets her on MEETING_SLICE.
    if (isEarth) globe.blocked[GIRL_POSITION] = true;
    for (const Json& item : items.items()) {
        const std::string name = item[0].text();
        const auto prop = [&](Prop::Kind kind) {
            // The third entry is optional and shifts the picture only; the rules go by the slice.
            const double offset = item.items().size() > 2 ? item[2].as<double>() : 0;
            globe.props.push_back({kind, readSlice(item[1]), offset});
            return globe.props.back().slice;
        };
        if (name == "home" || name == "tree") {
            const int slice = prop(name == "home" ? Prop::Kind::home : Prop::Kind::tree);
            // A house or a tree takes up two slices, and the remainder carries the second over the
            // end: one at 23 blocks 23 and 0.
            globe.blocked[slice] = globe.blocked[(slice + 1) % SLICES] = true;
        } else if (name == "fullmoon") {
            prop(Prop::Kind::fullmoon);
        } else if (name == "ball") {
            const int kind = item[1].as<int>();
            if (kind < 0 || kind >= 2 * NUMBER_TYPES) throw DataError("a ball of an unknown kind");
            globe.balls.push_back({kind, readSlice(item[2])});
        } else if (name == "cloud") {
            globe.snowy[prop(Prop::Kind::cloud)] = true;
        } else if (name == "ladder") {
            for (const Json& slice : item[1].items()) globe.ladder.push_back(readSlice(slice));
        } else if (name == "reindeer") {
            // A globe has room for one trigger, so a second reindeer would silently replace the
            // first.
            if (globe.reindeerTrigger) throw DataError("a world with two reindeer");
            const int slice = prop(Prop::Kind::reindeer);
            globe.blocked[slice] = true;
            // The reindeer kicks whoever reaches the slice before its own. SLICES is added first
            // to keep the remainder from going negative: a reindeer at 0 has its trigger at 23.
            globe.reindeerTrigger = (slice + SLICES - 1) % SLICES;
        }
    }
    return globe;
}

}  // namespace

// Takes the shorter way round unless something blocks it, and the other way then. The result is
// empty if the goal itself is blocked. Both places are first folded into one turn, so -1 counts as
// STEPS - 1.
std::optional<Globe::Walk> Globe::walk(int from, int target) const {
    const int cur = (from % STEPS + STEPS) % STEPS;
    const int tgt = (target % STEPS + STEPS) % STEPS;
    if (blocked[sliceAt(tgt)]) return std::nullopt;
    // The way that does not cross place 0. The lower end's slice is left out and the higher end's
    // is checked.
    const auto innerFree = [this](int low, int high) {
        for (int slice = sliceAt(low) + 1; slice <= sliceAt(high); ++slice) {
            if (blocked[slice]) return false;
        }
        return true;
    };
    // The way across place 0: from the start of the circle to the lower place, and from the higher
    // one to the end.
    const auto outerFree = [this](int low, int high) {
        for (int slice = 0; slice <= sliceAt(low); ++slice) {
            if (blocked[slice]) return false;
        }
        for (int slice = sliceAt(high); slice < SLICES; ++slice) {
            if (blocked[slice]) return false;
        }
        return true;
    };
    // With 96 steps to a turn, going from 90 to 6 takes 96 - 90 + 6 = 12 steps up or 84 down. When
    // both places are equal, down has 0 steps and is chosen, so a tap on the boy's own place makes
    // a walk that ends at once.
    const Walk up{1, tgt > cur ? tgt - cur : STEPS - cur + tgt};
    const Walk down{-1, tgt > cur ? STEPS - tgt + cur : cur - tgt};
    if (tgt > cur) {
        if (tgt - cur < HALF_TURN) return innerFree(cur, tgt) ? up : down;
        return outerFree(cur, tgt) ? down : up;
    }
    if (cur - tgt < HALF_TURN) return innerFree(tgt, cur) ? down : up;
    return outerFree(tgt, cur) ? up : down;
}

Level parseLevel(const std::string& text, int levelNumber) {
    const Json json = Json::parse(text, "level " + std::to_string(levelNumber));
    Level level;
    level.worlds[0] = readGlobe(json["earth"], true);
    if (json.has("moon1")) level.worlds[1] = readGlobe(json["moon1"], false);
    if (json.has("moon2")) level.worlds[2] = readGlobe(json["moon2"], false);
    level.start = readSlice(json["player"]);
    level.lists = json["balls"].as<std::vector<std::vector<int>>>();
    level.meetFirst = levelNumber == 1;
    // This must come before the loop, which compares each list with the first one.
    if (level.lists.empty() || level.lists.size() > 2) throw DataError("a level needs one or two lists");
    for (const auto& list : level.lists) {
        if (list.empty() || list.size() != level.lists.front().size()) {
            throw DataError("the lists of a level must be of one length");
        }
        if (std::ranges::any_of(list, [](int kind) { return kind < 0 || kind >= 2 * NUMBER_TYPES; })) {
            throw DataError("a list with a ball of an unknown kind");
        }
    }
    // Checked once all worlds are read, since the earth needs two slices for each moon present.
    // With both moons, entries 0 and 1 belong to the first and 2 and 3 to the second; a single
    // moon uses 0 and 1, whichever it is.
    const auto ladderSize = [&](World world, std::size_t size) {
        if (level.globe(world).present && level.globe(world).ladder.size() < size) {
            throw DataError("a world without its ladder slices");
        }
    };
    ladderSize(World::earth, level.twoMoons()                                       ? 4
                             : (level.worlds[1].present || level.worlds[2].present) ? 2
                                                                                    : 0);
    ladderSize(World::moon1, 2);
    ladderSize(World::moon2, 2);
    return level;
}

Round::Round(const Level& level)
    : _level(&level),
      _place(edgeOf(level.start)),
      _delivered(level.lists.size(), false),
      _mission(level.meetFirst ? Mission::before : Mission::receiving) {
    // The start slice counts as already entered, so nothing happens there before he has left it.
    _lastSlice[0] = level.start;
}

// One bit for each ball of a world: with balls 0 and 2 taken the number is 5.
bool Round::isTaken(World world, int ball) const {
    return (_taken[static_cast<int>(world)] >> ball) & 1U;
}

// Plans from wherever he is now, so a new tap in mid-walk replaces the old goal, while a refused
// one changes nothing.
bool Round::tap(int target) {
    const std::optional<Globe::Walk> walk = level().globe(_world).walk(_place, target);
    if (!walk) return false;
    _walk = walk;
    _target = target;
    return true;
}

std::vector<Happening> Round::step() {
    std::vector<Happening> happened;
    _lastPicked.reset();
    if (!_walk) return happened;
    // The place is counted back from the goal: with goal 10, direction 1 and 3 steps left he is at
    // 7. The first call therefore finds him where he started, and a walk of 2 steps takes 3 calls,
    // the last of which only puts him on the goal and ends the walk.
    _place = ((_target - _walk->steps * _walk->direction) % STEPS + STEPS) % STEPS;
    if (_walk->steps == 0) {
        _walk.reset();
        return happened;
    }
    const int slice = sliceAt(_place);
    int& last = _lastSlice[static_cast<int>(_world)];
    // Counted down before enter, because a kick there ends the walk and leaves no steps to count.
    --_walk->steps;
    if (slice != last) {
        last = slice;
        enter(slice, happened);
    }
    return happened;
}

// The order matters. A ball on the trigger slice is picked first and so takes part in the
// reversal, and snow falls on what he holds after both.
void Round::enter(int slice, std::vector<Happening>& happened) {
    const Globe& globe = level().globe(_world);
    const bool during = _mission == Mission::during;
    for (int ball = 0; ball < std::ssize(globe.balls); ++ball) {
        // The loop stops at the first ball still lying here, so one visit picks one ball at most,
        // and none when his hands are full.
        if (isTaken(_world, ball) || globe.balls[ball].slice != slice) continue;
        if (during && std::ssize(_carried) < level().listLength()) {
            _taken[static_cast<int>(_world)] |= 1U << ball;
            _carried.push_back(plainKind(globe.balls[ball].kind));
            _lastPicked = {_world, ball};
            happened.push_back(Happening::picked);
        }
        break;
    }
    if (globe.reindeerTrigger == slice) {
        // The kick throws him back over the slice before; the walk he was on ends there.
        _walk.reset();
        _place = edgeOf(slice - 1);
        // Order decides whether a list matches, so a kick can spoil a stack or put it right: 1, 2,
        // 3 becomes 3, 2, 1.
        if (during) std::ranges::reverse(_carried);
        happened.push_back(Happening::kicked);
    }
    if (globe.snowy[slice] && during && !_carried.empty()) {
        // Only the balls he holds now turn snowy; those picked later come in plain.
        for (int& kind : _carried) kind = snowyKind(kind);
        happened.push_back(Happening::snowed);
    }
    if (_world == World::earth && slice == MEETING_SLICE) {
        const Happening meeting = meet();
        if (meeting != Happening::none) happened.push_back(meeting);
    }
}

Happening Round::meet() {
    if (_mission == Mission::before) {
        _mission = Mission::receiving;
        return Happening::metGirl;
    }
    // With fewer balls than a list asks for he just passes by. A full stack is judged at once and
    // must match an open list in kind and order. Of two equal lists the first is served first, as
    // delivered ones are skipped.
    if (_mission != Mission::during || std::ssize(_carried) != level().listLength()) return Happening::none;
    for (std::size_t list = 0; list < level().lists.size(); ++list) {
        if (_delivered[list] || level().lists[list] != _carried) continue;
        _delivered[list] = true;
        _lastDelivered = static_cast<int>(list);
        _carried.clear();
        if (std::ranges::find(_delivered, false) != _delivered.end()) return Happening::delivered;
        _mission = Mission::complete;
        return Happening::completed;
    }
    _mission = Mission::complete;
    return Happening::wrong;
}

// Goes by the last slice entered, not the exact place, and either of the ladder's two slices will
// do. Empty when that moon is absent or he is not at the ladder's foot.
std::optional<World> Round::ladderGoal(int ladder) const {
    const Level& lvl = level();
    const auto at = [this](const Globe& globe, std::size_t first) {
        const int slice = lastSlice();
        return globe.ladder.size() > first + 1 &&
               (globe.ladder[first] == slice || globe.ladder[first + 1] == slice);
    };
    const World moon = ladder == 1 ? World::moon1 : World::moon2;
    if (!lvl.globe(moon).present) return std::nullopt;
    if (_world == World::earth) {
        const std::size_t first = ladder == 2 && lvl.twoMoons() ? 2 : 0;
        if (at(lvl.globe(World::earth), first)) return moon;
    } else if (_world == moon && at(lvl.globe(moon), 0)) {
        return World::earth;
    }
    return std::nullopt;
}

bool Round::climb(int ladder) {
    const std::optional<World> goal = ladderGoal(ladder);
    if (!goal) return false;
    const Level& lvl = level();
    const Globe& to = lvl.globe(*goal);
    const std::size_t first = *goal == World::earth && ladder == 2 && lvl.twoMoons() ? 2 : 0;
    _walk.reset();
    _world = *goal;
    // He arrives on the ladder's first slice, marked as already entered, so that landing there
    // sets nothing off.
    _lastSlice[static_cast<int>(_world)] = to.ladder[first];
    _place = edgeOf(to.ladder[first]);
    return true;
}

std::vector<Happening> Round::walkThrough() {
    std::vector<Happening> all;
    while (_walk) {
        for (const Happening happening : step()) all.push_back(happening);
    }
    return all;
}

// Compares what can affect later play. The walk is left out, so states should be compared when he
// stands still, and so are the last slices of the other worlds, as climb overwrites them on
// arrival.
bool Round::operator==(const Round& other) const {
    return _level == other._level && _world == other._world && _place == other._place &&
           lastSlice() == other.lastSlice() && _carried == other._carried && _taken == other._taken &&
           _delivered == other._delivered && _mission == other._mission;
}

// Uses the fields that equality compares, except the level, so equal rounds get equal hashes. A
// new field there may be left out here, but not the other way round.
std::size_t Round::hash() const {
    return hashOf(static_cast<int>(_world), _place, lastSlice(), _carried, _taken, _delivered,
                  static_cast<int>(_mission));
}

// A move of zero or more is a place to walk to, a negative one a ladder: -2 climbs the second.
// Only the middles of slices are offered, which keeps the number of states small.
std::vector<int> Round::Search::moves(const Round& state) const {
    std::vector<int> moves;
    if (state.mission() == Mission::complete) return moves;
    const Globe& globe = state.level().globe(state.world());
    for (int slice = 0; slice < SLICES; ++slice) {
        if (!globe.blocked[slice] && middleOf(slice) != state.place()) moves.push_back(middleOf(slice));
    }
    for (const int ladder : {1, 2}) {
        if (state.ladderGoal(ladder)) moves.push_back(-ladder);
    }
    return moves;
}

Round Round::Search::apply(Round state, int move) const {
    if (move < 0) {
        state.climb(-move);
    } else if (state.tap(move)) {
        state.walkThrough();
    }
    // The player waits for the girl's scene here; the search skips it and goes straight on.
    if (state.mission() == Mission::receiving) state.showStuffs();
    return state;
}

int Round::Search::cost(const Round& state, int move) const {
    // A crossing moves the camera for 0.3 s; every touch takes a moment of its own.
    constexpr int CROSSING = 9;
    constexpr int TOUCH = 3;
    if (move < 0) return CROSSING + TOUCH;
    const std::optional<Globe::Walk> walk = state.level().globe(state.world()).walk(state.place(), move);
    // Steps are counted as frames, and 9 for 0.3 s means 30 a second. A walk of 10 steps costs 13
    // and a crossing 12. A walk cut short by a kick is still charged in full.
    return TOUCH + (walk ? walk->steps : 0);
}

bool Round::Search::isSolved(const Round& state) const {
    // The mission is also complete after a wrong delivery, so the lists themselves are checked.
    return std::ranges::find(state._delivered, false) == state._delivered.end();
}

}  // namespace velko::bontewinter
