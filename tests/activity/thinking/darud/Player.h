#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <ranges>

#include "activity/thinking/darud/Game.h"
#include "drive/ScriptedPlayer.h"
#include "engine/Engine.h"

namespace velko::darud {

/// How a tried drop is weighed: its points, the room left above the box, and what it promises.
constexpr double POINT_WORTH = 20;
/// A drop that leaves a fruit over the deadline is not made while there is another.
constexpr double LOST = -1e6;
/// How close two fruits of a kind lie, beside their radii, that will likely meet soon.
constexpr double CLOSE = 1.3;
constexpr double PAIR_WORTH = 30;
constexpr double BURIED_COST = 20;
/// How far apart, at least, the places tried lie.
constexpr double SPREAD = 40;
/// How long a drop is tried for: long enough for the fruit to fall the height of the box and settle.
constexpr int TRIED_FRAMES = 40;
/// How far the search looks.
struct Search {
    /// By drop that it tries out in the box's copy, the hanging fruit's first: how many places it tries.
    std::vector<int> placesTried;
    /// How many of the boxes tried go on to the next drop.
    int beam;
};
/// Four drops deep, with more places for the drop that is made than for those after it.
const Search SEARCH{{16, 8, 6, 6}, 5};
/// From a release to the next at the soonest: the next fruit hangs a second later and is let go at once.
constexpr int BETWEEN_DROPS_FRAMES = 32;
/// How long, at most, a fruit that has come to hang waits for the box to come to rest before it is let go,
/// so that the drop is tried in a box that its copy takes as it is; and what counts as at rest.
constexpr Seconds LONGEST_REST = 1.5s;
constexpr double RESTING_SPEED = 4;
constexpr double RESTING_SPIN = 0.05;
/// How many of the fruits that the queue brings after those are let go roughly, each at its first guess,
/// and what the points that they would bring weigh against those tried out.
constexpr int ROUGHLY_AHEAD = 20;
constexpr double ROUGH_POINT_WORTH = 0.3 * POINT_WORTH;
/// A box whose play the deadline has ended is worth less than any box that plays on, and above all the
/// points that it brought before then.
constexpr double ENDED = 2 * LOST;

/// How many frames pass in `time`.
constexpr int frames(Seconds time) {
    // Times are never negative, and std::lround is no constant expression.
    return static_cast<int>(time / FRAME_TIME + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}
constexpr int WATCH_FRAMES = frames(Game::DEADLINE_TIME);
/// A fruit counts toward the deadline this long after it was let go.
constexpr int DROP_FRAMES = frames(Game::DROP_TIME);
/// The deadline watch runs on while the world stands still after a merge.
constexpr int MERGE_PAUSE_FRAMES = frames(Game::MERGE_PAUSE);

/// The deadline watch as the game keeps it: how many frames it has left while it runs, and whether it ran
/// out with a fruit over the line.
struct Watch {
    std::optional<int> left;
    bool ended = false;
};

/// A fruit in the box as a drop is tried: where it lies and how it moves.
struct FruitState {
    Point at;
    double rotation = 0;
    Point velocity;
    double spin = 0;
    int type = 1;
};

inline double radiusOf(int type) {
    return Fruit::RADII.at(type - 1);
}

inline FruitState stateOf(const physics::Body& body, int type) {
    return {body.position(), body.rotation(), body.velocity(), body.angularVelocity(), type};
}

inline std::vector<FruitState> statesOf(const Game& game) {
    std::vector<FruitState> states;
    for (const auto& fruit : game.fruits()) states.push_back(stateOf(*fruit->body, fruit->type()));
    return states;
}

/// Where a fruit of `type` let go at `x` first comes to rest on what lies in the box, and on whom.
struct Landing {
    double y = 0;
    const FruitState* on = nullptr;
};

inline Landing landingOf(const std::vector<FruitState>& box, int type, double x) {
    const double radius = radiusOf(type);
    Landing landing{stageRect().height - Game::WALL_THICKNESS - radius};
    for (const FruitState& fruit : box) {
        const double reach = radiusOf(fruit.type) + radius;
        const double dx = std::abs(fruit.at.x - x);
        if (dx >= reach) continue;
        const double y = fruit.at.y - std::sqrt(reach * reach - dx * dx);
        if (y < landing.y) landing = {y, &fruit};
    }
    return landing;
}

/// A first guess at how good a place is to let a fruit of `type` go: onto a fruit of its kind if one lies
/// open, else as low as it can fall, and where it does not bury a smaller fruit.
inline double roughWorth(const std::vector<FruitState>& box, int type, double x) {
    const Landing landing = landingOf(box, type, x);
    const double radius = radiusOf(type);
    double worth = landing.y;
    if (landing.on && landing.on->type == type)
        worth += 10'000;
    else if (landing.on && landing.on->type < type)
        worth -= 400;
    for (const FruitState& fruit : box) {
        const double reach = (radiusOf(fruit.type) + radius) * 1.1;
        const double apart = std::hypot(fruit.at.x - x, fruit.at.y - landing.y);
        if (&fruit != landing.on && fruit.type == type && apart < reach) worth += 2'000;
    }
    return worth;
}

/// Between which the middle of a fruit of `type` may be let go, as the game keeps it.
inline std::pair<double, double> dropLimits(int type) {
    const double half = std::floor(radiusOf(type));
    return {Game::WALL_THICKNESS + half + 1, stageRect().width - Game::WALL_THICKNESS - half - 1};
}

/// The places most worth trying for a fruit of `type`, by their first guess, far enough apart.
inline std::vector<double> placesToTry(const std::vector<FruitState>& box, int type, int count) {
    const auto [low, high] = dropLimits(type);
    std::vector<std::pair<double, double>> places;
    for (double x = low; x <= high; x += 8) places.emplace_back(roughWorth(box, type, x), x);
    std::ranges::sort(places, std::greater{});
    std::vector<double> tried;
    for (const auto& [worth, x] : places) {
        if (std::ssize(tried) == count) break;
        if (std::ranges::none_of(tried, [x](double other) { return std::abs(other - x) < SPREAD; }))
            tried.push_back(x);
    }
    return tried;
}

/// How far apart, at most, two fruits of a kind lie, beside their radii, that a drop may bring together.
constexpr double APART = 1.0;
/// How far from a fruit's middle, beside the two radii, a fruit let go lands on its shoulder and pushes it.
constexpr std::array SHOULDERS{0.45, 0.7};
/// How close a place may lie to one already tried.
constexpr double NEAR = 12;

/// The places that may bring a fruit to its kind, which a first guess at the landings would not hand: beside
/// each of two fruits of a kind that lie near but apart, the shoulder away from the other, to push it over;
/// and each smaller fruit that lies between such two, to shift it.
inline std::vector<double> mendingPlaces(const std::vector<FruitState>& box, int type) {
    const auto [low, high] = dropLimits(type);
    std::vector<double> places;
    for (const FruitState& one : box) {
        for (const FruitState& other : box) {
            if (&one == &other || one.type != other.type) continue;
            const double reach = 2 * radiusOf(one.type);
            if (std::hypot(other.at.x - one.at.x, other.at.y - one.at.y) > reach * (1 + APART)) continue;
            const double away = one.at.x < other.at.x ? -1 : 1;
            for (const double shoulder : SHOULDERS)
                places.push_back(one.at.x + away * shoulder * (radiusOf(one.type) + radiusOf(type)));
            if (&one > &other) continue;
            for (const FruitState& between : box) {
                if (between.type < one.type && std::min(one.at.x, other.at.x) < between.at.x &&
                    between.at.x < std::max(one.at.x, other.at.x))
                    places.push_back(between.at.x);
            }
        }
    }
    std::erase_if(places, [&](double x) { return x < low || x > high; });
    return places;
}

/// The places to try a fruit of `type` at: the `count` that look best at first sight, and those that may
/// bring a fruit to its kind.
inline std::vector<double> placesWithMending(const std::vector<FruitState>& box, int type, int count) {
    std::vector<double> places = placesToTry(box, type, count);
    for (const double x : mendingPlaces(box, type)) {
        if (std::ranges::none_of(places, [x](double other) { return std::abs(other - x) < NEAR; }))
            places.push_back(x);
    }
    return places;
}

/// The box as it is, copied into a world of its own, where a drop is tried before it is made: the fruits
/// fall, touch and grow as they would in the game, without its pauses, and the deadline watch runs as there.
class Rehearsal {
public:
    Rehearsal(const std::vector<FruitState>& box, int types, Point drop, int type, Watch watch)
        : _world(Game::emptyBox()), _types(types), _watch(watch), _hurried(watch.left.has_value()) {
        for (const FruitState& fruit : box) {
            const auto copy = add(fruit.at, fruit.type);
            copy->setRotation(fruit.rotation);
            copy->setVelocity(fruit.velocity);
            copy->setAngularVelocity(fruit.spin);
        }
        add(drop, type);
        _fruits.back().fresh = true;
        _world.onPreSolve([this](const physics::Body& a, const physics::Body& b) {
            const auto one = find(a);
            const auto other = find(b);
            if (one != _fruits.end() && other != _fruits.end() && one->type == other->type &&
                one->type < _types) {
                _pair = {other - _fruits.begin(), one - _fruits.begin()};
            }
            return true;
        });
    }

    /// Lets `frames` pass, or fewer if the deadline ends the play first.
    void run(int frames) {
        for (int frame = 0; frame < frames && !_watch.ended; ++frame) {
            _world.step();
            int passed = 1;
            if (_pair) {
                merge();
                passed += MERGE_PAUSE_FRAMES;
            }
            _since += passed;
            if (_since >= DROP_FRAMES)
                for (Copy& fruit : _fruits) fruit.fresh = false;
            watchDeadline(passed);
        }
    }
    /// Runs on while the deadline watch does, until it ends the play or stops.
    void settleWatch() {
        while (_watch.left && !_watch.ended) run(std::max(*_watch.left, 1));
    }
    const Watch& watch() const { return _watch; }

    /// The points that the merges brought.
    int gained() const { return _gained; }
    /// The top of the highest fruit.
    double top() const {
        double top = stageRect().height;
        for (const auto& fruit : _fruits)
            top = std::min(top, fruit.body->position().y - radiusOf(fruit.type));
        return top;
    }
    /// How much the box promises: fruits of a kind that lie close together, and small fruits that lie open.
    double promise() const {
        double promise = 0;
        for (std::size_t i = 0; i < _fruits.size(); ++i) {
            const Point at = _fruits[i].body->position();
            const double r = radiusOf(_fruits[i].type);
            for (std::size_t j = 0; j < _fruits.size(); ++j) {
                if (i == j) continue;
                const Point other = _fruits[j].body->position();
                const double reach = r + radiusOf(_fruits[j].type);
                const double apart = std::hypot(other.x - at.x, other.y - at.y);
                if (j > i && _fruits[j].type == _fruits[i].type && apart < reach * CLOSE) {
                    promise += PAIR_WORTH * _fruits[i].type;
                }
                // A larger fruit that lies on a smaller one keeps it from its kind.
                if (_fruits[j].type > _fruits[i].type && other.y < at.y &&
                    std::abs(other.x - at.x) < reach * 0.8)
                    promise -= BURIED_COST * (_fruits[j].type - _fruits[i].type);
            }
        }
        return promise;
    }
    /// How good the box looks now: the points brought, the room left above it and what it promises; or, once
    /// the deadline has ended its play, above all the points brought until then.
    double worth() const {
        const double top = this->top();
        // Once the watch ran as the fruit was let go, the end is too near for the room and the promise to
        // count; before, the end foreseen may yet not come.
        if (_watch.ended) return ENDED + POINT_WORTH * _gained + (_hurried ? 0 : top + promise());
        double worth = POINT_WORTH * _gained + top + promise();
        if (top < Game::DEADLINE) worth += LOST;
        return worth;
    }
    std::vector<FruitState> states() const {
        std::vector<FruitState> states;
        for (const Copy& fruit : _fruits) states.push_back(stateOf(*fruit.body, fruit.type));
        return states;
    }

private:
    struct Copy {
        physics::BodyPtr body;
        int type;
        /// Let go so lately that it does not count toward the deadline yet.
        bool fresh = false;
    };

    /// As the game's watch: it starts once a fruit let go long enough ago reaches over the line by its
    /// circle, stops once none does, and, running out, ends the play if a fruit's picture still reaches over.
    void watchDeadline(int passed) {
        const auto over = [](const Copy& fruit, double reach) {
            return !fruit.fresh && fruit.body->position().y - reach < Game::DEADLINE;
        };
        if (std::ranges::none_of(_fruits,
                                 [&](const Copy& fruit) { return over(fruit, radiusOf(fruit.type)); })) {
            _watch.left.reset();
        } else if (!_watch.left) {
            _watch.left = WATCH_FRAMES;
        } else {
            *_watch.left -= passed;
            if (*_watch.left > 0) return;
            // The picture, a square about the circle, stands taller when turned.
            _watch.left.reset();
            _watch.ended = std::ranges::any_of(_fruits, [&](const Copy& fruit) {
                const double turn = fruit.body->rotation();
                return over(fruit,
                            radiusOf(fruit.type) * (std::abs(std::cos(turn)) + std::abs(std::sin(turn))));
            });
        }
    }

    physics::BodyPtr add(Point at, int type) {
        const auto body = _world.add(physics::BodyKind::dynamic, at);
        body->addCircle(radiusOf(type), Game::FRUIT_MATERIAL);
        _fruits.push_back({body, type});
        return body;
    }
    std::vector<Copy>::const_iterator find(const physics::Body& body) const {
        return std::ranges::find_if(_fruits, [&](const Copy& fruit) { return fruit.body.get() == &body; });
    }
    void merge() {
        const auto [growing, going] = *std::exchange(_pair, std::nullopt);
        Copy& grown = _fruits[growing];
        _gained += 2 * grown.type + (grown.type == _types - 1 ? 50 : 0);
        const physics::Body& old = *grown.body;
        const auto body = _world.add(physics::BodyKind::dynamic, old.position());
        body->setVelocity(old.velocity());
        body->addCircle(radiusOf(grown.type + 1), Game::FRUIT_MATERIAL);
        _world.remove(*grown.body);
        _world.remove(*_fruits[going].body);
        grown = {body, grown.type + 1, grown.fresh};
        _fruits.erase(_fruits.begin() + going);
    }

    physics::World _world;
    int _types;
    Watch _watch;
    /// Whether the watch already ran as the tried fruit was let go.
    bool _hurried;
    /// Since the tried fruit was let go.
    int _since = 0;
    std::vector<Copy> _fruits;
    std::optional<std::pair<std::ptrdiff_t, std::ptrdiff_t>> _pair;
    int _gained = 0;
};

/// A type that may hang, and how likely it is.
struct NextFruit {
    int type;
    double chance;
};

/// What hangs `ahead` drops after the hanging fruit: the queue tells it while it lasts; after it, the next
/// stage's fruits come in an order not yet drawn, each type as often as the stage holds it.
inline std::vector<NextFruit> comingAt(const Game& game, int ahead) {
    if (ahead == 0) return {{game.hanging()->type(), 1}};
    if (ahead <= std::ssize(game.queue())) return {{game.queue()[ahead - 1], 1}};
    const std::vector<int> types = Game::stageTypes(game.stage() % Game::NUM_LEVELS + 1);
    std::vector<NextFruit> coming;
    for (const int type : types) {
        if (coming.empty() || coming.back().type != type) coming.push_back({type, 0});
        coming.back().chance += 1 / static_cast<double>(types.size());
    }
    return coming;
}

/// The points that the fruits of `coming` bring, let go one after another each at its first guess, taken to
/// stay where they land: one that lands on its kind grows in its place, and again while it touches its new
/// kind.
inline int roughPoints(std::vector<FruitState> box, int types, const std::vector<int>& coming) {
    int points = 0;
    for (const int type : coming) {
        const double x = placesToTry(box, type, 1).front();
        const Landing landing = landingOf(box, type, x);
        if (!landing.on || landing.on->type != type) {
            box.push_back({.at = {x, landing.y}, .type = type});
            continue;
        }
        auto grown = static_cast<std::size_t>(landing.on - box.data());
        for (;;) {
            points += 2 * box[grown].type + (box[grown].type == types - 1 ? 50 : 0);
            const FruitState& fruit = box[grown];
            if (++box[grown].type == types) break;
            const auto partner = std::ranges::find_if(box, [&](const FruitState& other) {
                return &other != &fruit && other.type == fruit.type &&
                       std::hypot(other.at.x - fruit.at.x, other.at.y - fruit.at.y) <
                           (radiusOf(other.type) + radiusOf(fruit.type)) * 1.05;
            });
            if (partner == box.end()) break;
            const auto gone = static_cast<std::size_t>(partner - box.begin());
            box.erase(partner);
            if (gone < grown) --grown;
        }
    }
    return points;
}

/// A box on the way of the search: the drops tried so far, where the first of them was let go, the points
/// that they brought and how good the box looks.
struct Tried {
    double firstX;
    int gained;
    std::unique_ptr<Rehearsal> rehearsal;
    double worth;
};

/// Tries a fruit at `places` in `box`, reached with `gained` points; each box tried runs until the next drop,
/// or, as the last of the search, until it has settled and the deadline watch, if it runs, has ended the play
/// or stopped.
inline void tryPlaces(const std::vector<FruitState>& box, const Watch& watch, int types, int type,
                      const std::vector<double>& places, std::optional<double> firstX, int gained, bool last,
                      std::vector<Tried>& into) {
    for (const double x : places) {
        auto rehearsal =
            std::make_unique<Rehearsal>(box, types, Point{x, Game::DEADLINE + radiusOf(type)}, type, watch);
        rehearsal->run(last ? TRIED_FRAMES : BETWEEN_DROPS_FRAMES);
        if (last) rehearsal->settleWatch();
        const double worth = rehearsal->worth() + POINT_WORTH * gained;
        into.push_back({firstX.value_or(x), gained + rehearsal->gained(), std::move(rehearsal), worth});
    }
}

/// How much a box tried promises once a fruit that the queue does not tell yet is let go at its best place,
/// whichever type it turns out to be.
inline double worthWithUnknown(const Tried& box, int types, const std::vector<NextFruit>& coming,
                               int places) {
    if (box.rehearsal->watch().ended) return box.worth;
    const std::vector<FruitState> states = box.rehearsal->states();
    double worth = 0;
    for (const auto& [type, chance] : coming) {
        std::vector<Tried> tried;
        tryPlaces(states, box.rehearsal->watch(), types, type, placesToTry(states, type, places), box.firstX,
                  box.gained, true, tried);
        worth += chance * std::ranges::max_element(tried, {}, &Tried::worth)->worth;
    }
    return worth;
}

/// The best box that the search finds from the box as it is. It tries the hanging fruit at the places that
/// look best at first sight and at those that may bring a fruit to its kind, takes the few best boxes on to
/// the fruits that the queue brings next, and so on; the boxes it ends with are weighed again by the points
/// that the fruits after those would bring, let go roughly; and the best of them is the box that the search
/// returns.
inline Tried searched(const Game& game, const Watch& watch, const Search& search) {
    const int lookedAhead = std::ssize(search.placesTried);
    std::vector<Tried> beam;
    const std::vector<FruitState> box = statesOf(game);
    tryPlaces(box, watch, game.types(), game.hanging()->type(),
              placesWithMending(box, game.hanging()->type(), search.placesTried[0]), std::nullopt, 0,
              lookedAhead == 1, beam);
    int ahead = 1;
    for (; ahead < lookedAhead; ++ahead) {
        std::ranges::stable_sort(beam, std::greater{}, &Tried::worth);
        if (std::ssize(beam) > search.beam) beam.resize(search.beam);
        const std::vector<NextFruit> coming = comingAt(game, ahead);
        if (coming.size() > 1) {
            for (Tried& box : beam)
                box.worth = worthWithUnknown(box, game.types(), coming, search.placesTried[ahead]);
            break;
        }
        std::vector<Tried> next;
        for (Tried& box : beam) {
            if (box.rehearsal->watch().ended) {
                next.push_back(std::move(box));
                continue;
            }
            const std::vector<FruitState> states = box.rehearsal->states();
            tryPlaces(states, box.rehearsal->watch(), game.types(), coming.front().type,
                      placesToTry(states, coming.front().type, search.placesTried[ahead]), box.firstX,
                      box.gained, ahead == lookedAhead - 1, next);
        }
        beam = std::move(next);
    }
    if (ahead == lookedAhead) {
        const auto after =
            game.queue().begin() + std::min<std::ptrdiff_t>(lookedAhead - 1, std::ssize(game.queue()));
        const std::vector<int> rest(
            after, after + std::min<std::ptrdiff_t>(ROUGHLY_AHEAD, game.queue().end() - after));
        for (Tried& box : beam) {
            if (!box.rehearsal->watch().ended)
                box.worth += ROUGH_POINT_WORTH * roughPoints(box.rehearsal->states(), game.types(), rest);
        }
    }
    return std::move(*std::ranges::max_element(beam, {}, &Tried::worth));
}

/// The best place to let the hanging fruit go, `watch` being the game's deadline watch: where the best box
/// of the search began.
inline double bestDrop(const Game& game, const Watch& watch = {}) {
    const auto [low, high] = game.aimLimits();
    return std::clamp(searched(game, watch, SEARCH).firstX, low, high);
}

/// Whether a fruit in the box still moves.
inline bool moving(const Fruit& fruit) {
    const physics::Body& body = *fruit.body;
    return std::hypot(body.velocity().x, body.velocity().y) > RESTING_SPEED ||
           std::abs(body.angularVelocity()) > RESTING_SPIN;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// Slides the hanging fruit to `x` and lets it go.
    void drop(const Game& game, double x) {
        const Point from = game.hanging()->position();
        driver.down(game.toStage(from));
        driver.move(game.toStage({(from.x + x) / 2, from.y}));
        driver.move(game.toStage({x, from.y}));
        driver.up();
    }

    Seconds cardMoment() const override { return 45s; }

private:
    /// The last moment at which the deadline watch was seen stopped: it started after that.
    Seconds _watchStopped{};
    /// Since when the fruit that may be let go has hung.
    std::optional<Seconds> _hungSince;

    /// The game's deadline watch as far as the player can tell: it gives it the least time left that it may
    /// have.
    Watch watchNow(const Game& game) const {
        if (!game.watchRunning()) return {};
        return {WATCH_FRAMES - frames(engineTime() - _watchStopped)};
    }

    void turn(Game& game) override {
        if (!game.watchRunning()) _watchStopped = engineTime();
        if (!game.hanging() || !game.canAim()) {
            _hungSince.reset();
            return driver.wait(0.1s);
        }
        if (!_hungSince) _hungSince = engineTime();
        // While the watch runs, every moment counts.
        if (!game.watchRunning() && engineTime() - *_hungSince < LONGEST_REST &&
            std::ranges::any_of(game.fruits(), [](const auto& fruit) { return moving(*fruit); }))
            return driver.wait(0.1s);
        drop(game, bestDrop(game, watchNow(game)));
        driver.wait(0.2s);
    }
};

}  // namespace velko::darud
