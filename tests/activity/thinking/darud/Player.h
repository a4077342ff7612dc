#pragma once

#include <cmath>
#include <optional>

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

/// Where a fruit of `type` let go at `x` first comes to rest on what lies in the box, and on whom.
struct Landing {
    double y = 0;
    const Fruit* on = nullptr;
};

inline Landing landingOf(const Game& game, int type, double x) {
    const double radius = Fruit::RADII.at(type - 1);
    Landing landing{stageRect().height - Game::WALL_THICKNESS - radius};
    for (const auto& fruit : game.fruits()) {
        const double reach = fruit->radius() + radius;
        const double dx = std::abs(fruit->x() - x);
        if (dx >= reach) continue;
        const double y = fruit->y() - std::sqrt(reach * reach - dx * dx);
        if (y < landing.y) landing = {y, fruit.get()};
    }
    return landing;
}

/// A first guess at how good a place is to let the hanging fruit go: onto a fruit of its kind if one lies
/// open, else as low as it can fall, and where it does not bury a smaller fruit.
inline double roughWorth(const Game& game, double x) {
    const Fruit& hanging = *game.hanging();
    const Landing landing = landingOf(game, hanging.type(), x);
    const double radius = hanging.radius();
    double worth = landing.y;
    if (landing.on && landing.on->type() == hanging.type())
        worth += 10'000;
    else if (landing.on && landing.on->type() < hanging.type())
        worth -= 400;
    for (const auto& fruit : game.fruits()) {
        const double reach = (fruit->radius() + radius) * 1.1;
        const double apart = std::hypot(fruit->x() - x, fruit->y() - landing.y);
        if (fruit.get() != landing.on && fruit->type() == hanging.type() && apart < reach) worth += 2'000;
    }
    return worth;
}

/// The box as it is, copied into a world of its own, where a drop is tried before it is made: the fruits
/// fall, touch and grow as they would in the game, without its pauses.
class Rehearsal {
public:
    Rehearsal(const Game& game, double x) : _world(Game::emptyBox()), _types(game.types()) {
        for (const auto& fruit : game.fruits()) {
            const physics::Body& body = *fruit->body;
            const auto copy = add(body.position(), fruit->type());
            copy->setRotation(body.rotation());
            copy->setVelocity(body.velocity());
            copy->setAngularVelocity(body.angularVelocity());
        }
        add({x, game.hanging()->y()}, game.hanging()->type());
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

private:
    struct Copy {
        physics::BodyPtr body;
        int type;
    };

    static double radiusOf(int type) { return Fruit::RADII.at(type - 1); }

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

/// The best place to let the hanging fruit go: of the places that look best at first sight, the one whose
/// drop, tried out, brings the most points and leaves the box lowest and most promising.
inline double bestDrop(const Game& game) {
    const auto [low, high] = game.aimLimits();
    std::vector<std::pair<double, double>> places;
    for (double x = low; x <= high; x += 8) places.emplace_back(roughWorth(game, x), x);
    std::ranges::sort(places, std::greater{});
    std::vector<double> tried;
    for (const auto& [worth, x] : places) {
        if (std::ssize(tried) == CANDIDATES) break;
        if (std::ranges::none_of(tried, [x](double other) { return std::abs(other - x) < SPREAD; }))
            tried.push_back(x);
    }
    double best = tried.front();
    double bestWorth = -1e18;
    for (const double x : tried) {
        Rehearsal rehearsal(game, x);
        rehearsal.run(TRIED_FRAMES);
        const double top = rehearsal.top();
        double worth = POINT_WORTH * rehearsal.gained() + top + rehearsal.promise();
        if (top < Game::DEADLINE + DEADLINE_MARGIN) worth -= 1e6;
        if (worth > bestWorth) {
            bestWorth = worth;
            best = x;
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
