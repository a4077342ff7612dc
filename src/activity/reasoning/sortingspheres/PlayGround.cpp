/*
 * Turns taps into moves: the first tap lifts a sphere and stores its tube in `_popTube`, the
 * second puts it back, moves it or is refused. `_rack` holds the colours that the rules work on
 * and `_tubes` the visible spheres; both use the same tube indexes and must change together, as in
 * `moveSphere`.
 */
#include "PlayGround.h"

#include <algorithm>

#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"

namespace velko::sortingspheres {
namespace {

constexpr double SCREEN_WIDTH = 1280;
constexpr double MAX_GAP = 128;

}  // namespace

void PlayGround::init(const Level& level, const std::vector<int>& palette, const std::vector<int>& order) {
    setTouchable(false);
    _popTube.reset();
    initTubes(level.tubes);
    initSpheres(level, palette, order);
}

void PlayGround::initTubes(int count) {
    removeChildren();
    _tubes.clear();
    const double width = TestTube::TUBE_WIDTH;
    // Seven tubes leave (1280 - 896) / 6 = 64 between them; five would leave 160, which is cut to
    // 128. A single tube has no gap to divide by.
    const double gap =
        count > 1 ? std::min(MAX_GAP, std::trunc((SCREEN_WIDTH - width * count) / (count - 1))) : 0;
    for (int index = 0; index < count; ++index) {
        const auto tube = add<TestTube>({.at = {(width + gap) * index, 0}});
        listen(*tube, TOUCH_ENDED, [this, index] { onSelectTube(index); });
        _tubes.push_back(tube);
    }
}

void PlayGround::initSpheres(const Level& level, const std::vector<int>& palette,
                             const std::vector<int>& order) {
    std::vector<Rack::Tube> tubes(level.tubes);
    // Only as many tubes are filled as `order` has entries; the rest stay empty as spares.
    for (std::size_t index = 0; index < order.size(); ++index) {
        for (const int colour : level.layout.at(order[index])) {
            const int type = palette.at(colour);
            tubes[index].push_back(type);
            _tubes[index]->add(make<Sphere>(type));
        }
    }
    _rack = Rack(std::move(tubes));
}

// A touch acts on the tube where it began, wherever it ends.
void PlayGround::onSelectTube(int tube) {
    if (!_popTube) {
        if (_rack.isEmpty(tube)) return playSound(SOUND_BEEP);
        playSound(SOUND_SELECT);
        _tubes[tube]->popUp();
        _popTube = tube;
        return bubble(INSTRUCTION_STEP, 2);
    }
    if (tube == *_popTube) {
        playSound(SOUND_SELECT);
        _tubes[tube]->putDown();
        _popTube.reset();
        return;
    }
    // A refused move keeps the selection, so the sphere stays lifted and another tube can be
    // tried.
    if (!_rack.canMove(*_popTube, tube)) return playSound(SOUND_BEEP);

    playSound(SOUND_CORRECT);
    // Asked before the move, after which the tube is no longer empty.
    const bool intoEmpty = _rack.isEmpty(tube);
    moveSphere(tube);
    // A move into an empty tube leaves a single sphere there, so it cannot solve the rack and
    // needs no check.
    if (intoEmpty) return bubble(INSTRUCTION_STEP, 3);
    checkLevelEnd();
}

void PlayGround::moveSphere(int to) {
    const int from = *std::exchange(_popTube, std::nullopt);
    _rack.move(from, to);
    _tubes[to]->add(_tubes[from]->remove());
}

void PlayGround::checkLevelEnd() {
    // Touches stay off if the rack is solved, so no further move can follow the event.
    setTouchable(false);
    if (!_rack.isSolved()) return setTouchable(true);
    bubble(LEVEL_COMPLETE, {SUCCESS});
}

}  // namespace velko::sortingspheres
