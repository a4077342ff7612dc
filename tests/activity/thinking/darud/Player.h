#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <ranges>

#include "activity/thinking/darud/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::darud {

/// How a tried drop is weighed: its points, the room left above the box, and what it promises.
constexpr double POINT_WORTH = 20;
/// A drop that leaves a fruit this close under the deadline is not made while there is another.
constexpr double DEADLINE_MARGIN = 20;
/// How close two fruits of a kind lie, beside their radii, that will likely meet soon.
constexpr double CLOSE = 1.3;
constexpr double PAIR_WORTH = 30;
constexpr double BURIED_COST = 20;
constexpr int CANDIDATES = 10;
/// How far apart, at least, the places tried lie.
constexpr double SPREAD = 40;
/// How long a drop is tried for: long enough for the fruit to fall the height of the box and settle.
constexpr int TRIED_FRAMES = 40;
/// Of the drops tried, how many are tried again with the next fruit after them, which hangs a second after
/// the release; and how many places are tried for that one.
constexpr int LOOKED_AHEAD = 3;
constexpr int UNTIL_NEXT_FRAMES = 25;
constexpr int NEXT_CANDIDATES = 4;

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

/// The places most worth trying for a fruit of `type`, by their first guess, far enough apart.
inline std::vector<double> placesToTry(const std::vector<FruitState>& box, int type, int count) {
    const double half = std::floor(radiusOf(type));
    const double low = Game::WALL_THICKNESS + half + 1;
    const double high = stageRect().width - Game::WALL_THICKNESS - half - 1;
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

/// The box as it is, copied into a world of its own, where a drop is tried before it is made: the fruits
/// fall, touch and grow as they would in the game, without its pauses.
class Rehearsal {
public:
    Rehearsal(const std::vector<FruitState>& box, int types, Point drop, int type)
        : _world(Game::emptyBox()), _types(types) {
        for (const FruitState& fruit : box) {
            const auto copy = add(fruit.at, fruit.type);
            copy->setRotation(fruit.rotation);
            copy->setVelocity(fruit.velocity);
            copy->setAngularVelocity(fruit.spin);
        }
        add(drop, type);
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

    /// Lets `frames` pass.
    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _world.step();
            if (_pair) merge();
        }
    }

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
    /// How good the box looks now: the points brought, the room left above it and what it promises.
    double worth() const {
        const double top = this->top();
        double worth = POINT_WORTH * _gained + top + promise();
        if (top < Game::DEADLINE + DEADLINE_MARGIN) worth -= 1e6;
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
    };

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
        grown = {body, grown.type + 1};
        _fruits.erase(_fruits.begin() + going);
    }

    physics::World _world;
    int _types;
    std::vector<Copy> _fruits;
    std::optional<std::pair<std::ptrdiff_t, std::ptrdiff_t>> _pair;
    int _gained = 0;
};

/// The fruits that may hang next, about as often as each comes over a round of the three stages, the few
/// larger ones left out: the queue itself is not shown.
struct NextFruit {
    int type;
    double chance;
};
inline const std::array<NextFruit, 2> NEXT_FRUITS{{{1, 0.65}, {2, 0.35}}};

/// How much a drop already tried promises once the next fruit, whichever it is, is let go at its best place.
inline double worthWithNext(const Rehearsal& first, int types) {
    const std::vector<FruitState> box = first.states();
    double worth = 0;
    for (const auto& [type, chance] : NEXT_FRUITS) {
        double best = -1e18;
        for (const double x : placesToTry(box, type, NEXT_CANDIDATES)) {
            Rehearsal second(box, types, {x, Game::DEADLINE + radiusOf(type)}, type);
            second.run(TRIED_FRAMES);
            best = std::max(best, second.worth() + POINT_WORTH * first.gained());
        }
        worth += chance * best;
    }
    return worth;
}

/// The best place to let the hanging fruit go: of the places that look best at first sight, the one whose
/// drop, tried out, brings the most points and leaves the box lowest and most promising; the few best are
/// tried again with the next fruit let go after them.
inline double bestDrop(const Game& game) {
    const std::vector<FruitState> box = statesOf(game);
    const Fruit& hanging = *game.hanging();
    const auto [low, high] = game.aimLimits();
    struct Tried {
        double x;
        double worth;
        std::unique_ptr<Rehearsal> rehearsal;
    };
    std::vector<Tried> tried;
    for (const double place : placesToTry(box, hanging.type(), CANDIDATES)) {
        const double x = std::clamp(place, low, high);
        auto rehearsal =
            std::make_unique<Rehearsal>(box, game.types(), Point{x, hanging.y()}, hanging.type());
        rehearsal->run(TRIED_FRAMES);
        const double worth = rehearsal->worth();
        tried.push_back({x, worth, std::move(rehearsal)});
    }
    std::ranges::stable_sort(tried, std::greater{}, &Tried::worth);
    double best = tried.front().x;
    double bestWorth = -1e18;
    for (Tried& drop : tried | std::views::take(LOOKED_AHEAD)) {
        drop.rehearsal->run(UNTIL_NEXT_FRAMES);
        const double worth = worthWithNext(*drop.rehearsal, game.types());
        if (worth > bestWorth) {
            bestWorth = worth;
            best = drop.x;
        }
    }
    return best;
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
    void turn(Game& game) override {
        if (!game.hanging() || !game.canAim()) return driver.wait(0.1s);
        drop(game, bestDrop(game));
        driver.wait(0.2s);
    }
};

}  // namespace velko::darud
