/*
 * Runs a level from deal to last triple. init clears the old level, deals the parasols and builds
 * the walls; riseUp must follow, as it schedules their entry and starts the stepping. A tap shuts
 * touch off and grows or shrinks the selection, until a full group is launched and then dropped
 * from the list. Touch stays off through a flight or a wrong pick. Delayed work belongs to one
 * scope, so that clearGame can cancel it together.
 */
#include "PlayGround2.h"

#include <algorithm>
#include <cmath>

#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::tilemaster {
namespace {

constexpr physics::Material BOUNCY{.elasticity = 0.5};
constexpr double TILE_SIZE = 2 * Parasol::RADIUS;

}  // namespace

const std::vector<Color> PlayGround2::COLORS_LIST{0xFF0000, 0xF384AC, 0xFEC553, 0x9253A1, 0x273691,
                                                  0x8CC6EC, 0x006837, 0x8CC63F, 0xBF6A1E, 0xC7C9C8};

void PlayGround2::build() {
    eachFrame([this] {
        if (_stepping) _world.step();
    });
}

void PlayGround2::init(const LevelEntry& entry) {
    clearGame();
    _entry = entry;
    _world = physics::World({.gravity = {0, GRAVITY}});
    initParasols();
    // The deal must come first, since the rows are counted from it: 45 parasols need 5 rows.
    initWall(static_cast<int>(std::ceil(_parasols.size() / static_cast<double>(COLUMNS))));
}

// The side walls reach down past the last row's start, so that no parasol can rise past their ends.
void PlayGround2::initWall(int rows) {
    // With a screen height of 720 and 5 rows this is max(1440, 720 + 128 * 6) = 1488.
    const double height = std::max<double>(2 * scaledHeight(), scaledHeight() + TILE_SIZE * (rows + 1));
    const auto walls = _world.add(physics::BodyKind::fixed);
    walls->addBox({0, 0, WALL_THICKNESS, height}, BOUNCY);
    walls->addBox({1280 - WALL_THICKNESS, 0, WALL_THICKNESS, height}, BOUNCY);
    // There is no floor: parasols enter from below, and the upward gravity holds them against this
    // wall.
    walls->addBox({0, 0, 1280, WALL_THICKNESS}, BOUNCY);
}

void PlayGround2::initParasols() {
    // The list starts with sets that share their first colours, so two colours and three types
    // give AB, AC, AD. Shuffling the colours beforehand varies which ones these are.
    _colorsPool = combinations(rng().shuffled(COLORS_LIST), _entry.colors);
    _colorsPool.resize(_entry.types);
    for (int type = 0; type < _entry.types; ++type) {
        for (int i = 0; i < _entry.umbrellas; ++i) {
            const auto parasol = make<Parasol>(type);
            parasol->init(_colorsPool[type]);
            _parasols.push_back(parasol);
        }
    }
    rng().shuffle(_parasols);
}

void PlayGround2::riseUp() {
    for (std::size_t n = 0; n < _parasols.size(); ++n) {
        const Ptr<Parasol>& parasol = _parasols[n];
        const int col = static_cast<int>(n) % COLUMNS;
        const int row = static_cast<int>(n) / COLUMNS;
        // Parasol 23 gets column 3 and row 2, so its centre starts at x = 448, 256 below the
        // screen's foot.
        const Point center{TILE_SIZE * col + Parasol::RADIUS, scaledHeight() + TILE_SIZE * row};
        _round.after(RISE_DELAY_TIME * static_cast<double>(n), [this, parasol, center] {
            addChild(parasol);
            parasol->setPosition(center);
            parasol->body = _world.add(physics::BodyKind::dynamic, center);
            parasol->body->addCircle(Parasol::RADIUS, BOUNCY).carry(*parasol);
            Parasol& picked = *parasol;
            listen(picked, TOUCH_ENDED, [this, &picked] {
                // Finds the owning pointer by address; a parasol already dropped from the list is
                // ignored.
                const auto held =
                    std::ranges::find_if(_parasols, [&](const auto& p) { return p.get() == &picked; });
                if (held != _parasols.end()) onSelectParasol(*held);
            });
        });
    }
    _stepping = true;
}

void PlayGround2::onSelectParasol(const Ptr<Parasol>& parasol) {
    setTouchable(false);
    if (_selectedParasols.empty()) {
        playSound(SOUND_SELECT);
        parasol->select();
        _selectedParasols.push_back(parasol);
        return open();
    }
    if (std::ranges::count(_selectedParasols, parasol) > 0) {
        playSound(SOUND_SELECT);
        parasol->deselect();
        std::erase(_selectedParasols, parasol);
        return open();
    }
    // Comparing with the first is enough, since nothing of another type ever joins the selection.
    if (parasol->type == _selectedParasols.front()->type) {
        parasol->select();
        _selectedParasols.push_back(parasol);
        if (std::ssize(_selectedParasols) == GROUP_NUMBER) return launch();
        playSound(SOUND_SELECT);
        return open();
    }
    playSound(SOUND_WRONG);
    bubble(UPDATE_SCORE, {FAIL});
    // The selection is emptied at once, while the glows last until the delay ends. The parasol
    // tapped wrongly never joined it and so has no glow to remove.
    _round.after(WRONG_TIME, [this, picked = std::exchange(_selectedParasols, {})] {
        for (const Ptr<Parasol>& each : picked) each->deselect();
        open();
    });
}

// The three fly straight up, out of the world, while the others rise into the gap.
void PlayGround2::launch() {
    playSound(SOUND_CORRECT);
    bubble(UPDATE_SCORE, {SUCCESS});
    // A copy, because removeLaunchedParasols clears the member while the flight's own list is
    // still in use.
    const std::vector<Ptr<Parasol>> launched = _selectedParasols;
    for (std::size_t i = 0; i < launched.size(); ++i) {
        Parasol& parasol = *launched[i];
        // Without its body the parasol is moved by the tween alone, and the others can pass
        // through its place.
        _world.remove(*std::exchange(parasol.body, nullptr));
        _round.tween(parasol, ANIM_TIME)
            .delay(DELAY_TIME * static_cast<double>(i))
            .to(ROTATION, 2 * PI)
            .to(Y, -TILE_SIZE)
            .ease(ease::linear);
    }
    // The last flight starts at 0.4 s and ends at 0.7 s; this fires at 0.9 s, after all three.
    _round.after(ANIM_TIME + DELAY_TIME * GROUP_NUMBER,
                 [this, launched] { removeLaunchedParasols(launched); });
}

void PlayGround2::removeLaunchedParasols(const std::vector<Ptr<Parasol>>& launched) {
    for (const Ptr<Parasol>& parasol : launched) {
        std::erase(_parasols, parasol);
        parasol->dispose();
    }
    _selectedParasols.clear();
    open();
    // Parasols still waiting to enter are in the list too, so an early triple cannot end the
    // level.
    if (!_parasols.empty()) return;
    _world.clear();
    _stepping = false;
    bubble(LEVEL_COMPLETE, {SUCCESS});
}

void PlayGround2::clearGame() {
    // Cancelling comes first, so that no pending entry can add a body to the emptied world.
    _round.cancel();
    _stepping = false;
    _world.clear();
    for (const Ptr<Parasol>& parasol : _parasols) {
        parasol->body = nullptr;
        parasol->dispose();
    }
    _parasols.clear();
    _selectedParasols.clear();
    // A cancelled flight or wrong pick will no longer reopen touch, so it is done here.
    open();
}

}  // namespace velko::tilemaster
